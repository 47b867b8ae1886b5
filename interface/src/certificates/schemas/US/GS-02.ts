import type { FormSchema, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { usAddressFields, usFuelGasOptions } from '../shared/world-parts';

const tester = issuerSigner('Tester', 'tester', {
  additionalInfo: [
    { key: 'licenseNumber', label: 'License no.' },
    { key: 'orgName', label: 'Company' },
  ],
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Permit',
    content: [
      siteSection([
        ...usAddressFields,
        { key: 'clientName', type: 'text', label: 'Owner / customer' },
        { key: 'permitNumber', type: 'text', label: 'Permit number' },
      ]),
    ],
  },
  {
    key: 'testDetails',
    label: 'Test Details',
    title: 'Pressure Test (IFGC 406 / NFPA 54 Chapter 8)',
    content: [
      {
        kind: 'section',
        key: 'piping',
        title: 'Piping Tested',
        columns: 2,
        fields: [
          workDate('testDate', 'Test date'),
          {
            key: 'testType',
            type: 'select',
            label: 'Reason for test',
            options: [
              { value: 'new_piping', label: 'New piping' },
              { value: 'extension', label: 'Extension or alteration' },
              { value: 'repair', label: 'After repair' },
              { value: 'reinstatement', label: 'Reinstatement of service' },
            ],
            validation: { required: true },
          },
          select('gasType', 'Fuel gas', usFuelGasOptions),
          {
            key: 'pipingMaterial',
            type: 'select',
            label: 'Piping material',
            options: [
              { value: 'black_steel', label: 'Black steel' },
              { value: 'csst', label: 'CSST' },
              { value: 'pe', label: 'Polyethylene (underground)' },
              { value: 'copper', label: 'Copper' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          {
            key: 'pipingLength',
            type: 'number',
            label: 'Approximate length tested',
            suffix: 'ft',
            validation: { min: 0 },
          },
          {
            key: 'maxWorkingPressure',
            type: 'number',
            label: 'Maximum working pressure',
            suffix: 'psi',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'test',
        title: 'Test',
        columns: 2,
        fields: [
          {
            key: 'testMedium',
            type: 'select',
            label: 'Test medium',
            helpText: 'Oxygen must never be used (IFGC 406.2)',
            options: [
              { value: 'air', label: 'Air' },
              { value: 'nitrogen', label: 'Nitrogen' },
              { value: 'carbon_dioxide', label: 'Carbon dioxide' },
            ],
            validation: { required: true },
          },
          {
            key: 'gaugeType',
            type: 'select',
            label: 'Gauge',
            options: [
              { value: 'diaphragm', label: 'Diaphragm gauge' },
              { value: 'dial', label: 'Dial (spring) gauge' },
              { value: 'digital', label: 'Digital gauge' },
              { value: 'manometer', label: 'Manometer' },
            ],
          },
          {
            key: 'testPressure',
            type: 'number',
            label: 'Test pressure',
            suffix: 'psi',
            helpText: 'At least 1.5 × working pressure and never less than 3 psig (IFGC 406.4.1)',
            validation: { required: true, min: 0 },
          },
          {
            key: 'testDuration',
            type: 'number',
            label: 'Duration held',
            suffix: 'min',
            helpText: 'At least 10 minutes, longer for large piping volumes (IFGC 406.4.2)',
            validation: { required: true, min: 0 },
          },
          {
            key: 'endPressure',
            type: 'number',
            label: 'Pressure at end of test',
            suffix: 'psi',
            validation: { min: 0 },
          },
          select(
            'appliancesIsolated',
            'Appliances and equipment isolated from the test (IFGC 406.3)',
            yesNoOptions,
            required,
          ),
          { key: 'witnessedBy', type: 'text', label: 'Witnessed by (inspector)' },
          {
            key: 'result',
            type: 'select',
            label: 'Result',
            options: [
              { value: 'pass', label: 'Pass — no pressure drop' },
              { value: 'fail', label: 'Fail — pressure drop' },
            ],
            validation: { required: true },
          },
        ],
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
          { key: 'testerName', type: 'text', label: 'Tested by', validation: { required: true } },
          {
            key: 'licenseNumber',
            type: 'text',
            label: 'Gas fitter / plumbing license number',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company', colSpan: 2 },
          { key: 'comments', type: 'textarea', label: 'Comments', colSpan: 2 },
          ...signerFields(tester),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'GS-02',
  country: 'US',
  title: 'Gas Line Pressure Test Report',
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'IFGC 406 Pressure Test Requirements',
    items: [
      {
        label: 'Test pressure not less than 3 psig',
        field: 'testPressure',
        expect: { op: 'gte', value: 3 },
      },
      {
        label: 'Pressure held for at least 10 minutes',
        field: 'testDuration',
        expect: { op: 'gte', value: 10 },
      },
      yesCheck('Appliances isolated from the test', 'appliancesIsolated'),
      { label: 'Pressure test result recorded', field: 'result' },
      { label: 'Tester named', field: 'testerName' },
      { label: 'License number recorded', field: 'licenseNumber' },
      { label: 'Signed by the tester', field: 'testerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Gas Line Pressure Test Report',
    subtitle: 'International Fuel Gas Code Section 406 / NFPA 54 Chapter 8',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'permitNumber', label: 'Permit number' },
      { key: 'result', label: 'Result', format: 'enum' },
      { key: 'testDate', label: 'Test date', format: 'date' },
    ],
    signatures: [signerOnPdf(tester)],
  }),
};

export default schema;
