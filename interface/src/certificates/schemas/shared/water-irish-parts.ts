import type {
  Field,
  FieldOption,
  RepeatingGroup,
  Section,
  SectionContent,
  Step,
} from '../../schema/types';
import { declarationNote, issuerSigner, type Signer, signerFields } from './declaration';
import { radioGroup, required, select } from './fields';
import { blankItem } from './items';
import { passFailNaOptions } from './options';

// What the Irish electrical and gas certificates share: the Eircode address, the meter point
// numbers, the circuit test columns and the registered contractor or installer who signs;
// the plumbing and heating certificates use the address and signature blocks too.

/** The address with its Eircode; `addressLine1` and `postcode` are pre-filled from a property. */
export const eircodeAddressFields: readonly Field[] = [
  {
    key: 'addressLine1',
    type: 'text',
    label: 'Address line 1',
    colSpan: 2,
    validation: { required: true },
  },
  { key: 'addressLine2', type: 'text', label: 'Address line 2', colSpan: 2 },
  { key: 'town', type: 'text', label: 'Town' },
  { key: 'county', type: 'text', label: 'County' },
  { key: 'postcode', type: 'text', label: 'Eircode', placeholder: 'e.g. D02 X285' },
];

/** The job's address on one line and the client it was done for. */
export const addressAndClientFields: readonly Field[] = [
  {
    key: 'propertyAddress',
    type: 'text',
    label: 'Address',
    colSpan: 2,
    validation: { required: true },
  },
  { key: 'clientName', type: 'text', label: 'Client' },
  { key: 'clientPhone', type: 'text', label: 'Client phone' },
];

/** The electricity meter point number that ESB Networks needs before it energises a supply. */
export const mprnField: Field = {
  key: 'mprn',
  type: 'text',
  label: 'MPRN',
  helpText: 'The 11-digit Meter Point Reference Number on the electricity bill',
  validation: { pattern: { regex: '^\\d{11}$', message: 'Enter the 11-digit MPRN' } },
};

/** The gas point number that Gas Networks Ireland needs before it connects a supply. */
export const gprnField: Field = {
  key: 'gprn',
  type: 'text',
  label: 'GPRN',
  helpText: 'The 7-digit Gas Point Registration Number',
  validation: { pattern: { regex: '^\\d{7}$', message: 'Enter the 7-digit GPRN' } },
};

export const earthingSystemOptions: readonly FieldOption[] = [
  { value: 'TN-C-S', label: 'TN-C-S' },
  { value: 'TT', label: 'TT' },
  { value: 'TN-S', label: 'TN-S' },
];

/** Supply and earthing readings, by key, for the certificates that record them. */
export const supplyFields = {
  earthingSystem: select('earthingSystem', 'Earthing system', earthingSystemOptions),
  ze: {
    key: 'ze',
    type: 'number',
    label: 'External earth fault loop impedance (Ze)',
    suffix: 'Ω',
    validation: { min: 0, max: 200 },
  },
  pfc: {
    key: 'pfc',
    type: 'number',
    label: 'Prospective fault current',
    suffix: 'kA',
    validation: { min: 0, max: 100 },
  },
  mainSwitchRating: {
    key: 'mainSwitchRating',
    type: 'number',
    label: 'Main switch rating',
    suffix: 'A',
    validation: { min: 0, max: 4000 },
  },
  mainEarthingConductor: {
    key: 'mainEarthingConductor',
    type: 'number',
    label: 'Main earthing conductor',
    suffix: 'mm²',
    validation: { min: 0, max: 300 },
  },
  mainBondingConductor: {
    key: 'mainBondingConductor',
    type: 'number',
    label: 'Main protective bonding conductors',
    suffix: 'mm²',
    validation: { min: 0, max: 300 },
  },
  earthElectrodeResistance: {
    key: 'earthElectrodeResistance',
    type: 'number',
    label: 'Earth electrode resistance',
    suffix: 'Ω',
    validation: { min: 0, max: 2000 },
  },
} as const satisfies Record<string, Field>;

/** The columns of a circuit schedule that every Irish electrical certificate records. */
export const circuitFields = {
  circuitNumber: {
    key: 'circuitNumber',
    type: 'text',
    label: 'Circuit no.',
    validation: { required: true },
  },
  description: { key: 'description', type: 'text', label: 'Description' },
  deviceRating: {
    key: 'deviceRating',
    type: 'number',
    label: 'Protective device rating',
    suffix: 'A',
    validation: { min: 0, max: 4000 },
  },
  cableSize: {
    key: 'cableSize',
    type: 'number',
    label: 'Cable size',
    suffix: 'mm²',
    validation: { min: 0, max: 300 },
  },
  insulationResistance: {
    key: 'insulationResistance',
    type: 'number',
    label: 'Insulation resistance',
    suffix: 'MΩ',
    validation: { min: 0, max: 999 },
  },
  zs: {
    key: 'zs',
    type: 'number',
    label: 'Earth fault loop impedance (Zs)',
    suffix: 'Ω',
    validation: { min: 0, max: 200 },
  },
  rcdTripTime: {
    key: 'rcdTripTime',
    type: 'number',
    label: 'RCD trip time at IΔn',
    suffix: 'ms',
    validation: { min: 0, max: 2000 },
  },
} as const satisfies Record<string, Field>;

