import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { testInstrumentFields } from '../shared/electrical-parts';
import { radioGroup, required, select, workDate, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions } from '../shared/options';
import { addressFields } from '../shared/property';

const classIOnly = { field: 'equipmentClass', op: 'eq', value: 'class_i' } as const;

const tester = issuerSigner('Tester', 'tester', {
  additionalInfo: [{ key: 'testerQualification', label: 'Qualification' }],
  dateLabel: 'Date',
});

// The columns of the IET Code of Practice test record, one appliance per item.
const applianceSections: readonly Section[] = [
  {
    key: 'applianceIdentity',
    title: 'Appliance',
    columns: 3,
    fields: [
      {
        key: 'assetId',
        type: 'text',
        label: 'Asset ID',
        placeholder: 'e.g. PAT-0001',
        validation: { required: true },
      },
      {
        key: 'description',
        type: 'text',
        label: 'Description',
        placeholder: 'e.g. Kettle',
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location' },
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'serialNumber', type: 'text', label: 'Serial number' },
      {
        key: 'equipmentClass',
        type: 'select',
        label: 'Class',
        options: [
          { value: 'class_i', label: 'Class I (earthed)' },
          { value: 'class_ii', label: 'Class II (double insulated)' },
          { value: 'class_iii', label: 'Class III (SELV)' },
        ],
        validation: { required: true },
      },
      {
        key: 'equipmentType',
        type: 'select',
        label: 'Equipment type',
        options: [
          { value: 'portable', label: 'Portable' },
          { value: 'hand_held', label: 'Hand-held' },
          { value: 'movable', label: 'Movable' },
          { value: 'stationary', label: 'Stationary' },
          { value: 'fixed', label: 'Fixed' },
          { value: 'it', label: 'IT equipment' },
          { value: 'extension_lead', label: 'Extension lead / cord set' },
        ],
      },
      {
        key: 'fuseRating',
        type: 'number',
        label: 'Plug fuse rating',
        suffix: 'A',
        validation: { min: 0, max: 13 },
      },
    ],
  },
  {
    key: 'applianceTests',
    title: 'Inspection & Tests',
    columns: 3,
    fields: [
      radioGroup('visualInspection', 'Formal visual inspection', passFailOptions, required),
      {
        key: 'earthContinuity',
        type: 'number',
        label: 'Earth continuity',
        suffix: 'Ω',
        helpText: 'At most 0.1 Ω plus the resistance of the supply cord',
        validation: { min: 0 },
        visibleWhen: classIOnly,
      },
      {
        key: 'insulationResistance',
        type: 'number',
        label: 'Insulation resistance',
        suffix: 'MΩ',
        helpText: 'At least 1 MΩ for Class I and 2 MΩ for Class II',
        validation: { min: 0 },
      },
      {
        key: 'irTestVoltage',
        type: 'select',
        label: 'Insulation test voltage',
        options: [
          { value: '250', label: '250 V' },
          { value: '500', label: '500 V' },
        ],
      },
      {
        key: 'leakageCurrent',
        type: 'number',
        label: 'Protective conductor / touch current',
        suffix: 'mA',
        validation: { min: 0 },
      },
      select('polarity', 'Polarity (cord sets)', passFailNaOptions),
      select('functionalCheck', 'Functional check', passFailNaOptions),
    ],
  },
  {
    key: 'applianceOutcome',
    title: 'Outcome',
    columns: 2,
    fields: [
      radioGroup('result', 'Result', passFailOptions, required),
      {
        key: 'actionTaken',
        type: 'select',
        label: 'Action taken',
        options: [
          { value: 'none', label: 'None required' },
          { value: 'repaired', label: 'Repaired and retested' },
          { value: 'withdrawn', label: 'Withdrawn from use and labelled' },
          { value: 'replaced', label: 'Plug or fuse replaced' },
        ],
      },
      {
        key: 'retestMonths',
        type: 'number',
        label: 'Retest interval',
        suffix: 'months',
        validation: { min: 1, max: 60 },
      },
      { key: 'nextTestDate', type: 'date', label: 'Next test due' },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'site',
    label: 'Site',
    title: 'Site & Client Details',
    content: [
      {
        kind: 'section',
        key: 'reportDetails',
        title: 'Report',
        columns: 3,
        fields: [
          requiredCertRefField('Report reference', 'e.g. PAT-2025-001'),
          workDate('testDate', 'Date of testing'),
          {
            key: 'nextTestDue',
            type: 'date',
            label: 'Next test due',
            helpText: 'The earliest next-test date of the appliances on this report',
          },
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'siteContact', type: 'text', label: 'Site contact' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
        ],
      },
      {
        kind: 'section',
        key: 'siteAddress',
        title: 'Site Address',
        columns: 2,
        fields: addressFields,
      },
      {
        kind: 'section',
        key: 'environment',
        title: 'Environment',
        columns: 2,
        fields: [
          {
            key: 'environmentType',
            type: 'select',
            label: 'Type of environment',
            helpText: 'Sets the suggested retest intervals (IET Code of Practice, Table 7.1)',
            options: [
              { value: 'office', label: 'Office / shop' },
              { value: 'hotel', label: 'Hotel / rented accommodation' },
              { value: 'school', label: 'School' },
              { value: 'public', label: 'Public use' },
              { value: 'industrial', label: 'Industrial' },
              { value: 'construction', label: 'Construction site (110 V)' },
            ],
          },
          {
            key: 'scopeOfTesting',
            type: 'textarea',
            label: 'Scope of testing',
            placeholder: 'Areas and equipment included, and any excluded',
          },
        ],
      },
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Equipment Tested',
    content: [
      {
        kind: 'section',
        key: 'instrument',
        title: 'Test Instrument',
        columns: 3,
        fields: testInstrumentFields({
          label: 'PAT tester (make / model)',
          placeholder: 'e.g. Seaward PrimeTest 250+',
          required: true,
        }),
      },
      {
        kind: 'repeating',
        key: 'appliances',
        itemLabel: 'Appliance',
        titleTemplate: '{assetId} {description}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(applianceSections, { irTestVoltage: '500', retestMonths: '12' }),
        sections: applianceSections,
      },
    ],
  },
  {
    key: 'summary',
    label: 'Summary',
    title: 'Summary of Results',
    content: [
      {
        kind: 'section',
        key: 'totals',
        title: 'Totals',
        columns: 3,
        fields: [
          {
            key: 'totalTested',
            type: 'number',
            label: 'Items inspected and tested',
            validation: { required: true, min: 0 },
          },
          { key: 'totalPassed', type: 'number', label: 'Items passed', validation: { min: 0 } },
          { key: 'totalFailed', type: 'number', label: 'Items failed', validation: { min: 0 } },
          {
            key: 'visualOnlyItems',
            type: 'number',
            label: 'Items given a formal visual inspection only',
            validation: { min: 0 },
          },
          {
            key: 'itemsRepaired',
            type: 'number',
            label: 'Items repaired on site',
            validation: { min: 0 },
          },
          {
            key: 'itemsNotTested',
            type: 'number',
            label: 'Items not tested',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'outcome',
        title: 'Action on Failures',
        columns: 2,
        fields: [
          {
            key: 'itemsNotTestedReason',
            type: 'textarea',
            label: 'Why items were not tested',
            placeholder: 'e.g. In use, no access, owner declined',
          },
          {
            key: 'failedItemsAction',
            type: 'textarea',
            label: 'Action taken on failed items',
          },
          yesNoNa(
            'failedItemsWithdrawn',
            'Failed items withdrawn from use and the duty holder told',
            required,
          ),
          {
            key: 'labelsApplied',
            type: 'checkbox',
            label: 'Pass or fail labels applied to every item tested',
          },
          {
            key: 'retestIntervalMonths',
            type: 'number',
            label: 'Recommended retest interval',
            suffix: 'months',
            defaultValue: '12',
            validation: { min: 1, max: 60 },
          },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'tester',
        title: 'Tester',
        columns: 2,
        fields: [
          {
            key: 'declarationInfo',
            type: 'info',
            label:
              'The equipment listed was inspected and tested in accordance with the IET Code of Practice for In-service Inspection and Testing of Electrical Equipment, and the results are a true record at the time of testing.',
          },
          { key: 'testerName', type: 'text', label: 'Tester name', validation: { required: true } },
          {
            key: 'testerQualification',
            type: 'text',
            label: 'Qualification',
            placeholder: 'e.g. City & Guilds 2377-77',
          },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgAddress', type: 'textarea', label: 'Company address' },
          { key: 'orgContact', type: 'text', label: 'Telephone' },
          ...signerFields(tester),
          {
            key: 'declarationConfirmed',
            type: 'checkbox',
            label: 'Tested in accordance with the IET Code of Practice',
          },
        ],
      },
      {
        kind: 'section',
        key: 'clientReceipt',
        title: 'Received on behalf of the client',
        columns: 2,
        fields: [
          { key: 'clientRepName', type: 'text', label: 'Name' },
          { key: 'clientSignature', type: 'signature', label: 'Signature' },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-04',
  country: 'GB',
  title: 'Portable Appliance Testing (PAT) Report',
  version: 2,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'PAT Report Requirements',
    items: [
      { label: 'Report reference provided', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Site address recorded', field: 'addressLine1' },
      { label: 'Test instrument recorded', field: 'testInstrument' },
      { label: 'Number of items tested recorded', field: 'totalTested' },
      yesOrNaCheck('Failed items withdrawn from use', 'failedItemsWithdrawn'),
      tickedCheck('Items labelled', 'labelsApplied'),
      { label: 'Tester named', field: 'testerName' },
      { label: 'Tester signed', field: 'testerSignature' },
      tickedCheck('Testing to the IET Code of Practice confirmed', 'declarationConfirmed'),
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Portable Appliance Testing Report',
    subtitle: 'IET Code of Practice for In-service Inspection and Testing of Electrical Equipment',
    certRefField: 'certRef',
    expiryDateField: 'nextTestDue',
    coverFields: [
      { key: 'certRef', label: 'Report Ref' },
      { key: 'testDate', label: 'Test Date', format: 'date' },
      { key: 'nextTestDue', label: 'Next Test Due', format: 'date' },
      { key: 'clientName', label: 'Client' },
      { key: 'addressLine1', label: 'Site' },
      { key: 'postcode', label: 'Postcode' },
      { key: 'totalTested', label: 'Items Tested' },
      { key: 'totalFailed', label: 'Items Failed' },
    ],
    signatures: [
      signerOnPdf(tester),
      { label: 'Client', signatureKey: 'clientSignature', nameKey: 'clientRepName' },
    ],
  }),
};

export default schema;
