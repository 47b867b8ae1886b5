import { describe, expect, it } from 'vitest';
import { checkSchema, deriveIndexRow } from '../../testing/schema-checker';
import { getFormSchemaTypes, loadSchema } from '../schema-registry';
import type { Field, FormSchema, PdfLayout, Review, Section } from '../schema/types';
import { isDisplayOnly } from '../schema/types';
import { publishedIndex } from '../../testing/published-index';

function dataFields(sections: readonly Section[]): Field[] {
  return sections.flatMap((section) => section.fields.filter((field) => !isDisplayOnly(field)));
}

function topLevelFields(schema: FormSchema): Field[] {
  return schema.steps.flatMap((step) =>
    step.content.flatMap((content) => (content.kind === 'section' ? dataFields([content]) : [])),
  );
}

function groupsOf(schema: FormSchema) {
  return schema.steps.flatMap((step) =>
    step.content.flatMap((content) => (content.kind === 'repeating' ? [content] : [])),
  );
}

function reviewKeys(review: Review): { top: Set<string>; items: Map<string, Set<string>> } {
  const top = new Set<string>();
  const items = new Map<string, Set<string>>();
  for (const entry of review.sections) {
    if ('titleTemplate' in entry && entry.titleTemplate !== undefined) {
      const keys = items.get(entry.key) ?? new Set<string>();
      for (const section of entry.sections) for (const field of section.fields) keys.add(field.key);
      items.set(entry.key, keys);
    } else {
      for (const field of entry.fields) top.add(field.key);
    }
  }
  return { top, items };
}

function pdfKeys(pdf: PdfLayout): { top: Set<string>; items: Map<string, Set<string>> } {
  const top = new Set<string>();
  const items = new Map<string, Set<string>>();
  for (const section of pdf.sections) {
    switch (section.kind) {
      case 'cover':
        for (const field of section.fields) top.add(field.key);
        break;
      case 'table':
        for (const row of section.rows) top.add(row.key);
        break;
      case 'repeating':
      case 'checklist': {
        const keys = items.get(section.key) ?? new Set<string>();
        for (const column of section.columns) keys.add(column.key);
        items.set(section.key, keys);
        break;
      }
      case 'signatures':
        for (const signature of section.signatures) {
          top.add(signature.signatureKey);
          if (signature.nameKey !== undefined) top.add(signature.nameKey);
          if (signature.dateKey !== undefined) top.add(signature.dateKey);
          for (const info of signature.additionalInfo ?? []) top.add(info.key);
        }
        break;
      case 'page-break':
        break;
    }
  }
  return { top, items };
}

/** Keys the form records that a layout leaves out; signatures inside items print nowhere. */
function missingFrom(
  schema: FormSchema,
  shown: { top: Set<string>; items: Map<string, Set<string>> },
): string[] {
  const missing = topLevelFields(schema)
    .filter((field) => !shown.top.has(field.key))
    .map((field) => field.key);
  for (const group of groupsOf(schema)) {
    const keys = shown.items.get(group.key) ?? new Set<string>();
    for (const field of dataFields(group.sections)) {
      if (field.type !== 'signature' && !keys.has(field.key))
        missing.push(`${group.key}.${field.key}`);
    }
  }
  return missing;
}

// The gas safety record prints the fixed layout of the paper record it replaces, which
// leaves some appliance details to the review.
const FIXED_PDF_LAYOUTS = new Set(['GB GS-01']);

describe.each(publishedIndex.map((row) => [`${row.country} ${row.code}`, row] as const))(
  'schema %s',
  (_name, row) => {
    it('loads, passes the checker and derives its published index row', async () => {
      const schema = await loadSchema(row.country, row.code);
      expect(checkSchema(schema)).toEqual([]);
      expect([schema.country, schema.typeCode]).toEqual([row.country, row.code]);
      const derived = deriveIndexRow(schema);
      expect({
        title: derived.title,
        version: derived.version,
        issueDateField: derived.issueDateField,
        validity: derived.validity,
        steps: derived.steps.join(' · '),
        fields: derived.fieldCount,
        groups: derived.groups,
        checks: derived.checksText,
      }).toEqual({
        title: row.title,
        version: row.version,
        issueDateField: row.issueDateField,
        validity: row.validity,
        steps: row.steps,
        fields: row.fields,
        groups: row.groups,
        checks: row.checks,
      });
    });

    it('shows every field it records in the review and on the PDF', async () => {
      const schema = await loadSchema(row.country, row.code);
      expect(missingFrom(schema, reviewKeys(schema.review))).toEqual([]);
      if (!FIXED_PDF_LAYOUTS.has(`${row.country} ${row.code}`)) {
        expect(missingFrom(schema, pdfKeys(schema.pdf))).toEqual([]);
      }
    });
  },
);

