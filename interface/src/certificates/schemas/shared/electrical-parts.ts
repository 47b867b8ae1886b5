import type { Field, FieldOption, WarningRule } from '../../schema/types';
import { select } from './fields';

// Parts that the electrical certificates share: the contractor block, the test instrument,
// and the option lists of BS 7671 model forms. Stored values must never change once
// certificates hold them.

export const bs7671Edition = 'BS 7671:2018+A2:2022 (18th Edition)';

export const electricalDisclaimer =
  'IMPORTANT: This certificate is produced by Dovrane for record-keeping purposes. The signatories are responsible for the accuracy of the information and for the inspection and testing it records.';

/** The edition field; certificates record which edition the work was designed to. */
export const editionField: Field = {
  key: 'edition',
  type: 'text',
  label: 'BS 7671 edition',
  defaultValue: bs7671Edition,
};

/** The competent person schemes for electrical work; the values the profile pre-fills match. */
export const electricalSchemeOptions: readonly FieldOption[] = [
  { value: 'NICEIC', label: 'NICEIC' },
  { value: 'NAPIT', label: 'NAPIT' },
  { value: 'ELECSA', label: 'ELECSA' },
  { value: 'STROMA', label: 'Stroma' },
  { value: 'SELECT', label: 'SELECT' },
  { value: 'OFTEC', label: 'OFTEC' },
  { value: 'Other', label: 'Other' },
];

export const earthingArrangementOptions: readonly FieldOption[] = [
  { value: 'TN-S', label: 'TN-S' },
  { value: 'TN-C-S', label: 'TN-C-S (PME)' },
  { value: 'TT', label: 'TT' },
  { value: 'IT', label: 'IT' },
];

export const protectiveDeviceTypeOptions: readonly FieldOption[] = [
  { value: 'B', label: 'Type B MCB/RCBO' },
  { value: 'C', label: 'Type C MCB/RCBO' },
  { value: 'D', label: 'Type D MCB/RCBO' },
  { value: 'bs88', label: 'BS 88 fuse' },
  { value: 'bs1361', label: 'BS 1361 / BS 88-3 fuse' },
  { value: 'bs3036', label: 'BS 3036 rewireable fuse' },
  { value: 'bs1362', label: 'BS 1362 fuse' },
];

export const rcdTypeOptions: readonly FieldOption[] = [
  { value: 'AC', label: 'Type AC' },
  { value: 'A', label: 'Type A' },
  { value: 'F', label: 'Type F' },
  { value: 'B', label: 'Type B' },
  { value: 'na', label: 'No RCD' },
];

export const insulationTestVoltageOptions: readonly FieldOption[] = [
  { value: '250', label: '250 V' },
  { value: '500', label: '500 V' },
  { value: '1000', label: '1000 V' },
];

export const correctIncorrectOptions: readonly FieldOption[] = [
  { value: 'correct', label: 'Correct' },
  { value: 'incorrect', label: 'Incorrect' },
];

/** The contractor block; the form engine pre-fills every key from the profile. */
export const electricalContractorFields: readonly Field[] = [
  { key: 'orgName', type: 'text', label: 'Contractor / business name' },
  { key: 'orgAddress', type: 'textarea', label: 'Business address' },
  { key: 'orgContact', type: 'text', label: 'Telephone' },
  select('orgScheme', 'Competent person scheme', electricalSchemeOptions),
  { key: 'orgMembershipNo', type: 'text', label: 'Scheme membership number' },
];

/** The signer's company and scheme, for certificates that name the signer beside them. */
export const schemeCompanyFields: readonly Field[] = [
  { key: 'orgName', type: 'text', label: 'Company' },
  { key: 'orgContact', type: 'text', label: 'Telephone' },
  select('orgScheme', 'Competent person scheme', electricalSchemeOptions),
  { key: 'orgMembershipNo', type: 'text', label: 'Scheme membership number' },
];

export interface InstrumentOptions {
  readonly label: string;
  readonly placeholder: string;
  readonly required?: boolean;
}

/** Make and model, serial number and last calibration of the instrument used for the tests. */
export function testInstrumentFields(options: InstrumentOptions): Field[] {
  return [
    {
      key: 'testInstrument',
      type: 'text',
      label: options.label,
      placeholder: options.placeholder,
      ...(options.required ? { validation: { required: true } } : {}),
    },
    { key: 'instrumentSerialNo', type: 'text', label: 'Instrument serial number' },
    {
      key: 'instrumentCalibrationDate',
      type: 'date',
      label: 'Instrument calibration date',
      helpText: 'Instruments should have been calibrated within the last 12 months',
    },
  ];
}

/**
 * The trip-time limits of a general (non-delay) RCD to BS EN 61008/61009, checked for every
 * circuit: 300 ms at its rated residual current and 40 ms at five times it (BS 7671 643.8).
 * Every electrical certificate warns by the same limits, so an installation certificate and a
 * condition report never disagree about one reading.
 */
export function rcdTripTimeWarnings(repeatKey: string): WarningRule[] {
  return [
    {
      field: 'rcdX1ms',
      op: 'gt',
      value: 300,
      repeatKey,
      message: 'RCD trip time at IΔn exceeds 300 ms',
    },
    {
      field: 'rcdX5ms',
      op: 'gt',
      value: 40,
      repeatKey,
      message: 'RCD trip time at 5 × IΔn exceeds 40 ms',
    },
  ];
}
