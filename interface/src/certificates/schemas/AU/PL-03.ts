import type { FormSchema, Section, Step } from '../../schema/types';
import { workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { siteSection } from '../shared/property';
import { auAddressFields } from '../shared/world-parts';

const deviceSections: readonly Section[] = [
  {
    key: 'device',
    columns: 3,
    fields: [
      {
        key: 'serialNumber',
        type: 'text',
        label: 'Serial number',
        validation: { required: true },
      },
      {
        key: 'deviceType',
        type: 'select',
        label: 'Device type',
        options: [
          { value: 'rpzd', label: 'Reduced pressure zone device (RPZD)' },
          { value: 'dcv', label: 'Testable double check valve (DCV)' },
          { value: 'rpda', label: 'Reduced pressure detector assembly' },
          { value: 'dcda', label: 'Double check detector assembly' },
          { value: 'pvb', label: 'Pressure type vacuum breaker' },
        ],
        validation: { required: true },
      },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'size', type: 'number', label: 'Size (DN)', suffix: 'mm', validation: { min: 0 } },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Property boundary, fire service',
      },
    ],
  },
];

const resultSections: readonly Section[] = [
  {
    key: 'result',
    columns: 3,
    fields: [
      {
        key: 'deviceSerial',
        type: 'text',
        label: 'Device serial number',
        validation: { required: true },
      },
      {
        key: 'checkValve1',
        type: 'number',
        label: 'Check valve 1 differential',
        suffix: 'kPa',
        helpText: 'RPZD: at least 35 kPa; DCV: at least 7 kPa, closed tight',
        validation: { min: 0 },
      },
      {
        key: 'checkValve2',
        type: 'number',
        label: 'Check valve 2 differential',
        suffix: 'kPa',
        helpText: 'At least 7 kPa, closed tight',
        validation: { min: 0 },
      },
      {
        key: 'reliefValveOpening',
        type: 'number',
        label: 'Relief valve opening point',
        suffix: 'kPa',
        helpText: 'RPZD only: opens at not less than 14 kPa',
        validation: { min: 0 },
      },
      {
        key: 'result',
        type: 'select',
        label: 'Result',
        options: [
          { value: 'pass', label: 'Pass' },
          { value: 'fail', label: 'Fail' },
          { value: 'pass_after_repair', label: 'Pass after repair' },
        ],
        validation: { required: true },
      },
      { key: 'repairsMade', type: 'text', label: 'Repairs / parts replaced' },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Hazard Rating',
    content: [
      siteSection(auAddressFields, 'Site Address'),
      {
        kind: 'section',
        key: 'owner',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Owner / occupier',
            validation: { required: true },
          },
          {
            key: 'hazardRating',
            type: 'select',
            label: 'Hazard rating (AS/NZS 3500.1 Section 4)',
            options: [
              { value: 'high', label: 'High hazard' },
              { value: 'medium', label: 'Medium hazard' },
              { value: 'low', label: 'Low hazard' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'devices',
    label: 'Devices',
    title: 'Backflow Prevention Devices',
    content: [
      {
        kind: 'repeating',
        key: 'devices',
        itemLabel: 'Device',
        titleTemplate: '{location} {serialNumber}',
        minItems: 1,
        maxItems: 20,
        defaultItem: blankItem(deviceSections, { deviceType: 'rpzd' }),
        sections: deviceSections,
      },
    ],
  },
  {
    key: 'testResults',
    label: 'Test Results',
    title: 'Field Test Results (AS 2845.3)',
    content: [
      {
        kind: 'repeating',
        key: 'testResults',
        itemLabel: 'Test result',
        titleTemplate: 'Device {deviceSerial}',
        minItems: 1,
        maxItems: 20,
        defaultItem: blankItem(resultSections),
        sections: resultSections,
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Tester Declaration',
    content: [
      {
        kind: 'section',
        key: 'tester',
        columns: 2,
        fields: [
          workDate('testDate', 'Date of test'),
          {
            key: 'testKitSerial',
            type: 'text',
            label: 'Test kit serial number',
            helpText: 'The test kit must be within its calibration period',
            validation: { required: true },
          },
          { key: 'testerName', type: 'text', label: 'Tester name', validation: { required: true } },
          {
            key: 'licenceNumber',
            type: 'text',
            label: 'Licence and backflow accreditation number',
            validation: { required: true },
          },
          {
            key: 'testerSignature',
            type: 'signature',
            label: 'Tester signature',
            validation: { required: true },
          },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'PL-03',
  country: 'AU',
  title: 'Backflow Prevention Test Certificate',
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'Backflow Device Testing Requirements',
    items: [
      { label: 'Devices recorded', field: 'devices' },
      { label: 'Test result recorded for each device', field: 'testResults' },
      { label: 'Test kit identified', field: 'testKitSerial' },
      { label: 'Tester licence and accreditation recorded', field: 'licenceNumber' },
      { label: 'Signed by the accredited tester', field: 'testerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Backflow Prevention Test Certificate',
    subtitle: 'Testable backflow prevention devices — AS 2845.3 and AS/NZS 3500.1',
    coverFields: [
      { key: 'addressLine1', label: 'Site address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Owner / occupier' },
      { key: 'testDate', label: 'Date of test', format: 'date' },
    ],
    disclaimer:
      'Testable devices must be tested at least every 12 months and the result lodged with the water agency.',
    signatures: [
      {
        label: 'Accredited tester',
        signatureKey: 'testerSignature',
        nameKey: 'testerName',
        dateKey: 'testDate',
        additionalInfo: [
          { key: 'licenceNumber', label: 'Licence / accreditation no.' },
          { key: 'testKitSerial', label: 'Test kit' },
        ],
      },
    ],
  }),
};

export default schema;
