import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { propertyAddressField } from '../shared/site-parts';

const steps: readonly Step[] = [
  {
    key: 'wasteDetails',
    label: 'Waste Details',
    title: 'Waste & Transfer',
    content: [
      {
        kind: 'section',
        key: 'transfer',
        title: 'Transfer',
        columns: 3,
        fields: [
          requiredCertRefField('Note reference', 'e.g. WTN-2025-0207'),
          workDate('transferDate', 'Date of transfer'),
          { key: 'transferTime', type: 'text', label: 'Time of transfer', placeholder: 'HH:MM' },
          propertyAddressField('Place of transfer', { colSpan: 3 }),
        ],
      },
      {
        kind: 'section',
        key: 'waste',
        title: 'Waste',
        columns: 2,
        fields: [
          {
            key: 'wasteDescription',
            type: 'textarea',
            label: 'Description of the waste',
            placeholder: 'e.g. Mixed construction and demolition waste: timber, plasterboard',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'ewcCode',
            type: 'text',
            label: 'List of Waste (EWC) code',
            placeholder: 'e.g. 17 09 04',
            validation: {
              required: true,
              pattern: {
                regex: '^\\d{2} ?\\d{2} ?\\d{2}\\*?$',
                message: 'Enter a six-digit List of Waste code, e.g. 17 09 04',
              },
            },
          },
          {
            key: 'containment',
            type: 'select',
            label: 'How the waste is contained',
            options: [
              { value: 'loose', label: 'Loose' },
              { value: 'sacks', label: 'Sacks / bags' },
              { value: 'skip', label: 'Skip' },
              { value: 'roll_on_off', label: 'Roll-on/roll-off container' },
              { value: 'drums', label: 'Drums' },
              { value: 'ibc', label: 'IBC' },
              { value: 'tanker', label: 'Tanker' },
            ],
          },
          {
            key: 'quantity',
            type: 'number',
            label: 'Quantity',
            validation: { required: true, min: 0 },
          },
          {
            key: 'quantityUnit',
            type: 'select',
            label: 'Unit',
            options: [
              { value: 'tonnes', label: 'Tonnes' },
              { value: 'kg', label: 'Kilograms' },
              { value: 'cubic_metres', label: 'Cubic metres' },
              { value: 'litres', label: 'Litres' },
              { value: 'skips', label: 'Skips' },
              { value: 'bags', label: 'Bags' },
            ],
            defaultValue: 'tonnes',
          },
          yesNo('hazardous', 'Hazardous waste', {
            helpText: 'Hazardous waste moves on a consignment note, not a waste transfer note',
            validation: { required: true },
          }),
          yesNo('seasonTicket', 'Covers repeated transfers of the same waste (season ticket)'),
          {
            key: 'seasonTicketEnd',
            type: 'date',
            label: 'Season ticket valid until',
            helpText: 'A season ticket may cover up to 12 months',
            visibleWhen: { field: 'seasonTicket', op: 'eq', value: 'yes' },
          },
          confirmation(
            'wasteHierarchyApplied',
            'The transferor has applied the waste hierarchy (prevent, re-use, recycle, recover, dispose)',
            { colSpan: 2 },
          ),
        ],
      },
    ],
  },
  {
    key: 'transferor',
    label: 'Transferor',
    title: 'Transferor (Current Holder)',
    content: [
      {
        kind: 'section',
        key: 'transferorDetails',
        columns: 2,
        fields: [
          { key: 'orgName', type: 'text', label: 'Business name', validation: { required: true } },
          { key: 'orgContact', type: 'text', label: 'Telephone' },
          {
            key: 'orgAddress',
            type: 'textarea',
            label: 'Address',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'sicCode',
            type: 'text',
            label: 'SIC code (2007)',
            placeholder: 'e.g. 43390',
          },
          {
            key: 'transferorRole',
            type: 'select',
            label: 'The transferor is',
            options: [
              { value: 'producer', label: 'The waste producer' },
              { value: 'holder', label: 'The holder' },
              { value: 'importer', label: 'The importer' },
              { value: 'carrier', label: 'A registered carrier' },
              { value: 'broker_dealer', label: 'A registered broker or dealer' },
              { value: 'permit_holder', label: 'An environmental permit holder' },
            ],
          },
          { key: 'clientName', type: 'text', label: 'Client where the waste arose' },
          {
            key: 'transferorPermitRef',
            type: 'text',
            label: 'Transferor permit or exemption (if any)',
          },
        ],
      },
    ],
  },
  {
    key: 'transferee',
    label: 'Transferee',
    title: 'Transferee (Receiving the Waste)',
    content: [
      {
        kind: 'section',
        key: 'transfereeDetails',
        columns: 2,
        fields: [
          {
            key: 'transfereeName',
            type: 'text',
            label: 'Business name',
            validation: { required: true },
          },
          {
            key: 'transfereeRole',
            type: 'select',
            label: 'The transferee is',
            options: [
              { value: 'carrier', label: 'A registered waste carrier' },
              { value: 'broker_dealer', label: 'A registered broker or dealer' },
              { value: 'permitted_site', label: 'An environmental permit holder' },
              { value: 'exempt_site', label: 'Operating under a registered exemption' },
              { value: 'local_authority', label: 'A waste collection authority' },
            ],
          },
          {
            key: 'transfereeAddress',
            type: 'textarea',
            label: 'Address',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'carrierRegistrationNo',
            type: 'text',
            label: 'Carrier / broker / dealer registration number',
            placeholder: 'e.g. CBDU123456',
            validation: { required: true },
          },
          { key: 'environmentalPermitNo', type: 'text', label: 'Environmental permit number' },
          {
            key: 'destinationSite',
            type: 'text',
            label: 'Destination site',
            colSpan: 2,
          },
          { key: 'vehicleRegistration', type: 'text', label: 'Vehicle registration' },
          { key: 'driverName', type: 'text', label: 'Driver' },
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
        key: 'transferorSignOff',
        title: 'Transferor',
        columns: 2,
        fields: [
          {
            key: 'contractorName',
            type: 'text',
            label: 'Name',
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'transferorSignature',
            signatureLabel: 'Transferor signature',
            dateKey: 'transferorSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'transfereeSignOff',
        title: 'Transferee',
        columns: 2,
        fields: [
          { key: 'transfereeSignatoryName', type: 'text', label: 'Name' },
          ...signatureWithDate({
            signatureKey: 'transfereeSignature',
            signatureLabel: 'Transferee signature',
            dateKey: 'transfereeSignatureDate',
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'PR-01',
  country: 'GB',
  title: 'Waste Transfer Note',
  version: 2,
  issueDateField: 'transferDate',
  steps,
  complianceChecklist: {
    title: 'PR-01 Compliance Requirements',
    items: [
      { label: 'Waste described', field: 'wasteDescription' },
      { label: 'List of Waste code given', field: 'ewcCode' },
      {
        label: 'Waste is not hazardous (hazardous waste needs a consignment note)',
        field: 'hazardous',
        expect: { op: 'eq', value: 'no' },
      },
      tickedCheck('Waste hierarchy declaration made', 'wasteHierarchyApplied'),
      { label: 'Transferor named', field: 'orgName' },
      { label: 'Transferee named', field: 'transfereeName' },
      { label: 'Transferee registration number recorded', field: 'carrierRegistrationNo' },
      { label: 'Signed by the transferor', field: 'transferorSignature' },
      { label: 'Signed by the transferee', field: 'transfereeSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Waste Transfer Note',
    subtitle: 'Environmental Protection Act 1990, section 34 — Duty of Care',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Note Ref' },
      { key: 'transferDate', label: 'Transfer Date', format: 'date' },
      { key: 'ewcCode', label: 'EWC Code' },
      { key: 'quantity', label: 'Quantity' },
      { key: 'quantityUnit', label: 'Unit', format: 'enum' },
      { key: 'orgName', label: 'Transferor' },
      { key: 'transfereeName', label: 'Transferee' },
      { key: 'carrierRegistrationNo', label: 'Registration No.' },
    ],
    disclaimer:
      'Both parties must keep a copy of this note for at least two years from the date of transfer.',
    signatures: [
      {
        label: 'Transferor',
        signatureKey: 'transferorSignature',
        nameKey: 'contractorName',
        dateKey: 'transferorSignatureDate',
      },
      {
        label: 'Transferee',
        signatureKey: 'transfereeSignature',
        nameKey: 'transfereeSignatoryName',
        dateKey: 'transfereeSignatureDate',
      },
    ],
  }),
};

export default schema;
