import { describe, expect, it } from 'vitest';
import { checkSchema, deriveIndexRow } from './schema-checker';
import type {
  ComplianceChecklist,
  Field,
  FormSchema,
  PdfLayout,
  RepeatingGroup,
  Review,
  Step,
  WarningRule,
} from '../certificates/schema/types';

const yesNo = [
  { value: 'yes', label: 'Yes' },
  { value: 'no', label: 'No' },
];

const sound = {
  fields: [
    { key: 'issueDate', type: 'date', label: 'Date', defaultValue: 'today' },
    { key: 'result', type: 'select', label: 'Result', options: yesNo, defaultValue: 'yes' },
    {
      key: 'name',
      type: 'text',
      label: 'Name',
      visibleWhen: { field: 'result', op: 'eq', value: 'yes' },
      validation: { pattern: { regex: '^[A-Z]', message: 'Capital first' } },
    },
    { key: 'note', type: 'info', label: 'A note' },
  ] satisfies Field[] as Field[],
  group: {
    kind: 'repeating',
    key: 'items',
    itemLabel: 'Item',
    titleTemplate: 'Item {n}: {label}',
    minItems: 0,
    maxItems: 5,
    defaultItem: { label: '', ok: 'yes', reading: '', limit: '' },
    initialItems: [{ label: 'First' }],
    sections: [
      {
        key: 'item',
        fields: [
          { key: 'label', type: 'text', label: 'Label' },
          { key: 'ok', type: 'radio-group', label: 'OK', options: yesNo },
          {
            key: 'reading',
            type: 'text',
            label: 'Reading',
            visibleWhen: { field: 'ok', op: 'eq', value: 'yes' },
          },
          { key: 'limit', type: 'text', label: 'Limit' },
        ],
      },
    ],
  } as RepeatingGroup,
  checklist: {
    title: 'Checks',
    items: [
      { label: 'Name given', field: 'name' },
      { label: 'Items listed', field: 'items' },
    ],
  } as ComplianceChecklist,
  warnings: [
    { field: 'reading', op: 'gt', compareField: 'limit', repeatKey: 'items', message: 'Too high' },
  ] as WarningRule[],
  review: {
    sections: [
      { title: 'Main', fields: [{ key: 'name', label: 'Name' }] },
      {
        key: 'items',
        titleTemplate: '{label}',
        sections: [{ title: 'Item', fields: [{ key: 'label', label: 'Label' }] }],
      },
    ],
  } as Review,
  pdf: {
    title: 'Fixture',
    certRefField: 'name',
    issueDateField: 'issueDate',
    sections: [
      { kind: 'cover', title: 'Fixture', fields: [{ key: 'issueDate', label: 'Date' }] },
      { kind: 'table', title: 'Main', rows: [{ key: 'result', label: 'Result', format: 'enum' }] },
      {
        kind: 'repeating',
        key: 'items',
        title: 'Items',
        columns: [
          { header: '#', key: '_index', width: 8 },
          { header: 'Label', key: 'label' },
        ],
      },
      { kind: 'checklist', key: 'items', title: 'Items', columns: [{ header: 'OK', key: 'ok' }] },
      {
        kind: 'signatures',
        title: 'Signatures',
        signatures: [{ label: 'Issuer', signatureKey: 'name', dateKey: 'issueDate' }],
      },
    ],
  } as PdfLayout,
  extraSteps: [] as Step[],
  issueDateField: 'issueDate',
};

type Parts = typeof sound;

function fixture(changes: Partial<Parts> = {}): FormSchema {
  const parts = { ...sound, ...changes };
  return {
    typeCode: 'ZZ-01',
    country: 'GB',
    title: 'Fixture',
    version: 1,
    issueDateField: parts.issueDateField,
    steps: [
      {
        key: 'main',
        label: 'Main',
        title: 'Main',
        content: [{ kind: 'section', key: 'main', fields: parts.fields }, parts.group],
      },
      ...parts.extraSteps,
    ],
    complianceChecklist: parts.checklist,
    warnings: parts.warnings,
    review: parts.review,
    pdf: parts.pdf,
  };
}

const withItemFields = (fields: Field[], extra: Partial<RepeatingGroup> = {}): RepeatingGroup => ({
  ...sound.group,
  sections: [{ key: 'item', fields }],
  ...extra,
});

const otherStep = (key: string, fields: Field[]): Step => ({
  key,
  label: 'Other',
  title: 'Other',
  content: [{ kind: 'section', key: 'other', fields }],
});

