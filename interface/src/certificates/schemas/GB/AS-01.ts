import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, required, select, yesNo } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';
import {
  acmProductOptions,
  asbestosTypeOptions,
  laboratoryField,
  ukasAccreditationField,
} from '../shared/site-asbestos';
import { propertyAddressField } from '../shared/site-parts';

const findingSections: readonly Section[] = [
  {
    key: 'acmIdentity',
    title: 'Location & Material',
    columns: 2,
    fields: [
      { key: 'sampleRef', type: 'text', label: 'Sample / reference no.', placeholder: 'e.g. S01' },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Boiler cupboard, first floor',
        validation: { required: true },
      },
      select('product', 'Product type', acmProductOptions, required),
      select('asbestosType', 'Asbestos type', asbestosTypeOptions, required),
      { key: 'extent', type: 'text', label: 'Extent', placeholder: 'e.g. 4 m², 6 linear m' },
    ],
  },
  {
    key: 'acmAssessment',
    title: 'Material Assessment',
    columns: 3,
    fields: [
      {
        key: 'condition',
        type: 'select',
        label: 'Condition',
        options: [
          { value: 'good', label: 'Good — no visible damage' },
          { value: 'low', label: 'Low damage' },
          { value: 'medium', label: 'Medium damage' },
          { value: 'high', label: 'High damage / debris' },
        ],
      },
      {
        key: 'materialScore',
        type: 'number',
        label: 'Material assessment score',
        helpText: 'HSG264 algorithm: 10 or more high, 7–9 medium, 5–6 low, 4 or less very low',
        validation: { min: 2, max: 12 },
      },
      {
        key: 'recommendedAction',
        type: 'select',
        label: 'Recommended action',
        options: [
          { value: 'manage', label: 'Manage — leave in place and re-inspect' },
          { value: 'label', label: 'Label and manage' },
          { value: 'encapsulate', label: 'Encapsulate / seal' },
          { value: 'repair', label: 'Repair' },
          { value: 'remove', label: 'Remove' },
          { value: 'none', label: 'No action (no asbestos)' },
        ],
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'survey',
    label: 'Survey',
    title: 'Survey Details',
    content: [
      {
        kind: 'section',
        key: 'surveyDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Survey report reference', 'e.g. AMS-2025-001'),
          {
            key: 'surveyDate',
            type: 'date',
            label: 'Date of survey',
            helpText: 'The day the premises were surveyed and sampled',
            validation: { required: true },
          },
          { key: 'reportDate', type: 'date', label: 'Report issue date', defaultValue: 'today' },
          {
            key: 'surveyScope',
            type: 'radio-group',
            label: 'Extent of survey',
            options: [
              { value: 'whole_premises', label: 'Whole premises' },
              { value: 'specified_areas', label: 'Specified areas only' },
            ],
            validation: { required: true },
          },
          {
            key: 'surveyPurpose',
            type: 'textarea',
            label: 'Purpose and scope agreed with the client',
            colSpan: 2,
          },
          {
            key: 'surveyLimitations',
            type: 'textarea',
            label: 'Caveats and limitations',
            helpText: 'Restrictions agreed before the survey, e.g. no access to live electrics',
            colSpan: 2,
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
    key: 'property',
    label: 'Property',
    title: 'Premises Surveyed',
    content: [
      {
        kind: 'section',
        key: 'premises',
        columns: 2,
        fields: [
          propertyAddressField('Premises address', { colSpan: 2 }),
          {
            key: 'premisesType',
            type: 'select',
            label: 'Type of premises',
            options: [
              { value: 'domestic_common_parts', label: 'Domestic — common parts' },
              { value: 'office', label: 'Office / commercial' },
              { value: 'retail', label: 'Retail' },
              { value: 'industrial', label: 'Industrial / warehouse' },
              { value: 'education', label: 'Education' },
              { value: 'healthcare', label: 'Healthcare' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'constructionYear',
            type: 'number',
            label: 'Approximate year of construction',
            helpText: 'Buildings built or refurbished before 2000 may contain asbestos',
            validation: { min: 1800, max: 2100 },
          },
          {
            key: 'constructionType',
            type: 'text',
            label: 'Construction type',
            placeholder: 'e.g. Steel frame, brick infill',
          },
          {
            key: 'dutyHolderName',
            type: 'text',
            label: 'Dutyholder',
            helpText: 'Person or organisation with the duty to manage (CAR 2012 regulation 4)',
          },
          yesNo('occupiedDuringSurvey', 'Premises occupied during the survey'),
          {
            key: 'areasNotAccessed',
            type: 'textarea',
            label: 'Areas not accessed',
            helpText: 'Areas not accessed must be presumed to contain asbestos until surveyed',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'surveyor',
    label: 'Surveyor',
    title: 'Surveyor & Laboratory',
    content: [
      {
        kind: 'section',
        key: 'surveyorDetails',
        title: 'Surveyor',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Surveyor name',
            validation: { required: true },
          },
          {
            key: 'surveyorQualification',
            type: 'text',
            label: 'Surveyor qualification',
            placeholder: 'e.g. BOHS P402',
          },
          { key: 'orgName', type: 'text', label: 'Surveying company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          { key: 'orgAddress', type: 'textarea', label: 'Company address' },
          ukasAccreditationField,
        ],
      },
      {
        kind: 'section',
        key: 'laboratory',
        title: 'Laboratory',
        columns: 2,
        fields: [
          laboratoryField,
          {
            key: 'laboratoryAccreditationNo',
            type: 'text',
            label: 'Laboratory UKAS number',
          },
        ],
      },
    ],
  },
  {
    key: 'findings',
    label: 'Findings',
    title: 'Asbestos Register',
    content: [
      {
        kind: 'section',
        key: 'findingsSummary',
        columns: 2,
        fields: [
          {
            key: 'samplesTaken',
            type: 'number',
            label: 'Number of samples taken',
            validation: { min: 0 },
          },
          {
            key: 'acmsIdentified',
            type: 'radio-group',
            label: 'Asbestos-containing materials found',
            options: [
              { value: 'yes', label: 'Yes — identified by analysis' },
              { value: 'presumed', label: 'Presumed only' },
              { value: 'no', label: 'None found' },
            ],
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'acmFindings',
        itemLabel: 'Finding',
        titleTemplate: '{sampleRef} {location}',
        minItems: 0,
        maxItems: 100,
        defaultItem: blankItem(findingSections),
        sections: findingSections,
      },
    ],
  },
  {
    key: 'risk',
    label: 'Risk',
    title: 'Risk Assessment & Recommendations',
    content: [
      {
        kind: 'section',
        key: 'riskAssessment',
        columns: 2,
        fields: [
          yesNo('priorityAssessmentDone', 'Priority assessment completed with the dutyholder', {
            helpText: 'Occupant activity, likelihood of disturbance, exposure and maintenance',
          }),
          {
            key: 'overallRisk',
            type: 'select',
            label: 'Overall risk rating',
            options: [
              { value: 'none', label: 'No asbestos identified' },
              { value: 'low', label: 'Low' },
              { value: 'medium', label: 'Medium' },
              { value: 'high', label: 'High' },
            ],
            validation: { required: true },
          },
          {
            key: 'recommendations',
            type: 'textarea',
            label: 'Recommendations for the asbestos management plan',
            colSpan: 2,
          },
          {
            key: 'asbestosRegisterProvided',
            type: 'checkbox',
            label: 'Asbestos register issued to the dutyholder',
          },
          {
            key: 'reinspectionDate',
            type: 'date',
            label: 'Recommended re-inspection date',
            helpText: 'Known or presumed asbestos should be re-inspected at least every 12 months',
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Surveyor Declaration',
    content: [
      {
        kind: 'section',
        key: 'surveyorDeclaration',
        fields: [
          confirmation(
            'hsg264Declaration',
            'The survey was carried out in accordance with HSG264 by a competent surveyor',
          ),
          ...signatureWithDate({
            signatureKey: 'surveyorSignature',
            signatureLabel: 'Surveyor signature',
            dateKey: 'surveyorSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'AS-01',
  country: 'GB',
  title: 'Asbestos Management Survey',
  version: 1,
  issueDateField: 'surveyDate',
  steps,
  complianceChecklist: {
    title: 'AS-01 Compliance Requirements',
    items: [
      { label: 'Survey report reference recorded', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Dutyholder identified', field: 'dutyHolderName' },
      { label: 'Surveyor named', field: 'inspectorName' },
      { label: 'UKAS accreditation number recorded', field: 'ukasAccreditationNo' },
      { label: 'Surveyor qualification recorded', field: 'surveyorQualification' },
      { label: 'Analysing laboratory named', field: 'laboratoryName' },
      { label: 'Presence of asbestos stated', field: 'acmsIdentified' },
      { label: 'Asbestos register completed', field: 'acmFindings' },
      { label: 'Overall risk rated', field: 'overallRisk' },
      tickedCheck('Asbestos register issued to the dutyholder', 'asbestosRegisterProvided'),
      tickedCheck('Survey carried out in accordance with HSG264', 'hsg264Declaration'),
      { label: 'Surveyor signed', field: 'surveyorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Asbestos Management Survey',
    subtitle: 'HSG264 Asbestos: The Survey Guide — Control of Asbestos Regulations 2012',
    certRefField: 'certRef',
    expiryDateField: 'reinspectionDate',
    coverFields: [
      { key: 'certRef', label: 'Report Ref' },
      { key: 'surveyDate', label: 'Survey Date', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'acmsIdentified', label: 'Asbestos Found', format: 'enum' },
      { key: 'overallRisk', label: 'Overall Risk', format: 'enum' },
      { key: 'orgName', label: 'Surveying Company' },
    ],
    disclaimer:
      'A management survey locates, as far as reasonably practicable, asbestos-containing materials that could be disturbed during normal occupancy and foreseeable maintenance. It is not suitable before refurbishment or demolition work.',
    signatures: [
      {
        label: 'Surveyor',
        signatureKey: 'surveyorSignature',
        nameKey: 'inspectorName',
        dateKey: 'surveyorSignatureDate',
        additionalInfo: [{ key: 'surveyorQualification', label: 'Qualification' }],
      },
    ],
  }),
};

export default schema;
