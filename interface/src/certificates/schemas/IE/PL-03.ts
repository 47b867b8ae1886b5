import type { FormSchema, Step } from '../../schema/types';
import { passedOrNaCheck, yesCheck } from '../shared/checks';
import { type Signer, signerOnPdf } from '../shared/declaration';
import { workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import {
  addressAndClientFields,
  certifiedSignatureSection,
  mprnField,
} from '../shared/water-irish-parts';

const installer: Signer = {
  role: 'Installer',
  nameKey: 'installerName',
  signatureKey: 'installerSignature',
  dateKey: 'installerSignatureDate',
  required: true,
  additionalInfo: [{ key: 'fgasCertNumber', label: 'F-gas cert. no.' }],
};

function temperature(key: string, label: string) {
  return {
    key,
    type: 'number',
    label,
    suffix: '°C',
    validation: { min: 0, max: 90 },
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
        fields: [
          workDate('commissioningDate', 'Commissioning date'),
          mprnField,
          ...addressAndClientFields,
        ],
      },
    ],
  },
  {
    key: 'heatpump',
    label: 'Heat Pump',
    title: 'Heat Pump',
    content: [
      {
        kind: 'section',
        key: 'unit',
        columns: 2,
        fields: [
          {
            key: 'heatPumpType',
            type: 'select',
            label: 'Type',
            options: [
              { value: 'air_to_water', label: 'Air to water' },
              { value: 'ground_source', label: 'Ground source' },
              { value: 'water_source', label: 'Water source' },
              { value: 'exhaust_air', label: 'Exhaust air' },
            ],
            validation: { required: true },
          },
          { key: 'make', type: 'text', label: 'Make' },
          { key: 'model', type: 'text', label: 'Model' },
          {
            key: 'serialNumber',
            type: 'text',
            label: 'Serial number',
            validation: { required: true },
          },
          {
            key: 'ratedOutput',
            type: 'number',
            label: 'Rated heat output',
            suffix: 'kW',
            validation: { min: 0, max: 100 },
          },
          { key: 'outdoorUnitLocation', type: 'text', label: 'Outdoor unit location' },
          { key: 'refrigerant', type: 'text', label: 'Refrigerant', placeholder: 'e.g. R32' },
          {
            key: 'refrigerantCharge',
            type: 'number',
            label: 'Refrigerant charge',
            suffix: 'kg',
            validation: { min: 0, max: 100 },
          },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Heating System Design',
    content: [
      {
        kind: 'section',
        key: 'design',
        columns: 2,
        fields: [
          {
            key: 'heatLossIndicator',
            type: 'number',
            label: 'Heat loss indicator (HLI)',
            suffix: 'W/K·m²',
            helpText: 'SEAI grants expect 2 or less (2.3 after a technical assessment)',
            validation: { min: 0, max: 10 },
          },
          {
            key: 'designHeatLoss',
            type: 'number',
            label: 'Design heat loss',
            suffix: 'kW',
            validation: { min: 0, max: 100 },
          },
          temperature('designFlowTemp', 'Design flow temperature'),
          {
            key: 'emitters',
            type: 'select',
            label: 'Heat emitters',
            options: [
              { value: 'underfloor', label: 'Underfloor heating' },
              { value: 'radiators', label: 'Radiators' },
              { value: 'mixed', label: 'Underfloor and radiators' },
              { value: 'fan_coils', label: 'Fan coils' },
            ],
          },
          yesNo('weatherCompensation', 'Weather compensation enabled'),
          yesNo('bufferTank', 'Buffer tank fitted'),
          {
            key: 'cylinderCapacity',
            type: 'number',
            label: 'Hot water cylinder',
            suffix: 'litres',
            validation: { min: 0, max: 1000 },
          },
          yesNoNa('legionellaCycle', 'Weekly pasteurisation cycle to 60 °C set'),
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
          temperature('measuredFlowTemp', 'Measured flow temperature'),
          temperature('measuredReturnTemp', 'Measured return temperature'),
          {
            key: 'flowRate',
            type: 'number',
            label: 'System flow rate',
            suffix: 'l/min',
            validation: { min: 0, max: 500 },
          },
          {
            key: 'systemPressure',
            type: 'number',
            label: 'System pressure',
            suffix: 'bar',
            validation: { min: 0, max: 6 },
          },
          {
            key: 'refrigerantLeakCheck',
            type: 'radio-group',
            label: 'Refrigerant leak check',
            helpText: 'Not applicable to factory-sealed monobloc units',
            options: passFailNaOptions,
          },
          yesNo('electricalTestsCompleted', 'Electrical supply and isolation tested'),
          {
            key: 'userInstructed',
            type: 'checkbox',
            label: 'User shown the controls and given the manuals',
            colSpan: 2,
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
          {
            key: 'fgasCertNumber',
            type: 'text',
            label: 'F-gas certificate number',
          },
        ],
      },
      certifiedSignatureSection(
        'I certify that this heat pump system was installed and commissioned in accordance with the manufacturer’s instructions and the SEAI Code of Practice for domestic heat pumps.',
        installer,
      ),
    ],
  },
];

const title = 'Heat Pump Commissioning Certificate';

const schema: FormSchema = {
  typeCode: 'PL-03',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'Heat Pump Commissioning Requirements',
    items: [
      { label: 'Commissioning date', field: 'commissioningDate' },
      { label: 'Address recorded', field: 'propertyAddress' },
      { label: 'Heat pump serial number recorded', field: 'serialNumber' },
      { label: 'Heat loss indicator recorded', field: 'heatLossIndicator' },
      passedOrNaCheck('Refrigerant circuit leak-free', 'refrigerantLeakCheck'),
      yesCheck('Electrical tests completed', 'electricalTestsCompleted'),
      { label: 'User instructed', field: 'userInstructed' },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'SEAI Code of Practice for domestic heat pump installations',
    coverFields: [
      { key: 'commissioningDate', label: 'Commissioning Date', format: 'date' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'serialNumber', label: 'Heat Pump Serial No.' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
