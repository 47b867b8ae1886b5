import type { FieldOption, FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { fireCompanyFields, fireDisclaimer, premisesFields } from '../shared/fire-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { satisfactoryNaOptions, satisfactoryOptions } from '../shared/options';
import { clientContactFields } from '../shared/property';

// The five-step risk matrix of PAS 79-1: the level the hazard and the consequences give.
const riskLevelOptions: readonly FieldOption[] = [
  { value: 'trivial', label: 'Trivial' },
  { value: 'tolerable', label: 'Tolerable' },
  { value: 'moderate', label: 'Moderate' },
  { value: 'substantial', label: 'Substantial' },
  { value: 'intolerable', label: 'Intolerable' },
];

const assessorSchemeOptions: readonly FieldOption[] = [
  { value: 'BAFE SP205', label: 'BAFE SP205' },
  { value: 'IFE Register', label: 'IFE Fire Risk Assessors Register' },
  { value: 'FRACS', label: 'FRACS (Warringtonfire)' },
  { value: 'IFSM', label: 'IFSM Register' },
  { value: 'NICEIC', label: 'NICEIC' },
  { value: 'NAPIT', label: 'NAPIT' },
  { value: 'ELECSA', label: 'ELECSA' },
  { value: 'OFTEC', label: 'OFTEC' },
  { value: 'Other', label: 'Other' },
  { value: 'None', label: 'None' },
];

const assessor = issuerSigner('Fire risk assessor', 'assessor', {
  additionalInfo: [
    { key: 'assessorQualifications', label: 'Qualifications' },
    { key: 'orgName', label: 'Company' },
  ],
  signatureLabel: 'Assessor signature',
  dateLabel: 'Date',
});

const hazardSections: readonly Section[] = [
  {
    key: 'hazardDetails',
    columns: 2,
    fields: [
      {
        key: 'hazard',
        type: 'text',
        label: 'Hazard',
        placeholder: 'e.g. Lithium-ion battery charging',
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location' },
      {
        key: 'whoAtRisk',
        type: 'text',
        label: 'Who is at risk',
        placeholder: 'e.g. Night staff, residents',
      },
      select('riskLevel', 'Risk level', riskLevelOptions),
      {
        key: 'controlMeasures',
        type: 'textarea',
        label: 'Existing control measures',
        colSpan: 2,
      },
    ],
  },
];

const actionSections: readonly Section[] = [
  {
    key: 'actionDetails',
    columns: 2,
    fields: [
      {
        key: 'action',
        type: 'textarea',
        label: 'Action required',
        colSpan: 2,
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location' },
      {
        key: 'priority',
        type: 'select',
        label: 'Priority',
        options: [
          { value: 'high', label: 'High — immediate' },
          { value: 'medium', label: 'Medium — within 3 months' },
          { value: 'low', label: 'Low — within 12 months' },
        ],
      },
      { key: 'responsiblePerson', type: 'text', label: 'Person responsible' },
      { key: 'targetDate', type: 'date', label: 'Target date' },
      {
        key: 'status',
        type: 'select',
        label: 'Status',
        options: [
          { value: 'open', label: 'Open' },
          { value: 'completed', label: 'Completed' },
        ],
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'premises',
    label: 'Premises',
    title: 'Premises & Responsible Person',
    content: [
      {
        kind: 'section',
        key: 'assessmentDetails',
        title: 'Assessment Details',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. FRA-2025-014'),
          workDate('assessmentDate', 'Date of assessment'),
          {
            key: 'assessmentReason',
            type: 'select',
            label: 'Reason for assessment',
            options: [
              { value: 'first', label: 'First assessment' },
              { value: 'periodic_review', label: 'Periodic review' },
              { value: 'material_change', label: 'Material change to premises or use' },
              { value: 'after_incident', label: 'After a fire or near miss' },
            ],
          },
          { key: 'previousAssessmentDate', type: 'date', label: 'Date of previous assessment' },
          {
            key: 'reviewDate',
            type: 'date',
            label: 'Review assessment by',
            helpText: 'Sooner if the premises, their use or the people in them change',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'premisesDetails',
        title: 'The Premises',
        columns: 2,
        fields: [
          ...premisesFields,
          {
            key: 'premisesUse',
            type: 'select',
            label: 'Use of premises',
            validation: { required: true },
            options: [
              { value: 'office', label: 'Office' },
              { value: 'retail', label: 'Shop / retail' },
              { value: 'industrial', label: 'Factory / warehouse' },
              { value: 'flats', label: 'Block of flats (common parts)' },
              { value: 'hmo', label: 'House in multiple occupation' },
              { value: 'care', label: 'Care home / supported living' },
              { value: 'hotel', label: 'Hotel / guest house' },
              { value: 'education', label: 'School / education' },
              { value: 'assembly', label: 'Assembly / leisure' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'numberOfStoreys',
            type: 'number',
            label: 'Storeys above ground',
            validation: { min: 1, max: 200 },
          },
          {
            key: 'floorArea',
            type: 'number',
            label: 'Approximate floor area',
            suffix: 'm²',
            validation: { min: 0 },
          },
          {
            key: 'constructionType',
            type: 'text',
            label: 'Construction',
            placeholder: 'e.g. Brick with concrete floors',
          },
          {
            key: 'maxOccupancy',
            type: 'number',
            label: 'Maximum number of occupants',
            validation: { min: 0 },
          },
          {
            key: 'numberOfEmployees',
            type: 'number',
            label: 'Number of employees',
            validation: { min: 0 },
          },
          {
            key: 'hoursOfOccupation',
            type: 'text',
            label: 'Hours of occupation',
            placeholder: 'e.g. 08:00–18:00 Mon–Fri',
          },
          yesNo('sleepingRisk', 'Sleeping accommodation provided'),
          {
            key: 'relevantPersons',
            type: 'textarea',
            label: 'People especially at risk',
            helpText: 'Disabled people, lone workers, young persons, visitors, people asleep',
            colSpan: 2,
          },
          {
            key: 'fireHistory',
            type: 'textarea',
            label: 'Fires and false alarms since the last assessment',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'responsiblePerson',
        title: 'Responsible Person (Article 3)',
        columns: 2,
        fields: [
          ...clientContactFields('Responsible person'),
          { key: 'personConsulted', type: 'text', label: 'Person consulted on site' },
        ],
      },
    ],
  },
  {
    key: 'detection',
    label: 'Detection',
    title: 'Fire Detection, Warning & Emergency Lighting',
    content: [
      {
        kind: 'section',
        key: 'fireAlarm',
        title: 'Fire Detection & Warning',
        columns: 2,
        fields: [
          yesNo('alarmSystemPresent', 'Fire alarm system installed', {
            validation: { required: true },
          }),
          {
            key: 'alarmCategory',
            type: 'select',
            label: 'System category / grade',
            visibleWhen: { field: 'alarmSystemPresent', op: 'eq', value: 'yes' },
            options: [
              { value: 'L1', label: 'BS 5839-1 L1' },
              { value: 'L2', label: 'BS 5839-1 L2' },
              { value: 'L3', label: 'BS 5839-1 L3' },
              { value: 'L4', label: 'BS 5839-1 L4' },
              { value: 'L5', label: 'BS 5839-1 L5' },
              { value: 'M', label: 'BS 5839-1 M' },
              { value: 'LD1', label: 'BS 5839-6 LD1' },
              { value: 'LD2', label: 'BS 5839-6 LD2' },
              { value: 'LD3', label: 'BS 5839-6 LD3' },
              { value: 'unknown', label: 'Not known' },
            ],
          },
          select(
            'alarmAdequate',
            'Detection and warning suitable for the premises',
            satisfactoryOptions,
          ),
          {
            key: 'alarmServiceDate',
            type: 'date',
            label: 'Last six-monthly service',
            visibleWhen: { field: 'alarmSystemPresent', op: 'eq', value: 'yes' },
          },
          yesNoNa('alarmTestedWeekly', 'Weekly call point tests recorded'),
          yesNoNa('alarmMonitored', 'Monitored by an alarm receiving centre'),
        ],
      },
      {
        kind: 'section',
        key: 'emergencyLighting',
        title: 'Emergency Escape Lighting (BS 5266-1)',
        columns: 2,
        fields: [
          yesNo('emergencyLightingPresent', 'Emergency lighting installed'),
          select('emergencyLightingAdequate', 'Emergency lighting adequate', satisfactoryNaOptions),
          yesNoNa('emergencyLightingTested', 'Monthly function and annual duration tests recorded'),
          {
            key: 'emergencyLightingServiceDate',
            type: 'date',
            label: 'Last annual duration test',
            visibleWhen: { field: 'emergencyLightingPresent', op: 'eq', value: 'yes' },
          },
          {
            key: 'detectionComments',
            type: 'textarea',
            label: 'Comments on detection, warning and lighting',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'escape',
    label: 'Escape',
    title: 'Means of Escape',
    content: [
      {
        kind: 'section',
        key: 'escapeRoutes',
        title: 'Escape Routes',
        columns: 2,
        fields: [
          select('escapeRoutesAdequate', 'Number and width of escape routes', satisfactoryOptions),
          {
            key: 'numberOfExits',
            type: 'number',
            label: 'Number of final exits',
            validation: { min: 0 },
          },
          yesNo('travelDistancesAcceptable', 'Travel distances within guidance'),
          yesNo('escapeRoutesClear', 'Escape routes free of obstructions and combustibles'),
          yesNo('finalExitsOpenable', 'Final exits open easily without a key'),
          select('escapeSignage', 'Escape signage (BS 5499 / ISO 7010)', satisfactoryNaOptions),
          { key: 'assemblyPoint', type: 'text', label: 'Assembly point' },
        ],
      },
      {
        kind: 'section',
        key: 'protection',
        title: 'Fire Doors & Compartmentation',
        columns: 2,
        fields: [
          select('fireDoorsCondition', 'Condition of fire doors', satisfactoryNaOptions),
          yesNoNa('fireDoorsSelfClosing', 'Fire doors self-close fully into their frames'),
          select(
            'compartmentationSatisfactory',
            'Compartmentation and fire stopping',
            satisfactoryNaOptions,
          ),
          {
            key: 'evacuationStrategy',
            type: 'select',
            label: 'Evacuation strategy',
            options: [
              { value: 'simultaneous', label: 'Simultaneous evacuation' },
              { value: 'phased', label: 'Phased evacuation' },
              { value: 'stay_put', label: 'Stay put' },
              { value: 'progressive_horizontal', label: 'Progressive horizontal' },
              { value: 'defend_in_place', label: 'Defend in place' },
            ],
          },
          yesNoNa('disabledEvacuation', 'PEEPs / GEEPs in place for those who need them'),
          {
            key: 'escapeComments',
            type: 'textarea',
            label: 'Comments on means of escape',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'firefighting',
    label: 'Firefighting',
    title: 'Firefighting Equipment & Facilities',
    content: [
      {
        kind: 'section',
        key: 'equipment',
        columns: 2,
        fields: [
          yesNo('extinguishersProvided', 'Portable extinguishers provided'),
          yesNoNa('extinguishersServiced', 'Extinguishers serviced within 12 months (BS 5306-3)'),
          { key: 'extinguisherServiceDate', type: 'date', label: 'Last extinguisher service' },
          yesNoNa('fireBlanketsProvided', 'Fire blankets where needed'),
          yesNo('sprinklersPresent', 'Sprinkler or suppression system'),
          yesNoNa('sprinklerMaintained', 'Sprinkler system maintained', {
            visibleWhen: { field: 'sprinklersPresent', op: 'eq', value: 'yes' },
          }),
          yesNoNa('risersPresent', 'Dry / wet risers tested'),
          select('fireServiceAccess', 'Fire and rescue service access', satisfactoryOptions),
          yesNoNa('premisesInformationBox', 'Secure information box for firefighters', {
            helpText: 'Required in high-rise residential buildings in England',
          }),
          {
            key: 'firefightingComments',
            type: 'textarea',
            label: 'Comments on firefighting provision',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'management',
    label: 'Management',
    title: 'Fire Safety Management',
    content: [
      {
        kind: 'section',
        key: 'arrangements',
        columns: 2,
        fields: [
          yesNo('fireSafetyPolicy', 'Fire safety policy and arrangements documented'),
          yesNo('emergencyPlan', 'Emergency plan in place'),
          yesNoNa('staffTraining', 'Staff trained on induction and at intervals'),
          { key: 'lastTrainingDate', type: 'date', label: 'Last fire training' },
          yesNo('fireDrills', 'Fire drill at least once a year'),
          { key: 'lastDrillDate', type: 'date', label: 'Last fire drill' },
          yesNoNa('fireWardensAppointed', 'Fire wardens appointed'),
          yesNo('logBookMaintained', 'Fire log book kept up to date'),
          yesNo(
            'maintenanceRecords',
            'Maintenance records kept for alarm, lighting and extinguishers',
          ),
          yesNoNa('contractorsControlled', 'Contractors and hot work controlled by permit'),
          {
            key: 'managementComments',
            type: 'textarea',
            label: 'Comments on management',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'hazards',
    label: 'Hazards',
    title: 'Fire Hazards & Their Control',
    content: [
      {
        kind: 'section',
        key: 'ignitionAndFuel',
        title: 'Sources of Ignition & Fuel',
        columns: 2,
        fields: [
          yesNoNa('electricalInstallationTested', 'Fixed wiring inspected within 5 years'),
          yesNoNa('patTesting', 'Portable appliances inspected and tested'),
          yesNoNa('smokingControlled', 'Smoking controlled'),
          {
            key: 'arsonRisk',
            type: 'select',
            label: 'Risk of arson',
            options: [
              { value: 'low', label: 'Low' },
              { value: 'medium', label: 'Medium' },
              { value: 'high', label: 'High' },
            ],
          },
          select('heatingInstallations', 'Heating installations', satisfactoryNaOptions),
          select('cookingFacilities', 'Cooking facilities', satisfactoryNaOptions),
          select('housekeeping', 'Housekeeping and waste control', satisfactoryOptions),
          yesNo('dangerousSubstances', 'Dangerous substances stored (DSEAR)'),
          yesNoNa('externalWallConcerns', 'Concerns about external walls or cladding'),
          {
            key: 'hazardComments',
            type: 'textarea',
            label: 'Comments on hazards',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'specificHazards',
        itemLabel: 'Hazard',
        titleTemplate: '{hazard}',
        minItems: 0,
        maxItems: 30,
        defaultItem: blankItem(hazardSections),
        sections: hazardSections,
      },
    ],
  },
  {
    key: 'assessment',
    label: 'Assessment',
    title: 'Risk Evaluation & Action Plan',
    content: [
      {
        kind: 'section',
        key: 'evaluation',
        title: 'Risk Evaluation',
        columns: 2,
        fields: [
          {
            key: 'likelihoodOfFire',
            type: 'select',
            label: 'Likelihood of fire',
            options: [
              { value: 'low', label: 'Low' },
              { value: 'medium', label: 'Medium' },
              { value: 'high', label: 'High' },
            ],
          },
          {
            key: 'potentialConsequences',
            type: 'select',
            label: 'Potential consequences to life',
            options: [
              { value: 'slight', label: 'Slight harm' },
              { value: 'moderate', label: 'Moderate harm' },
              { value: 'extreme', label: 'Extreme harm' },
            ],
          },
          select('overallRiskLevel', 'Overall risk to life from fire', riskLevelOptions, required),
          {
            key: 'recommendedReviewInterval',
            type: 'select',
            label: 'Recommended review interval',
            options: [
              { value: '6', label: '6 months' },
              { value: '12', label: '12 months' },
              { value: '24', label: '24 months' },
            ],
          },
          {
            key: 'riskSummary',
            type: 'textarea',
            label: 'Significant findings',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'actions',
        itemLabel: 'Action',
        titleTemplate: 'Action {n}',
        minItems: 0,
        maxItems: 50,
        defaultItem: blankItem(actionSections, { priority: 'medium', status: 'open' }),
        sections: actionSections,
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Assessor & Responsible Person',
    content: [
      {
        kind: 'section',
        key: 'assessor',
        title: 'Fire Risk Assessor',
        columns: 2,
        fields: [
          {
            key: 'assessorName',
            type: 'text',
            label: 'Assessor name',
            validation: { required: true },
          },
          {
            key: 'assessorQualifications',
            type: 'text',
            label: 'Qualifications',
            placeholder: 'e.g. MIFireE, NEBOSH Fire Certificate',
          },
          ...fireCompanyFields('orgName', assessorSchemeOptions),
          ...signerFields(assessor),
        ],
      },
      {
        kind: 'section',
        key: 'responsibleAcknowledgement',
        title: 'Responsible Person',
        columns: 2,
        fields: [
          {
            key: 'responsibleAcknowledged',
            type: 'checkbox',
            label:
              'I have received this assessment and will see that the action plan is carried out',
            colSpan: 2,
          },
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
  typeCode: 'FR-01',
  country: 'GB',
  title: 'Fire Risk Assessment',
  version: 2,
  issueDateField: 'assessmentDate',
  steps,
  complianceChecklist: {
    title: 'FR-01 Fire Risk Assessment (Article 9, PAS 79-1)',
    items: [
      { label: 'Date of assessment recorded', field: 'assessmentDate' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Responsible person identified', field: 'clientName' },
      { label: 'People especially at risk identified', field: 'relevantPersons' },
      { label: 'Fire detection and warning evaluated', field: 'alarmAdequate' },
      { label: 'Means of escape evaluated', field: 'escapeRoutesAdequate' },
      { label: 'Evacuation strategy recorded', field: 'evacuationStrategy' },
      { label: 'Firefighting equipment evaluated', field: 'extinguishersProvided' },
      { label: 'Overall risk level determined', field: 'overallRiskLevel' },
      { label: 'Significant findings recorded (Article 9(6))', field: 'riskSummary' },
      { label: 'Review date set', field: 'reviewDate' },
      { label: 'Signed by the assessor', field: 'assessorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Risk Assessment',
    subtitle: 'Regulatory Reform (Fire Safety) Order 2005 — PAS 79-1:2020',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Reference' },
      { key: 'assessmentDate', label: 'Date of assessment', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Responsible person' },
      { key: 'overallRiskLevel', label: 'Overall risk', format: 'enum' },
      { key: 'reviewDate', label: 'Review by', format: 'date' },
    ],
    disclaimer: fireDisclaimer,
    expiryDateField: 'reviewDate',
    signatures: [
      signerOnPdf(assessor),
      {
        label: 'Responsible person',
        signatureKey: 'responsiblePersonSignature',
        nameKey: 'clientName',
        dateKey: 'responsiblePersonSignatureDate',
      },
    ],
    signaturesTitle: 'Declarations',
  }),
};

export default schema;
