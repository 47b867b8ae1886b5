import type { Field, FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { cdmProjectFields } from '../shared/site-cdm';

/** A plan heading answered in free text, spanning the full width. */
function arrangement(key: string, label: string, placeholder?: string): Field {
  return {
    key,
    type: 'textarea',
    label,
    colSpan: 2,
    ...(placeholder === undefined ? {} : { placeholder }),
  };
}

const steps: readonly Step[] = [
  {
    key: 'projectDetails',
    label: 'Project Details',
    title: 'Project Description',
    content: [
      {
        kind: 'section',
        key: 'plan',
        title: 'Plan',
        columns: 2,
        fields: [
          requiredCertRefField('Plan reference', 'e.g. CPP-2025-011'),
          workDate('planDate', 'Plan date'),
        ],
      },
      {
        kind: 'section',
        key: 'project',
        title: 'Project',
        columns: 2,
        fields: [
          ...cdmProjectFields('Description of the work'),
          { key: 'startDate', type: 'date', label: 'Start of the construction phase' },
          { key: 'plannedCompletionDate', type: 'date', label: 'Planned completion' },
          yesNo('notifiable', 'Notifiable to HSE (F10)'),
          {
            key: 'f10Reference',
            type: 'text',
            label: 'F10 reference',
            visibleWhen: { field: 'notifiable', op: 'eq', value: 'yes' },
          },
          arrangement(
            'existingInformation',
            'Pre-construction information received',
            'e.g. Existing drawings, asbestos survey, services drawings, ground investigation',
          ),
        ],
      },
    ],
  },
  {
    key: 'dutyHolders',
    label: 'Duty Holders',
    title: 'Duty Holders & Site Team',
    content: [
      {
        kind: 'section',
        key: 'duties',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client', validation: { required: true } },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
          {
            key: 'principalDesignerName',
            type: 'text',
            label: 'Principal designer',
            helpText: 'Needed where more than one contractor works on the project',
          },
          {
            key: 'contractorCompany',
            type: 'text',
            label: 'Principal contractor / contractor',
            validation: { required: true },
          },
          { key: 'contractorName', type: 'text', label: 'Plan prepared by' },
          {
            key: 'siteManagerName',
            type: 'text',
            label: 'Site manager',
            validation: { required: true },
          },
          { key: 'siteManagerPhone', type: 'text', label: 'Site manager phone' },
          { key: 'firstAiderNames', type: 'text', label: 'First aiders' },
        ],
      },
    ],
  },
  {
    key: 'siteManagement',
    label: 'Site Management',
    title: 'Management of the Work & Welfare',
    content: [
      {
        kind: 'section',
        key: 'management',
        columns: 2,
        fields: [
          {
            key: 'siteHours',
            type: 'text',
            label: 'Working hours',
            placeholder: 'e.g. 08:00–17:00',
          },
          yesNo('permitToWorkSystem', 'Permit-to-work system in use'),
          arrangement('siteInductionArrangements', 'Site induction arrangements'),
          arrangement(
            'welfareFacilities',
            'Welfare facilities',
            'Toilets, washing, drinking water, changing and rest areas',
          ),
          {
            key: 'welfareInPlaceBeforeStart',
            type: 'checkbox',
            label: 'Welfare facilities in place before work starts (Schedule 2)',
            colSpan: 2,
          },
          arrangement('siteSecurity', 'Site security and protection of the public'),
          arrangement('trafficManagement', 'Vehicle and pedestrian routes'),
          arrangement(
            'communicationArrangements',
            'Consultation and communication with workers',
            'e.g. Toolbox talks, daily briefings',
          ),
        ],
      },
    ],
  },
  {
    key: 'riskManagement',
    label: 'Risk Management',
    title: 'Arrangements for Significant Risks',
    content: [
      {
        kind: 'section',
        key: 'risks',
        columns: 2,
        fields: [
          yesNoNa(
            'asbestosSurveyAvailable',
            'Refurbishment or demolition asbestos survey available',
          ),
          {
            key: 'riskAssessmentsReviewed',
            type: 'checkbox',
            label: 'Risk assessments and method statements received from every contractor',
          },
          arrangement('workAtHeight', 'Work at height'),
          arrangement('excavations', 'Excavations'),
          arrangement('existingServices', 'Buried and overhead services'),
          arrangement('hazardousSubstances', 'Hazardous substances, dust and noise'),
          arrangement('liftingOperations', 'Lifting operations'),
          arrangement('temporaryWorks', 'Temporary works'),
          arrangement('otherSignificantRisks', 'Other significant risks'),
        ],
      },
    ],
  },
  {
    key: 'emergencyProcedures',
    label: 'Emergency Procedures',
    title: 'Emergency Procedures',
    content: [
      {
        kind: 'section',
        key: 'emergency',
        columns: 2,
        fields: [
          {
            key: 'assemblyPoint',
            type: 'text',
            label: 'Fire assembly point',
            validation: { required: true },
          },
          { key: 'nearestHospital', type: 'text', label: 'Nearest accident & emergency' },
          { key: 'firstAidLocation', type: 'text', label: 'First aid kit location' },
          { key: 'emergencyContact', type: 'text', label: 'Out-of-hours emergency contact' },
          arrangement('fireArrangements', 'Fire prevention and hot work'),
          arrangement('emergencyRescuePlan', 'Rescue from height or confined spaces'),
          arrangement('accidentReporting', 'Accident reporting (RIDDOR)'),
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
        key: 'contractorDeclaration',
        title: 'Principal Contractor',
        columns: 2,
        fields: [
          { key: 'planReviewDate', type: 'date', label: 'Plan to be reviewed by' },
          {
            key: 'planCommunicated',
            type: 'checkbox',
            label: 'Plan communicated to every contractor',
          },
          confirmation(
            'pcDeclaration',
            'This plan was drawn up before the construction phase began and will be kept up to date (CDM 2015 regulation 12)',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'pcSignature',
            signatureLabel: 'Principal contractor signature',
            dateKey: 'pcSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'clientAcknowledgement',
        title: 'Client Acknowledgement',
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
  typeCode: 'HS-02',
  country: 'GB',
  title: 'Construction Phase Plan',
  version: 1,
  issueDateField: 'planDate',
  steps,
  complianceChecklist: {
    title: 'HS-02 Compliance Requirements',
    items: [
      { label: 'Work described', field: 'projectDescription' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Contractor named', field: 'contractorCompany' },
      { label: 'Site manager named', field: 'siteManagerName' },
      tickedCheck('Welfare in place before work starts', 'welfareInPlaceBeforeStart'),
      { label: 'Induction arrangements stated', field: 'siteInductionArrangements' },
      tickedCheck('Contractors’ risk assessments reviewed', 'riskAssessmentsReviewed'),
      { label: 'Fire assembly point stated', field: 'assemblyPoint' },
      { label: 'Nearest accident & emergency stated', field: 'nearestHospital' },
      tickedCheck('Plan drawn up before the construction phase', 'pcDeclaration'),
      { label: 'Plan signed', field: 'pcSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Construction Phase Plan',
    subtitle: 'Construction (Design and Management) Regulations 2015',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Plan Ref' },
      { key: 'planDate', label: 'Plan Date', format: 'date' },
      { key: 'projectTitle', label: 'Project' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'clientName', label: 'Client' },
      { key: 'contractorCompany', label: 'Contractor' },
      { key: 'siteManagerName', label: 'Site Manager' },
      { key: 'assemblyPoint', label: 'Assembly Point' },
    ],
    signatures: [
      {
        label: 'Principal Contractor',
        signatureKey: 'pcSignature',
        nameKey: 'contractorName',
        dateKey: 'pcSignatureDate',
      },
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
