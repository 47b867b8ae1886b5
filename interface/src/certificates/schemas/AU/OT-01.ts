import type { FormSchema, Step } from '../../schema/types';
import { workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { siteSection } from '../shared/property';
import { auAddressFields } from '../shared/world-parts';

const steps: readonly Step[] = [
  {
    key: 'details',
    label: 'Details',
    title: 'Certificate & Property Details',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate',
        columns: 2,
        fields: [
          {
            key: 'certificateTitle',
            type: 'text',
            label: 'Certificate title',
            placeholder: 'e.g. Smoke Alarm Compliance Certificate',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'tradeCategory',
            type: 'select',
            label: 'Trade',
            options: [
              { value: 'electrical', label: 'Electrical' },
              { value: 'gas', label: 'Gasfitting' },
              { value: 'plumbing', label: 'Plumbing & drainage' },
              { value: 'building', label: 'Building' },
              { value: 'fire', label: 'Fire protection' },
              { value: 'other', label: 'Other' },
            ],
          },
          { key: 'clientName', type: 'text', label: 'Customer name' },
        ],
      },
      siteSection(auAddressFields, 'Property Address'),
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
          workDate('dateOfWork', 'Date of work'),
          {
            key: 'standardsApplied',
            type: 'text',
            label: 'Standards and regulations applied',
            placeholder: 'e.g. AS 3786, NCC Volume Two',
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of work',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'outcome',
            type: 'select',
            label: 'Outcome',
            options: [
              { value: 'compliant', label: 'Compliant' },
              { value: 'compliant_with_notes', label: 'Compliant — see notes' },
              { value: 'not_compliant', label: 'Not compliant' },
            ],
          },
          { key: 'notes', type: 'textarea', label: 'Notes', colSpan: 2 },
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
          { key: 'licenceNumber', type: 'text', label: 'Licence / registration number' },
          {
            key: 'engineerSignature',
            type: 'signature',
            label: 'Signature',
            validation: { required: true },
          },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'OT-01',
  country: 'AU',
  title: 'Other Certificate',
  version: 1,
  issueDateField: 'dateOfWork',
  steps,
  complianceChecklist: {
    title: 'Certificate Requirements',
    items: [
      { label: 'Certificate title given', field: 'certificateTitle' },
      { label: 'Work described', field: 'workDescription' },
      { label: 'Date of work recorded', field: 'dateOfWork' },
      { label: 'Signed by the issuer', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Certificate of Work',
    coverFields: [
      { key: 'certificateTitle', label: 'Certificate' },
      { key: 'addressLine1', label: 'Property address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'dateOfWork', label: 'Date of work', format: 'date' },
    ],
    signatures: [
      {
        label: 'Issued by',
        signatureKey: 'engineerSignature',
        nameKey: 'engineerName',
        dateKey: 'dateOfWork',
        additionalInfo: [{ key: 'licenceNumber', label: 'Licence / registration no.' }],
      },
    ],
  }),
};

export default schema;
