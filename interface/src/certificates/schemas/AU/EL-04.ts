import type { FormSchema, Section, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { auAddressFields } from '../shared/world-parts';

const tester = issuerSigner('Tester', 'tester', {
  additionalInfo: [{ key: 'licenceNumber', label: 'Licence / competency no.' }],
  signatureLabel: 'Signature',
});

const applianceSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Item',
    columns: 3,
    fields: [
      {
        key: 'assetId',
        type: 'text',
        label: 'Tag / asset no.',
        placeholder: 'e.g. T-0001',
        validation: { required: true },
      },
      {
        key: 'description',
        type: 'text',
        label: 'Description',
        placeholder: 'e.g. Angle grinder',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'equipmentClass',
        type: 'select',
        label: 'Class',
        options: [
          { value: 'class_i', label: 'Class I (earthed)' },
          { value: 'class_ii', label: 'Class II (double insulated)' },
          { value: 'cord_set', label: 'Cord set / extension lead' },
          { value: 'portable_rcd', label: 'Portable RCD' },
          { value: 'power_board', label: 'Power board' },
        ],
      },
    ],
  },
  {
    key: 'tests',
    title: 'Inspection & Tests',
    columns: 3,
    fields: [
      select('visualInspection', 'Visual inspection', passFailNaOptions),
      {
        key: 'earthContinuity',
        type: 'number',
        label: 'Protective earth resistance',
        suffix: 'Ω',
        helpText: 'Class I and cord sets: not more than 1 Ω',
        validation: { min: 0 },
      },
      {
        key: 'insulationResistance',
        type: 'number',
        label: 'Insulation resistance',
        suffix: 'MΩ',
        helpText: 'Not less than 1 MΩ at 500 V d.c.',
        validation: { min: 0 },
      },
      {
        key: 'result',
        type: 'select',
        label: 'Result',
        options: [
          { value: 'pass', label: 'Pass — tagged' },
          { value: 'fail', label: 'Fail — out of service' },
        ],
        validation: { required: true },
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property/Site',
    title: 'Customer & Site',
    content: [
      {
        kind: 'section',
        key: 'customer',
        title: 'Customer',
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Customer / business name',
            validation: { required: true },
          },
        ],
      },
      siteSection(auAddressFields, 'Site Address'),
      {
        kind: 'section',
        key: 'environment',
        fields: [
          {
            key: 'environmentType',
            type: 'select',
            label: 'Type of environment',
            helpText: 'Sets the retest interval under AS/NZS 3760 Table 4',
            options: [
              { value: 'construction', label: 'Construction, demolition or mining (3 months)' },
              { value: 'hire', label: 'Hire equipment (before each hire, 3 months)' },
              { value: 'factory', label: 'Factory, workshop or production (6 months)' },
              { value: 'hostile', label: 'Subject to flexing or abuse (12 months)' },
              { value: 'residential', label: 'Residential areas of hotels, hostels (2 years)' },
              { value: 'office', label: 'Office or other non-hostile environment (5 years)' },
            ],
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'appliances',
    label: 'Appliances',
    title: 'Equipment Tested',
    content: [
      {
        kind: 'repeating',
        key: 'appliances',
        itemLabel: 'Item',
        titleTemplate: '{assetId} {description}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(applianceSections, {
          equipmentClass: 'class_i',
        }),
        sections: applianceSections,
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
        key: 'testDetails',
        columns: 2,
        fields: [
          workDate('testDate', 'Date of test'),
          {
            key: 'testInstrument',
            type: 'text',
            label: 'Test instrument (make, model, serial)',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'tester',
        title: 'Licensed / Competent Tester',
        columns: 2,
        fields: [
          { key: 'testerName', type: 'text', label: 'Name', validation: { required: true } },
          { key: 'licenceNumber', type: 'text', label: 'Licence or competency number' },
          ...signerFields(tester),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-04',
  country: 'AU',
  title: 'Test & Tag Certificate',
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'AS/NZS 3760 Test & Tag Requirements',
    items: [
      { label: 'Site address recorded', field: 'addressLine1' },
      { label: 'Environment recorded for the retest interval', field: 'environmentType' },
      { label: 'Every item tested recorded with its tag number', field: 'appliances' },
      { label: 'Test instrument recorded', field: 'testInstrument' },
      { label: 'Tester named', field: 'testerName' },
      { label: 'Signed by the tester', field: 'testerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Test & Tag Certificate',
    subtitle: 'In-service safety inspection and testing — AS/NZS 3760:2022',
    coverFields: [
      { key: 'clientName', label: 'Customer' },
      { key: 'addressLine1', label: 'Site address' },
      { key: 'environmentType', label: 'Environment', format: 'enum' },
      { key: 'testDate', label: 'Date of test', format: 'date' },
    ],
    disclaimer:
      'Items that failed must be withdrawn from service and tagged out of service until repaired and retested.',
    signatures: [signerOnPdf(tester)],
  }),
};

export default schema;
