import type { Field } from '../../schema/types';
import type { FieldExtras } from './fields';

// Parts that the site, survey and specialist certificates share. The keys are the ones the
// form engine pre-fills (address from a property, installer from the profile), so every
// certificate that uses these parts is filled in the same way.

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

/** The installing business and its installer, filled from the user's profile. */
export function installerFields(nameLabel: string): Field[] {
  return [
    { key: 'installerName', type: 'text', label: nameLabel, validation: { required: true } },
    { key: 'installerCompany', type: 'text', label: 'Company' },
    { key: 'installerContact', type: 'text', label: 'Company phone' },
  ];
}
