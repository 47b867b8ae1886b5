import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { yesCheck } from '../shared/checks';
import { type Signer, signerFields, signerOnPdf } from '../shared/declaration';
import { workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';

const buildingOwnerSurveyor: Signer = {
  role: 'Building Owner’s Surveyor',
  nameKey: 'buildingOwnerSurveyor',
  signatureKey: 'buildingOwnerSurveyorSignature',
  dateKey: 'buildingOwnerSurveyorDate',
  required: true,
  dateDefaultsToToday: true,
};

const adjoiningOwnerSurveyor: Signer = {
  role: 'Adjoining Owner’s Surveyor',
  nameKey: 'adjoiningOwnerSurveyor',
  signatureKey: 'adjoiningOwnerSurveyorSignature',
  dateKey: 'adjoiningOwnerSurveyorDate',
  dateDefaultsToToday: true,
};

const twoSurveyors = { field: 'appointmentType', op: 'eq', value: 'two_surveyors' } as const;

const steps: Step[] = [
  {
    key: 'awardDetails',
    label: 'Award Details',
    title: 'Award Details',
    content: [
      {
        kind: 'section',
        key: 'award',
        columns: 2,
        fields: [
          certRefField('Award reference'),
          workDate('awardDate', 'Date of award'),
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Building owner’s premises',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'adjoiningPremises',
            type: 'text',
            label: 'Adjoining owner’s premises',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'noticeType',
            type: 'select',
            label: 'Notice from which the dispute arose',
            options: [
              { value: 'line_of_junction', label: 'Section 1 — line of junction' },
              { value: 'party_structure', label: 'Section 3 — party structure' },
              { value: 'adjacent_excavation', label: 'Section 6 — adjacent excavation' },
            ],
            validation: { required: true },
          },
          { key: 'noticeServedDate', type: 'date', label: 'Date notice served' },
          {
            key: 'disputeDate',
            type: 'date',
            label: 'Date the dispute arose',
            helpText: 'Fourteen days after service when the adjoining owner did not consent',
          },
        ],
      },
    ],
  },
  {
    key: 'buildingOwner',
    label: 'Building Owner',
    title: 'Building Owner',
    content: [
      {
        kind: 'section',
        key: 'buildingOwnerDetails',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Building owner name(s)',
            validation: { required: true },
          },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'ownerAddress', type: 'text', label: 'Address', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'adjoiningOwner',
    label: 'Adjoining Owner',
    title: 'Adjoining Owner',
    content: [
      {
        kind: 'section',
        key: 'adjoiningOwnerDetails',
        columns: 2,
        fields: [
          {
            key: 'adjoiningOwnerName',
            type: 'text',
            label: 'Adjoining owner name(s)',
            validation: { required: true },
          },
          { key: 'adjoiningOwnerEmail', type: 'text', label: 'Email' },
          { key: 'adjoiningOwnerAddress', type: 'text', label: 'Address', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'surveyorDetails',
    label: 'Surveyors',
    title: 'Surveyors Appointed (Section 10)',
    content: [
      {
        kind: 'section',
        key: 'appointment',
        columns: 2,
        fields: [
          {
            key: 'appointmentType',
            type: 'radio-group',
            label: 'Appointment',
            options: [
              { value: 'agreed_surveyor', label: 'One agreed surveyor' },
              { value: 'two_surveyors', label: 'A surveyor for each owner' },
            ],
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'buildingOwnerSurveyor',
            type: 'text',
            label: 'Building owner’s surveyor (or agreed surveyor)',
            validation: { required: true },
          },
          { key: 'buildingOwnerSurveyorFirm', type: 'text', label: 'Firm' },
          {
            key: 'surveyorQualification',
            type: 'text',
            label: 'Qualifications',
            placeholder: 'e.g. FPWS, MRICS',
          },
        ],
      },
      {
        kind: 'section',
        key: 'otherSurveyors',
        title: 'Adjoining Owner’s Surveyor & Third Surveyor',
        columns: 2,
        visibleWhen: twoSurveyors,
        fields: [
          { key: 'adjoiningOwnerSurveyor', type: 'text', label: 'Adjoining owner’s surveyor' },
          { key: 'adjoiningOwnerSurveyorFirm', type: 'text', label: 'Firm' },
          { key: 'thirdSurveyor', type: 'text', label: 'Third surveyor selected', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'awardTerms',
    label: 'Award Terms',
    title: 'Terms of the Award',
    content: [
      {
        kind: 'section',
        key: 'works',
        title: 'Works',
        columns: 2,
        fields: [
          {
            key: 'worksAuthorised',
            type: 'textarea',
            label: 'Works the building owner is entitled to execute',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'drawingsAnnexed',
            type: 'text',
            label: 'Drawings annexed',
            placeholder: 'e.g. 101 rev B, 102 rev A',
          },
          {
            key: 'workingHours',
            type: 'text',
            label: 'Permitted working hours',
            placeholder: 'e.g. 08:00–18:00 Mon–Fri, 08:00–13:00 Sat',
          },
          {
            key: 'completionPeriod',
            type: 'text',
            label: 'Time for executing the work',
          },
          yesNo('accessRequired', 'Access to the adjoining land needed (section 8)'),
          {
            key: 'protectiveMeasures',
            type: 'textarea',
            label: 'Protection, support and making good',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'costs',
        title: 'Costs & Security',
        columns: 2,
        fields: [
          {
            key: 'securityForExpenses',
            type: 'number',
            label: 'Security for expenses (section 12)',
            suffix: '£',
            validation: { min: 0 },
          },
          {
            key: 'surveyorsFees',
            type: 'number',
            label: 'Adjoining owner’s surveyor’s fee',
            suffix: '£',
            validation: { min: 0 },
          },
          {
            key: 'costsBorneBy',
            type: 'select',
            label: 'Costs of the award borne by',
            options: [
              { value: 'building_owner', label: 'Building owner' },
              { value: 'adjoining_owner', label: 'Adjoining owner' },
              { value: 'shared', label: 'Shared' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'scheduleOfCondition',
    label: 'Schedule of Condition',
    title: 'Schedule of Condition',
    content: [
      {
        kind: 'section',
        key: 'schedule',
        columns: 2,
        fields: [
          { key: 'scheduleDate', type: 'date', label: 'Date of inspection' },
          yesNo('scheduleAnnexed', 'Schedule of condition annexed'),
          yesNo('photographsAnnexed', 'Photographs annexed'),
          yesNo('scheduleAgreed', 'Schedule agreed by the surveyors'),
          {
            key: 'existingDefects',
            type: 'textarea',
            label: 'Significant existing defects noted',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Signatures',
    content: [
      {
        kind: 'section',
        key: 'appealNote',
        fields: [
          {
            key: '_appeal',
            type: 'info',
            label:
              'Either owner may appeal against this award to the county court within 14 days of the day on which it is served (section 10(17)).',
          },
          {
            key: 'servedOnOwnersDate',
            type: 'date',
            label: 'Date the award was served on the owners',
          },
        ],
      },
      {
        kind: 'section',
        key: 'buildingOwnerSurveyorSigns',
        title: 'Building Owner’s Surveyor (or Agreed Surveyor)',
        fields: signerFields(buildingOwnerSurveyor),
      },
      {
        kind: 'section',
        key: 'adjoiningOwnerSurveyorSigns',
        title: 'Adjoining Owner’s Surveyor',
        visibleWhen: twoSurveyors,
        fields: signerFields(adjoiningOwnerSurveyor),
      },
      {
        kind: 'section',
        key: 'witness',
        fields: [{ key: 'witnessName', type: 'text', label: 'Witness' }],
      },
    ],
  },
];

const title = 'Party Wall Award';

const schema: FormSchema = {
  typeCode: 'LG-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'awardDate',
  steps,
  complianceChecklist: {
    title: 'Party Wall etc. Act 1996 — Section 10 Award',
    items: [
      { label: 'Date of award', field: 'awardDate' },
      { label: 'Notice from which the dispute arose', field: 'noticeType' },
      { label: 'Date notice served', field: 'noticeServedDate' },
      { label: 'Building owner’s premises', field: 'propertyAddress' },
      { label: 'Adjoining owner’s premises', field: 'adjoiningPremises' },
      { label: 'Building owner named', field: 'clientName' },
      { label: 'Adjoining owner named', field: 'adjoiningOwnerName' },
      { label: 'Surveyors’ appointment stated', field: 'appointmentType' },
      { label: 'Surveyor named', field: 'buildingOwnerSurveyor' },
      { label: 'Works authorised described', field: 'worksAuthorised' },
      { label: 'Drawings identified', field: 'drawingsAnnexed' },
      { label: 'Costs of the award determined', field: 'costsBorneBy' },
      yesCheck('Schedule of condition annexed', 'scheduleAnnexed'),
      { label: 'Signed by the surveyor', field: 'buildingOwnerSurveyorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Party Wall etc. Act 1996 — Section 10',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Award Ref' },
      { key: 'awardDate', label: 'Date of Award', format: 'date' },
      { key: 'propertyAddress', label: 'Building Owner’s Premises' },
      { key: 'adjoiningPremises', label: 'Adjoining Premises' },
      { key: 'appointmentType', label: 'Appointment', format: 'enum' },
    ],
    disclaimer:
      'Appeal lies to the county court within 14 days of service of this award (section 10(17)).',
    signatures: [signerOnPdf(buildingOwnerSurveyor), signerOnPdf(adjoiningOwnerSurveyor)],
  }),
};

export default schema;
