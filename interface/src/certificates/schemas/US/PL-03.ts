import type { FormSchema, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { usAddressFields } from '../shared/world-parts';

const closedTightOptions = [
  { value: 'closed_tight', label: 'Closed tight' },
  { value: 'leaked', label: 'Leaked' },
] as const;

const tester = issuerSigner('Certified tester', 'tester', {
  additionalInfo: [
    { key: 'certificationNumber', label: 'Certification no.' },
    { key: 'testKitSerial', label: 'Test kit' },
  ],
  signatureLabel: 'Tester signature',
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Service Location',
    content: [
      siteSection([
        ...usAddressFields,
        {
          key: 'clientName',
          type: 'text',
          label: 'Owner / water customer',
          validation: { required: true },
        },
        {
          key: 'waterPurveyor',
          type: 'text',
          label: 'Water purveyor',
          helpText: 'The utility this report is submitted to',
        },
      ]),
    ],
  },
  {
    key: 'device',
    label: 'Device Info',
    title: 'Backflow Prevention Assembly',
    content: [
      {
        kind: 'section',
        key: 'assembly',
        columns: 2,
        fields: [
          {
            key: 'deviceType',
            type: 'select',
            label: 'Assembly type',
            options: [
              { value: 'rp', label: 'Reduced pressure principle assembly (RP)' },
              { value: 'rpda', label: 'Reduced pressure detector assembly (RPDA)' },
              { value: 'dc', label: 'Double check valve assembly (DC)' },
              { value: 'dcda', label: 'Double check detector assembly (DCDA)' },
              { value: 'pvb', label: 'Pressure vacuum breaker (PVB)' },
              { value: 'svb', label: 'Spill-resistant vacuum breaker (SVB)' },
            ],
            validation: { required: true },
          },
          { key: 'make', type: 'text', label: 'Manufacturer' },
          { key: 'model', type: 'text', label: 'Model' },
          {
            key: 'serialNumber',
            type: 'text',
            label: 'Serial number',
            validation: { required: true },
          },
          { key: 'size', type: 'text', label: 'Size', placeholder: 'e.g. 3/4 in' },
          {
            key: 'location',
            type: 'text',
            label: 'Location',
            placeholder: 'e.g. Irrigation, front yard',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'results',
    label: 'Test Results',
    title: 'Field Test Results (USC FCCCHR procedure)',
    content: [
      {
        kind: 'section',
        key: 'checkValves',
        title: 'Check Valves',
        columns: 2,
        fields: [
          {
            key: 'check1Differential',
            type: 'number',
            label: 'Check valve 1 differential',
            suffix: 'psid',
            helpText:
              'RP: at least 3.0 psid above the relief valve opening; DC and PVB: at least 1.0 psid',
            validation: { min: 0 },
          },
          select('check1ClosedTight', 'Check valve 1', closedTightOptions),
          {
            key: 'check2Differential',
            type: 'number',
            label: 'Check valve 2 differential',
            suffix: 'psid',
            helpText: 'At least 1.0 psid',
            validation: { min: 0 },
            visibleWhen: { field: 'deviceType', op: 'in', value: ['rp', 'rpda', 'dc', 'dcda'] },
          },
          select('check2ClosedTight', 'Check valve 2', closedTightOptions, {
            visibleWhen: { field: 'deviceType', op: 'in', value: ['rp', 'rpda', 'dc', 'dcda'] },
          }),
        ],
      },
      {
        kind: 'section',
        key: 'reliefAndInlet',
        title: 'Relief Valve, Air Inlet & Shutoffs',
        columns: 2,
        fields: [
          {
            key: 'reliefValveOpening',
            type: 'number',
            label: 'Relief valve opened at',
            suffix: 'psid',
            helpText: 'Must open at 2.0 psid or more',
            validation: { min: 0 },
            visibleWhen: { field: 'deviceType', op: 'in', value: ['rp', 'rpda'] },
          },
          {
            key: 'airInletOpening',
            type: 'number',
            label: 'Air inlet opened at',
            suffix: 'psid',
            helpText: 'Must open at 1.0 psid or more and fully open',
            validation: { min: 0 },
            visibleWhen: { field: 'deviceType', op: 'in', value: ['pvb', 'svb'] },
          },
          {
            key: 'shutoffValve2Tight',
            type: 'select',
            label: 'Shutoff valve 2 holds tight',
            options: [
              { value: 'yes', label: 'Yes' },
              { value: 'no', label: 'No — leaking' },
            ],
          },
          select('initialResult', 'Initial test result', passFailOptions, required),
        ],
      },
    ],
  },
  {
    key: 'repairs',
    label: 'Repairs',
    title: 'Repairs & Retest',
    content: [
      {
        kind: 'section',
        key: 'repairDetails',
        columns: 2,
        fields: [
          {
            key: 'repairsMade',
            type: 'textarea',
            label: 'Repairs and parts replaced',
            colSpan: 2,
            visibleWhen: { field: 'initialResult', op: 'eq', value: 'fail' },
          },
          select('retestResult', 'Result after repair', passFailOptions, {
            visibleWhen: { field: 'initialResult', op: 'eq', value: 'fail' },
          }),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Certified Tester',
    content: [
      {
        kind: 'section',
        key: 'tester',
        columns: 2,
        fields: [
          workDate('testDate', 'Test date'),
          {
            key: 'testKitSerial',
            type: 'text',
            label: 'Test kit serial (calibrated within 12 months)',
            validation: { required: true },
          },
          { key: 'testerName', type: 'text', label: 'Tester name', validation: { required: true } },
          {
            key: 'certificationNumber',
            type: 'text',
            label: 'Backflow tester certification number',
            validation: { required: true },
          },
          ...signerFields(tester),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'PL-03',
  country: 'US',
  title: 'Backflow Prevention Device Test Report',
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'Backflow Assembly Test Report Requirements',
    items: [
      { label: 'Assembly serial number recorded', field: 'serialNumber' },
      { label: 'Assembly location recorded', field: 'location' },
      { label: 'Test result recorded', field: 'initialResult' },
      { label: 'Test kit identified', field: 'testKitSerial' },
      { label: 'Tester certification number recorded', field: 'certificationNumber' },
      { label: 'Signed by the certified tester', field: 'testerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Backflow Prevention Assembly Test Report',
    subtitle: 'USC FCCCHR Manual of Cross-Connection Control field test procedures',
    coverFields: [
      { key: 'addressLine1', label: 'Service address' },
      { key: 'city', label: 'City' },
      { key: 'serialNumber', label: 'Assembly serial' },
      { key: 'initialResult', label: 'Result', format: 'enum' },
      { key: 'testDate', label: 'Test date', format: 'date' },
    ],
    disclaimer:
      'Submit this report to the water purveyor; assemblies must be retested at least annually.',
    signatures: [signerOnPdf(tester)],
  }),
};

export default schema;
