import type { FieldOption } from '../../schema/types';

// Option lists that many schemas share; values are what certificates store, so a list
// here must never change once certificates hold its values.

export const yesNoOptions: readonly FieldOption[] = [
  { value: 'yes', label: 'Yes' },
  { value: 'no', label: 'No' },
];

export const yesNoNaOptions: readonly FieldOption[] = [
  ...yesNoOptions,
  { value: 'na', label: 'N/A' },
];

/** The capitalised values some schemas store for their radio groups. */
export const yesNoTitleCaseOptions: readonly FieldOption[] = [
  { value: 'Yes', label: 'Yes' },
  { value: 'No', label: 'No' },
];

export const passFailOptions: readonly FieldOption[] = [
  { value: 'pass', label: 'Pass' },
  { value: 'fail', label: 'Fail' },
];

export const passFailNaOptions: readonly FieldOption[] = [
  ...passFailOptions,
  { value: 'na', label: 'N/A' },
];

export const satisfactoryOptions: readonly FieldOption[] = [
  { value: 'satisfactory', label: 'Satisfactory' },
  { value: 'unsatisfactory', label: 'Unsatisfactory' },
];

export const satisfactoryNaOptions: readonly FieldOption[] = [
  ...satisfactoryOptions,
  { value: 'na', label: 'N/A' },
];
