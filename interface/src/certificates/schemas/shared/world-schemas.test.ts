import { describe, expect, it } from 'vitest';
import type { Condition, ConditionTest, Field, FormSchema, Section } from '../../schema/types';
import { isDisplayOnly } from '../../schema/types';
import { loadCatalogueSchemas } from '../../../testing/catalogue-schemas';
import { zipCodePattern } from './world-parts';

async function loadBatch(): Promise<FormSchema[]> {
  return loadCatalogueSchemas(['AU', 'US']);
}

function nameOf(schema: FormSchema): string {
  return `${schema.country} ${schema.typeCode}`;
}

function sectionsOf(schema: FormSchema): { sections: readonly Section[]; group?: string }[] {
  return schema.steps.flatMap((step) =>
    step.content.map((content) =>
      content.kind === 'repeating'
        ? { sections: content.sections, group: content.key }
        : { sections: [content] },
    ),
  );
}

function dataFields(sections: readonly Section[]): Field[] {
  return sections.flatMap((section) => section.fields.filter((field) => !isDisplayOnly(field)));
}

function startsAsToday(field: Field): boolean {
  return field.type === 'date' && field.defaultValue === 'today';
}

/**
 * A comparison that names option values the field cannot hold can never be met, so a
 * checklist item would block every certificate and a condition would hide its field for good.
 */
function impossibleValues(field: Field | undefined, test: ConditionTest): string[] {
  if (field === undefined) return ['(no such field)'];
  if (test.op === 'lte' || test.op === 'gte') {
    return field.type === 'number' ? [] : [`${test.op} on a ${field.type} field`];
  }
  if (field.type !== 'select' && field.type !== 'radio-group') return [];
  const allowed = new Set((field.options ?? []).map((option) => option.value));
  const values =
    test.op === 'eq' || test.op === 'neq'
      ? [test.value]
      : test.op === 'in' || test.op === 'notIn'
        ? Array.isArray(test.value)
          ? test.value
          : [test.value]
        : [];
  return values
    .filter((value) => typeof value !== 'string' || !allowed.has(value))
    .map((value) => JSON.stringify(value));
}

describe('Australian and United States certificate forms', () => {
  it('start 90 date fields as today, on issue and signature dates only', async () => {
    const schemas = await loadBatch();
    const perSchema = Object.fromEntries(
      schemas.map((schema) => [
        nameOf(schema),
        sectionsOf(schema)
          .flatMap(({ sections }) => dataFields(sections))
          .filter(startsAsToday)
          .map((field) => field.key),
      ]),
    );
    const total = Object.values(perSchema).reduce((sum, keys) => sum + keys.length, 0);
    expect(total).toBe(90);
    // Only the issue date and the dates of signing may be assumed; dates of past events
    // and next-due dates must be entered.
    const misplaced = schemas.flatMap((schema) => {
      const signingDates = new Set(
        schema.pdf.sections.flatMap((section) =>
          section.kind === 'signatures' ? section.signatures.map((s) => s.dateKey) : [],
        ),
      );
      return (perSchema[nameOf(schema)] ?? [])
        .filter((key) => key !== schema.issueDateField && !signingDates.has(key))
        .map((key) => `${nameOf(schema)}: ${key}`);
    });
    expect(misplaced).toEqual([]);
    const issueDatesNotToday = schemas
      .filter((schema) => !(perSchema[nameOf(schema)] ?? []).includes(schema.issueDateField))
      .map(nameOf);
    expect(issueDatesNotToday).toEqual([]);
  });

  it('print no reference, warn about nothing and start no fixed items', async () => {
    const schemas = await loadBatch();
    expect(schemas).toHaveLength(40);
    const faults = schemas.flatMap((schema) => [
      ...(schema.pdf.certRefField === undefined ? [] : [`${nameOf(schema)} prints a reference`]),
      ...((schema.warnings?.length ?? 0) > 0 ? [`${nameOf(schema)} has warnings`] : []),
      ...schema.steps.flatMap((step) =>
        step.content
          .filter((content) => content.kind === 'repeating' && content.initialItems !== undefined)
          .map(() => `${nameOf(schema)} starts fixed items`),
      ),
    ]);
    expect(faults).toEqual([]);
  });

  it('compare checklist items and conditions only with values their fields can hold', async () => {
    const schemas = await loadBatch();
    const faults: string[] = [];
    for (const schema of schemas) {
      const topLevel = new Map(
        sectionsOf(schema)
          .filter(({ group }) => group === undefined)
          .flatMap(({ sections }) => dataFields(sections))
          .map((field) => [field.key, field]),
      );
      for (const item of schema.complianceChecklist.items) {
        if (item.expect === undefined) continue;
        for (const value of impossibleValues(topLevel.get(item.field), item.expect)) {
          faults.push(`${nameOf(schema)} checklist "${item.label}": ${value}`);
        }
      }
      for (const { sections, group } of sectionsOf(schema)) {
        const scope =
          group === undefined
            ? topLevel
            : new Map(dataFields(sections).map((field) => [field.key, field]));
        const conditions: Condition[] = sections.flatMap((section) => [
          ...(section.visibleWhen === undefined ? [] : [section.visibleWhen]),
          ...section.fields.flatMap((field) =>
            field.visibleWhen === undefined ? [] : [field.visibleWhen],
          ),
        ]);
        for (const condition of conditions) {
          for (const value of impossibleValues(scope.get(condition.field), condition)) {
            faults.push(`${nameOf(schema)} condition on "${condition.field}": ${value}`);
          }
        }
      }
    }
    expect(faults).toEqual([]);
  });

  it('check every United States ZIP code in the two postal forms', async () => {
    const zip = new RegExp(zipCodePattern.regex);
    expect(
      ['12345', '12345-6789', '1234', '123456', '12345-678', '12345 6789', 'ABCDE'].map((code) =>
        zip.test(code),
      ),
    ).toEqual([true, true, false, false, false, false, false]);
    const unchecked = (await loadBatch())
      .filter((schema) => schema.country === 'US')
      .filter((schema) => {
        const postcode = sectionsOf(schema)
          .flatMap(({ sections }) => dataFields(sections))
          .find((field) => field.key === 'postcode');
        return postcode?.validation?.pattern?.regex !== zipCodePattern.regex;
      })
      .map(nameOf);
    expect(unchecked).toEqual([]);
  });
});
