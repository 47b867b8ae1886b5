import type {
  Field,
  FieldOption,
  PatternRule,
  PdfSignature,
  RepeatingGroup,
  Section,
  SectionContent,
} from '../../schema/types';
import { signatureWithDate } from './declaration';
import { blankItem } from './items';

// Parts that the Australian and United States certificates share. Option values are what
// certificates store, so a list here must never change once certificates hold its values.

export const auStateOptions: readonly FieldOption[] = [
  { value: 'NSW', label: 'New South Wales' },
  { value: 'VIC', label: 'Victoria' },
  { value: 'QLD', label: 'Queensland' },
  { value: 'WA', label: 'Western Australia' },
  { value: 'SA', label: 'South Australia' },
  { value: 'TAS', label: 'Tasmania' },
  { value: 'ACT', label: 'Australian Capital Territory' },
  { value: 'NT', label: 'Northern Territory' },
];

/**
 * The site address as Australian forms ask it; `addressLine1` and `postcode` are the keys
 * the form engine pre-fills from a chosen property.
 */
export const auAddressFields: readonly Field[] = [
  {
    key: 'addressLine1',
    type: 'text',
    label: 'Street address',
    colSpan: 2,
    validation: { required: true },
  },
  { key: 'suburb', type: 'text', label: 'Suburb / town' },
  { key: 'state', type: 'select', label: 'State / territory', options: auStateOptions },
  { key: 'postcode', type: 'text', label: 'Postcode', validation: { maxLength: 4 } },
];

const usStates: readonly (readonly [code: string, name: string])[] = [
  ['AL', 'Alabama'],
  ['AK', 'Alaska'],
  ['AZ', 'Arizona'],
  ['AR', 'Arkansas'],
  ['CA', 'California'],
  ['CO', 'Colorado'],
  ['CT', 'Connecticut'],
  ['DE', 'Delaware'],
  ['DC', 'District of Columbia'],
  ['FL', 'Florida'],
  ['GA', 'Georgia'],
  ['HI', 'Hawaii'],
  ['ID', 'Idaho'],
  ['IL', 'Illinois'],
  ['IN', 'Indiana'],
  ['IA', 'Iowa'],
  ['KS', 'Kansas'],
  ['KY', 'Kentucky'],
  ['LA', 'Louisiana'],
  ['ME', 'Maine'],
  ['MD', 'Maryland'],
  ['MA', 'Massachusetts'],
  ['MI', 'Michigan'],
  ['MN', 'Minnesota'],
  ['MS', 'Mississippi'],
  ['MO', 'Missouri'],
  ['MT', 'Montana'],
  ['NE', 'Nebraska'],
  ['NV', 'Nevada'],
  ['NH', 'New Hampshire'],
  ['NJ', 'New Jersey'],
  ['NM', 'New Mexico'],
  ['NY', 'New York'],
  ['NC', 'North Carolina'],
  ['ND', 'North Dakota'],
  ['OH', 'Ohio'],
  ['OK', 'Oklahoma'],
  ['OR', 'Oregon'],
  ['PA', 'Pennsylvania'],
  ['RI', 'Rhode Island'],
  ['SC', 'South Carolina'],
  ['SD', 'South Dakota'],
  ['TN', 'Tennessee'],
  ['TX', 'Texas'],
  ['UT', 'Utah'],
  ['VT', 'Vermont'],
  ['VA', 'Virginia'],
  ['WA', 'Washington'],
  ['WV', 'West Virginia'],
  ['WI', 'Wisconsin'],
  ['WY', 'Wyoming'],
];

export const usStateOptions: readonly FieldOption[] = usStates.map(([value, label]) => ({
  value,
  label,
}));

export const zipCodePattern: PatternRule = {
  regex: '^\\d{5}(-\\d{4})?$',
  message: 'Enter a valid ZIP code (e.g., 12345 or 12345-6789)',
};

/** The site address as United States forms ask it, with the ZIP code checked. */
export const usAddressFields: readonly Field[] = [
  {
    key: 'addressLine1',
    type: 'text',
    label: 'Street address',
    colSpan: 2,
    validation: { required: true },
  },
  { key: 'city', type: 'text', label: 'City' },
  { key: 'state', type: 'select', label: 'State', options: usStateOptions },
  {
    key: 'postcode',
    type: 'text',
    label: 'ZIP code',
    placeholder: '12345',
    validation: { pattern: zipCodePattern },
  },
];

/** The permit an inspection is made under and the authority that issued it. */
export const usPermitFields: readonly Field[] = [
  {
    key: 'permitNumber',
    type: 'text',
    label: 'Permit number',
    validation: { required: true },
  },
  {
    key: 'ahj',
    type: 'text',
    label: 'Authority having jurisdiction (AHJ)',
    placeholder: 'e.g. City of Austin Development Services',
  },
];

