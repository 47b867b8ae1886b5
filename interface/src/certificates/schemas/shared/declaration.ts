import type { Field } from '../../schema/types';

export interface SignatureBlock {
  readonly signatureKey: string;
  readonly signatureLabel: string;
  readonly dateKey: string;
  readonly dateLabel?: string;
  /** Both the signature and its date must be given. */
  readonly required?: boolean;
  /** The date starts as the day the form is opened. */
  readonly dateDefaultsToToday?: boolean;
}

/** A signature pad followed by the date it was signed. */
export function signatureWithDate(block: SignatureBlock): Field[] {
  const validation = block.required ? { validation: { required: true } } : {};
  return [
    { key: block.signatureKey, type: 'signature', label: block.signatureLabel, ...validation },
    {
      key: block.dateKey,
      type: 'date',
      label: block.dateLabel ?? 'Date',
      ...validation,
      ...(block.dateDefaultsToToday ? { defaultValue: 'today' } : {}),
    },
  ];
}
