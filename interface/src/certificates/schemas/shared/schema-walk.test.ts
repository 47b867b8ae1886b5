import { describe, expect, it } from 'vitest';
import type { FormSchema } from '../../schema/types';
import { checksOnHideableFields } from './schema-walk';

// The trade tests rely on this walk to find checks the form can hide; a walk that found
// nothing would let every one of them pass.
const fixture: FormSchema = {
  typeCode: 'XX-01',
  country: 'GB',
  title: 'Fixture',
  version: 1,
  issueDateField: 'issued',
  steps: [
    {
      key: 'only',
      label: 'Only',
      title: 'Only',
      content: [
        {
          kind: 'section',
          key: 'always',
          fields: [
            { key: 'issued', type: 'date', label: 'Issued' },
            { key: 'gas', type: 'checkbox', label: 'Gas supply' },
            {
              key: 'meterRef',
              type: 'text',
              label: 'Meter',
              visibleWhen: { field: 'gas', op: 'truthy' },
            },
          ],
        },
        {
          kind: 'section',
          key: 'lpg',
          visibleWhen: { field: 'gas', op: 'falsy' },
          fields: [{ key: 'tankRef', type: 'text', label: 'Tank' }],
        },
      ],
    },
  ],
  complianceChecklist: {
    title: 'Checks',
    items: [
      { label: 'Issue date', field: 'issued' },
      { label: 'Meter recorded', field: 'meterRef' },
      { label: 'Tank recorded', field: 'tankRef' },
    ],
  },
  review: { sections: [] },
  pdf: { title: 'Fixture', sections: [] },
};

describe('checksOnHideableFields', () => {
  it('names the checks on fields hidden by their own or their section’s condition', () => {
    expect(checksOnHideableFields(fixture)).toEqual(['Meter recorded', 'Tank recorded']);
  });
});