async function loadAll(): Promise<FormSchema[]> {
  return Promise.all(publishedIndex.map((row) => loadSchema(row.country, row.code)));
}

describe('the schema catalogue as a whole', () => {
  it('registers exactly the published schemas', () => {
    for (const country of ['GB', 'IE', 'AU', 'US'] as const) {
      const published = publishedIndex.filter((row) => row.country === country);
      expect(getFormSchemaTypes(country).sort()).toEqual(published.map((row) => row.code).sort());
    }
  });

  it('adds up to the published totals', async () => {
    const schemas = await loadAll();
    const rows = schemas.map((schema) => deriveIndexRow(schema));
    const warned = schemas.filter((schema) => (schema.warnings?.length ?? 0) > 0);
    const rules = schemas.flatMap((schema) => schema.warnings ?? []);
    const groups = schemas.flatMap(groupsOf);
    const todayDates = schemas
      .flatMap((schema) => [
        ...topLevelFields(schema),
        ...groupsOf(schema).flatMap((group) => dataFields(group.sections)),
      ])
      .filter((field) => field.type === 'date' && field.defaultValue === 'today');
    const references = new Map<string, number>();
    for (const schema of schemas) {
      const key = schema.pdf.certRefField ?? '(none)';
      references.set(key, (references.get(key) ?? 0) + 1);
    }
    expect({
      checklistItems: rows.reduce((sum, row) => sum + row.checks, 0),
      advisoryItems: rows.reduce((sum, row) => sum + row.advisoryChecks, 0),
      schemasWithWarnings: warned.length,
      warningRules: rules.length,
      perItemRules: rules.filter((rule) => rule.repeatKey !== undefined).length,
      schemasWithGroups: schemas.filter((schema) => groupsOf(schema).length > 0).length,
      groups: groups.length,
      todayDates: todayDates.length,
      references: Object.fromEntries(references),
    }).toEqual({
      checklistItems: 1786,
      advisoryItems: 2,
      schemasWithWarnings: 33,
      warningRules: 108,
      perItemRules: 13,
      schemasWithGroups: 72,
      groups: 93,
      todayDates: 334,
      references: { certRef: 96, recordNumber: 1, noticeRef: 1, '(none)': 52 },
    });
  });

  it('names the two advisory checklist items', async () => {
    const schemas = await loadAll();
    const advisory = schemas.flatMap((schema) =>
      schema.complianceChecklist.items
        .filter((item) => item.severity === 'advisory')
        .map((item) => `${schema.country} ${schema.typeCode}: ${item.label}`),
    );
    expect(advisory.sort()).toEqual([
      'GB GS-02: Gas tightness test passed',
      'GB GS-03: Magnetic filter installed (BS 7593:2019)',
    ]);
  });

  it('starts the three fixed inspection schedules with their items', async () => {
    const schedules = await Promise.all(
      (
        [
          ['EL-01', 28],
          ['EL-03', 30],
          ['SC-02', 13],
        ] as const
      ).map(async ([code, count]) => {
        const group = groupsOf(await loadSchema('GB', code)).find(
          (candidate) => candidate.key === 'inspectionItems',
        );
        const items = group?.initialItems ?? [];
        return {
          code,
          count: items.length === count,
          shaped: items.every((item) =>
            ['code', 'description', 'status', 'notes'].every(
              (key) => key in { ...group?.defaultItem, ...item },
            ),
          ),
          described: items.every(
            (item) => typeof item['description'] === 'string' && item['description'] !== '',
          ),
        };
      }),
    );
    expect(schedules).toEqual([
      { code: 'EL-01', count: true, shaped: true, described: true },
      { code: 'EL-03', count: true, shaped: true, described: true },
      { code: 'SC-02', count: true, shaped: true, described: true },
    ]);
    const withInitialItems = (await loadAll()).flatMap((schema) =>
      groupsOf(schema)
        .filter((group) => (group.initialItems?.length ?? 0) > 0)
        .map((group) => `${schema.typeCode}.${group.key}`),
    );
    expect(withInitialItems.sort()).toEqual([
      'EL-01.inspectionItems',
      'EL-03.inspectionItems',
      'SC-02.inspectionItems',
    ]);
  });

  it('has no two forms asking the same questions', async () => {
    const schemas = await loadAll();
    const byQuestions = new Map<string, string>();
    const copies: string[] = [];
    for (const schema of schemas) {
      const questions = [
        ...topLevelFields(schema),
        ...groupsOf(schema).flatMap((group) => dataFields(group.sections)),
      ]
        .map((field) => `${field.key}:${field.label}`)
        .join('|');
      const name = `${schema.country} ${schema.typeCode}`;
      const earlier = byQuestions.get(questions);
      if (earlier !== undefined) copies.push(`${name} repeats ${earlier}`);
      byQuestions.set(questions, name);
    }
    expect(copies).toEqual([]);
  });
});
