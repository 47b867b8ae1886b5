import type { Field } from '../../schema/types';

/**
 * The installation address as separate lines; `addressLine1` and `postcode` are the keys
 * the form engine pre-fills from a chosen property.
 */
export const addressFields: readonly Field[] = [
  { key: 'addressLine1', type: 'text', label: 'Address line 1' },
  { key: 'addressLine2', type: 'text', label: 'Address line 2' },
  { key: 'town', type: 'text', label: 'Town / City' },
  { key: 'county', type: 'text', label: 'County' },
  { key: 'postcode', type: 'text', label: 'Postcode' },
];
