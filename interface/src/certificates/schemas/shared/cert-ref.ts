import type { Field } from '../../schema/types';

// The certificate reference printed after "Ref: " on every certificate that has one.

/** A reference the form engine numbers itself when it is left blank. */
export function certRefField(label = 'Certificate reference'): Field {
  return {
    key: 'certRef',
    type: 'text',
    label,
    helpText: 'Numbered automatically when left blank; change it only to match your own records',
  };
}

/** A reference the issuer must give, usually from their own numbering. */
export function requiredCertRefField(label: string, placeholder?: string): Field {
  return {
    key: 'certRef',
    type: 'text',
    label,
    ...(placeholder === undefined ? {} : { placeholder }),
    validation: { required: true },
  };
}
