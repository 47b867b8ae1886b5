import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { yesCheck } from '../shared/checks';
import {
  declarationNote,
  issuerSigner,
  type Signer,
  signerFields,
  signerOnPdf,
} from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';

const technician = issuerSigner('Technician', 'technician', {
  additionalInfo: [{ key: 'besaMembershipNo', label: 'BESA / accreditation no.' }],
});

const clientRepresentative: Signer = {
  role: 'Client Representative',
  nameKey: 'clientRepName',
  nameLabel: 'Client representative',
  signatureKey: 'clientRepSignature',
  dateKey: 'clientRepDate',
  dateDefaultsToToday: true,
};

const wftHelp = 'Mean of wet film thickness comb readings across all test locations';

const steps: Step[] = [
  {
    key: 'premises',
    label: 'Premises',
    title: 'Premises & Client',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        columns: 2,
        fields: [
          certRefField(),
          workDate('cleaningDate', 'Cleaning date'),
          { key: 'premisesName', type: 'text', label: 'Business name' },
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Premises address',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'clientName',
            type: 'text',
            label: 'Client contact',
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'insurer', type: 'text', label: 'Buildings insurer' },
        ],
      },
    ],
  },
  {
    key: 'technician',
    label: 'Technician',
    title: 'Cleaning Contractor',
    content: [
      {
        kind: 'section',
        key: 'contractor',
        columns: 2,
        fields: [
          {
            key: 'technicianName',
            type: 'text',
            label: 'Lead technician',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          {
            key: 'besaMembershipNo',
            type: 'text',
            label: 'BESA membership / TR19 accreditation number',
            validation: { required: true },
          },
          {
            key: 'operativesCount',
            type: 'number',
            label: 'Operatives on site',
            validation: { min: 1, max: 50 },
          },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Extraction System',
    content: [
      {
        kind: 'section',
        key: 'usage',
        title: 'Kitchen Use',
        columns: 2,
        fields: [
          {
            key: 'kitchenUsage',
            type: 'select',
            label: 'Daily use',
            options: [
              { value: 'heavy', label: 'Heavy — 12 to 16 hours a day' },
              { value: 'moderate', label: 'Moderate — 6 to 12 hours a day' },
              { value: 'light', label: 'Light — 2 to 6 hours a day' },
            ],
            validation: { required: true },
          },
          {
            key: 'recommendedFrequency',
            type: 'select',
            label: 'Cleaning frequency (TR19)',
            options: [
              { value: '3', label: 'Every 3 months' },
              { value: '6', label: 'Every 6 months' },
              { value: '12', label: 'Every 12 months' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'components',
        title: 'Components',
        columns: 2,
        fields: [
          {
            key: 'canopyCount',
            type: 'number',
            label: 'Canopies',
            validation: { min: 0, max: 50 },
          },
          {
            key: 'ductLength',
            type: 'number',
            label: 'Approximate duct length',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'ductMaterial',
            type: 'select',
            label: 'Duct material',
            options: [
              { value: 'galvanised', label: 'Galvanised steel' },
              { value: 'stainless', label: 'Stainless steel' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'accessPanelsCount',
            type: 'number',
            label: 'Access panels present',
            validation: { min: 0 },
          },
          {
            key: 'fanType',
            type: 'select',
            label: 'Extract fan',
            options: [
              { value: 'axial', label: 'Axial' },
              { value: 'centrifugal', label: 'Centrifugal' },
              { value: 'mixed_flow', label: 'Mixed flow in-line' },
            ],
          },
          {
            key: 'filterType',
            type: 'select',
            label: 'Grease filters',
            options: [
              { value: 'baffle', label: 'Baffle' },
              { value: 'mesh', label: 'Mesh' },
              { value: 'cartridge', label: 'Cartridge' },
              { value: 'uv', label: 'UV-C' },
              { value: 'esp', label: 'Electrostatic precipitator' },
            ],
          },
          select('fireSuppression', 'Fire suppression system present', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'preClean',
    label: 'Pre-Clean',
    title: 'Pre-Clean Grease Measurement',
    content: [
      {
        kind: 'section',
        key: 'preMeasurements',
        columns: 2,
        fields: [
          {
            key: 'preCleanMeanWft',
            type: 'number',
            label: 'Mean deposit thickness',
            suffix: 'µm',
            helpText: wftHelp,
            validation: { min: 0, max: 10000 },
          },
          {
            key: 'preCleanMaxWft',
            type: 'number',
            label: 'Highest single reading',
            suffix: 'µm',
            validation: { min: 0, max: 10000 },
          },
          {
            key: 'preCleanTestPoints',
            type: 'number',
            label: 'Test locations',
            validation: { min: 0, max: 200 },
          },
          select('preCleanPhotos', 'Pre-clean photographs taken', yesNoOptions),
          { key: 'preCleanNotes', type: 'textarea', label: 'Condition found', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'cleaning',
    label: 'Cleaning',
    title: 'Cleaning Carried Out',
    content: [
      {
        kind: 'section',
        key: 'areas',
        title: 'Areas Cleaned',
        columns: 2,
        fields: [
          { key: 'areasCanopy', type: 'checkbox', label: 'Canopy and plenum' },
          { key: 'areasFilters', type: 'checkbox', label: 'Grease filters' },
          { key: 'areasDuct', type: 'checkbox', label: 'Ductwork' },
          { key: 'areasFan', type: 'checkbox', label: 'Extract fan' },
          { key: 'areasDischarge', type: 'checkbox', label: 'Discharge cowl or louvre' },
        ],
      },
      {
        kind: 'section',
        key: 'method',
        title: 'Method',
        columns: 2,
        fields: [
          {
            key: 'cleaningMethod',
            type: 'select',
            label: 'Cleaning method',
            options: [
              { value: 'manual', label: 'Manual scraping and wiping' },
              { value: 'chemical', label: 'Chemical degreasing' },
              { value: 'steam', label: 'Steam or hot-water pressure' },
              { value: 'combination', label: 'Combination' },
            ],
          },
          {
            key: 'newAccessPanels',
            type: 'number',
            label: 'New access panels fitted',
            validation: { min: 0 },
          },
          select('suppressionIsolated', 'Fire suppression isolated and reinstated', yesNoNaOptions),
          {
            key: 'areasNotCleaned',
            type: 'textarea',
            label: 'Areas not accessible or not cleaned',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'postClean',
    label: 'Post-Clean',
    title: 'Post-Clean Verification',
    content: [
      {
        kind: 'section',
        key: 'postMeasurements',
        columns: 2,
        fields: [
          {
            key: 'postCleanMeanWft',
            type: 'number',
            label: 'Mean deposit thickness',
            suffix: 'µm',
            helpText: wftHelp,
            validation: { min: 0, max: 10000 },
          },
          {
            key: 'postCleanMaxWft',
            type: 'number',
            label: 'Highest single reading',
            suffix: 'µm',
            validation: { min: 0, max: 10000 },
          },
          select('postCleanPhotos', 'Post-clean photographs taken', yesNoOptions),
          select('systemOperational', 'System returned to working order', yesNoOptions),
          { key: 'postCleanNotes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'TR19 Compliance',
    content: [
      {
        kind: 'section',
        key: 'tr19',
        columns: 2,
        fields: [
          select('wholeSystemCleaned', 'Whole system cleaned, canopy to discharge', yesNoOptions),
          select('accessAdequate', 'Access adequate throughout the ductwork', yesNoOptions),
          {
            key: 'riskRating',
            type: 'select',
            label: 'Fire risk from remaining deposits',
            options: [
              { value: 'low', label: 'Low' },
              { value: 'medium', label: 'Medium' },
              { value: 'high', label: 'High' },
            ],
          },
          select(
            'insuranceCompliant',
            'Cleaning frequency meets insurer requirements',
            yesNoNaOptions,
          ),
          { key: 'nextCleanDue', type: 'date', label: 'Next clean due' },
          { key: 'photoReportRef', type: 'text', label: 'Photographic report reference' },
          {
            key: 'defects',
            type: 'textarea',
            label: 'Defects and recommendations',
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
        key: 'technicianDeclaration',
        title: 'Technician',
        fields: [
          declarationNote(
            'I certify that the kitchen extraction system described was cleaned and verified in accordance with BESA TR19 Grease.',
          ),
          ...signerFields(technician),
        ],
      },
      {
        kind: 'section',
        key: 'clientAcceptance',
        title: 'Client',
        fields: [
          { key: 'siteLeftClean', type: 'checkbox', label: 'Site left clean and safe' },
          ...signerFields(clientRepresentative),
        ],
      },
    ],
  },
];

const title = 'Kitchen Extraction Cleaning Certificate (TR19)';

const schema: FormSchema = {
  typeCode: 'HV-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'cleaningDate',
  steps,
  complianceChecklist: {
    title: 'BESA TR19 Grease — Certificate Requirements',
    items: [
      { label: 'Cleaning date recorded', field: 'cleaningDate' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Technician named', field: 'technicianName' },
      { label: 'Accreditation number recorded', field: 'besaMembershipNo' },
      { label: 'Kitchen use assessed', field: 'kitchenUsage' },
      { label: 'Pre-clean deposits measured', field: 'preCleanMeanWft' },
      { label: 'Canopy cleaned', field: 'areasCanopy' },
      { label: 'Filters cleaned', field: 'areasFilters' },
      { label: 'Ductwork cleaned', field: 'areasDuct' },
      { label: 'Extract fan cleaned', field: 'areasFan' },
      { label: 'Post-clean deposits measured', field: 'postCleanMeanWft' },
      yesCheck('Post-clean photographs taken', 'postCleanPhotos'),
      yesCheck('System returned to working order', 'systemOperational'),
      { label: 'Next clean date set', field: 'nextCleanDue' },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  warnings: [
    {
      field: 'preCleanMeanWft',
      op: 'gt',
      value: 200,
      message: 'Pre-clean deposits above 200 µm: clean more often',
    },
    {
      field: 'preCleanMaxWft',
      op: 'gt',
      value: 500,
      message: 'A pre-clean reading above 500 µm: serious fire risk, clean more often',
    },
    {
      field: 'postCleanMeanWft',
      op: 'gt',
      value: 50,
      message: 'Post-clean deposits above 50 µm: the system is not clean to TR19',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'BESA TR19 Grease — kitchen extract ventilation hygiene',
    certRefField: 'certRef',
    expiryDateField: 'nextCleanDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'cleaningDate', label: 'Cleaning Date', format: 'date' },
      { key: 'premisesName', label: 'Business' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'postCleanMeanWft', label: 'Post-Clean Deposit (µm)' },
    ],
    disclaimer:
      'Insurers commonly require kitchen extract systems to be cleaned to TR19 at the frequency stated.',
    signatures: [signerOnPdf(technician), signerOnPdf(clientRepresentative)],
  }),
};

export default schema;
