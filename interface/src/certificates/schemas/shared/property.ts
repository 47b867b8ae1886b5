import type { Field, SectionContent } from '../../schema/types';

// Where the work was done and who it was done for, under the keys the form engine pre-fills
// from a chosen property and from the job's client.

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

/** The section, usually on the first step, that asks where the work was done. */
export function siteSection(fields: readonly Field[], title?: string): SectionContent {
  return {
    kind: 'section',
    key: 'site',
    ...(title === undefined ? {} : { title }),
    columns: 2,
    fields,
  };
}

/** The client's name, phone and e-mail, filled from the job's client. */
export function clientContactFields(nameLabel = 'Client name'): Field[] {
  return [
    { key: 'clientName', type: 'text', label: nameLabel, validation: { required: true } },
    { key: 'clientPhone', type: 'text', label: 'Client phone' },
    { key: 'clientEmail', type: 'text', label: 'Client email' },
  ];
}
