import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { cdmProjectFields, principalDesignerField } from '../shared/site-cdm';

const steps: readonly Step[] = [
  {
    key: 'projectDetails',
    label: 'Project Details',
    title: 'Project Details',
    content: [
      {
        kind: 'section',
        key: 'notification',
        title: 'Notification',
        columns: 2,
        fields: [
          requiredCertRefField('Record reference', 'e.g. F10-2025-003'),
          workDate('notificationDate', 'Date notified to HSE'),
          {
            key: 'hseNotificationRef',
            type: 'text',
            label: 'HSE notification reference',
            helpText: 'The reference in the acknowledgement from HSE',
          },
          {
            key: 'notificationTrigger',
            type: 'select',
            label: 'Why the project is notifiable',
            options: [
              {
                value: 'duration_workers',
                label: 'Over 30 working days with more than 20 workers at once',
              },
              { value: 'person_days', label: 'Over 500 person days' },
            ],
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'project',
        title: 'Project',
        columns: 2,
        fields: [
          ...cdmProjectFields('Brief description of the project and construction work'),
          { key: 'localAuthority', type: 'text', label: 'Local authority' },
          {
            key: 'plannedStartDate',
            type: 'date',
            label: 'Planned start of the construction phase',
            validation: { required: true },
          },
          {
            key: 'plannedDuration',
            type: 'number',
            label: 'Planned duration of the construction phase',
            suffix: 'working days',
            validation: { min: 1 },
          },
          {
            key: 'maxWorkersOnSite',
            type: 'number',
            label: 'Most people working on site at any one time',
            validation: { min: 1 },
          },
          {
            key: 'plannedContractors',
            type: 'number',
            label: 'Planned number of contractors',
            validation: { min: 1 },
          },
        ],
      },
    ],
  },
  {
    key: 'clientDetails',
    label: 'Client Details',
    title: 'Client',
    content: [
      {
        kind: 'section',
        key: 'client',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientOrganisation', type: 'text', label: 'Organisation' },
          { key: 'clientAddress', type: 'textarea', label: 'Client address', colSpan: 2 },
          { key: 'clientPhone', type: 'text', label: 'Telephone' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          yesNo('domesticClient', 'Domestic client', {
            helpText: 'A domestic client’s duties pass to the contractor or principal designer',
          }),
        ],
      },
    ],
  },
  {
    key: 'dutyHolders',
    label: 'Duty Holders',
    title: 'Principal Designer, Principal Contractor & Appointees',
    content: [
      {
        kind: 'section',
        key: 'principalDesigner',
        title: 'Principal Designer',
        columns: 2,
        fields: [
          principalDesignerField,
          { key: 'principalDesignerContact', type: 'text', label: 'Telephone / email' },
          {
            key: 'principalDesignerAddress',
            type: 'textarea',
            label: 'Address',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'principalContractor',
        title: 'Principal Contractor',
        columns: 2,
        fields: [
          {
            key: 'contractorCompany',
            type: 'text',
            label: 'Principal contractor',
            validation: { required: true },
          },
          { key: 'contractorContact', type: 'text', label: 'Telephone' },
          { key: 'contractorAddress', type: 'textarea', label: 'Address', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'appointees',
        title: 'Already Appointed',
        columns: 2,
        fields: [
          {
            key: 'designersAppointed',
            type: 'textarea',
            label: 'Designers already appointed (names and addresses)',
          },
          {
            key: 'contractorsAppointed',
            type: 'textarea',
            label: 'Contractors already appointed (names and addresses)',
          },
        ],
      },
    ],
  },
  {
    key: 'additionalInformation',
    label: 'Additional Info',
    title: 'Additional Information',
    content: [
      {
        kind: 'section',
        key: 'additional',
        columns: 2,
        fields: [
          {
            key: 'constructionPhasePlanStatus',
            type: 'select',
            label: 'Construction phase plan',
            options: [
              { value: 'in_place', label: 'In place' },
              { value: 'in_preparation', label: 'In preparation' },
            ],
          },
          yesNo('notificationUpdated', 'Notification updated since first sent'),
          {
            key: 'copyDisplayedOnSite',
            type: 'checkbox',
            label: 'Copy of the notification displayed in the site office (regulation 6(3))',
            colSpan: 2,
          },
          {
            key: 'additionalInformation',
            type: 'textarea',
            label: 'Other information',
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
        key: 'notifier',
        columns: 2,
        fields: [
          {
            key: 'contractorName',
            type: 'text',
            label: 'Notified by',
            validation: { required: true },
          },
          {
            key: 'submitterCapacity',
            type: 'select',
            label: 'Notified as',
            options: [
              { value: 'client', label: 'Client' },
              { value: 'on_behalf_of_client', label: 'On behalf of the client' },
              { value: 'principal_designer', label: 'Principal designer (domestic client)' },
              { value: 'principal_contractor', label: 'Principal contractor (domestic client)' },
            ],
          },
          confirmation(
            'clientDeclaration',
            'The client is aware of their duties under the Construction (Design and Management) Regulations 2015',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'notifierSignature',
            signatureLabel: 'Signature',
            dateKey: 'notifierSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'HS-01',
  country: 'GB',
  title: 'F10 Notification Record',
  version: 1,
  issueDateField: 'notificationDate',
  steps,
  complianceChecklist: {
    title: 'HS-01 Compliance Requirements',
    items: [
      { label: 'Record reference entered', field: 'certRef' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Project described', field: 'projectDescription' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Principal designer named', field: 'principalDesignerName' },
      { label: 'Principal contractor named', field: 'contractorCompany' },
      { label: 'HSE notification reference recorded', field: 'hseNotificationRef' },
      tickedCheck('Notification displayed on site', 'copyDisplayedOnSite'),
      tickedCheck('Client aware of their duties', 'clientDeclaration'),
      { label: 'Record signed', field: 'notifierSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'F10 Notification Record',
    subtitle: 'Notification of construction project — CDM 2015 regulation 6',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Record Ref' },
      { key: 'notificationDate', label: 'Notified', format: 'date' },
      { key: 'hseNotificationRef', label: 'HSE Ref' },
      { key: 'projectTitle', label: 'Project' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'clientName', label: 'Client' },
      { key: 'plannedStartDate', label: 'Planned Start', format: 'date' },
    ],
    signatures: [
      {
        label: 'Notified by',
        signatureKey: 'notifierSignature',
        nameKey: 'contractorName',
        dateKey: 'notifierSignatureDate',
      },
    ],
  }),
};

export default schema;