describe('checkSchema', () => {
  it('finds nothing wrong with a sound schema', () => {
    expect(checkSchema(fixture())).toEqual([]);
  });

  it.each<[string, Partial<Parts>, string]>([
    [
      'a step key used twice',
      { extraSteps: [otherStep('main', [])] },
      'step key "main" is used more than once',
    ],
    [
      'a field key used in two sections',
      { extraSteps: [otherStep('other', [{ key: 'name', type: 'text', label: 'Again' }])] },
      'field key "name" is used more than once',
    ],
    [
      'a field key equal to a group key',
      { extraSteps: [otherStep('other', [{ key: 'items', type: 'text', label: 'Items' }])] },
      'field key "items" is used more than once',
    ],
    [
      'an item field key used twice',
      {
        group: withItemFields(
          [
            { key: 'label', type: 'text', label: 'Label' },
            { key: 'label', type: 'text', label: 'Label again' },
          ],
          { defaultItem: { label: '' }, initialItems: [] },
        ),
        warnings: [],
        pdf: { ...sound.pdf, sections: [] },
        review: { sections: [] },
      },
      'item field key "label" is used more than once',
    ],
    [
      'a visibleWhen naming nothing',
      {
        fields: [
          ...sound.fields,
          { key: 'x', type: 'text', label: 'X', visibleWhen: { field: 'nope', op: 'truthy' } },
        ],
      },
      'visibleWhen names "nope"',
    ],
    [
      'an item visibleWhen naming a top-level key instead of an item key',
      {
        group: withItemFields([
          ...(sound.group.sections[0]?.fields ?? []),
          {
            key: 'extra',
            type: 'text',
            label: 'Extra',
            visibleWhen: { field: 'result', op: 'truthy' },
          },
        ]),
      },
      'field "extra": visibleWhen names "result"',
    ],
    [
      'a checklist field naming nothing',
      { checklist: { title: 'Checks', items: [{ label: 'Signed', field: 'signature' }] } },
      'checklist "Signed": "signature" names nothing',
    ],
    [
      'a checklist condition over no group',
      {
        checklist: {
          title: 'Checks',
          items: [
            {
              label: 'Named',
              field: 'name',
              when: { anyItemOf: 'rows', field: 'ok', op: 'eq', value: 'no' },
            },
          ],
        },
      },
      'checklist "Named": anyItemOf "rows" names no repeating group',
    ],
    [
      'a checklist condition naming no item field',
      {
        checklist: {
          title: 'Checks',
          items: [
            {
              label: 'Named',
              field: 'name',
              when: { anyItemOf: 'items', field: 'name', op: 'eq', value: 'no' },
            },
          ],
        },
      },
      'checklist "Named": "name" names nothing',
    ],
    [
      'a warning field naming no item field',
      { warnings: [{ field: 'zs', op: 'gt', value: 1, repeatKey: 'items', message: 'High' }] },
      'warning "High": "zs" names nothing',
    ],
    [
      'a warning compareField naming no item field',
      {
        warnings: [
          { field: 'reading', op: 'gt', compareField: 'max', repeatKey: 'items', message: 'High' },
        ],
      },
      'warning "High": "max" names nothing',
    ],
    [
      'a warning repeatKey naming no group',
      { warnings: [{ field: 'reading', op: 'gt', value: 1, repeatKey: 'rows', message: 'High' }] },
      'repeatKey "rows" names no repeating group',
    ],
    [
      'a top-level warning naming an item field',
      { warnings: [{ field: 'reading', op: 'gt', value: 1, message: 'High' }] },
      'warning "High": "reading" names nothing',
    ],
    [
      'a review field naming nothing',
      { review: { sections: [{ title: 'Main', fields: [{ key: 'nme', label: 'Name' }] }] } },
      'review "Main": "nme" names nothing',
    ],
    [
      'a review field naming a display-only note',
      { review: { sections: [{ title: 'Main', fields: [{ key: 'note', label: 'Note' }] }] } },
      'review "Main": "note" names nothing',
    ],
    [
      'a repeated review section over no group',
      { review: { sections: [{ key: 'rows', titleTemplate: '{n}', sections: [] }] } },
      'repeated section "rows" names no repeating group',
    ],
    [
      'a repeated review field naming no item field',
      {
        review: {
          sections: [
            {
              key: 'items',
              titleTemplate: 'Item {n}',
              sections: [{ title: 'Item', fields: [{ key: 'name', label: 'Name' }] }],
            },
          ],
        },
      },
      'review "items" / "Item": "name" names nothing',
    ],
    [
      'a PDF table row naming nothing',
      {
        pdf: {
          ...sound.pdf,
          sections: [{ kind: 'table', title: 'T', rows: [{ key: 'x', label: 'X' }] }],
        },
      },
      'pdf section 1 (table): "x" names nothing',
    ],
    [
      'a PDF column naming no item field',
      {
        pdf: {
          ...sound.pdf,
          sections: [
            {
              kind: 'repeating',
              key: 'items',
              title: 'I',
              columns: [{ header: 'M', key: 'make' }],
            },
          ],
        },
      },
      'pdf section 1 (repeating): "make" names nothing',
    ],
    [
      'a PDF checklist over no group',
      {
        pdf: {
          ...sound.pdf,
          sections: [{ kind: 'checklist', key: 'rows', title: 'R', columns: [] }],
        },
      },
      'pdf section 1 (checklist): "rows" names no repeating group',
    ],
    [
      'a PDF reference field naming nothing',
      { pdf: { ...sound.pdf, certRefField: 'certRef' } },
      'pdf header: "certRef" names nothing',
    ],
    [
      'a PDF signature name key naming nothing',
      {
        pdf: {
          ...sound.pdf,
          sections: [
            {
              kind: 'signatures',
              title: 'S',
              signatures: [{ label: 'Issuer', signatureKey: 'name', nameKey: 'issuerName' }],
            },
          ],
        },
      },
      '"Issuer": "issuerName" names nothing',
    ],
    [
      'an issueDateField that is a text field',
      { issueDateField: 'name' },
      'issueDateField "name" is not a date field',
    ],
    [
      'an issueDateField naming nothing',
      { issueDateField: 'date' },
      'issueDateField "date" is not a date field',
    ],
    [
      'a PDF issueDateField that is not a date field',
      { pdf: { ...sound.pdf, issueDateField: 'result' } },
      'pdf issueDateField "result" is not a date field',
    ],
    [
      'a select without options',
      { fields: [...sound.fields, { key: 'kind', type: 'select', label: 'Kind' }] },
      'field "kind": a select needs options',
    ],
    [
      'a radio group with an empty option list',
      {
        fields: [...sound.fields, { key: 'kind', type: 'radio-group', label: 'Kind', options: [] }],
      },
      'field "kind": a radio-group needs options',
    ],
    [
      'a defaultValue that is not an option',
      {
        fields: [
          ...sound.fields,
          { key: 'kind', type: 'select', label: 'Kind', options: yesNo, defaultValue: 'na' },
        ],
      },
      'field "kind": defaultValue "na" is not an option',
    ],
    [
      'a defaultItem key the item lacks',
      { group: { ...sound.group, defaultItem: { ...sound.group.defaultItem, colour: '' } } },
      'defaultItem: key "colour" is not a field of the item',
    ],
    [
      'a defaultItem value that is not an option',
      { group: { ...sound.group, defaultItem: { ...sound.group.defaultItem, ok: 'maybe' } } },
      'defaultItem "ok": "maybe" is not one of the options',
    ],
    [
      'an initialItems key the item lacks',
      { group: { ...sound.group, initialItems: [{ label: 'First' }, { code: '1.1' }] } },
      'initialItems[1]: key "code" is not a field of the item',
    ],
    [
      'more initialItems than maxItems',
      { group: { ...sound.group, maxItems: 1, initialItems: [{ label: 'A' }, { label: 'B' }] } },
      '2 initialItems exceed maxItems 1',
    ],
    [
      'minItems greater than maxItems',
      { group: { ...sound.group, minItems: 6 } },
      'minItems 6 is greater than maxItems 5',
    ],
    [
      'a pattern that does not compile',
      {
        fields: [
          ...sound.fields,
          {
            key: 'zip',
            type: 'text',
            label: 'ZIP',
            validation: { pattern: { regex: '^(\\d{5}', message: 'ZIP' } },
          },
        ],
      },
      'field "zip": pattern "^(\\\\d{5}" does not compile',
    ],
    [
      'a title template naming no item field',
      { group: { ...sound.group, titleTemplate: 'Item {name}' } },
      'title template names "{name}"',
    ],
  ])('reports %s', (_name, changes, fault) => {
    expect(checkSchema(fixture(changes))).toEqual([expect.stringContaining(fault)]);
  });
});

