import type {
  Field,
  FieldOption,
  PatternRule,
  PdfSignature,
  RepeatingGroup,
  Section,
  SectionContent,
  Step,
} from '../../schema/types';
import { issuerSigner, signatureWithDate, type Signer, signerFields } from './declaration';
import { select, workDate } from './fields';
import { blankItem } from './items';
import { passFailNaOptions, yesNoOptions } from './options';
import { siteSection } from './property';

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
  select('state', 'State / territory', auStateOptions),
  { key: 'postcode', type: 'text', label: 'Postcode', validation: { maxLength: 4 } },
];

/** How an Australian installation is supplied; the form asks it before any readings. */
export const auSupplyTypeField: Field = {
  key: 'supplyType',
  type: 'select',
  label: 'Supply type',
  options: [
    { value: 'single_phase', label: 'Single phase' },
    { value: 'two_phase', label: 'Two phase' },
    { value: 'three_phase', label: 'Three phase' },
  ],
  validation: { required: true },
};

/** The meter point the distributor identifies the supply by. */
export const nmiField: Field = {
  key: 'nmi',
  type: 'text',
  label: 'National Metering Identifier (NMI)',
  validation: { maxLength: 11 },
};

/** The first step of work done for a customer at an Australian address. */
export const auCustomerStep: Step = {
  key: 'property',
  label: 'Property',
  title: 'Installation Address & Customer',
  content: [
    siteSection(auAddressFields, 'Installation Address'),
    {
      kind: 'section',
      key: 'customer',
      title: 'Customer',
      columns: 2,
      fields: [
        { key: 'clientName', type: 'text', label: 'Customer name', validation: { required: true } },
        { key: 'clientPhone', type: 'text', label: 'Customer phone' },
      ],
    },
  ],
};

/** The first step of plumbing work: where it was done and the owner it was done for. */
export function auOwnerStep(siteTitle: string): Step {
  return {
    key: 'property',
    label: 'Property',
    title: 'Property & Owner',
    content: [
      siteSection(
        [
          ...auAddressFields,
          {
            key: 'clientName',
            type: 'text',
            label: 'Owner / customer',
            colSpan: 2,
            validation: { required: true },
          },
        ],
        siteTitle,
      ),
    ],
  };
}

/** A worker licensed by an Australian state who certifies their own work. */
export interface LicensedWorker {
  /** e.g. "Plumber": asked as "Plumber name", signs as "Plumber signature", printed as "Licensed plumber". */
  readonly trade: string;
  /** The worker's keys are `{prefix}Name`, `{prefix}Signature` and `{prefix}SignatureDate`. */
  readonly prefix: string;
  /** Label of the licence number, which is kept in `licenceNumber`. */
  readonly licenceLabel: string;
}

/** The licensed worker as the certificate's signer, printed with their licence number. */
export function licensedSigner(worker: LicensedWorker): Signer {
  return {
    role: `Licensed ${worker.trade.toLowerCase()}`,
    nameKey: `${worker.prefix}Name`,
    signatureKey: `${worker.prefix}Signature`,
    signatureLabel: `${worker.trade} signature`,
    dateKey: `${worker.prefix}SignatureDate`,
    required: true,
    dateDefaultsToToday: true,
    additionalInfo: [{ key: 'licenceNumber', label: 'Licence no.' }],
  };
}

export interface LicensedDeclaration {
  /** Step title; "{trade} Declaration" when absent. */
  readonly title?: string;
  /** What the worker certifies, shown just above the signature. */
  readonly statement?: readonly Field[];
}

/**
 * The last step: the date of the work and any fields asked with it, then the worker's name,
 * licence number and signature.
 */
export function licensedDeclarationStep(
  worker: LicensedWorker,
  opening: readonly Field[],
  declaration: LicensedDeclaration = {},
): Step {
  const signer = licensedSigner(worker);
  return {
    key: 'declaration',
    label: 'Declaration',
    title: declaration.title ?? `${worker.trade} Declaration`,
    content: [
      {
        kind: 'section',
        key: worker.trade.toLowerCase(),
        columns: 2,
        fields: [
          ...opening,
          {
            key: signer.nameKey,
            type: 'text',
            label: `${worker.trade} name`,
            validation: { required: true },
          },
          {
            key: 'licenceNumber',
            type: 'text',
            label: worker.licenceLabel,
            validation: { required: true },
          },
          ...(declaration.statement ?? []),
          ...signerFields(signer),
        ],
      },
    ],
  };
}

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

/** The fuel gases United States appliances are set up for. */
export const usFuelGasOptions: readonly FieldOption[] = [
  { value: 'natural_gas', label: 'Natural gas' },
  { value: 'propane', label: 'Propane (LP)' },
];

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
  select('state', 'State', usStateOptions),
  {
    key: 'postcode',
    type: 'text',
    label: 'ZIP code',
    placeholder: '12345',
    validation: { pattern: zipCodePattern },
  },
];

/** A state-licensed electrician signing for their work, printed with their license number. */
export function licensedElectrician(prefix: string): Signer {
  return issuerSigner('Licensed electrician', prefix, {
    additionalInfo: [{ key: 'licenseNumber', label: 'License no.' }],
    signatureLabel: 'Electrician signature',
  });
}

/** The name and state license number of the tradesperson who signs, both required. */
export function licenseFields(signer: Signer, nameLabel: string, licenseLabel: string): Field[] {
  return [
    { key: signer.nameKey, type: 'text', label: nameLabel, validation: { required: true } },
    {
      key: 'licenseNumber',
      type: 'text',
      label: licenseLabel,
      validation: { required: true },
    },
  ];
}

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

/** The job site and its owner or builder, the first step of a code inspection. */
export const usJobSiteStep: Step = {
  key: 'property',
  label: 'Property',
  title: 'Job Site',
  content: [
    siteSection([
      ...usAddressFields,
      { key: 'clientName', type: 'text', label: 'Owner / builder', colSpan: 2 },
    ]),
  ],
};

/** The permit the work was inspected under, followed by what else the inspection notes of it. */
export function usPermitStep(fields: readonly Field[]): Step {
  return {
    key: 'permit',
    label: 'Permit Info',
    title: 'Permit Information',
    content: [
      {
        kind: 'section',
        key: 'permitDetails',
        columns: 2,
        fields: [...usPermitFields, ...fields],
      },
    ],
  };
}

/** The code inspector, who signs on the day under their `certificationNumber`. */
export const usInspector: Signer = issuerSigner('Inspector', 'inspector', {
  additionalInfo: [{ key: 'certificationNumber', label: 'Certification no.' }],
});

/** The last step of a code inspection: its date and the inspector who signs for it. */
export function inspectorDeclarationStep(certificationLabel: string): Step {
  return {
    key: 'declaration',
    label: 'Declaration',
    title: 'Inspector Declaration',
    content: [
      {
        kind: 'section',
        key: 'inspector',
        columns: 2,
        fields: [
          workDate('inspectionDate', 'Inspection date'),
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Inspector name',
            validation: { required: true },
          },
          { key: 'certificationNumber', type: 'text', label: certificationLabel },
          ...signerFields(usInspector),
        ],
      },
    ],
  };
}

/** One item of an NFPA inspection, test and maintenance schedule, which must be answered. */
export function inspectionItem(key: string, label: string, helpText?: string): Field {
  return {
    key,
    type: 'select',
    label,
    options: passFailNaOptions,
    validation: { required: true },
    ...(helpText === undefined ? {} : { helpText }),
  };
}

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
    select('ownerNotified', 'Owner or representative informed of results', yesNoOptions),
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
