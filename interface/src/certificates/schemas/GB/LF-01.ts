import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { satisfactoryNaOptions, satisfactoryOptions } from '../shared/options';
import { propertyAddressField } from '../shared/site-parts';

const steps: readonly Step[] = [
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Employer, Premises & Equipment',
    content: [
      {
        kind: 'section',
        key: 'report',
        title: 'Report',
        columns: 2,
        fields: [
          requiredCertRefField('Report number', 'e.g. LOLER-2025-0142'),
          workDate('examinationDate', 'Date of thorough examination'),
        ],
      },
      {
        kind: 'section',
        key: 'employer',
        title: 'Employer & Premises',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Employer for whom the examination was made',
            validation: { required: true },
          },
          { key: 'clientAddress', type: 'textarea', label: 'Employer address' },
          propertyAddressField('Address of the premises where examined', { colSpan: 2 }),
        ],
      },
      {
        kind: 'section',
        key: 'equipmentIdentity',
        title: 'Equipment',
        columns: 2,
        fields: [
          {
            key: 'equipmentType',
            type: 'select',
            label: 'Equipment type',
            options: [
              { value: 'passenger_lift', label: 'Passenger lift' },
              { value: 'goods_lift', label: 'Goods lift' },
              { value: 'crane', label: 'Crane' },
              { value: 'hoist', label: 'Hoist / runway beam' },
              { value: 'forklift', label: 'Fork-lift truck / telehandler' },
              { value: 'mewp', label: 'Mobile elevating work platform' },
              { value: 'patient_hoist', label: 'Patient hoist' },
              { value: 'vehicle_lift', label: 'Vehicle lift' },
              { value: 'accessory', label: 'Lifting accessory (sling, shackle, chain)' },
              { value: 'other', label: 'Other' },
            ],
            validation: { required: true },
          },
          {
            key: 'equipmentDescription',
            type: 'text',
            label: 'Description',
            placeholder: 'e.g. 1 t electric chain hoist on runway beam',
            validation: { required: true },
          },
          { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'model', type: 'text', label: 'Model' },
          {
            key: 'serialNumber',
            type: 'text',
            label: 'Serial / identification number',
            validation: { required: true },
          },
          { key: 'dateOfManufacture', type: 'text', label: 'Date of manufacture (if known)' },
          {
            key: 'safeWorkingLoad',
            type: 'number',
            label: 'Safe working load',
            suffix: 'kg',
            validation: { required: true, min: 0 },
          },
          {
            key: 'swlConfigurations',
            type: 'text',
            label: 'Safe working loads by configuration',
            placeholder: 'e.g. 2 t at 10 m radius, 1 t at 20 m',
          },
          yesNo('liftsPeople', 'Used for lifting people', {
            helpText: 'Equipment for lifting people must be examined at least every 6 months',
          }),
        ],
      },
    ],
  },
  {
    key: 'examiner',
    label: 'Examiner',
    title: 'Competent Person',
    content: [
      {
        kind: 'section',
        key: 'competentPerson',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Competent person',
            validation: { required: true },
          },
          {
            key: 'examinerQualifications',
            type: 'text',
            label: 'Qualifications',
            placeholder: 'e.g. Engineer surveyor, IEng MIMechE',
          },
          {
            key: 'examinerEmployment',
            type: 'radio-group',
            label: 'Competent person is',
            options: [
              { value: 'employed', label: 'Employed' },
              { value: 'self_employed', label: 'Self-employed' },
            ],
          },
          { key: 'orgName', type: 'text', label: 'Employer of the competent person' },
          { key: 'orgAddress', type: 'textarea', label: 'Employer address' },
          { key: 'orgContact', type: 'text', label: 'Telephone' },
          {
            key: 'authenticatedBy',
            type: 'text',
            label: 'Report authenticated by (if not the competent person)',
          },
        ],
      },
    ],
  },
  {
    key: 'examination',
    label: 'Examination',
    title: 'Thorough Examination',
    content: [
      {
        kind: 'section',
        key: 'basis',
        title: 'Basis of Examination',
        columns: 2,
        fields: [
          {
            key: 'examinationReason',
            type: 'select',
            label: 'Reason for examination',
            options: [
              { value: 'first_installation', label: 'First examination after installation' },
              { value: 'six_months', label: 'Within an interval of 6 months' },
              { value: 'twelve_months', label: 'Within an interval of 12 months' },
              { value: 'written_scheme', label: 'In accordance with an examination scheme' },
              { value: 'exceptional', label: 'After exceptional circumstances' },
            ],
            validation: { required: true },
          },
          {
            key: 'dateOfLastExamination',
            type: 'date',
            label: 'Date of last thorough examination',
          },
          yesNoNa('correctlyInstalled', 'Installed correctly and safe to operate', {
            visibleWhen: { field: 'examinationReason', op: 'eq', value: 'first_installation' },
          }),
          {
            key: 'writtenSchemeRef',
            type: 'text',
            label: 'Examination scheme reference',
            visibleWhen: { field: 'examinationReason', op: 'eq', value: 'written_scheme' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'tests',
        title: 'Tests',
        columns: 2,
        fields: [
          yesNo('testsCarriedOut', 'Tests carried out'),
          {
            key: 'testLoadApplied',
            type: 'number',
            label: 'Test load applied',
            suffix: 'kg',
            validation: { min: 0 },
            visibleWhen: { field: 'testsCarriedOut', op: 'eq', value: 'yes' },
          },
          {
            key: 'testDetails',
            type: 'textarea',
            label: 'Particulars of tests',
            placeholder: 'e.g. Static overload test at 125% SWL, functional test of limits',
            colSpan: 2,
            visibleWhen: { field: 'testsCarriedOut', op: 'eq', value: 'yes' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'condition',
        title: 'Condition',
        columns: 2,
        fields: [
          select('structuralCondition', 'Structure, welds and fixings', satisfactoryOptions),
          select('ropesChainsCondition', 'Ropes, chains and hooks', satisfactoryNaOptions),
          select(
            'safetyDevicesFunction',
            'Brakes, limits, interlocks and overload devices',
            satisfactoryNaOptions,
          ),
          yesNo('markingsLegible', 'Safe working load clearly marked'),
        ],
      },
    ],
  },
  {
    key: 'findings',
    label: 'Findings',
    title: 'Defects & Next Examination',
    content: [
      {
        kind: 'section',
        key: 'dangerDefects',
        title: 'Defects that are a danger to persons',
        columns: 2,
        fields: [
          yesNo('defectsDangerNow', 'Any defect that is or could become a danger to persons', {
            validation: { required: true },
          }),
          yesNoNa('reportedToEnforcingAuthority', 'Reported to the enforcing authority', {
            helpText: 'Required where there is an existing or imminent risk of serious injury',
            visibleWhen: { field: 'defectsDangerNow', op: 'eq', value: 'yes' },
          }),
          {
            key: 'dangerDefectDetails',
            type: 'textarea',
            label: 'Parts affected and particulars of the defect',
            colSpan: 2,
            visibleWhen: { field: 'defectsDangerNow', op: 'eq', value: 'yes' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'futureDefects',
        title: 'Defects that are not yet a danger',
        columns: 2,
        fields: [
          yesNo('defectsFutureDanger', 'Any defect that is not yet but could become a danger'),
          {
            key: 'remedyByDate',
            type: 'date',
            label: 'To be remedied by',
            visibleWhen: { field: 'defectsFutureDanger', op: 'eq', value: 'yes' },
          },
          {
            key: 'futureDefectDetails',
            type: 'textarea',
            label: 'Particulars of the defect and remedial action',
            colSpan: 2,
            visibleWhen: { field: 'defectsFutureDanger', op: 'eq', value: 'yes' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'result',
        title: 'Result',
        columns: 2,
        fields: [
          {
            key: 'repairsCarriedOut',
            type: 'textarea',
            label: 'Repairs, renewals or alterations carried out',
            colSpan: 2,
          },
          yesNo('safeToOperate', 'Equipment safe to operate', { validation: { required: true } }),
          {
            key: 'nextExaminationDate',
            type: 'date',
            label: 'Latest date of next thorough examination',
            validation: { required: true },
          },
          { key: 'observations', type: 'textarea', label: 'Other observations', colSpan: 2 },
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
        key: 'examinerDeclaration',
        title: 'Competent Person',
        columns: 2,
        fields: [
          { key: 'reportDate', type: 'date', label: 'Date of report' },
          confirmation(
            'lolerDeclaration',
            'The equipment was thoroughly examined as required by the Lifting Operations and Lifting Equipment Regulations 1998',
            { colSpan: 2 },
          ),
          ...signatureWithDate({
            signatureKey: 'examinerSignature',
            signatureLabel: 'Competent person signature',
            dateKey: 'examinerSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'authentication',
        title: 'Authentication (if not signed by the competent person)',
        columns: 2,
        fields: signatureWithDate({
          signatureKey: 'authenticatorSignature',
          signatureLabel: 'Authenticating signature',
          dateKey: 'authenticatorSignatureDate',
        }),
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'LF-01',
  country: 'GB',
  title: 'LOLER Thorough Examination Report',
  version: 1,
  issueDateField: 'examinationDate',
  steps,
  complianceChecklist: {
    title: 'LF-01 Compliance Requirements',
    items: [
      { label: 'Report number recorded', field: 'certRef' },
      { label: 'Employer named', field: 'clientName' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Equipment described', field: 'equipmentDescription' },
      { label: 'Equipment identification number recorded', field: 'serialNumber' },
      { label: 'Safe working load recorded', field: 'safeWorkingLoad' },
      { label: 'Competent person named', field: 'inspectorName' },
      { label: 'Reason for examination stated', field: 'examinationReason' },
      { label: 'Dangerous defects question answered', field: 'defectsDangerNow' },
      { label: 'Safe to operate stated', field: 'safeToOperate' },
      { label: 'Next examination date set', field: 'nextExaminationDate' },
      tickedCheck('Thorough examination declaration confirmed', 'lolerDeclaration'),
      { label: 'Competent person signed', field: 'examinerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Report of Thorough Examination',
    subtitle: 'Lifting Operations and Lifting Equipment Regulations 1998 — Schedule 1',
    certRefField: 'certRef',
    expiryDateField: 'nextExaminationDate',
    coverFields: [
      { key: 'certRef', label: 'Report No.' },
      { key: 'examinationDate', label: 'Examined', format: 'date' },
      { key: 'clientName', label: 'Employer' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'equipmentDescription', label: 'Equipment' },
      { key: 'serialNumber', label: 'Serial / ID' },
      { key: 'safeWorkingLoad', label: 'SWL (kg)' },
      { key: 'safeToOperate', label: 'Safe to Operate', format: 'enum' },
      { key: 'nextExaminationDate', label: 'Next Examination', format: 'date' },
    ],
    disclaimer:
      'Where this report identifies a defect involving an existing or imminent risk of serious personal injury, the competent person must also send a copy to the relevant enforcing authority.',
    signatures: [
      {
        label: 'Competent Person',
        signatureKey: 'examinerSignature',
        nameKey: 'inspectorName',
        dateKey: 'examinerSignatureDate',
        additionalInfo: [{ key: 'examinerQualifications', label: 'Qualifications' }],
      },
      {
        label: 'Authenticated by',
        signatureKey: 'authenticatorSignature',
        nameKey: 'authenticatedBy',
        dateKey: 'authenticatorSignatureDate',
      },
    ],
  }),
};

export default schema;
