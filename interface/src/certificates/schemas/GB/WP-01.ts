import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';
import { propertyAddressField } from '../shared/site-parts';

const contractor = issuerSigner('For the Contractor', 'contractor', {
  signatureLabel: 'Signature',
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'propertyClient',
    label: 'Property & Client',
    title: 'Property & Client',
    content: [
      {
        kind: 'section',
        key: 'property',
        columns: 2,
        fields: [
          requiredCertRefField('Guarantee number', 'e.g. DTG-2025-118'),
          workDate('treatmentDate', 'Treatment completed'),
          propertyAddressField('Property address', { colSpan: 2 }),
          {
            key: 'propertyType',
            type: 'select',
            label: 'Property type',
            options: [
              { value: 'detached', label: 'Detached' },
              { value: 'semi_detached', label: 'Semi-detached' },
              { value: 'terraced', label: 'Terraced' },
              { value: 'bungalow', label: 'Bungalow' },
              { value: 'flat', label: 'Flat' },
              { value: 'commercial', label: 'Commercial' },
            ],
          },
          {
            key: 'constructionType',
            type: 'select',
            label: 'Wall construction',
            options: [
              { value: 'solid_brick', label: 'Solid brick' },
              { value: 'cavity', label: 'Cavity wall' },
              { value: 'stone', label: 'Stone / rubble-filled' },
              { value: 'timber_frame', label: 'Timber frame' },
              { value: 'other', label: 'Other' },
            ],
          },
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
    key: 'surveyorCompany',
    label: 'Surveyor & Company',
    title: 'Surveyor & Contractor',
    content: [
      {
        kind: 'section',
        key: 'survey',
        title: 'Survey',
        columns: 2,
        fields: [
          {
            key: 'surveyorName',
            type: 'text',
            label: 'Surveyor',
            validation: { required: true },
          },
          {
            key: 'surveyorQualification',
            type: 'text',
            label: 'Surveyor qualification',
            placeholder: 'e.g. CSRT, CSSW',
          },
          { key: 'surveyDate', type: 'date', label: 'Survey date' },
          { key: 'surveyReportRef', type: 'text', label: 'Survey report reference' },
        ],
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Contractor',
        columns: 2,
        fields: [
          {
            key: 'contractorCompany',
            type: 'text',
            label: 'Company',
            validation: { required: true },
          },
          { key: 'contractorContact', type: 'text', label: 'Company phone' },
          { key: 'contractorAddress', type: 'textarea', label: 'Company address', colSpan: 2 },
          {
            key: 'pcaMembershipNo',
            type: 'text',
            label: 'Property Care Association membership number',
          },
          { key: 'technicianName', type: 'text', label: 'Technician who carried out the work' },
        ],
      },
    ],
  },
  {
    key: 'surveyFindings',
    label: 'Survey Findings',
    title: 'Survey Findings',
    content: [
      {
        kind: 'section',
        key: 'findings',
        columns: 2,
        fields: [
          {
            key: 'problemType',
            type: 'select',
            label: 'Problem diagnosed',
            options: [
              { value: 'rising_damp', label: 'Rising damp' },
              { value: 'penetrating_damp', label: 'Penetrating damp' },
              { value: 'condensation', label: 'Condensation' },
              { value: 'dry_rot', label: 'Dry rot' },
              { value: 'wet_rot', label: 'Wet rot' },
              { value: 'wood_boring_insect', label: 'Wood-boring insects' },
              { value: 'below_ground_water', label: 'Water ingress below ground' },
            ],
            validation: { required: true },
          },
          {
            key: 'diagnosisMethod',
            type: 'text',
            label: 'How it was diagnosed',
            placeholder: 'e.g. Moisture profile, carbide tests, salts analysis',
          },
          {
            key: 'affectedAreas',
            type: 'textarea',
            label: 'Areas affected',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'moistureReadings',
            type: 'text',
            label: 'Moisture readings',
            placeholder: 'e.g. 6.5% at 150 mm, 2.1% at 1 m (carbide)',
          },
          yesNo('saltsPresent', 'Hygroscopic salts present'),
          {
            key: 'insectSpecies',
            type: 'text',
            label: 'Insect species',
            placeholder: 'e.g. Common furniture beetle',
            visibleWhen: { field: 'problemType', op: 'eq', value: 'wood_boring_insect' },
          },
          {
            key: 'fungalSpecies',
            type: 'text',
            label: 'Fungus identified',
            placeholder: 'e.g. Serpula lacrymans',
            visibleWhen: { field: 'problemType', op: 'in', value: ['dry_rot', 'wet_rot'] },
          },
          {
            key: 'causeRectified',
            type: 'textarea',
            label: 'Source of moisture and how it was put right',
            placeholder: 'e.g. Bridged DPC: external ground level lowered',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'treatmentDetails',
    label: 'Treatment Details',
    title: 'Treatment Carried Out',
    content: [
      {
        kind: 'section',
        key: 'treatment',
        columns: 2,
        fields: [
          {
            key: 'treatmentType',
            type: 'select',
            label: 'Treatment',
            options: [
              { value: 'chemical_dpc', label: 'Chemical damp-proof course (BS 6576)' },
              { value: 'physical_dpc', label: 'Physical damp-proof course' },
              { value: 'insecticide', label: 'Timber insecticide treatment' },
              { value: 'fungicide', label: 'Fungicidal treatment / masonry sterilisation' },
              { value: 'cavity_drain', label: 'Cavity drain membrane (BS 8102)' },
              { value: 'tanking', label: 'Tanking (BS 8102)' },
              { value: 'replastering', label: 'Salt-resistant replastering' },
            ],
            validation: { required: true },
          },
          {
            key: 'productUsed',
            type: 'text',
            label: 'Product used',
            validation: { required: true },
          },
          {
            key: 'productApprovalNo',
            type: 'text',
            label: 'Product approval / BBA certificate number',
          },
          {
            key: 'applicationRate',
            type: 'text',
            label: 'Application rate',
            placeholder: 'e.g. Injection holes at 120 mm centres',
          },
          {
            key: 'dpcLength',
            type: 'number',
            label: 'Length of damp-proof course',
            suffix: 'm',
            validation: { min: 0 },
            visibleWhen: {
              field: 'treatmentType',
              op: 'in',
              value: ['chemical_dpc', 'physical_dpc'],
            },
          },
          {
            key: 'areaTreated',
            type: 'number',
            label: 'Area treated',
            suffix: 'm²',
            validation: { min: 0 },
          },
          {
            key: 'plasterSpec',
            type: 'text',
            label: 'Replastering method',
            placeholder: 'e.g. 1:3 sand and cement with salt retardant, 1 m high',
            colSpan: 2,
          },
          {
            key: 'timbersReplaced',
            type: 'textarea',
            label: 'Timbers cut out and replaced',
            colSpan: 2,
          },
          {
            key: 'coshhAssessment',
            type: 'checkbox',
            label: 'COSHH assessment made for the products used',
          },
          {
            key: 'ventilationAdvice',
            type: 'checkbox',
            label: 'Occupants told when rooms may be re-entered and to ventilate',
          },
        ],
      },
    ],
  },
  {
    key: 'guaranteeDetails',
    label: 'Guarantee Details',
    title: 'Guarantee',
    content: [
      {
        kind: 'section',
        key: 'guarantee',
        columns: 2,
        fields: [
          {
            key: 'guaranteeYears',
            type: 'number',
            label: 'Guarantee period',
            suffix: 'years',
            validation: { required: true, min: 1, max: 30 },
          },
          { key: 'guaranteeStartDate', type: 'date', label: 'Guarantee starts' },
          {
            key: 'guaranteeScope',
            type: 'textarea',
            label: 'What the guarantee covers',
            placeholder: 'e.g. Re-treatment of the walls treated if rising damp recurs',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'guaranteeExclusions',
            type: 'textarea',
            label: 'Exclusions',
            placeholder: 'e.g. Bridging by later work, plumbing leaks, condensation',
            colSpan: 2,
          },
          yesNo('insuranceBacked', 'Insurance-backed guarantee'),
          yesNo('transferable', 'Transfers to later owners'),
          {
            key: 'insuranceProvider',
            type: 'text',
            label: 'Insurer',
            visibleWhen: { field: 'insuranceBacked', op: 'eq', value: 'yes' },
          },
          {
            key: 'insurancePolicyRef',
            type: 'text',
            label: 'Policy number',
            visibleWhen: { field: 'insuranceBacked', op: 'eq', value: 'yes' },
          },
          {
            key: 'dryingOutAdvice',
            type: 'textarea',
            label: 'Drying-out advice',
            helpText: 'Walls dry at roughly one month for every 25 mm of thickness',
            colSpan: 2,
          },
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
        key: 'contractorSignOff',
        title: 'Contractor',
        columns: 2,
        fields: [
          confirmation(
            'pcaCodeCompliance',
            'The work was carried out in accordance with the Property Care Association codes of practice and the product manufacturer’s instructions',
            { colSpan: 2 },
          ),
          {
            key: 'contractorName',
            type: 'text',
            label: 'Signed for the company by',
            validation: { required: true },
            colSpan: 2,
          },
          ...signerFields(contractor),
        ],
      },
      {
        kind: 'section',
        key: 'clientSignOff',
        title: 'Client',
        columns: 2,
        fields: signatureWithDate({
          signatureKey: 'clientSignature',
          signatureLabel: 'Client signature',
          dateKey: 'clientSignatureDate',
        }),
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'WP-01',
  country: 'GB',
  title: 'Damp & Timber Treatment Guarantee',
  version: 1,
  issueDateField: 'treatmentDate',
  steps,
  complianceChecklist: {
    title: 'WP-01 Compliance Requirements',
    items: [
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Surveyor named', field: 'surveyorName' },
      { label: 'Contractor named', field: 'contractorCompany' },
      { label: 'PCA membership number recorded', field: 'pcaMembershipNo' },
      { label: 'Problem diagnosed', field: 'problemType' },
      { label: 'Affected areas recorded', field: 'affectedAreas' },
      { label: 'Treatment stated', field: 'treatmentType' },
      { label: 'Product recorded', field: 'productUsed' },
      { label: 'Guarantee period stated', field: 'guaranteeYears' },
      { label: 'Guarantee cover described', field: 'guaranteeScope' },
      tickedCheck('Work to the PCA codes of practice', 'pcaCodeCompliance'),
      { label: 'Guarantee signed', field: 'contractorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Damp & Timber Treatment Guarantee',
    subtitle: 'Property Care Association codes of practice — BS 6576 — BS 8102',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Guarantee No.' },
      { key: 'treatmentDate', label: 'Treated', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'treatmentType', label: 'Treatment', format: 'enum' },
      { key: 'guaranteeYears', label: 'Guarantee (years)' },
      { key: 'contractorCompany', label: 'Contractor' },
    ],
    disclaimer:
      'The guarantee covers only the areas treated and the defect described, and depends on the property being kept in reasonable repair.',
    signatures: [
      signerOnPdf(contractor),
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
