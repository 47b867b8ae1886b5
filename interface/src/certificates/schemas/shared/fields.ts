import type { Field, FieldOption } from '../../schema/types';
import { yesNoNaOptions, yesNoOptions } from './options';

// Builders for the fields every trade asks in the same way: a choice from an option list
// and a statement that must be ticked. Anything a field carries beyond its key, type,
// label and options is passed as extras and kept after the options.

/** Everything a field may carry besides its key, type, label and options. */
export type FieldExtras = Omit<Partial<Field>, 'key' | 'type' | 'label' | 'options'>;

/** The extras of a field that must be answered before the step can be left. */
export const required: FieldExtras = { validation: { required: true } };

/** A question answered from a drop-down list. */
export function select(
  key: string,
  label: string,
  options: readonly FieldOption[],
  extras: FieldExtras = {},
): Field {
  return { key, type: 'select', label, options, ...extras };
}

/** A question answered with a row of radio buttons. */
export function radioGroup(
  key: string,
  label: string,
  options: readonly FieldOption[],
  extras: FieldExtras = {},
): Field {
  return { key, type: 'radio-group', label, options, ...extras };
}

/** A yes/no question answered with radio buttons. */
export function yesNo(key: string, label: string, extras: FieldExtras = {}): Field {
  return radioGroup(key, label, yesNoOptions, extras);
}

/** A yes/no question, answered with radio buttons, that may not apply to the job. */
export function yesNoNa(key: string, label: string, extras: FieldExtras = {}): Field {
  return radioGroup(key, label, yesNoNaOptions, extras);
}

/** A statement the signer must tick before the certificate can be issued. */
export function confirmation(key: string, label: string, extras: FieldExtras = {}): Field {
  return { key, type: 'checkbox', label, validation: { required: true }, ...extras };
}

/** The day the work was done, asked first and starting as the day the form is opened. */
export function workDate(key: string, label: string): Field {
  return { key, type: 'date', label, defaultValue: 'today', validation: { required: true } };
}

/** A reading taken on site, in its unit and within the range an instrument can give. */
export function measurement(
  key: string,
  label: string,
  suffix: string,
  min: number,
  max: number,
  helpText?: string,
): Field {
  return {
    key,
    type: 'number',
    label,
    suffix,
    validation: { min, max },
    ...(helpText === undefined ? {} : { helpText }),
  };
}
