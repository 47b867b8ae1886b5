import type { Field, FieldOption } from '../../schema/types';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from './options';

// Parts that the site, survey and specialist certificates share. The keys are the ones the
// form engine pre-fills (client from a job, address from a property, installer from the
// profile), so every certificate that uses these parts is filled in the same way.

/** Everything a field may carry besides its key, type, label and options. */
export type FieldExtras = Omit<Partial<Field>, 'key' | 'type' | 'label' | 'options'>;

/** The reference printed after "Ref: " on the certificate. */
export function certRefField(label: string, placeholder: string): Field {
  return { key: 'certRef', type: 'text', label, placeholder, validation: { required: true } };
}

/** The site or premises address as one block, filled from a chosen property. */
export function propertyAddressField(label: string, extras: FieldExtras = {}): Field {
  return {
    key: 'propertyAddress',
    type: 'textarea',
    label,
    validation: { required: true },
    ...extras,
  };
}

/** The client's name, phone and e-mail, filled from the job's client. */
export function clientContactFields(nameLabel: string): Field[] {
  return [
    { key: 'clientName', type: 'text', label: nameLabel, validation: { required: true } },
    { key: 'clientPhone', type: 'text', label: 'Client phone' },
    { key: 'clientEmail', type: 'text', label: 'Client email' },
  ];
}

/** The installing business and its installer, filled from the user's profile. */
export function installerFields(nameLabel: string): Field[] {
  return [
    { key: 'installerName', type: 'text', label: nameLabel, validation: { required: true } },
    { key: 'installerCompany', type: 'text', label: 'Company' },
    { key: 'installerContact', type: 'text', label: 'Company phone' },
  ];
}

/** A statement the signer must tick before the certificate can be issued. */
export function confirmation(key: string, label: string, extras: FieldExtras = {}): Field {
  return { key, type: 'checkbox', label, validation: { required: true }, ...extras };
}

function choice(
  type: 'radio-group' | 'select',
  options: readonly FieldOption[],
): (key: string, label: string, extras?: FieldExtras) => Field {
  return (key, label, extras = {}) => ({ key, type, label, options, ...extras });
}

/** A yes/no question answered with radio buttons. */
export const yesNo = choice('radio-group', yesNoOptions);

/** A yes/no question that may not apply to the job. */
export const yesNoNa = choice('radio-group', yesNoNaOptions);

/** The outcome of one test or check. */
export const passFailNa = choice('select', passFailNaOptions);
