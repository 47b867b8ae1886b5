import { describe, expect, it } from 'vitest';
import type { FormSchema, Section } from './types';
import { withoutDroppedValues } from './visible-values';

const itemSections: readonly Section[] = [
  {
    key: 'reading',
    fields: [
      { key: 'outcome', type: 'select', label: 'Outcome' },
      {
        key: 'fault',
        type: 'text',
        label: 'Fault',
        visibleWhen: { field: 'outcome', op: 'eq', value: 'fail' },
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'ZZ-01',
  country: 'GB',
  title: 'Fixture',
  version: 1,
  issueDateField: 'date',
  steps: [
    {
      key: 'main',
      label: 'Main',
      title: 'Main',
      content: [
        {
          kind: 'section',
          key: 'signing',
          fields: [
            { key: 'date', type: 'date', label: 'Date' },
            { key: 'signature', type: 'signature', label: 'Signature' },
            {
              key: 'signedOn',
              type: 'date',
              label: 'Signed on',
              visibleWhen: { field: 'signature', op: 'truthy' },
              droppedWhenHidden: true,
            },
          ],
        },
        {
          kind: 'section',
          key: 'refusal',
          visibleWhen: { field: 'refused', op: 'eq', value: true },
          fields: [{ key: 'refusedBy', type: 'text', label: 'Refused by' }],
        },
        {
          kind: 'repeating',
          key: 'readings',
          itemLabel: 'Reading',
          titleTemplate: 'Reading {n}',
          defaultItem: {},
          sections: itemSections,
        },
        {
          kind: 'repeating',
          key: 'extras',
          itemLabel: 'Extra',
          titleTemplate: 'Extra {n}',
          defaultItem: {},
          sections: [],
          visibleWhen: { field: 'date', op: 'truthy' },
        },
      ],
    },
  ],
  complianceChecklist: { title: 'Checks', items: [] },
  review: { sections: [] },
  pdf: { title: 'Fixture', sections: [] },
};

describe('withoutDroppedValues', () => {
  it('drops only what fields marked for it hold while hidden; other hidden values stay', () => {
    const data = {
      date: '',
      signature: '',
      signedOn: '2025-03-11',
      refused: false,
      refusedBy: 'Old answer',
      readings: [
        { outcome: 'pass', fault: 'Left from an earlier answer' },
        { outcome: 'fail', fault: 'Cracked cover' },
      ],
      extras: [{}],
      complianceAcknowledgements: { filter: 'Customer declined' },
    };
    const { signedOn, ...kept } = data;
    expect(signedOn).toBe('2025-03-11');
    expect(withoutDroppedValues(schema, data)).toEqual(kept);
  });

  it('returns the same data when everything it holds is shown', () => {
    const data = {
      date: '2025-03-10',
      signature: 'data:image/png;base64,AA',
      signedOn: '2025-03-11',
      readings: [{ outcome: 'fail', fault: 'Cracked cover' }],
    };
    expect(withoutDroppedValues(schema, data)).toBe(data);
  });
});
