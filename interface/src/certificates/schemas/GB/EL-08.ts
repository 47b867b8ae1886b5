import type { FormSchema, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { schemeCompanyFields } from '../shared/electrical-parts';
import { required, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { addressFields } from '../shared/property';

const engineer = issuerSigner('Electrician', 'engineer', { dateLabel: 'Date' });

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Notice Details',
    title: 'Notice Details',
    content: [
      {
        kind: 'section',
        key: 'noticeDetails',
        columns: 2,
        fields: [
          {
            key: 'noticeInfo',
            type: 'info',
            label:
              'This notice records a dangerous condition found in the electrical installation at the address below. It is given to the person responsible for the installation so that the danger is put right before the affected part is used again.',
          },
          {
            key: 'noticeRef',
            type: 'text',
            label: 'Notice reference',
            placeholder: 'e.g. DN-2025-001',
            validation: { required: true },
          },
          workDate('issueDate', 'Date of notice'),
          {
            key: 'timeIdentified',
            type: 'text',
            label: 'Time the danger was identified',
            placeholder: 'e.g. 14:30',
          },
          {
            key: 'circumstances',
            type: 'select',
            label: 'Found during',
            options: [
              { value: 'eicr', label: 'Periodic inspection (EICR)' },
              { value: 'works', label: 'Other electrical work' },
              { value: 'fault_call', label: 'Fault call-out' },
              { value: 'other', label: 'Other visit' },
            ],
          },
          {
            key: 'relatedCertRef',
            type: 'text',
            label: 'Related report or certificate reference',
          },
        ],
      },
    ],
  },
  {
    key: 'address',
    label: 'Address',
    title: 'Address of the Installation',
    content: [
      {
        kind: 'section',
        key: 'installationAddress',
        columns: 2,
        fields: [
          ...addressFields.map((field) =>
            field.key === 'addressLine1' || field.key === 'postcode'
              ? { ...field, validation: { required: true } }
              : field,
          ),
          { key: 'occupierName', type: 'text', label: 'Occupier' },
          {
            key: 'propertyType',
            type: 'select',
            label: 'Type of premises',
            options: [
              { value: 'owner_occupied', label: 'Owner-occupied home' },
              { value: 'rented', label: 'Rented home' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'other', label: 'Other' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'dangerousCondition',
    label: 'Dangerous Condition',
    title: 'Dangerous Condition Found',
    content: [
      {
        kind: 'section',
        key: 'condition',
        columns: 2,
        fields: [
          {
            key: 'locationOfDanger',
            type: 'text',
            label: 'Location of the danger',
            placeholder: 'e.g. Consumer unit in the hall cupboard',
            validation: { required: true },
          },
          { key: 'affectedCircuit', type: 'text', label: 'Circuit or equipment affected' },
          {
            key: 'classification',
            type: 'radio-group',
            label: 'Classification',
            options: [
              { value: 'C1', label: 'C1 — Danger present, risk of injury' },
              { value: 'C2', label: 'C2 — Potentially dangerous' },
            ],
            validation: { required: true },
          },
          {
            key: 'dangerCategory',
            type: 'select',
            label: 'Nature of the danger',
            options: [
              { value: 'exposed_live_parts', label: 'Exposed live parts' },
              { value: 'no_earth', label: 'No earthing or protective conductor' },
              { value: 'reversed_polarity', label: 'Incorrect polarity' },
              { value: 'thermal_damage', label: 'Overheating or burning' },
              { value: 'water_ingress', label: 'Water ingress' },
              { value: 'damaged_equipment', label: 'Damaged equipment or cables' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'dangerDescription',
            type: 'textarea',
            label: 'Description of the dangerous condition',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'regulationRef',
            type: 'text',
            label: 'BS 7671 regulation reference',
            placeholder: 'e.g. 416.2.1',
          },
          yesNo('photosTaken', 'Photographs taken'),
        ],
      },
    ],
  },
  {
    key: 'immediateAction',
    label: 'Action Taken',
    title: 'Immediate Action Taken',
    content: [
      {
        kind: 'section',
        key: 'action',
        columns: 2,
        fields: [
          {
            key: 'actionTaken',
            type: 'select',
            label: 'Action taken',
            options: [
              { value: 'isolated', label: 'Isolated and locked off' },
              { value: 'made_safe', label: 'Made safe temporarily' },
              { value: 'disconnected', label: 'Equipment disconnected' },
              { value: 'isolation_refused', label: 'Isolation refused by the person responsible' },
              { value: 'not_possible', label: 'Isolation not possible' },
            ],
            validation: { required: true },
          },
          {
            key: 'refusedBy',
            type: 'text',
            label: 'Name of the person who refused isolation',
            visibleWhen: { field: 'actionTaken', op: 'eq', value: 'isolation_refused' },
            validation: { required: true },
          },
          {
            key: 'actionDescription',
            type: 'textarea',
            label: 'What was done',
            colSpan: 2,
          },
          { key: 'circuitsIsolated', type: 'text', label: 'Circuits isolated' },
          yesNoNa('lockedOff', 'Isolation locked off'),
          yesNo('warningLabelFitted', 'Danger warning label fitted', required),
          yesNoNa('dnoInformed', "Distributor told (danger at the supplier's equipment)"),
        ],
      },
    ],
  },
  {
    key: 'recommendations',
    label: 'Recommendations',
    title: 'Recommendations',
    content: [
      {
        kind: 'section',
        key: 'remedial',
        columns: 2,
        fields: [
          {
            key: 'remedialWork',
            type: 'textarea',
            label: 'Remedial work needed',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'urgency',
            type: 'select',
            label: 'Urgency',
            options: [
              { value: 'immediate', label: 'Immediately — do not use' },
              { value: 'urgent', label: 'As a matter of urgency' },
            ],
            validation: { required: true },
          },
          yesNo('furtherInvestigation', 'Further investigation needed'),
          {
            key: 'doNotUseStatement',
            type: 'textarea',
            label: 'Parts of the installation not to be used',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'clientNotification',
    label: 'Client',
    title: 'Person Notified',
    content: [
      {
        kind: 'section',
        key: 'responsiblePerson',
        title: 'Person Responsible for the Installation',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'landlordName', type: 'text', label: 'Landlord / managing agent' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
        ],
      },
      {
        kind: 'section',
        key: 'handover',
        title: 'Notice Given To',
        columns: 2,
        fields: [
          {
            key: 'handedToName',
            type: 'text',
            label: 'Name of the person given this notice',
            validation: { required: true },
          },
          {
            key: 'notificationMethod',
            type: 'select',
            label: 'How it was given',
            options: [
              { value: 'in_person', label: 'In person' },
              { value: 'email', label: 'Email' },
              { value: 'post', label: 'Post' },
              { value: 'left_at_premises', label: 'Left at the premises' },
            ],
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'recipientSignature',
            signatureLabel: 'Signature of the person notified',
            dateKey: 'recipientSignatureDate',
          }),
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
        key: 'engineer',
        columns: 2,
        fields: [
          {
            key: 'declarationInfo',
            type: 'info',
            label:
              'I certify that on the date shown I found the dangerous condition described above and that I explained it, and the action needed, to the person named.',
          },
          {
            key: 'engineerName',
            type: 'text',
            label: 'Electrician name',
            validation: { required: true },
          },
          ...schemeCompanyFields,
          ...signerFields(engineer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-08',
  country: 'GB',
  title: 'Electrical Danger Notice',
  version: 1,
  issueDateField: 'issueDate',
  steps,
  complianceChecklist: {
    title: 'Danger Notice Requirements',
    items: [
      { label: 'Notice reference provided', field: 'noticeRef' },
      { label: 'Address recorded', field: 'addressLine1' },
      { label: 'Postcode recorded', field: 'postcode' },
      { label: 'Location of the danger recorded', field: 'locationOfDanger' },
      { label: 'Danger classified', field: 'classification' },
      { label: 'Dangerous condition described', field: 'dangerDescription' },
      { label: 'Immediate action recorded', field: 'actionTaken' },
      yesCheck('Warning label fitted', 'warningLabelFitted'),
      { label: 'Remedial work stated', field: 'remedialWork' },
      { label: 'Urgency stated', field: 'urgency' },
      { label: 'Person responsible named', field: 'clientName' },
      { label: 'Person given the notice named', field: 'handedToName' },
      { label: 'How the notice was given recorded', field: 'notificationMethod' },
      { label: 'Electrician named', field: 'engineerName' },
      { label: 'Electrician signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Electrical Danger Notification',
    subtitle: 'Dangerous condition found — BS 7671 Requirements for Electrical Installations',
    certRefField: 'noticeRef',
    coverFields: [
      { key: 'noticeRef', label: 'Notice Ref' },
      { key: 'issueDate', label: 'Date', format: 'date' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'postcode', label: 'Postcode' },
      { key: 'classification', label: 'Classification' },
      { key: 'locationOfDanger', label: 'Location of Danger' },
      { key: 'actionTaken', label: 'Action Taken', format: 'enum' },
      { key: 'urgency', label: 'Urgency', format: 'enum' },
    ],
    disclaimer:
      'DANGER: the part of the installation described must not be used until the remedial work has been carried out by a competent person.',
    signatures: [
      signerOnPdf(engineer),
      {
        label: 'Person notified',
        signatureKey: 'recipientSignature',
        nameKey: 'handedToName',
        dateKey: 'recipientSignatureDate',
      },
    ],
  }),
};

export default schema;
