import type { Field, FormSchema, Section, Step } from '../../schema/types';
import { tickedCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  emergencyLightingSchemeOptions,
  emergencySystemFields,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

// The assessment records where an existing system falls short; a shortfall is what the
// certificate reports, so the checks ask that each question was answered, not that it passed.

const assessor = issuerSigner('Assessor', 'assessor', {
  additionalInfo: [{ key: 'assessorQualifications', label: 'Qualifications' }],
  dateLabel: 'Date',
});

function provision(key: string, label: string, helpText?: string): Field {
  return {
    key,
    type: 'select',
    label,
    options: yesNoNaOptions,
    validation: { required: true },
    ...(helpText === undefined ? {} : { helpText }),
  };
}

const nonComplianceSections: readonly Section[] = [
  {
    key: 'finding',
    columns: 2,
    fields: [
      { key: 'location', type: 'text', label: 'Location' },
      {
        key: 'priority',
        type: 'select',
        label: 'Priority',
        options: [
          { value: 'immediate', label: 'Immediate — escape compromised' },
          { value: 'short_term', label: 'Within 3 months' },
          { value: 'recommended', label: 'Recommended improvement' },
        ],
      },
      {
        key: 'description',
        type: 'textarea',
        label: 'Non-compliance',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'clauseReference',
        type: 'text',
        label: 'Clause',
        placeholder: 'e.g. BS 5266-1 cl. 5.2',
      },
      { key: 'recommendedAction', type: 'text', label: 'Recommended action' },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate & Assessor',
    content: [
      certificateSection({ dateKey: 'assessmentDate', dateLabel: 'Date of assessment' }),
      {
        kind: 'section',
        key: 'assessor',
        title: 'Assessor',
        columns: 2,
        fields: contractorFields({
          nameKey: 'assessorName',
          nameLabel: 'Assessor name',
          schemes: emergencyLightingSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'building',
    label: 'Building',
    title: 'Building & Occupancy',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client & Premises',
        columns: 2,
        fields: [
          ...clientFields,
          { key: 'responsiblePerson', type: 'text', label: 'Responsible person' },
        ],
      },
      {
        kind: 'section',
        key: 'occupancy',
        title: 'Use & Occupancy',
        columns: 2,
        fields: [
          {
            key: 'buildingUse',
            type: 'select',
            label: 'Use of building',
            options: [
              {
                value: 'residential_sleeping',
                label: 'Residential with sleeping (hotel, HMO, care)',
              },
              { value: 'residential_common', label: 'Block of flats — common parts' },
              { value: 'office', label: 'Office' },
              { value: 'retail', label: 'Shop / retail' },
              { value: 'assembly', label: 'Assembly / entertainment' },
              { value: 'education', label: 'Education' },
              { value: 'healthcare', label: 'Healthcare' },
              { value: 'industrial', label: 'Industrial / storage' },
            ],
            validation: { required: true },
          },
          { key: 'storeys', type: 'number', label: 'Storeys', validation: { min: 1 } },
          {
            key: 'maxOccupancy',
            type: 'number',
            label: 'Maximum occupancy',
            validation: { min: 0 },
          },
          select('sleepingRisk', 'People sleep on the premises', yesNoOptions),
          { key: 'fraReference', type: 'text', label: 'Fire risk assessment by' },
          { key: 'fraDate', type: 'date', label: 'Fire risk assessment date' },
        ],
      },
    ],
  },
  {
    key: 'designAssessment',
    label: 'Design',
    title: 'Design Against BS 5266-1',
    content: [
      {
        kind: 'section',
        key: 'coverage',
        title: 'Coverage',
        columns: 2,
        fields: [
          provision('escapeRoutesCovered', 'All escape routes lit'),
          provision(
            'pointsOfEmphasisCovered',
            'Points of emphasis covered',
            'Exit doors, stairs, changes of direction and level, call points, firefighting equipment, first aid points and outside each final exit',
          ),
          provision('openAreasCovered', 'Open areas over 60 m² lit'),
          provision('highRiskAreasCovered', 'High risk task areas lit'),
          provision('toiletsLiftsCovered', 'Accessible toilets, lift cars and plant rooms lit'),
          provision(
            'exitSignsCompliant',
            'Exit signs visible from every point and in ISO 7010 format',
          ),
          provision(
            'ratedDurationAdequate',
            'Rated duration adequate for the use',
            '3 hours where people sleep or the premises may be reoccupied at once',
          ),
          provision('designDrawingsAvailable', 'Design and as-fitted drawings available'),
          { key: 'designNotes', type: 'textarea', label: 'Design notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'systemAssessment',
    label: 'System',
    title: 'Condition & Performance of the System',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        title: 'System',
        columns: 2,
        fields: [
          ...emergencySystemFields,
          { key: 'luminaireCount', type: 'number', label: 'Luminaires', validation: { min: 0 } },
          { key: 'exitSignCount', type: 'number', label: 'Exit signs', validation: { min: 0 } },
        ],
      },
      {
        kind: 'section',
        key: 'performance',
        title: 'Tests',
        columns: 2,
        fields: [
          select('functionalTestResult', 'Functional test', passFailOptions),
          select('durationTestResult', 'Full duration test', passFailNaOptions),
          {
            key: 'durationAchieved',
            type: 'number',
            label: 'Shortest duration achieved',
            suffix: 'min',
            validation: { min: 0 },
          },
          select('illuminanceMeasured', 'Illuminance measured', yesNoOptions),
          {
            key: 'minEscapeRouteIlluminance',
            type: 'number',
            label: 'Lowest escape route illuminance',
            suffix: 'lux',
            helpText: 'At least 1 lux on the centre line',
            validation: { min: 0 },
            visibleWhen: { field: 'illuminanceMeasured', op: 'eq', value: 'yes' },
          },
          select('logBookAvailable', 'Log book available', yesNoOptions),
          select('recordsUpToDate', 'Monthly and annual tests recorded', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'nonCompliance',
    label: 'Non-Compliance',
    title: 'Non-Compliances Found',
    content: [
      {
        kind: 'repeating',
        key: 'nonComplianceItems',
        itemLabel: 'Non-compliance',
        titleTemplate: '{location}',
        minItems: 0,
        maxItems: 100,
        defaultItem: blankItem(nonComplianceSections),
        sections: nonComplianceSections,
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Assessment Outcome & Declaration',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        title: 'Outcome',
        columns: 2,
        fields: [
          {
            key: 'overallCompliance',
            type: 'select',
            label: 'Overall',
            options: [
              { value: 'compliant', label: 'Complies with BS 5266-1' },
              { value: 'minor', label: 'Complies save for minor items listed' },
              { value: 'non_compliant', label: 'Does not comply' },
            ],
            validation: { required: true },
          },
          {
            key: 'estimatedLuminairesToAdd',
            type: 'number',
            label: 'Luminaires to be added',
            validation: { min: 0 },
          },
          {
            key: 'summaryOfWorksRequired',
            type: 'textarea',
            label: 'Works required to comply',
            colSpan: 2,
          },
          { key: 'targetCompletionDate', type: 'date', label: 'Works to be completed by' },
          select('reinspectionAfterWorks', 'Reinspection needed after the works', yesNoOptions),
          { key: 'nextPeriodicInspection', type: 'date', label: 'Next periodic inspection' },
          { key: 'reportIssuedTo', type: 'text', label: 'Report issued to' },
          {
            key: 'limitations',
            type: 'textarea',
            label: 'Limitations of the assessment',
            colSpan: 2,
          },
          {
            key: 'variationsAgreed',
            type: 'textarea',
            label: 'Variations agreed with the responsible person',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'statement',
        title: 'Declaration',
        columns: 2,
        fields: [
          {
            key: 'complianceStatement',
            type: 'checkbox',
            label:
              'I have assessed the existing emergency lighting against BS 5266-1 and BS EN 1838 and recorded the findings above',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'assessorQualifications', type: 'text', label: 'Assessor qualifications' },
          ...signerFields(assessor),
          ...signatureWithDate({
            signatureKey: 'responsiblePersonSignature',
            signatureLabel: 'Responsible person signature',
            dateKey: 'responsiblePersonSignatureDate',
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-21',
  country: 'GB',
  title: 'Emergency Lighting Existing Site Compliance Certificate',
  version: 1,
  issueDateField: 'assessmentDate',
  steps,
  complianceChecklist: {
    title: 'Existing Site Assessment Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Use of building stated', field: 'buildingUse' },
      { label: 'Escape route lighting assessed', field: 'escapeRoutesCovered' },
      { label: 'Points of emphasis assessed', field: 'pointsOfEmphasisCovered' },
      { label: 'Rated duration assessed', field: 'ratedDurationAdequate' },
      { label: 'Functional test carried out', field: 'functionalTestResult' },
      { label: 'Duration test result recorded', field: 'durationTestResult' },
      { label: 'Overall compliance stated', field: 'overallCompliance' },
      tickedCheck('Assessor declaration made', 'complianceStatement'),
      { label: 'Assessor named', field: 'assessorName' },
      { label: 'Assessor signed', field: 'assessorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Emergency Lighting Existing Site Compliance Certificate',
    subtitle: 'BS 5266-1 · BS EN 1838 — assessment of an existing installation',
    expiryDateField: 'nextPeriodicInspection',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'assessmentDate', label: 'Assessed', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'buildingUse', label: 'Use', format: 'enum' },
      { key: 'overallCompliance', label: 'Overall', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [
      signerOnPdf(assessor),
      {
        label: 'Responsible Person',
        signatureKey: 'responsiblePersonSignature',
        nameKey: 'responsiblePerson',
        dateKey: 'responsiblePersonSignatureDate',
      },
    ],
  }),
};

export default schema;
