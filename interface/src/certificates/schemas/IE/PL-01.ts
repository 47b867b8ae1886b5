import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import { issuerSigner, signerOnPdf } from '../shared/declaration';
import { radioGroup, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { addressAndClientFields, certifiedSignatureSection } from '../shared/water-irish-parts';

const installer = issuerSigner('Installer', 'installer');

function barSetting(key: string, label: string) {
  return {
    key,
    type: 'number',
    label,
    suffix: 'bar',
    validation: { min: 0, max: 12 },
  } as const;
}

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property',
    content: [
      {
        kind: 'section',
        key: 'address',
        columns: 2,
        fields: [workDate('installDate', 'Installation date'), ...addressAndClientFields],
      },
    ],
  },
  {
    key: 'cylinder',
    label: 'Cylinder',
    title: 'Unvented Cylinder',
    content: [
      {
        kind: 'section',
        key: 'cylinderDetails',
        columns: 2,
        fields: [
          { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'model', type: 'text', label: 'Model' },
          {
            key: 'serialNumber',
            type: 'text',
            label: 'Serial number',
            validation: { required: true },
          },
          {
            key: 'capacity',
            type: 'number',
            label: 'Capacity',
            suffix: 'litres',
            validation: { min: 0, max: 2000 },
          },
          {
            key: 'heatSource',
            type: 'select',
            label: 'Heat source',
            options: [
              { value: 'boiler', label: 'Boiler (indirect)' },
              { value: 'heat_pump', label: 'Heat pump' },
              { value: 'immersion', label: 'Electric immersion (direct)' },
              { value: 'solar', label: 'Solar thermal with backup' },
            ],
          },
          {
            key: 'productCertification',
            type: 'text',
            label: 'Product certification',
            placeholder: 'e.g. I.S. EN 12897, KIWA',
          },
        ],
      },
    ],
  },
  {
    key: 'safety',
    label: 'Safety',
    title: 'Safety Devices & Discharge',
    content: [
      {
        kind: 'section',
        key: 'devices',
        columns: 2,
        fields: [
          barSetting('prvSetting', 'Pressure reducing valve setting'),
          barSetting('expansionValveSetting', 'Expansion relief valve setting'),
          barSetting('expansionVesselCharge', 'Expansion vessel pre-charge'),
          {
            key: 'tpValveRating',
            type: 'text',
            label: 'Temperature and pressure relief valve rating',
            placeholder: 'e.g. 90 °C / 7 bar',
          },
          yesNo('energyCutOut', 'Non-self-resetting energy cut-out fitted and wired'),
          yesNo('tundishVisible', 'Tundish visible and within 500 mm of the valves'),
          yesNo(
            'dischargePipeCompliant',
            'Discharge pipe sized, falling continuously and terminating safely',
          ),
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning',
    content: [
      {
        kind: 'section',
        key: 'readings',
        columns: 2,
        fields: [
          barSetting('incomingPressure', 'Incoming mains pressure'),
          {
            key: 'flowRate',
            type: 'number',
            label: 'Mains flow rate',
            suffix: 'l/min',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'storedTemp',
            type: 'number',
            label: 'Stored water temperature',
            suffix: '°C',
            validation: { min: 0, max: 100 },
          },
          yesNoNa('tmvFitted', 'Thermostatic mixing valve fitted'),
          yesNo('systemFlushed', 'System flushed'),
          radioGroup('leakTested', 'Leak test at working pressure', passFailNaOptions),
          {
            key: 'userInstructed',
            type: 'checkbox',
            label: 'User shown the controls and safety devices',
          },
          {
            key: 'manualLeftOnSite',
            type: 'checkbox',
            label: 'Installation manual and warranty left on site',
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'installerDetails',
        columns: 2,
        fields: [
          {
            key: 'installerName',
            type: 'text',
            label: 'Installer name',
            validation: { required: true },
          },
          { key: 'installerCompany', type: 'text', label: 'Business name' },
          { key: 'orgContact', type: 'text', label: 'Business phone' },
        ],
      },
      certifiedSignatureSection(
        'I certify that this unvented hot water cylinder was installed and commissioned in accordance with the manufacturer’s instructions and that all its safety devices are fitted and working.',
        installer,
      ),
    ],
  },
];

const title = 'Unvented Cylinder Installation Certificate';

const schema: FormSchema = {
  typeCode: 'PL-01',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'installDate',
  steps,
  complianceChecklist: {
    title: 'Unvented Hot Water Safety Requirements',
    items: [
      { label: 'Installation date', field: 'installDate' },
      { label: 'Address recorded', field: 'propertyAddress' },
      { label: 'Cylinder serial number recorded', field: 'serialNumber' },
      yesCheck('Energy cut-out fitted', 'energyCutOut'),
      { label: 'Temperature and pressure relief valve recorded', field: 'tpValveRating' },
      yesCheck('Tundish visible', 'tundishVisible'),
      yesCheck('Discharge pipe safe', 'dischargePipeCompliant'),
      passedCheck('Leak test passed', 'leakTested'),
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'I.S. EN 12897 — Unvented hot water storage',
    coverFields: [
      { key: 'installDate', label: 'Installation Date', format: 'date' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'serialNumber', label: 'Cylinder Serial No.' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
