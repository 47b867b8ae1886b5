import { describe, expect, it } from 'vitest';
import { checkSchema } from '../../testing/schema-checker';
import type { Condition, Field, FormSchema, PdfSection, ReviewEntry, StepContent } from './types';

// The language is closed: each `@ts-expect-error` below is a schema mistake that must stop
// the build (tsc fails if any of these lines compiles), so it can never reach a form.

// @ts-expect-error a misspelled validation key
const misspelledRule: Field = { key: 'a', type: 'text', label: 'A', validation: { requird: true } };

// @ts-expect-error a field type the language lacks
const unknownType: Field = { key: 'a', type: 'email', label: 'A' };

// @ts-expect-error a field key the language lacks
const unknownFieldKey: Field = { key: 'a', type: 'text', label: 'A', hint: 'x' };

// @ts-expect-error an operator the language lacks
const unknownOp: Condition = { field: 'b', op: 'gt', value: 1 };

const itemSectionWithKind: StepContent = {
  kind: 'repeating',
  key: 'items',
  itemLabel: 'Item',
  titleTemplate: 'Item {n}',
  defaultItem: {},
  // @ts-expect-error sections inside a repeating group carry no kind
  sections: [{ kind: 'section', key: 's', fields: [] }],
};

const deepTypo: Pick<FormSchema, 'steps'> = {
  steps: [
    {
      key: 'one',
      label: 'One',
      title: 'One',
      content: [
        {
          kind: 'section',
          key: 'main',
          fields: [
            {
              key: 'a',
              type: 'text',
              label: 'A',
              // @ts-expect-error a misspelled key deep inside a step is caught too
              helptext: 'x',
            },
          ],
        },
      ],
    },
  ],
};

// @ts-expect-error a PDF section kind the language lacks
const unknownPdfKind: PdfSection = { kind: 'image', title: 'Logo' };

// @ts-expect-error a plain review section cannot carry a repeated section's template
const halfRepeated: ReviewEntry = { title: 'T', titleTemplate: '{n}', fields: [] };

const everyConstruct: FormSchema = {
  typeCode: 'ZZ-01',
  country: 'GB',
  title: 'Every construct',
  version: 1,
  issueDateField: 'date',
  defaultValidityMonths: 12,
  steps: [
    {
      key: 'one',
      label: 'One',
      title: 'Step one',
      content: [
        {
          kind: 'section',
          key: 'main',
          title: 'Main',
          columns: 3,
          fields: [
            { key: 'date', type: 'date', label: 'Date', defaultValue: 'today' },
            {
              key: 'count',
              type: 'number',
              label: 'Count',
              suffix: 'kW',
              validation: { min: 0, max: 9 },
            },
            { key: 'agreed', type: 'checkbox', label: 'Agreed', colSpan: 2 },
            { key: 'heading', type: 'heading', label: 'More' },
          ],
        },
      ],
    },
  ],
  complianceChecklist: {
    title: 'Checks',
    items: [
      { label: 'Agreed', field: 'agreed', expect: { op: 'eq', value: true }, severity: 'advisory' },
    ],
  },
  warnings: [{ field: 'count', op: 'gte', value: 5, message: 'High count' }],
  review: {
    sections: [
      { title: 'Main', columns: 1, fields: [{ key: 'date', label: 'Date', format: 'date' }] },
    ],
  },
  pdf: {
    title: 'Every construct',
    expiryDateField: 'date',
    sections: [
      {
        kind: 'table',
        title: 'Main',
        labelWidth: 40,
        rows: [{ key: 'count', label: 'Count', format: 'dB' }],
      },
    ],
  },
};

describe('the schema language', () => {
  it('accepts a schema written with its keys', () => {
    expect(checkSchema(everyConstruct)).toEqual([]);
  });
});

/** Referenced so the rejected examples stay in the type-checked build. */
export const rejectedExamples = [
  misspelledRule,
  unknownType,
  unknownFieldKey,
  unknownOp,
  itemSectionWithKind,
  deepTypo,
  unknownPdfKind,
  halfRepeated,
];
