import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { workDate, yesNo, yesNoNa } from '../shared/fields';
import {
  alarmCategoryField,
  alarmPanelFields,
  alarmSystemTypeField,
  fireAlarmSchemeOptions,
  fireCompanyFields,
  fireDisclaimer,
  premisesFields,
} from '../shared/fire-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Client & Premises',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. FA-ACC-0031'),
          workDate('acceptanceDate', 'Date of acceptance'),
          ...clientContactFields(),
          ...premisesFields,
          { key: 'contractReference', type: 'text', label: 'Contract reference' },
        ],
      },
    ],
  },
  {
    key: 'systemSummary',
    label: 'System',
    title: 'System Handed Over',
    content: [
      {
        kind: 'section',
        key: 'system',
        title: 'System',
        columns: 2,
        fields: [
          alarmCategoryField('systemCategory'),
          alarmSystemTypeField,
          ...alarmPanelFields,
          { key: 'numberOfZones', type: 'number', label: 'Zones', validation: { min: 1 } },
          { key: 'numberOfDevices', type: 'number', label: 'Devices', validation: { min: 0 } },
          yesNo('arcMonitoring', 'Monitored by an alarm receiving centre'),
          {
            key: 'extentOfSystem',
            type: 'textarea',
            label: 'Extent of the system accepted',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'certificates',
        title: 'Certificates Issued for the System',
        columns: 2,
        fields: [
          { key: 'designCertificateRef', type: 'text', label: 'Design certificate ref' },
          {
            key: 'installationCertificateRef',
            type: 'text',
            label: 'Installation certificate ref',
          },
          {
            key: 'commissioningCertificateRef',
            type: 'text',
            label: 'Commissioning certificate ref',
          },
          {
            key: 'verificationCertificateRef',
            type: 'text',
            label: 'Verification certificate ref',
            helpText: 'Where a third party verified the system',
          },
        ],
      },
    ],
  },
  {
    key: 'documentation',
    label: 'Documents',
    title: 'Documents Received',
    content: [
      {
        kind: 'section',
        key: 'documents',
        columns: 2,
        fields: [
          yesNo('asFittedDrawings', 'As-fitted drawings'),
          yesNo('operatingInstructions', 'Operating and maintenance instructions'),
          yesNo('logBook', 'System log book'),
          yesNo('designCertificate', 'Design certificate'),
          yesNo('installationCertificate', 'Installation certificate'),
          yesNo('commissioningCertificate', 'Commissioning certificate'),
          yesNo('batteryCalculation', 'Standby battery calculation'),
          yesNoNa('causeEffectMatrix', 'Cause and effect matrix'),
          yesNo('zonePlan', 'Zone plan displayed at the panel'),
          yesNo('keysAndTools', 'Panel keys and call point test keys'),
          { key: 'documentsNotes', type: 'textarea', label: 'Notes on documents', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'acceptanceChecklist',
    label: 'Acceptance',
    title: 'Acceptance Inspection',
    content: [
      {
        kind: 'section',
        key: 'handover',
        title: 'Demonstration & Training',
        columns: 2,
        fields: [
          yesNo('systemDemonstrated', 'Operation of the system demonstrated'),
          yesNo('userTrained', 'Responsible person trained to silence, reset and read the panel'),
          yesNo('weeklyTestExplained', 'Weekly call point test explained'),
          yesNo('falseAlarmProceduresExplained', 'False alarm procedures explained'),
          yesNo('serviceArrangements', 'Servicing arranged at intervals of at most 6 months'),
        ],
      },
      {
        kind: 'section',
        key: 'condition',
        title: 'Condition at Handover',
        columns: 2,
        fields: [
          yesNo('noOutstandingFaults', 'Panel shows normal condition with no faults'),
          yesNo(
            'visualInspectionSatisfactory',
            'Devices undamaged, unobstructed and free of covers',
          ),
          yesNoNa('soakTestCompleted', 'Soak period completed without unwanted alarms'),
          yesNoNa('variationsAgreed', 'Variations from BS 5839-1 listed and agreed'),
          {
            key: 'variationsList',
            type: 'textarea',
            label: 'Variations agreed',
            colSpan: 2,
            visibleWhen: { field: 'variationsAgreed', op: 'eq', value: 'yes' },
          },
          { key: 'outstandingItems', type: 'textarea', label: 'Outstanding items', colSpan: 2 },
          {
            key: 'outstandingCompletionDate',
            type: 'date',
            label: 'Outstanding items to be finished by',
          },
        ],
      },
    ],
  },
  {
    key: 'clientAcceptance',
    label: 'Client Acceptance',
    title: 'Acceptance by the Purchaser or User',
    content: [
      {
        kind: 'section',
        key: 'acceptance',
        columns: 2,
        fields: [
          {
            key: 'acceptedBy',
            type: 'text',
            label: 'Accepted by',
            validation: { required: true },
          },
          { key: 'acceptedByPosition', type: 'text', label: 'Position' },
          {
            key: 'acceptanceStatus',
            type: 'radio-group',
            label: 'Decision',
            validation: { required: true },
            options: [
              { value: 'accepted', label: 'Accepted' },
              { value: 'accepted_outstanding', label: 'Accepted subject to outstanding items' },
              { value: 'not_accepted', label: 'Not accepted' },
            ],
            colSpan: 2,
          },
          {
            key: 'acceptanceConditions',
            type: 'textarea',
            label: 'Reasons or conditions',
            colSpan: 2,
            visibleWhen: {
              field: 'acceptanceStatus',
              op: 'in',
              value: ['accepted_outstanding', 'not_accepted'],
            },
          },
          {
            key: 'responsiblePersonForSystem',
            type: 'text',
            label: 'Person responsible for the system',
            helpText: 'The premises management contact for testing, servicing and the log book',
          },
          { key: 'responsiblePersonContact', type: 'text', label: 'Their phone / email' },
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Signature of the person accepting',
            dateKey: 'clientSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Supplier’s Declaration',
    content: [
      {
        kind: 'section',
        key: 'supplier',
        columns: 2,
        fields: [
          {
            key: 'engineerName',
            type: 'text',
            label: 'Engineer name',
            validation: { required: true },
          },
          ...fireCompanyFields('orgName', fireAlarmSchemeOptions),
          { key: 'nextServiceDate', type: 'date', label: 'First service due' },
          ...signatureWithDate({
            signatureKey: 'engineerSignature',
            signatureLabel: 'Engineer signature',
            dateKey: 'engineerSignatureDate',
            required: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-09',
  country: 'GB',
  title: 'Fire Alarm Acceptance Certificate',
  version: 1,
  issueDateField: 'acceptanceDate',
  steps,
  complianceChecklist: {
    title: 'FR-09 Acceptance Requirements (BS 5839-1)',
    items: [
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'System category recorded', field: 'systemCategory' },
      yesCheck('As-fitted drawings received', 'asFittedDrawings'),
      yesCheck('Operating instructions received', 'operatingInstructions'),
      yesCheck('Log book received', 'logBook'),
      yesCheck('Installation certificate received', 'installationCertificate'),
      yesCheck('Commissioning certificate received', 'commissioningCertificate'),
      yesCheck('Zone plan displayed', 'zonePlan'),
      yesCheck('Operation demonstrated', 'systemDemonstrated'),
      yesCheck('Responsible person trained', 'userTrained'),
      yesCheck('No faults at handover', 'noOutstandingFaults'),
      {
        label: 'System accepted',
        field: 'acceptanceStatus',
        expect: { op: 'in', value: ['accepted', 'accepted_outstanding'] },
      },
      { label: 'Person accepting named', field: 'acceptedBy' },
      { label: 'Signed by the person accepting', field: 'clientSignature' },
      { label: 'Signed by the engineer', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Alarm Acceptance Certificate',
    subtitle: 'BS 5839-1 — Acceptance of fire detection and fire alarm systems',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'acceptanceDate', label: 'Accepted', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'acceptanceStatus', label: 'Decision', format: 'enum' },
      { key: 'orgName', label: 'Supplier' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [
      {
        label: 'Accepted by',
        signatureKey: 'clientSignature',
        nameKey: 'acceptedBy',
        dateKey: 'clientSignatureDate',
        additionalInfo: [{ key: 'acceptedByPosition', label: 'Position' }],
      },
      {
        label: 'Engineer',
        signatureKey: 'engineerSignature',
        nameKey: 'engineerName',
        dateKey: 'engineerSignatureDate',
        additionalInfo: [{ key: 'orgName', label: 'Company' }],
      },
    ],
    signaturesTitle: 'Declarations',
  }),
};

export default schema;