/** How an inspected item measured against the code. */
export const compliantOptions: readonly FieldOption[] = [
  { value: 'compliant', label: 'Compliant' },
  { value: 'deficient', label: 'Deficient' },
  { value: 'na', label: 'N/A' },
];

export const inspectionResultOptions: readonly FieldOption[] = [
  { value: 'pass', label: 'Pass — approved' },
  { value: 'partial', label: 'Partial — approved with corrections' },
  { value: 'fail', label: 'Fail — reinspection required' },
];

export interface DeficiencyGroupOptions {
  /** The code whose sections a deficiency cites, e.g. "NEC" or "IPC". */
  readonly code: string;
  readonly referenceExample: string;
}

/** Items an inspector writes up during a code inspection, each with the section it breaks. */
export function codeDeficiencies(options: DeficiencyGroupOptions): RepeatingGroup {
  const sections: readonly Section[] = [
    {
      key: 'deficiency',
      columns: 2,
      fields: [
        { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Kitchen' },
        {
          key: 'codeReference',
          type: 'text',
          label: `${options.code} reference`,
          placeholder: `e.g. ${options.referenceExample}`,
        },
        {
          key: 'description',
          type: 'textarea',
          label: 'Deficiency',
          colSpan: 2,
          validation: { required: true },
        },
        {
          key: 'corrected',
          type: 'select',
          label: 'Corrected on site',
          options: [
            { value: 'yes', label: 'Yes' },
            { value: 'no', label: 'No — correction required' },
          ],
        },
      ],
    },
  ];
  return {
    kind: 'repeating',
    key: 'deficiencies',
    itemLabel: 'Deficiency',
    titleTemplate: '{location}',
    minItems: 0,
    maxItems: 50,
    defaultItem: blankItem(sections, { corrected: 'no' }),
    sections,
  };
}

/**
 * The outcome of a fire protection system inspection: the state the system is left in
 * and who was told about any impairment.
 */
export function fireSystemOutcomeFields(standard: string): Field[] {
  return [
    {
      key: 'systemStatus',
      type: 'select',
      label: 'System status on departure',
      options: [
        { value: 'in_service', label: 'In service — no deficiencies' },
        { value: 'in_service_deficiencies', label: 'In service — deficiencies noted' },
        { value: 'impaired', label: 'Impaired — out of service' },
      ],
      validation: { required: true },
    },
    {
      key: 'impairmentNotified',
      type: 'select',
      label: 'AHJ and fire department notified of impairment',
      helpText: `Required for any impairment under ${standard}`,
      options: [
        { value: 'yes', label: 'Yes' },
        { value: 'no', label: 'No' },
        { value: 'na', label: 'N/A — no impairment' },
      ],
      visibleWhen: { field: 'systemStatus', op: 'eq', value: 'impaired' },
    },
    {
      key: 'ownerNotified',
      type: 'select',
      label: 'Owner or representative informed of results',
      options: [
        { value: 'yes', label: 'Yes' },
        { value: 'no', label: 'No' },
      ],
    },
    { key: 'nextInspectionDate', type: 'date', label: 'Next inspection due' },
    { key: 'comments', type: 'textarea', label: 'Comments' },
  ];
}

/**
 * The customer's signature accepting completed work, dated the day it is signed; printed
 * with the customer's name from `clientName`.
 */
export const customerAcceptanceSection: SectionContent = {
  kind: 'section',
  key: 'customerAcceptance',
  title: 'Customer Acceptance',
  columns: 2,
  fields: signatureWithDate({
    signatureKey: 'customerSignature',
    signatureLabel: 'Customer signature',
    dateKey: 'customerSignatureDate',
    dateLabel: 'Date signed',
    dateDefaultsToToday: true,
  }),
};

/** The customer's signature block on the PDF, matching `customerAcceptanceSection`. */
export const customerAcceptanceSignature: PdfSignature = {
  label: 'Customer',
  signatureKey: 'customerSignature',
  nameKey: 'clientName',
  dateKey: 'customerSignatureDate',
};

/**
 * The owner's or representative's signature acknowledging an inspection's results, dated
 * the day it is signed; printed with the name in `clientName`.
 */
export const ownerAcknowledgmentSection: SectionContent = {
  kind: 'section',
  key: 'ownerAcknowledgment',
  title: 'Owner Acknowledgment',
  columns: 2,
  fields: signatureWithDate({
    signatureKey: 'ownerSignature',
    signatureLabel: 'Owner or representative signature',
    dateKey: 'ownerSignatureDate',
    dateLabel: 'Date signed',
    dateDefaultsToToday: true,
  }),
};

/** The owner's signature block on the PDF, matching `ownerAcknowledgmentSection`. */
export const ownerAcknowledgmentSignature: PdfSignature = {
  label: 'Owner or representative',
  signatureKey: 'ownerSignature',
  nameKey: 'clientName',
  dateKey: 'ownerSignatureDate',
};
