import type { FormSchema, Step } from '../../schema/types';
import { type Signer, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { satisfactoryOptions } from '../shared/options';
import { certifiedSignatureSection } from '../shared/water-irish-parts';

const contractor: Signer = {
  role: 'Contractor',
  nameKey: 'contractorName',
  signatureKey: 'contractorSignature',
  dateKey: 'contractorSignatureDate',
  required: true,
  additionalInfo: [{ key: 'tradeRegistrationNumber', label: 'Registration no.' }],
};

const steps: Step[] = [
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
          {
            key: 'certificateTitle',
            type: 'text',
            label: 'Certificate title',
            placeholder: 'e.g. Certificate of completion of roofing works',
            colSpan: 2,
            validation: { required: true },
          },
          workDate('dateOfWork', 'Date of work'),
          {
            key: 'tradeCategory',
            type: 'select',
            label: 'Trade',
            options: [
              { value: 'electrical', label: 'Electrical' },
              { value: 'gas', label: 'Gas' },
              { value: 'plumbing', label: 'Plumbing and heating' },
              { value: 'building', label: 'Building' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientName', type: 'text', label: 'Client' },
        ],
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
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of the work',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'standardsApplied',
            type: 'text',
            label: 'Standards or regulations complied with',
            placeholder: 'e.g. Building Regulations TGD Part B, I.S. EN 12056',
            colSpan: 2,
          },
          { key: 'materialsUsed', type: 'textarea', label: 'Materials and products used' },
          { key: 'testsCarriedOut', type: 'textarea', label: 'Inspections and tests carried out' },
          select('outcome', 'Outcome', satisfactoryOptions),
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
        key: 'contractorDetails',
        columns: 2,
        fields: [
          {
            key: 'contractorName',
            type: 'text',
            label: 'Contractor name',
            validation: { required: true },
          },
          { key: 'contractorCompany', type: 'text', label: 'Business name' },
          {
            key: 'tradeRegistrationNumber',
            type: 'text',
            label: 'Registration or licence number',
            helpText: 'Where the work is regulated, e.g. Safe Electric or RGII',
          },
        ],
      },
      certifiedSignatureSection(
        'I certify that the work described was carried out by me or under my supervision in accordance with the standards stated.',
        contractor,
      ),
    ],
  },
];

const title = 'Other Certificate';

const schema: FormSchema = {
  typeCode: 'OT-01',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'dateOfWork',
  steps,
  complianceChecklist: {
    title: 'Certificate Requirements',
    items: [
      { label: 'Date of work', field: 'dateOfWork' },
      { label: 'Address recorded', field: 'propertyAddress' },
      { label: 'Work described', field: 'workDescription' },
      { label: 'Signed by the contractor', field: 'contractorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    coverFields: [
      { key: 'certificateTitle', label: 'Certificate' },
      { key: 'dateOfWork', label: 'Date of Work', format: 'date' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
    ],
    signatures: [signerOnPdf(contractor)],
  }),
};

export default schema;
