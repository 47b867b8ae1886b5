import type { FormSchema, ItemDefaults, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, workDate, yesNo } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { propertyAddressField } from '../shared/site-parts';
import { scaffoldCheckPoints } from '../shared/site-scaffold';

const inspector = issuerSigner('Person making the report', 'inspector', {
  additionalInfo: [
    { key: 'inspectorPosition', label: 'Position' },
    { key: 'inspectorCardNo', label: 'CISRS card' },
  ],
  signatureLabel: 'Signature',
  dateLabel: 'Date',
});

const inspectionItemSections: readonly Section[] = [
  {
    key: 'inspectionPoint',
    columns: 3,
    fields: [
      { key: 'code', type: 'text', label: 'No.' },
      { key: 'description', type: 'text', label: 'Inspection point', colSpan: 2 },
      {
        key: 'status',
        type: 'radio-group',
        label: 'Status',
        options: [
          { value: 'satisfactory', label: 'Satisfactory' },
          { value: 'defect', label: 'Defect' },
          { value: 'na', label: 'N/A' },
        ],
        validation: { required: true },
      },
      { key: 'notes', type: 'text', label: 'Defect / action', colSpan: 2 },
    ],
  },
];

const initialInspectionItems: readonly ItemDefaults[] = scaffoldCheckPoints.map((point, index) => ({
  code: String(index + 1),
  description: point.description,
}));

const steps: readonly Step[] = [
  {
    key: 'site',
    label: 'Site',
    title: 'Site & Scaffold',
    content: [
      {
        kind: 'section',
        key: 'siteDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Report reference', 'e.g. SIR-2025-118'),
          {
            key: 'clientName',
            type: 'text',
            label: 'Inspection carried out for',
            validation: { required: true },
          },
          propertyAddressField('Location of the scaffold', { colSpan: 2 }),
          { key: 'contractorCompany', type: 'text', label: 'Scaffolding contractor' },
          { key: 'scaffoldTagRef', type: 'text', label: 'Scaffold ID / tag number' },
          {
            key: 'scaffoldDescription',
            type: 'textarea',
            label: 'Description of the scaffold',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Inspection',
    content: [
      {
        kind: 'section',
        key: 'inspectionDetails',
        columns: 2,
        fields: [
          workDate('inspectionDate', 'Date of inspection'),
          {
            key: 'inspectionTime',
            type: 'text',
            label: 'Time of inspection',
            placeholder: 'HH:MM',
            validation: { required: true },
          },
          {
            key: 'inspectionReason',
            type: 'select',
            label: 'Reason for inspection',
            options: [
              { value: 'seven_day', label: 'Statutory 7-day inspection' },
              { value: 'before_first_use', label: 'Before first use' },
              { value: 'after_alteration', label: 'After alteration' },
              { value: 'adverse_weather', label: 'After adverse weather' },
              { value: 'other_event', label: 'Other event that may affect stability' },
            ],
            validation: { required: true },
          },
          { key: 'weatherConditions', type: 'text', label: 'Weather at the time' },
          { key: 'handoverCertRef', type: 'text', label: 'Handover certificate reference' },
        ],
      },
    ],
  },
  {
    key: 'checklist',
    label: 'Checklist',
    title: 'Inspection Checklist',
    content: [
      {
        kind: 'repeating',
        key: 'inspectionItems',
        itemLabel: 'Inspection point',
        titleTemplate: '{code}. {description}',
        minItems: 1,
        maxItems: 30,
        defaultItem: blankItem(inspectionItemSections),
        initialItems: initialInspectionItems,
        sections: inspectionItemSections,
      },
    ],
  },
  {
    key: 'outcome',
    label: 'Outcome',
    title: 'Matters Found & Action',
    content: [
      {
        kind: 'section',
        key: 'outcomeDetails',
        columns: 2,
        fields: [
          yesNo('matterGivingRisk', 'Any matter found that could give rise to a risk', {
            validation: { required: true },
          }),
          {
            key: 'risksIdentified',
            type: 'textarea',
            label: 'Matters that could give rise to a risk',
            colSpan: 2,
            visibleWhen: { field: 'matterGivingRisk', op: 'eq', value: 'yes' },
          },
          { key: 'actionTaken', type: 'textarea', label: 'Action taken', colSpan: 2 },
          {
            key: 'furtherActionRequired',
            type: 'textarea',
            label: 'Further action considered necessary',
            colSpan: 2,
          },
          {
            key: 'scaffoldStatus',
            type: 'radio-group',
            label: 'Scaffold status',
            options: [
              { value: 'safe', label: 'Safe to use' },
              { value: 'restricted', label: 'Safe with restrictions' },
              { value: 'unsafe', label: 'Not safe — do not use' },
            ],
            validation: { required: true },
          },
          { key: 'tagUpdated', type: 'checkbox', label: 'Scaffold tag updated' },
          { key: 'nextInspectionDue', type: 'date', label: 'Next inspection due' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Person Making the Report',
    content: [
      {
        kind: 'section',
        key: 'inspector',
        columns: 2,
        fields: [
          { key: 'inspectorName', type: 'text', label: 'Name', validation: { required: true } },
          {
            key: 'inspectorPosition',
            type: 'text',
            label: 'Position',
            validation: { required: true },
          },
          { key: 'inspectorCardNo', type: 'text', label: 'CISRS card number' },
          { key: 'orgName', type: 'text', label: 'Company' },
          confirmation(
            'inspectorDeclaration',
            'I am competent to inspect this scaffold and this report records its condition at the time of inspection',
            { colSpan: 2 },
          ),
          ...signerFields(inspector),
          {
            key: 'clientCopyProvided',
            type: 'checkbox',
            label: 'Copy given to the person for whom the inspection was made within 24 hours',
            colSpan: 2,
          },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SC-02',
  country: 'GB',
  title: 'Scaffold Inspection Report',
  version: 2,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'SC-02 Compliance Requirements',
    items: [
      { label: 'Scaffold location recorded', field: 'propertyAddress' },
      { label: 'Scaffold described', field: 'scaffoldDescription' },
      { label: 'Time of inspection recorded', field: 'inspectionTime' },
      { label: 'Inspection checklist completed', field: 'inspectionItems' },
      { label: 'Matters giving rise to risk stated', field: 'matterGivingRisk' },
      { label: 'Scaffold status stated', field: 'scaffoldStatus' },
      { label: 'Inspector named', field: 'inspectorName' },
      { label: 'Inspector position recorded', field: 'inspectorPosition' },
      tickedCheck('Inspector declaration confirmed', 'inspectorDeclaration'),
      { label: 'Report signed', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Scaffold Inspection Report',
    subtitle: 'Work at Height Regulations 2005 — Schedule 7',
    certRefField: 'certRef',
    expiryDateField: 'nextInspectionDue',
    coverFields: [
      { key: 'certRef', label: 'Report Ref' },
      { key: 'inspectionDate', label: 'Inspected', format: 'date' },
      { key: 'inspectionTime', label: 'Time' },
      { key: 'propertyAddress', label: 'Location' },
      { key: 'clientName', label: 'Inspected For' },
      { key: 'scaffoldTagRef', label: 'Scaffold ID' },
      { key: 'scaffoldStatus', label: 'Status', format: 'enum' },
    ],
    signatures: [signerOnPdf(inspector)],
  }),
};

export default schema;
