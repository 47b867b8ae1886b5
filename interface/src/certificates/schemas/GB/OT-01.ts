import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';
import { propertyAddressField } from '../shared/site-parts';

const engineer = issuerSigner('Issued by', 'engineer', {
  additionalInfo: [
    { key: 'orgName', label: 'Company' },
    { key: 'tradeRegistrationNumber', label: 'Registration No.' },
  ],
  signatureLabel: 'Signature',
  dateLabel: 'Date',
});

// A general certificate for work that has no form of its own: the issuer names the
// certificate and the standard it answers to, and the record keeps the usual details.
const steps: readonly Step[] = [
  {
    key: 'details',
    label: 'Details',
    title: 'Certificate Details',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. GEN-2025-001'),
          workDate('dateOfWork', 'Date of work'),
          {
            key: 'certificateTitle',
            type: 'text',
            label: 'Certificate title',
            placeholder: 'e.g. Gutter Cleaning Completion Certificate',
            colSpan: 2,
            validation: { required: true },
          },
          propertyAddressField('Property address', { colSpan: 2 }),
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 3,
        fields: clientContactFields(),
      },
    ],
  },
  {
    key: 'work',
    label: 'Work',
    title: 'Work Carried Out',
    content: [
      {
        kind: 'section',
        key: 'workDetails',
        columns: 2,
        fields: [
          {
            key: 'workCategory',
            type: 'select',
            label: 'Type of work',
            options: [
              { value: 'installation', label: 'Installation' },
              { value: 'inspection', label: 'Inspection' },
              { value: 'testing', label: 'Testing' },
              { value: 'servicing', label: 'Servicing / maintenance' },
              { value: 'repair', label: 'Repair' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'standardsReferenced',
            type: 'text',
            label: 'Standards or regulations followed',
            placeholder: 'e.g. BS 8000, manufacturer’s instructions',
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of work',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'results', type: 'textarea', label: 'Findings and results', colSpan: 2 },
          {
            key: 'outcome',
            type: 'radio-group',
            label: 'Outcome',
            options: [
              { value: 'satisfactory', label: 'Satisfactory' },
              { value: 'unsatisfactory', label: 'Unsatisfactory' },
              { value: 'see_notes', label: 'See notes' },
            ],
          },
          { key: 'nextDueDate', type: 'date', label: 'Next inspection or service due' },
          { key: 'additionalNotes', type: 'textarea', label: 'Additional notes', colSpan: 2 },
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
        key: 'issuer',
        columns: 2,
        fields: [
          { key: 'engineerName', type: 'text', label: 'Name', validation: { required: true } },
          { key: 'orgName', type: 'text', label: 'Company' },
          {
            key: 'tradeRegistrationNumber',
            type: 'text',
            label: 'Registration / membership number',
          },
          ...signerFields(engineer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'OT-01',
  country: 'GB',
  title: 'Other Certificate',
  version: 2,
  issueDateField: 'dateOfWork',
  steps,
  complianceChecklist: {
    title: 'OT-01 Compliance Requirements',
    items: [
      { label: 'Certificate title given', field: 'certificateTitle' },
      { label: 'Work described', field: 'workDescription' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Issuer named', field: 'engineerName' },
      { label: 'Certificate signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Certificate of Work',
    certRefField: 'certRef',
    expiryDateField: 'nextDueDate',
    coverFields: [
      { key: 'certificateTitle', label: 'Certificate' },
      { key: 'certRef', label: 'Reference' },
      { key: 'dateOfWork', label: 'Date of Work', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'outcome', label: 'Outcome', format: 'enum' },
    ],
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
