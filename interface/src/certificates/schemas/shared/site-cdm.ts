import type { Field } from '../../schema/types';
import { propertyAddressField } from './site-parts';

// The project outline every CDM 2015 document opens with, so that the notification, the
// construction phase plan and the health and safety file of one project read alike.

export function cdmProjectFields(descriptionLabel: string): Field[] {
  return [
    { key: 'projectTitle', type: 'text', label: 'Project title', validation: { required: true } },
    propertyAddressField('Site address'),
    {
      key: 'projectDescription',
      type: 'textarea',
      label: descriptionLabel,
      colSpan: 2,
      validation: { required: true },
    },
  ];
}

/** Whoever holds the principal designer duty under CDM 2015 regulation 11. */
export const principalDesignerField: Field = {
  key: 'principalDesignerName',
  type: 'text',
  label: 'Principal designer',
  validation: { required: true },
};