describe('deriveIndexRow', () => {
  it("counts input fields, an item's fields once, and leaves notes out", () => {
    const row = deriveIndexRow(fixture(), undefined);
    expect(row.fieldCount).toBe(3 + 4);
    expect(row.groups).toEqual(['items']);
    expect(row.steps).toEqual(['main: Main']);
    expect(row.checksText).toBe('2; 1 warnings');
  });

  it.each<[number | undefined, number | undefined, string, number | undefined]>([
    [undefined, undefined, '—', undefined],
    [undefined, 60, '60', 60],
    [12, 12, '12', 12],
    [1, 12, '1 (schema)', 1],
    [12, undefined, '12 (schema)', 12],
  ])('shows schema validity %s over catalogue %s as "%s"', (own, catalogue, text, months) => {
    const schema = { ...fixture(), defaultValidityMonths: own };
    const row = deriveIndexRow(schema, catalogue);
    expect([row.validity, row.validityMonths]).toEqual([text, months]);
  });

  it('counts advisory checks in brackets', () => {
    const checklist: ComplianceChecklist = {
      title: 'Checks',
      items: [
        { label: 'A', field: 'name' },
        { label: 'B', field: 'result', severity: 'advisory' },
      ],
    };
    const row = deriveIndexRow(fixture({ checklist, warnings: [] }), undefined);
    expect([row.checks, row.advisoryChecks, row.checksText]).toEqual([2, 1, '2 (1 advisory)']);
  });
});
