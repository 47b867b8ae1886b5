import type { Field, FieldOption, PdfSignature, PdfSignatureInfo } from '../../schema/types';
import { signatureWithDate } from './declaration';
import { yesNoOptions } from './options';

// Parts the heating, hot water, solid fuel, oil and refrigeration certificates have in
// common: the reference and customer block, the gas engineer's identity, flue gas and
// combustion readings, the analyser record and the people who sign.

/** The reference printed after "Ref: "; the form engine numbers it when it is left blank. */
export const certRefField: Field = {
  key: 'certRef',
  type: 'text',
  label: 'Certificate reference',
  helpText: 'Numbered automatically when left blank; change it only to match your own records',
};

export interface VisitBlock {
  /** Key of the date the certificate is issued on, e.g. `serviceDate`. */
  readonly dateKey: string;
  readonly dateLabel: string;
  /** Label of `clientName`, e.g. "Customer name" or "Responsible person". */
  readonly clientLabel?: string;
  readonly addressLabel?: string;
}

/**
 * Reference, the date of the visit (starting as today), the address and the customer's
 * contact details, under the keys the form engine pre-fills from a property and a job.
 */
export function visitFields(block: VisitBlock): Field[] {
  return [
    certRefField,
    {
      key: block.dateKey,
      type: 'date',
      label: block.dateLabel,
      defaultValue: 'today',
      validation: { required: true },
    },
    {
      key: 'propertyAddress',
      type: 'textarea',
      label: block.addressLabel ?? 'Property address',
      validation: { required: true },
    },
    {
      key: 'clientName',
      type: 'text',
      label: block.clientLabel ?? 'Customer name',
      validation: { required: true },
    },
    { key: 'clientPhone', type: 'text', label: 'Customer phone' },
    { key: 'clientEmail', type: 'text', label: 'Customer email' },
  ];
}

/** A Gas Safe registered engineer and their business, as every gas record names them. */
export const gasEngineerFields: readonly Field[] = [
  { key: 'engineerName', type: 'text', label: 'Engineer name', validation: { required: true } },
  {
    key: 'gasSafeRegNumber',
    type: 'text',
    label: 'Gas Safe registration number',
    helpText: 'The business registration number on the Gas Safe Register',
    validation: { required: true },
  },
  {
    key: 'engineerId',
    type: 'text',
    label: 'Engineer licence (ID card) number',
    helpText: 'The seven-digit number on the front of the Gas Safe ID card',
    validation: { required: true },
  },
  { key: 'orgName', type: 'text', label: 'Company name' },
  { key: 'orgAddress', type: 'textarea', label: 'Company address' },
  { key: 'orgContact', type: 'text', label: 'Company phone' },
];

/** Outcome of a service check on one component. */
export const serviceCheckOptions: readonly FieldOption[] = [
  { value: 'ok', label: 'Checked — satisfactory' },
  { value: 'serviced', label: 'Cleaned / adjusted' },
  { value: 'replaced', label: 'Replaced' },
  { value: 'defect', label: 'Defect — not rectified' },
  { value: 'na', label: 'N/A' },
];

/** The check outcomes that leave the component in working order. */
export const serviceCheckDone: readonly string[] = ['ok', 'serviced', 'replaced'];

/** A component check on the service list, with the shared outcomes. */
export function serviceCheck(key: string, label: string, helpText?: string): Field {
  return {
    key,
    type: 'select',
    label,
    options: serviceCheckOptions,
    ...(helpText === undefined ? {} : { helpText }),
  };
}

/** The Gas Industry Unsafe Situations Procedure classifications. */
export const unsafeSituationOptions: readonly FieldOption[] = [
  { value: 'none', label: 'No unsafe situation' },
  { value: 'at_risk', label: 'At Risk (AR)' },
  { value: 'immediately_dangerous', label: 'Immediately Dangerous (ID)' },
];

export const gasTypeOptions: readonly FieldOption[] = [
  { value: 'natural_gas', label: 'Natural gas' },
  { value: 'lpg', label: 'LPG' },
];

/**
 * Flue gas analysis at one firing rate (BS 7967 / manufacturer's instructions): CO, CO2
 * and the CO/CO2 ratio, keyed `{prefix}Co`, `{prefix}Co2` and `{prefix}Ratio`.
 */
export function flueGasFields(prefix: string, rateLabel: string): Field[] {
  return [
    {
      key: `${prefix}Co`,
      type: 'number',
      label: `CO at ${rateLabel}`,
      suffix: 'ppm',
      validation: { min: 0, max: 10000 },
    },
    {
      key: `${prefix}Co2`,
      type: 'number',
      label: `CO2 at ${rateLabel}`,
      suffix: '%',
      validation: { min: 0, max: 20 },
    },
    {
      key: `${prefix}Ratio`,
      type: 'number',
      label: `CO/CO2 ratio at ${rateLabel}`,
      helpText: 'As shown by the analyser, e.g. 0.0012',
      validation: { min: 0, max: 1 },
    },
  ];
}