/** The section in which the signer signs under the statement they certify. */
export function certifiedSignatureSection(statement: string, signer: Signer): SectionContent {
  return {
    kind: 'section',
    key: 'signature',
    fields: [declarationNote(statement), ...signerFields(signer)],
  };
}

/** The circuits of an installation, one card each with its test results. */
export function circuitSchedule(sections: readonly Section[], maxItems: number): RepeatingGroup {
  return {
    kind: 'repeating',
    key: 'circuits',
    itemLabel: 'Circuit',
    titleTemplate: 'Circuit {circuitNumber}: {description}',
    minItems: 1,
    maxItems,
    defaultItem: blankItem(sections),
    sections,
  };
}

/** The registered electrical contractor who signs a completion certificate or report. */
export const electricalContractor = issuerSigner('Registered Electrical Contractor', 'contractor', {
  additionalInfo: [{ key: 'safeElectricRegNumber', label: 'Safe Electric reg. no.' }],
});

/** Name, business and Safe Electric number of the contractor, then signature and date. */
export function electricalContractorFields(nameLabel: string): Field[] {
  return [
    {
      key: electricalContractor.nameKey,
      type: 'text',
      label: nameLabel,
      validation: { required: true },
    },
    { key: 'contractorCompany', type: 'text', label: 'Contractor business name' },
    {
      key: 'safeElectricRegNumber',
      type: 'text',
      label: 'Safe Electric registration number',
      validation: { required: true },
    },
    ...signerFields(electricalContractor),
  ];
}

/** The Registered Gas Installer who signs a certificate of conformance. */
export function gasInstaller(dateDefaultsToToday: boolean): Signer {
  return {
    role: 'Registered Gas Installer',
    nameKey: 'installerName',
    signatureKey: 'installerSignature',
    dateKey: 'installerSignatureDate',
    required: true,
    dateDefaultsToToday,
    additionalInfo: [{ key: 'rgiiRegNumber', label: 'RGII reg. no.' }],
  };
}

/** The contractor's section: what they certify, then their name, registration and signature. */
export function contractorDeclarationSection(
  statement: readonly Field[],
  nameLabel = 'Registered electrical contractor',
): SectionContent {
  return {
    kind: 'section',
    key: 'contractor',
    columns: 2,
    fields: [...statement, ...electricalContractorFields(nameLabel)],
  };
}

/** Name and RGII number of the installer, then signature and date. */
function gasInstallerFields(signer: Signer): Field[] {
  return [
    { key: 'installerName', type: 'text', label: 'Installer name', validation: { required: true } },
    {
      key: 'rgiiRegNumber',
      type: 'text',
      label: 'RGII registration number',
      validation: { required: true },
    },
    ...signerFields(signer),
  ];
}

export interface GasDeclaration {
  /** Step title; "Declaration of Conformance" when absent. */
  readonly title?: string;
  /** Asked after the signature, such as when the next check is due. */
  readonly followUp?: readonly Field[];
}

/** The last step of a gas certificate: the installer's declaration, identity and signature. */
export function gasDeclarationStep(
  statement: string,
  installer: Signer,
  declaration: GasDeclaration = {},
): Step {
  return {
    key: 'declaration',
    label: 'Declaration',
    title: declaration.title ?? 'Declaration of Conformance',
    content: [
      {
        kind: 'section',
        key: 'installer',
        columns: 2,
        fields: [
          declarationNote(statement),
          ...gasInstallerFields(installer),
          ...(declaration.followUp ?? []),
        ],
      },
    ],
  };
}

export const gasApplianceTypeOptions: readonly FieldOption[] = [
  { value: 'boiler', label: 'Boiler' },
  { value: 'water_heater', label: 'Water heater' },
  { value: 'cooker', label: 'Cooker' },
  { value: 'hob', label: 'Hob' },
  { value: 'fire', label: 'Gas fire' },
  { value: 'space_heater', label: 'Space heater' },
  { value: 'other', label: 'Other' },
];

export const gasFlueTypeOptions: readonly FieldOption[] = [
  { value: 'room_sealed', label: 'Room sealed' },
  { value: 'open_flue', label: 'Open flue' },
  { value: 'flueless', label: 'Flueless' },
];

/** Soundness of the installation pipework to I.S. 813, tested before the gas is turned on. */
export const tightnessTestResultField: Field = radioGroup(
  'tightnessTestResult',
  'Tightness test result (I.S. 813)',
  passFailNaOptions,
  required,
);
