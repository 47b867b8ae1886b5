import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import { type Signer, signerOnPdf } from '../shared/declaration';
import { radioGroup, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { addressAndClientFields, certifiedSignatureSection } from '../shared/water-irish-parts';

const installer: Signer = {
  role: 'Commissioning Engineer',
  nameKey: 'installerName',
  signatureKey: 'installerSignature',
  dateKey: 'installerSignatureDate',
  required: true,
  additionalInfo: [{ key: 'tradeRegistrationNumber', label: 'Registration no.' }],
};

const combustionAppliance = {
  field: 'heatSource',
  op: 'in',
  value: ['gas_boiler', 'oil_boiler'],
} as const;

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
        fields: [workDate('commissioningDate', 'Commissioning date'), ...addressAndClientFields],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Heating System & Controls',
    content: [
      {
        kind: 'section',
        key: 'heatSourceDetails',
        title: 'Heat Source',
        columns: 2,
        fields: [
          {
            key: 'heatSource',
            type: 'select',
            label: 'Heat source',
            options: [
              { value: 'gas_boiler', label: 'Gas boiler' },
              { value: 'oil_boiler', label: 'Oil boiler' },
              { value: 'biomass', label: 'Biomass boiler' },
              { value: 'district', label: 'District heating interface' },
            ],
            validation: { required: true },
          },
          { key: 'boilerMake', type: 'text', label: 'Make' },
          { key: 'boilerModel', type: 'text', label: 'Model' },
          { key: 'boilerSerial', type: 'text', label: 'Serial number' },
          {
            key: 'outputKw',
            type: 'number',
            label: 'Rated output',
            suffix: 'kW',
            validation: { min: 0, max: 500 },
          },
          {
            key: 'systemType',
            type: 'select',
            label: 'System',
            options: [
              { value: 'sealed', label: 'Sealed (pressurised)' },
              { value: 'open_vented', label: 'Open vented' },
            ],
          },
          {
            key: 'emitters',
            type: 'select',
            label: 'Heat emitters',
            options: [
              { value: 'radiators', label: 'Radiators' },
              { value: 'underfloor', label: 'Underfloor heating' },
              { value: 'mixed', label: 'Radiators and underfloor' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'controls',
        title: 'Controls (TGD Part L)',
        columns: 2,
        fields: [
          {
            key: 'zones',
            type: 'number',
            label: 'Space heating zones',
            validation: { min: 1, max: 20 },
          },
          yesNo(
            'timeTempZoneControl',
            'Separate time and temperature control of each zone and hot water',
          ),
          yesNoNa('trvsFitted', 'Thermostatic radiator valves fitted'),
          yesNo('boilerInterlock', 'Boiler interlock — no firing without demand'),
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning (I.S. EN 14336)',
    content: [
      {
        kind: 'section',
        key: 'waterSide',
        title: 'System Water',
        columns: 2,
        fields: [
          yesNo('flushed', 'System flushed and cleaned'),
          yesNo('inhibitorAdded', 'Corrosion inhibitor added'),
          radioGroup('pressureTested', 'System pressure test', passFailNaOptions),
          {
            key: 'coldFillPressure',
            type: 'number',
            label: 'Cold fill pressure',
            suffix: 'bar',
            validation: { min: 0, max: 6 },
          },
          {
            key: 'flowTemp',
            type: 'number',
            label: 'Flow temperature',
            suffix: '°C',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'returnTemp',
            type: 'number',
            label: 'Return temperature',
            suffix: '°C',
            validation: { min: 0, max: 100 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'combustion',
        title: 'Combustion',
        columns: 2,
        visibleWhen: combustionAppliance,
        fields: [
          {
            key: 'combustionCo',
            type: 'number',
            label: 'Flue gas CO',
            suffix: 'ppm',
            validation: { min: 0, max: 10000 },
          },
          {
            key: 'coCo2Ratio',
            type: 'number',
            label: 'CO/CO₂ ratio',
            validation: { min: 0, max: 1 },
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Handover & Declaration',
    content: [
      {
        kind: 'section',
        key: 'engineer',
        columns: 2,
        fields: [
          {
            key: 'userInstructed',
            type: 'checkbox',
            label: 'User shown how to operate the controls; instructions left',
            colSpan: 2,
          },
          {
            key: 'installerName',
            type: 'text',
            label: 'Commissioning engineer',
            validation: { required: true },
          },
          { key: 'installerCompany', type: 'text', label: 'Business name' },
          {
            key: 'tradeRegistrationNumber',
            type: 'text',
            label: 'RGII, OFTEC or other registration number',
          },
        ],
      },
      certifiedSignatureSection(
        'I certify that this heating system was commissioned in accordance with the manufacturers’ instructions and that its controls meet Technical Guidance Document L.',
        installer,
      ),
    ],
  },
];

const title = 'Heating System Commissioning Certificate';

const schema: FormSchema = {
  typeCode: 'PL-02',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'Heating Commissioning Requirements',
    items: [
      { label: 'Commissioning date', field: 'commissioningDate' },
      { label: 'Address recorded', field: 'propertyAddress' },
      yesCheck('Time and temperature zone control', 'timeTempZoneControl'),
      yesCheck('Boiler interlock', 'boilerInterlock'),
      yesCheck('System flushed', 'flushed'),
      passedCheck('Pressure test passed', 'pressureTested'),
      { label: 'Signed by the commissioning engineer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'I.S. EN 14336 — Building Regulations Technical Guidance Document L',
    coverFields: [
      { key: 'commissioningDate', label: 'Commissioning Date', format: 'date' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'heatSource', label: 'Heat Source', format: 'enum' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
