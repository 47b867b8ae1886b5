import type { FormSchema, Section, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { type Signer, signerFields, signerOnPdf } from '../shared/declaration';
import { workDate, yesNo } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';

const signatory: Signer = {
  role: 'Building Owner / Authorised Agent',
  nameKey: 'signatoryName',
  nameLabel: 'Name of signatory',
  signatureKey: 'signatorySignature',
  dateKey: 'signatureDate',
  required: true,
  dateDefaultsToToday: true,
};

const adjoiningOwnerSections: readonly Section[] = [
  {
    key: 'owner',
    title: 'Adjoining Owner',
    columns: 2,
    fields: [
      {
        key: 'ownerName',
        type: 'text',
        label: 'Name',
        helpText: 'Every freeholder and every leaseholder for more than a year must be served',
        validation: { required: true },
      },
      {
        key: 'interest',
        type: 'select',
        label: 'Interest held',
        options: [
          { value: 'freeholder', label: 'Freeholder' },
          { value: 'leaseholder', label: 'Leaseholder (more than one year)' },
        ],
      },
      {
        key: 'ownerAddress',
        type: 'text',
        label: 'Address for service',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'adjoiningPremises',
        type: 'text',
        label: 'Adjoining premises',
        colSpan: 2,
      },
    ],
  },
  {
    key: 'service',
    title: 'Service',
    columns: 2,
    fields: [
      {
        key: 'serviceMethod',
        type: 'select',
        label: 'Served by',
        options: [
          { value: 'hand', label: 'Delivery in person' },
          { value: 'post', label: 'Post to usual or last known residence' },
          { value: 'email', label: 'Electronic communication (agreed)' },
          { value: 'affixed', label: 'Fixed to the premises (owner unknown)' },
        ],
      },
      { key: 'dateServed', type: 'date', label: 'Date served' },
    ],
  },
];

const excavation = { field: 'noticeType', op: 'eq', value: 'adjacent_excavation' } as const;

const steps: Step[] = [
  {
    key: 'buildingOwner',
    label: 'Building Owner',
    title: 'Building Owner',
    content: [
      {
        kind: 'section',
        key: 'notice',
        title: 'Notice',
        columns: 2,
        fields: [certRefField('Notice reference'), workDate('noticeDate', 'Date of notice')],
      },
      {
        kind: 'section',
        key: 'owner',
        title: 'Building Owner',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Building owner name(s)',
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          {
            key: 'ownerAddress',
            type: 'text',
            label: 'Building owner address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Address of the building where the work is proposed',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'agent',
        title: 'Agent or Surveyor Serving the Notice',
        columns: 2,
        fields: [
          { key: 'agentName', type: 'text', label: 'Agent name' },
          { key: 'orgName', type: 'text', label: 'Firm' },
          { key: 'orgAddress', type: 'text', label: 'Firm address', colSpan: 2 },
          { key: 'orgContact', type: 'text', label: 'Firm phone' },
        ],
      },
    ],
  },
  {
    key: 'adjoiningOwner',
    label: 'Adjoining Owner',
    title: 'Adjoining Owners Served',
    content: [
      {
        kind: 'repeating',
        key: 'adjoiningOwners',
        itemLabel: 'Adjoining owner',
        titleTemplate: '{ownerName}',
        minItems: 1,
        maxItems: 20,
        defaultItem: blankItem(adjoiningOwnerSections),
        sections: adjoiningOwnerSections,
      },
    ],
  },
  {
    key: 'workDetails',
    label: 'Proposed Work',
    title: 'Proposed Work',
    content: [
      {
        kind: 'section',
        key: 'noticeKind',
        title: 'Notice Given Under',
        columns: 2,
        fields: [
          {
            key: 'noticeType',
            type: 'select',
            label: 'Type of notice',
            options: [
              { value: 'line_of_junction', label: 'Line of junction notice — section 1' },
              { value: 'party_structure', label: 'Party structure notice — section 3' },
              { value: 'adjacent_excavation', label: 'Notice of adjacent excavation — section 6' },
            ],
            validation: { required: true },
          },
          {
            key: 'wallPosition',
            type: 'select',
            label: 'Position of the new wall',
            options: [
              { value: 'astride', label: 'Astride the line of junction (party wall)' },
              { value: 'own_land', label: 'Wholly on the building owner’s land' },
            ],
            visibleWhen: { field: 'noticeType', op: 'eq', value: 'line_of_junction' },
          },
          {
            key: 'section2Rights',
            type: 'text',
            label: 'Section 2(2) rights relied on',
            placeholder: 'e.g. 2(2)(a) underpinning, 2(2)(f) cutting into the wall',
            visibleWhen: { field: 'noticeType', op: 'eq', value: 'party_structure' },
          },
          {
            key: 'excavationDistance',
            type: 'select',
            label: 'Excavation within',
            options: [
              { value: '3m', label: '3 m of the adjoining building, below its foundations' },
              { value: '6m', label: '6 m of the adjoining building, cutting a 45° line' },
            ],
            visibleWhen: excavation,
          },
          {
            key: 'excavationDepth',
            type: 'number',
            label: 'Depth of excavation',
            suffix: 'm',
            validation: { min: 0, max: 50 },
            visibleWhen: excavation,
          },
        ],
      },
      {
        kind: 'section',
        key: 'particulars',
        title: 'Particulars of the Work',
        columns: 2,
        fields: [
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Nature and particulars of the proposed work',
            colSpan: 2,
            validation: { required: true },
          },
          yesNo('specialFoundations', 'Special foundations proposed'),
          yesNo('drawingsEnclosed', 'Plans and sections enclosed'),
          {
            key: 'proposedStartDate',
            type: 'date',
            label: 'Date the work will begin',
            helpText:
              'At least one month after service for sections 1 and 6, two months for section 3',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Signature',
    content: [
      {
        kind: 'section',
        key: 'disputeProcedure',
        title: 'Consent or Dispute',
        columns: 2,
        fields: [
          {
            key: '_disputeNote',
            type: 'info',
            label:
              'If the adjoining owner does not consent in writing within 14 days of service, a dispute is deemed to have arisen and surveyors must be appointed under section 10.',
          },
          { key: 'agreedSurveyorProposed', type: 'text', label: 'Agreed surveyor proposed' },
          {
            key: 'acknowledgementEnclosed',
            type: 'checkbox',
            label: 'Acknowledgement form enclosed',
          },
        ],
      },
      {
        kind: 'section',
        key: 'signature',
        title: 'Signed',
        fields: [
          {
            key: 'signatoryCapacity',
            type: 'select',
            label: 'Signed as',
            options: [
              { value: 'building_owner', label: 'Building owner' },
              { value: 'agent', label: 'Authorised agent of the building owner' },
            ],
          },
          ...signerFields(signatory),
        ],
      },
    ],
  },
];

const title = 'Party Wall Notice';

const schema: FormSchema = {
  typeCode: 'LG-01',
  country: 'GB',
  title,
  version: 2,
  issueDateField: 'noticeDate',
  steps,
  complianceChecklist: {
    title: 'Party Wall etc. Act 1996 — Notice Contents',
    items: [
      { label: 'Date of notice', field: 'noticeDate' },
      { label: 'Building owner named', field: 'clientName' },
      { label: 'Address of the building where the work is proposed', field: 'propertyAddress' },
      { label: 'Section under which notice is given', field: 'noticeType' },
      { label: 'Nature and particulars of the work', field: 'workDescription' },
      { label: 'Date the work will begin', field: 'proposedStartDate' },
      { label: 'Signed by the building owner or agent', field: 'signatorySignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Party Wall etc. Act 1996',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Notice Ref' },
      { key: 'noticeDate', label: 'Date of Notice', format: 'date' },
      { key: 'noticeType', label: 'Notice Type', format: 'enum' },
      { key: 'clientName', label: 'Building Owner' },
      { key: 'propertyAddress', label: 'Premises' },
    ],
    disclaimer:
      'A party structure notice lapses if the work has not begun within 12 months of service (section 3(2)(b)).',
    signatures: [signerOnPdf(signatory)],
  }),
};

export default schema;
