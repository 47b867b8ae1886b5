import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { passedCheck, passedOrNaCheck, tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import {
  confirmation,
  radioGroup,
  required,
  select,
  workDate,
  yesNo,
  yesNoNa,
} from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions } from '../shared/options';
import { clientContactFields } from '../shared/property';
import { propertyAddressField } from '../shared/site-parts';

// Stages 1 to 3 always apply; stage 4 only where an enclosure was built and taken down.
const steps: readonly Step[] = [
  {
    key: 'project',
    label: 'Project',
    title: 'Work Area & Removal',
    content: [
      {
        kind: 'section',
        key: 'projectDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate number', 'e.g. CR-2025-001'),
          workDate('clearanceDate', 'Date of clearance'),
          propertyAddressField('Site address', { colSpan: 2 }),
          {
            key: 'enclosureLocation',
            type: 'text',
            label: 'Work area / enclosure identification',
            placeholder: 'e.g. Enclosure 2, plant room, basement',
            validation: { required: true },
          },
          {
            key: 'enclosureType',
            type: 'select',
            label: 'Type of work area',
            options: [
              { value: 'full_enclosure', label: 'Full enclosure' },
              { value: 'mini_enclosure', label: 'Mini-enclosure' },
              { value: 'glovebag', label: 'Glovebag' },
              { value: 'open_area', label: 'No enclosure (controlled area)' },
            ],
          },
          {
            key: 'acmRemoved',
            type: 'text',
            label: 'Asbestos material removed',
            placeholder: 'e.g. AIB ceiling tiles, pipe lagging',
          },
          {
            key: 'workType',
            type: 'select',
            label: 'Category of work',
            options: [
              { value: 'licensed', label: 'Licensed work' },
              { value: 'nnlw', label: 'Notifiable non-licensed work' },
              { value: 'non_licensed', label: 'Non-licensed work' },
            ],
          },
          {
            key: 'asbestosNotificationRef',
            type: 'text',
            label: 'HSE notification (ASB5) reference',
            visibleWhen: { field: 'workType', op: 'eq', value: 'licensed' },
          },
          {
            key: 'workAreaDescription',
            type: 'textarea',
            label: 'Description of the work area',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'parties',
    label: 'Parties',
    title: 'Client & Removal Contractor',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 3,
        fields: [
          ...clientContactFields(),
          { key: 'consultantName', type: 'text', label: 'Consultant / project manager' },
        ],
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Removal Contractor',
        columns: 3,
        fields: [
          {
            key: 'contractorCompany',
            type: 'text',
            label: 'Removal contractor',
            validation: { required: true },
          },
          { key: 'contractorLicenceNo', type: 'text', label: 'HSE licence number' },
          { key: 'contractorSupervisor', type: 'text', label: 'Supervisor at clearance' },
        ],
      },
    ],
  },
  {
    key: 'analyst',
    label: 'Analyst',
    title: 'Analyst',
    content: [
      {
        kind: 'section',
        key: 'analystDetails',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Analyst name',
            validation: { required: true },
          },
          {
            key: 'analystQualification',
            type: 'text',
            label: 'Analyst qualification',
            placeholder: 'e.g. BOHS P403 and P404',
          },
          { key: 'orgName', type: 'text', label: 'Analytical organisation' },
          { key: 'orgContact', type: 'text', label: 'Organisation phone' },
          { key: 'orgAddress', type: 'textarea', label: 'Organisation address' },
          {
            key: 'ukasAccreditationNo',
            type: 'text',
            label: 'UKAS accreditation number',
            helpText: 'Accredited to ISO/IEC 17025 for clearance and air testing',
          },
          confirmation(
            'independentOfContractor',
            'The analyst is independent of the removal contractor',
            { colSpan: 2 },
          ),
        ],
      },
    ],
  },
  {
    key: 'clearance',
    label: 'Clearance',
    title: 'Four-Stage Clearance',
    content: [
      {
        kind: 'section',
        key: 'stage1',
        title: 'Stage 1 — Preliminary check of site condition and job completeness',
        columns: 2,
        fields: [
          radioGroup('stage1Result', 'Stage 1 result', passFailOptions, required),
          { key: 'stage1Notes', type: 'textarea', label: 'Stage 1 notes' },
        ],
      },
      {
        kind: 'section',
        key: 'stage2',
        title: 'Stage 2 — Thorough visual inspection',
        columns: 2,
        fields: [
          {
            key: 'stage2Result',
            type: 'radio-group',
            label: 'Stage 2 result',
            helpText: 'No visible debris or dust; all surfaces dry',
            options: passFailOptions,
            validation: { required: true },
          },
          { key: 'stage2Notes', type: 'textarea', label: 'Stage 2 notes' },
        ],
      },
      {
        kind: 'section',
        key: 'stage3',
        title: 'Stage 3 — Clearance air monitoring',
        columns: 3,
        fields: [
          {
            key: 'airSampleCount',
            type: 'number',
            label: 'Number of air samples',
            validation: { min: 1 },
          },
          {
            key: 'volumeSampled',
            type: 'number',
            label: 'Volume sampled per sample',
            suffix: 'L',
            helpText: 'At least 480 litres per sample',
            validation: { min: 0 },
          },
          {
            key: 'fibreConcentration',
            type: 'number',
            label: 'Highest fibre concentration',
            suffix: 'f/ml',
            helpText: 'Clearance indicator: below 0.010 fibres/ml',
            validation: { min: 0 },
          },
          {
            key: 'analysisMethod',
            type: 'text',
            label: 'Analysis method',
            defaultValue: 'Phase contrast microscopy (HSG248)',
          },
          {
            key: 'disturbanceUsed',
            type: 'checkbox',
            label: 'Dust disturbance applied during sampling',
          },
          radioGroup('stage3Result', 'Stage 3 result', passFailOptions, required),
        ],
      },
      {
        kind: 'section',
        key: 'stage4',
        title: 'Stage 4 — Final assessment after dismantling',
        columns: 2,
        fields: [
          select('stage4Result', 'Stage 4 result', passFailNaOptions, {
            helpText: 'Visual inspection of the area once the enclosure has been removed',
            validation: { required: true },
          }),
          { key: 'stage4Notes', type: 'textarea', label: 'Stage 4 notes' },
          {
            key: 'wasteRemoved',
            type: 'checkbox',
            label: 'All asbestos waste removed from the work area',
          },
          {
            key: 'transitRouteInspected',
            type: 'checkbox',
            label: 'Transit and waste routes inspected and clean',
          },
        ],
      },
    ],
  },
  {
    key: 'outcome',
    label: 'Outcome',
    title: 'Clearance Outcome',
    content: [
      {
        kind: 'section',
        key: 'outcomeDetails',
        columns: 2,
        fields: [
          radioGroup('overallResult', 'Overall clearance result', passFailOptions, required),
          yesNo('reoccupationPermitted', 'Area fit for reoccupation', {
            validation: { required: true },
          }),
          {
            key: 'failureReasons',
            type: 'textarea',
            label: 'Reasons for failure and actions required',
            colSpan: 2,
            visibleWhen: { field: 'overallResult', op: 'eq', value: 'fail' },
          },
          {
            key: 'reoccupationConditions',
            type: 'textarea',
            label: 'Conditions of reoccupation',
            colSpan: 2,
          },
          {
            key: 'remainingAcms',
            type: 'textarea',
            label: 'Asbestos remaining outside the scope of the works',
            colSpan: 2,
          },
          yesNoNa('hygieneUnitCleared', 'Decontamination unit cleared'),
          {
            key: 'timeIssued',
            type: 'text',
            label: 'Time certificate issued',
            placeholder: 'HH:MM',
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declarations',
    content: [
      {
        kind: 'section',
        key: 'analystSignOff',
        title: 'Analyst',
        columns: 2,
        fields: [
          confirmation(
            'analystDeclaration',
            'The four-stage clearance was carried out in accordance with HSG248 and the area is fit for reoccupation',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'analystSignature',
            signatureLabel: 'Analyst signature',
            dateKey: 'analystSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'contractorSignOff',
        title: 'Removal Contractor',
        columns: 2,
        fields: [
          {
            key: 'contractorAcknowledgement',
            type: 'checkbox',
            label: 'Contractor hands the work area back to the client',
            colSpan: 2,
          },
          ...signatureWithDate({
            signatureKey: 'contractorSignature',
            signatureLabel: 'Contractor supervisor signature',
            dateKey: 'contractorSignatureDate',
          }),
        ],
      },
      {
        kind: 'section',
        key: 'clientSignOff',
        title: 'Client Acceptance',
        columns: 2,
        fields: [
          { key: 'clientRepName', type: 'text', label: 'Received by (client representative)' },
          ...signatureWithDate({
            signatureKey: 'clientRepSignature',
            signatureLabel: 'Client representative signature',
            dateKey: 'clientRepSignatureDate',
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'AS-03',
  country: 'GB',
  title: 'Certificate of Reoccupation (Asbestos Clearance)',
  version: 1,
  issueDateField: 'clearanceDate',
  steps,
  complianceChecklist: {
    title: 'AS-03 Compliance Requirements',
    items: [
      { label: 'Certificate number recorded', field: 'certRef' },
      { label: 'Work area identified', field: 'enclosureLocation' },
      { label: 'Removal contractor named', field: 'contractorCompany' },
      { label: 'Analyst named', field: 'inspectorName' },
      { label: 'UKAS accreditation number recorded', field: 'ukasAccreditationNo' },
      tickedCheck('Analyst independent of the removal contractor', 'independentOfContractor'),
      passedCheck('Stage 1 passed', 'stage1Result'),
      passedCheck('Stage 2 passed', 'stage2Result'),
      passedCheck('Stage 3 air test passed', 'stage3Result'),
      passedOrNaCheck('Stage 4 passed or not applicable', 'stage4Result'),
      tickedCheck('Asbestos waste removed', 'wasteRemoved'),
      passedCheck('Overall clearance passed', 'overallResult'),
      tickedCheck('Analyst declaration confirmed', 'analystDeclaration'),
      { label: 'Analyst signed', field: 'analystSignature' },
    ],
  },
  warnings: [
    {
      field: 'fibreConcentration',
      op: 'gte',
      value: 0.01,
      message:
        'Air test at or above the 0.010 f/ml clearance indicator: stage 3 fails and the area must not be reoccupied',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Certificate of Reoccupation',
    subtitle: 'Four-stage clearance — HSG248 Asbestos: The Analysts’ Guide',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate No.' },
      { key: 'clearanceDate', label: 'Clearance Date', format: 'date' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'enclosureLocation', label: 'Work Area' },
      { key: 'clientName', label: 'Client' },
      { key: 'contractorCompany', label: 'Removal Contractor' },
      { key: 'fibreConcentration', label: 'Air Test (f/ml)' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
    ],
    disclaimer:
      'This certificate applies only to the work area named above at the time of clearance. It does not certify that the rest of the premises is free of asbestos.',
    signatures: [
      {
        label: 'Analyst',
        signatureKey: 'analystSignature',
        nameKey: 'inspectorName',
        dateKey: 'analystSignatureDate',
        additionalInfo: [{ key: 'analystQualification', label: 'Qualification' }],
      },
      {
        label: 'Removal Contractor',
        signatureKey: 'contractorSignature',
        nameKey: 'contractorSupervisor',
        dateKey: 'contractorSignatureDate',
      },
      {
        label: 'Client Representative',
        signatureKey: 'clientRepSignature',
        nameKey: 'clientRepName',
        dateKey: 'clientRepSignatureDate',
      },
    ],
  }),
};

export default schema;
