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
    key: 'acmDetails',
    columns: 2,
    fields: [
      { key: 'sampleRef', type: 'text', label: 'Sample / reference no.', placeholder: 'e.g. S01' },
      {
        key: 'location',
        type: 'text',
        label: 'Location within the works area',
        placeholder: 'e.g. Ground floor ceiling void',
        validation: { required: true },
      },
      select('product', 'Product type', acmProductOptions, required),
      select('asbestosType', 'Asbestos type', asbestosTypeOptions, required),
      { key: 'quantity', type: 'text', label: 'Quantity', placeholder: 'e.g. 12 m²' },
      {
        key: 'condition',
        type: 'select',
        label: 'Condition',
        options: [
          { value: 'good', label: 'Good' },
          { value: 'damaged', label: 'Damaged' },
          { value: 'debris', label: 'Debris / contamination' },
        ],
      },
      {
        key: 'workCategory',
        type: 'select',
        label: 'Removal work category',
        helpText: 'Control of Asbestos Regulations 2012',
        options: [
          { value: 'licensed', label: 'Licensed work' },
          { value: 'nnlw', label: 'Notifiable non-licensed work (NNLW)' },
          { value: 'non_licensed', label: 'Non-licensed work' },
          { value: 'none', label: 'No removal needed' },
        ],
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'survey',
    label: 'Survey',
    title: 'Survey & Planned Works',
    content: [
      {
        kind: 'section',
        key: 'surveyDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Survey report reference', 'e.g. RDS-2025-001'),
          {
            key: 'surveyDate',
            type: 'date',
            label: 'Date of survey',
            validation: { required: true },
          },
          { key: 'reportDate', type: 'date', label: 'Report issue date', defaultValue: 'today' },
          {
            key: 'surveyScope',
            type: 'select',
            label: 'Survey type',
            options: [
              { value: 'demolition', label: 'Demolition — whole structure' },
              { value: 'refurbishment_whole', label: 'Refurbishment — whole building' },
              { value: 'refurbishment_areas', label: 'Refurbishment — specified areas' },
            ],
            validation: { required: true },
          },
          {
            key: 'projectDescription',
            type: 'textarea',
            label: 'Planned refurbishment or demolition works',
            helpText: 'The survey covers only the areas and depth of the works described',
            colSpan: 2,
            validation: { required: true },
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
    title: 'Premises & Access',
    content: [
      {
        kind: 'section',
        key: 'premises',
        columns: 2,
        fields: [
          propertyAddressField('Premises address', { colSpan: 2 }),
          {
            key: 'constructionYear',
            type: 'number',
            label: 'Approximate year of construction',
            validation: { min: 1800, max: 2100 },
          },
          { key: 'buildingUse', type: 'text', label: 'Current use of the building' },
          yesNo('vacantForSurvey', 'Premises vacated for the survey', {
            helpText: 'Intrusive surveys should be carried out in unoccupied areas',
          }),
          {
            key: 'intrusiveAccessMethods',
            type: 'textarea',
            label: 'Intrusive inspection carried out',
            placeholder: 'e.g. Floorboards lifted, wall linings opened, ceiling voids entered',
            colSpan: 2,
          },
          {
            key: 'areasNotAccessed',
            type: 'textarea',
            label: 'Areas not accessed',
            helpText: 'Must be surveyed before work starts there or presumed to contain asbestos',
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
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Surveyor name',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Surveying company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          ukasAccreditationField,
          laboratoryField,
        ],
      },
    ],
  },
  {
    key: 'findings',
    label: 'Findings',
    title: 'Asbestos Identified in the Works Area',
    content: [
      {
        kind: 'section',
        key: 'sampling',
        fields: [
          {
            key: 'samplesTaken',
            type: 'number',
            label: 'Number of samples taken',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'acmFindings',
        itemLabel: 'Finding',
        titleTemplate: '{sampleRef} {location}',
        minItems: 0,
        maxItems: 200,
        defaultItem: blankItem(findingSections),
        sections: findingSections,
      },
    ],
  },
  {
    key: 'summary',
    label: 'Summary',
    title: 'Summary & Recommendations',
    content: [
      {
        kind: 'section',
        key: 'summaryDetails',
        columns: 2,
        fields: [
          yesNo('acmsIdentified', 'Asbestos identified or presumed in the works area', {
            validation: { required: true },
          }),
          yesNo('licensedWorkRequired', 'Removal needs a licensed contractor'),
          yesNo('furtherSurveyRequired', 'Further survey needed before work starts'),
          {
            key: 'summaryRecommendations',
            type: 'textarea',
            label: 'Recommendations',
            colSpan: 2,
          },
          {
            key: 'clientAdvisedRemoval',
            type: 'checkbox',
            label:
              'Client advised that asbestos in the works area must be removed before the works start (CAR 2012 regulation 7)',
            colSpan: 2,
          },
          {
            key: 'principalContractorInformed',
            type: 'checkbox',
            label: 'Report to be passed to the principal designer and principal contractor',
            colSpan: 2,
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
        columns: 2,
        fields: [
          confirmation(
            'hsg264Declaration',
            'The survey was carried out in accordance with HSG264 to the extent of the planned works',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'surveyorSignature',
            signatureLabel: 'Surveyor signature',
            dateKey: 'surveyorSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
          { key: 'reviewerName', type: 'text', label: 'Report checked by' },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'AS-02',
  country: 'GB',
  title: 'Asbestos Refurbishment & Demolition Survey',
  version: 1,
  issueDateField: 'surveyDate',
  steps,
  complianceChecklist: {
    title: 'AS-02 Compliance Requirements',
    items: [
      { label: 'Survey report reference recorded', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Planned works described', field: 'projectDescription' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Surveyor named', field: 'inspectorName' },
      { label: 'UKAS accreditation number recorded', field: 'ukasAccreditationNo' },
      { label: 'Analysing laboratory named', field: 'laboratoryName' },
      { label: 'Presence of asbestos stated', field: 'acmsIdentified' },
      { label: 'Findings recorded', field: 'acmFindings' },
      tickedCheck('Client advised to remove asbestos before the works', 'clientAdvisedRemoval'),
      tickedCheck('Survey carried out in accordance with HSG264', 'hsg264Declaration'),
      { label: 'Surveyor signed', field: 'surveyorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Asbestos Refurbishment & Demolition Survey',
    subtitle: 'HSG264 Asbestos: The Survey Guide — Control of Asbestos Regulations 2012',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Report Ref' },
      { key: 'surveyDate', label: 'Survey Date', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'surveyScope', label: 'Survey Type', format: 'enum' },
      { key: 'acmsIdentified', label: 'Asbestos Found', format: 'enum' },
      { key: 'orgName', label: 'Surveying Company' },
    ],
    disclaimer:
      'This survey covers only the areas and extent of the works described. Any change to the scope of the works needs a further survey before that work starts.',
    signatures: [
      {
        label: 'Surveyor',
        signatureKey: 'surveyorSignature',
        nameKey: 'inspectorName',
        dateKey: 'surveyorSignatureDate',
        additionalInfo: [{ key: 'reviewerName', label: 'Checked by' }],
      },
    ],
  }),
};

export default schema;