/**
 * The combustion readings an oil burner is set up and serviced by (OFTEC, BS 5410):
 * smoke number, gases, flue temperature and the efficiency the analyser works out.
 */
export const oilCombustionFields: readonly Field[] = [
  {
    key: 'smokeNumber',
    type: 'number',
    label: 'Smoke number (Bacharach)',
    helpText: 'Taken before the gas readings; 0 to 1 for kerosene',
    validation: { min: 0, max: 9 },
  },
  {
    key: 'co2Percent',
    type: 'number',
    label: 'CO2',
    suffix: '%',
    validation: { min: 0, max: 20 },
  },
  { key: 'o2Percent', type: 'number', label: 'O2', suffix: '%', validation: { min: 0, max: 21 } },
  { key: 'coPpm', type: 'number', label: 'CO', suffix: 'ppm', validation: { min: 0 } },
  {
    key: 'flueGasTemp',
    type: 'number',
    label: 'Flue gas temperature (gross)',
    suffix: '°C',
    validation: { min: 0, max: 600 },
  },
  { key: 'ambientTemp', type: 'number', label: 'Ambient (air intake) temperature', suffix: '°C' },
  {
    key: 'efficiency',
    type: 'number',
    label: 'Combustion efficiency (nett)',
    suffix: '%',
    validation: { min: 0, max: 110 },
  },
  {
    key: 'excessAir',
    type: 'number',
    label: 'Excess air',
    suffix: '%',
    validation: { min: 0, max: 500 },
  },
];

/** The flue gas analyser a reading was taken with; a reading without one proves nothing. */
export const analyserFields: readonly Field[] = [
  { key: 'analyserMake', type: 'text', label: 'Flue gas analyser make / model' },
  { key: 'analyserSerial', type: 'text', label: 'Analyser serial number' },
  {
    key: 'analyserCalibrationDate',
    type: 'date',
    label: 'Analyser calibration date',
    helpText: 'Analysers must be calibrated annually to stay within BS EN 50379',
  },
];

/** Carbon monoxide alarm, required with every new solid fuel or oil appliance. */
export const coAlarmFields: readonly Field[] = [
  {
    key: 'coAlarmPresent',
    type: 'select',
    label: 'CO alarm present in the room',
    options: yesNoOptions,
  },
  {
    key: 'coAlarmTested',
    type: 'select',
    label: 'CO alarm tested',
    options: [
      { value: 'pass', label: 'Sounded on test' },
      { value: 'fail', label: 'Failed / expired' },
      { value: 'na', label: 'N/A' },
    ],
    visibleWhen: { field: 'coAlarmPresent', op: 'eq', value: 'yes' },
  },
];

/** One person who signs a certificate. */
export interface Signer {
  /** Heading of the signature box on the PDF, e.g. "Engineer". */
  readonly role: string;
  /** Key of the signer's name, asked elsewhere in the form. */
  readonly nameKey: string;
  readonly signatureKey: string;
  readonly dateKey: string;
  readonly required?: boolean;
  readonly dateDefaultsToToday?: boolean;
  /** Printed under the signature, e.g. a registration number asked elsewhere. */
  readonly additionalInfo?: readonly PdfSignatureInfo[];
}

/** The signature pad and date of a signer. */
export function signerFields(signer: Signer): Field[] {
  return signatureWithDate({
    signatureKey: signer.signatureKey,
    signatureLabel: `${signer.role} signature`,
    dateKey: signer.dateKey,
    dateLabel: 'Date signed',
    required: signer.required === true,
    dateDefaultsToToday: signer.dateDefaultsToToday === true,
  });
}

/** The signature box of a signer on the PDF. */
export function signerOnPdf(signer: Signer): PdfSignature {
  return {
    label: signer.role,
    signatureKey: signer.signatureKey,
    nameKey: signer.nameKey,
    dateKey: signer.dateKey,
    ...(signer.additionalInfo === undefined ? {} : { additionalInfo: signer.additionalInfo }),
  };
}

/** The customer or responsible person who receives the certificate and signs for it. */
export function customerSigner(role = 'Customer', dateDefaultsToToday = false): Signer {
  return {
    role,
    nameKey: 'clientName',
    signatureKey: 'clientSignature',
    dateKey: 'clientSignatureDate',
    dateDefaultsToToday,
  };
}
