import { findCertificateType } from '../certificates/catalogue';
import type {
  ChecklistItem,
  Condition,
  Field,
  FormSchema,
  ItemDefaults,
  RepeatingGroup,
  Section,
} from '../certificates/schema/types';
import { isDisplayOnly, isRepeatedReviewSection } from '../certificates/schema/types';

// Finds the mistakes a schema author can make that the type checker cannot see: keys that
// name nothing the form holds, duplicates, impossible defaults and broken patterns. Each
// fault is one sentence naming where it is, so a failing test points straight at it.

interface GroupShape {
  readonly group: RepeatingGroup;
  /** Data fields of one item, by key. */
  readonly itemFields: ReadonlyMap<string, Field>;
}

interface FormShape {
  /** Top-level data fields (not `info` or `heading`), by key. */
  readonly fields: ReadonlyMap<string, Field>;
  readonly groups: ReadonlyMap<string, GroupShape>;
}

const POSITION_PLACEHOLDERS = new Set(['index', '_index', 'n']);
const PDF_COLUMN_SPECIAL_KEYS = new Set(['_index', '_makeModel']);
const PLACEHOLDER = /\{([A-Za-z0-9_]+)\}/g;

function dataFieldsOf(sections: readonly Section[]): Map<string, Field> {
  const fields = new Map<string, Field>();
  for (const section of sections) {
    for (const field of section.fields) {
      if (!isDisplayOnly(field)) fields.set(field.key, field);
    }
  }
  return fields;
}

function shapeOf(schema: FormSchema): FormShape {
  const fields = new Map<string, Field>();
  const groups = new Map<string, GroupShape>();
  for (const step of schema.steps) {
    for (const content of step.content) {
      if (content.kind === 'repeating') {
        groups.set(content.key, { group: content, itemFields: dataFieldsOf(content.sections) });
      } else {
        for (const [key, field] of dataFieldsOf([content])) fields.set(key, field);
      }
    }
  }
  return { fields, groups };
}

function holdsTopLevel(shape: FormShape, key: string): boolean {
  return shape.fields.has(key) || shape.groups.has(key);
}

function reportDuplicates(keys: readonly string[], what: string, faults: string[]): void {
  const seen = new Set<string>();
  const reported = new Set<string>();
  for (const key of keys) {
    if (seen.has(key) && !reported.has(key)) {
      faults.push(`${what} "${key}" is used more than once`);
      reported.add(key);
    }
    seen.add(key);
  }
}

function checkCondition(
  condition: Condition | undefined,
  holds: (key: string) => boolean,
  where: string,
  faults: string[],
): void {
  if (condition !== undefined && !holds(condition.field)) {
    faults.push(`${where}: visibleWhen names "${condition.field}", which the form does not hold`);
  }
}

function checkOptionValue(field: Field, value: unknown, where: string, faults: string[]): void {
  if (field.type !== 'select' && field.type !== 'radio-group') return;
  if (value === '' || (field.options ?? []).some((option) => option.value === value)) return;
  faults.push(`${where}: ${JSON.stringify(value)} is not one of the options of "${field.key}"`);
}

function checkField(field: Field, where: string, faults: string[]): void {
  const here = `${where} field "${field.key}"`;
  if ((field.type === 'select' || field.type === 'radio-group') && !field.options?.length) {
    faults.push(`${here}: a ${field.type} needs options`);
  }
  if (field.defaultValue !== undefined && field.options?.length) {
    if (!field.options.some((option) => option.value === field.defaultValue)) {
      faults.push(`${here}: defaultValue ${JSON.stringify(field.defaultValue)} is not an option`);
    }
  }
  const regex = field.validation?.pattern?.regex;
  if (regex !== undefined) {
    try {
      new RegExp(regex);
    } catch {
      faults.push(`${here}: pattern ${JSON.stringify(regex)} does not compile`);
    }
  }
}

function checkSections(
  sections: readonly Section[],
  holds: (key: string) => boolean,
  where: string,
  faults: string[],
): void {
  for (const section of sections) {
    const here = `${where} section "${section.key}"`;
    checkCondition(section.visibleWhen, holds, here, faults);
    for (const field of section.fields) {
      checkField(field, here, faults);
      checkCondition(field.visibleWhen, holds, `${here} field "${field.key}"`, faults);
    }
  }
}

function checkTemplate(
  template: string,
  itemFields: ReadonlyMap<string, Field>,
  where: string,
  faults: string[],
): void {
  for (const [, name] of template.matchAll(PLACEHOLDER)) {
    if (name !== undefined && !POSITION_PLACEHOLDERS.has(name) && !itemFields.has(name)) {
      faults.push(`${where}: title template names "{${name}}", which the item does not hold`);
    }
  }
}

function checkItemValues(
  item: ItemDefaults,
  itemFields: ReadonlyMap<string, Field>,
  where: string,
  faults: string[],
): void {
  for (const [key, value] of Object.entries(item)) {
    const field = itemFields.get(key);
    if (field === undefined) faults.push(`${where}: key "${key}" is not a field of the item`);
    else checkOptionValue(field, value, `${where} "${key}"`, faults);
  }
}

function checkGroup(shape: GroupShape, form: FormShape, where: string, faults: string[]): void {
  const { group, itemFields } = shape;
  const here = `${where} group "${group.key}"`;
  checkCondition(group.visibleWhen, (key) => holdsTopLevel(form, key), here, faults);
  checkSections(group.sections, (key) => itemFields.has(key), here, faults);
  reportDuplicates(
    group.sections.flatMap((section) => section.fields.map((field) => field.key)),
    `${here}: item field key`,
    faults,
  );
  if (group.minItems !== undefined && group.maxItems !== undefined) {
    if (group.minItems > group.maxItems) {
      faults.push(`${here}: minItems ${group.minItems} is greater than maxItems ${group.maxItems}`);
    }
  }
  const initialItems = group.initialItems ?? [];
  if (group.maxItems !== undefined && initialItems.length > group.maxItems) {
    faults.push(`${here}: ${initialItems.length} initialItems exceed maxItems ${group.maxItems}`);
  }
  checkItemValues(group.defaultItem, itemFields, `${here} defaultItem`, faults);
  initialItems.forEach((item, index) =>
    checkItemValues(item, itemFields, `${here} initialItems[${index}]`, faults),
  );
  checkTemplate(group.titleTemplate, itemFields, here, faults);
}

function checkDateKey(shape: FormShape, key: string, where: string, faults: string[]): void {
  const field = shape.fields.get(key);
  if (field?.type !== 'date') faults.push(`${where} "${key}" is not a date field of the form`);
}

function checkKeys(
  keys: readonly string[],
  holds: (key: string) => boolean,
  where: string,
  faults: string[],
): void {
  for (const key of keys) {
    if (!holds(key)) faults.push(`${where}: "${key}" names nothing the form holds`);
  }
}

function checkChecklistWhen(item: ChecklistItem, shape: FormShape, faults: string[]): void {
  const when = item.when;
  if (when === undefined) return;
  const where = `checklist "${item.label}"`;
  if (when.anyItemOf === undefined) {
    checkKeys([when.field], (key) => holdsTopLevel(shape, key), where, faults);
    return;
  }
  const group = shape.groups.get(when.anyItemOf);
  if (group === undefined) {
    faults.push(`${where}: anyItemOf "${when.anyItemOf}" names no repeating group`);
  } else {
    checkKeys([when.field], (key) => group.itemFields.has(key), where, faults);
  }
}

function checkReview(schema: FormSchema, shape: FormShape, faults: string[]): void {
  const topLevel = (key: string) => holdsTopLevel(shape, key);
  for (const entry of schema.review.sections) {
    if (!isRepeatedReviewSection(entry)) {
      checkKeys(
        entry.fields.map((f) => f.key),
        topLevel,
        `review "${entry.title}"`,
        faults,
      );
      continue;
    }
    const group = shape.groups.get(entry.key);
    if (group === undefined) {
      faults.push(`review: repeated section "${entry.key}" names no repeating group`);
      continue;
    }
    const inItem = (key: string) => group.itemFields.has(key);
    checkTemplate(entry.titleTemplate, group.itemFields, `review "${entry.key}"`, faults);
    for (const section of entry.sections) {
      const where = `review "${entry.key}" / "${section.title}"`;
      checkKeys(
        section.fields.map((f) => f.key),
        inItem,
        where,
        faults,
      );
    }
  }
}

function checkPdf(schema: FormSchema, shape: FormShape, faults: string[]): void {
  const { pdf } = schema;
  const topLevel = (key: string) => holdsTopLevel(shape, key);
  const headerKeys = [pdf.certRefField, pdf.expiryDateField].filter((k) => k !== undefined);
  checkKeys(headerKeys, topLevel, 'pdf header', faults);
  if (pdf.issueDateField !== undefined) {
    checkDateKey(shape, pdf.issueDateField, 'pdf issueDateField', faults);
  }
  pdf.sections.forEach((section, index) => {
    const where = `pdf section ${index + 1} (${section.kind})`;
    switch (section.kind) {
      case 'cover':
        checkKeys(
          section.fields.map((f) => f.key),
          topLevel,
          where,
          faults,
        );
        break;
      case 'table':
        checkKeys(
          section.rows.map((row) => row.key),
          topLevel,
          where,
          faults,
        );
        break;
      case 'repeating':
      case 'checklist': {
        const group = shape.groups.get(section.key);
        if (group === undefined) {
          faults.push(`${where}: "${section.key}" names no repeating group`);
          break;
        }
        const inItem = (key: string) =>
          group.itemFields.has(key) || PDF_COLUMN_SPECIAL_KEYS.has(key);
        checkKeys(
          section.columns.map((column) => column.key),
          inItem,
          where,
          faults,
        );
        break;
      }
      case 'signatures':
        for (const signature of section.signatures) {
          const keys = [signature.signatureKey, signature.nameKey, signature.dateKey].filter(
            (key) => key !== undefined,
          );
          keys.push(...(signature.additionalInfo ?? []).map((info) => info.key));
          checkKeys(keys, topLevel, `${where} "${signature.label}"`, faults);
        }
        break;
      case 'page-break':
        break;
    }
  });
}

/** Every fault found in a schema, as one sentence each; empty when the schema is sound. */
export function checkSchema(schema: FormSchema): string[] {
  const faults: string[] = [];
  const shape = shapeOf(schema);
  const topLevel = (key: string) => holdsTopLevel(shape, key);

  reportDuplicates(
    schema.steps.map((step) => step.key),
    'step key',
    faults,
  );
  const topLevelKeys = schema.steps.flatMap((step) =>
    step.content.flatMap((content) =>
      content.kind === 'repeating' ? [content.key] : content.fields.map((field) => field.key),
    ),
  );
  reportDuplicates(topLevelKeys, 'field key', faults);

  for (const step of schema.steps) {
    const where = `step "${step.key}"`;
    for (const content of step.content) {
      if (content.kind === 'repeating') {
        const group = shape.groups.get(content.key);
        if (group !== undefined) checkGroup(group, shape, where, faults);
      } else {
        checkSections([content], topLevel, where, faults);
      }
    }
  }

  checkDateKey(shape, schema.issueDateField, 'issueDateField', faults);

  for (const item of schema.complianceChecklist.items) {
    if (!topLevel(item.field)) {
      faults.push(`checklist "${item.label}": "${item.field}" names nothing the form holds`);
    }
    checkChecklistWhen(item, shape, faults);
    if (item.compareField !== undefined) {
      checkKeys([item.compareField], topLevel, `checklist "${item.label}"`, faults);
    }
  }

  for (const rule of schema.warnings ?? []) {
    const where = `warning "${rule.message}"`;
    const keys = [rule.field, rule.compareField].filter((key) => key !== undefined);
    if (rule.repeatKey === undefined) {
      checkKeys(keys, topLevel, where, faults);
      if (rule.compareField === undefined && rule.value === undefined) {
        faults.push(`${where}: has neither value nor compareField`);
      }
      continue;
    }
    const group = shape.groups.get(rule.repeatKey);
    if (group === undefined) {
      faults.push(`${where}: repeatKey "${rule.repeatKey}" names no repeating group`);
    } else {
      checkKeys(keys, (key) => group.itemFields.has(key), where, faults);
    }
  }

  checkReview(schema, shape, faults);
  checkPdf(schema, shape, faults);
  return faults;
}

/** A schema's row in the published index of schemas, in the index's own notation. */
export interface SchemaIndexRow {
  readonly country: string;
  readonly typeCode: string;
  readonly title: string;
  readonly version: number;
  readonly issueDateField: string;
  /** Months applied when the form issues a certificate; none means no expiry. */
  readonly validityMonths: number | undefined;
  /** "60", "12 (schema)" or "—". */
  readonly validity: string;
  /** Each step as "key: label". */
  readonly steps: readonly string[];
  /** Input fields, a repeating group's item fields counted once. */
  readonly fieldCount: number;
  readonly groups: readonly string[];
  readonly checks: number;
  readonly advisoryChecks: number;
  readonly warningRules: number;
  /** "10; 3 warnings", "14 (1 advisory); 3 warnings" or "7". */
  readonly checksText: string;
}

function validityText(schemaMonths: number | undefined, catalogueMonths: number | undefined) {
  const months = schemaMonths ?? catalogueMonths;
  if (months === undefined) return '—';
  return schemaMonths !== undefined && schemaMonths !== catalogueMonths
    ? `${months} (schema)`
    : String(months);
}

/**
 * Derives the index row of a schema. The validity falls back to the catalogue entry of the
 * schema's country and type unless the caller gives the catalogue's months itself.
 */
export function deriveIndexRow(
  schema: FormSchema,
  catalogueValidityMonths: number | undefined = findCertificateType(schema.country, schema.typeCode)
    ?.defaultValidityMonths,
): SchemaIndexRow {
  let fieldCount = 0;
  const groups: string[] = [];
  for (const step of schema.steps) {
    for (const content of step.content) {
      const sections = content.kind === 'repeating' ? content.sections : [content];
      if (content.kind === 'repeating') groups.push(content.key);
      for (const section of sections) {
        fieldCount += section.fields.filter((field) => !isDisplayOnly(field)).length;
      }
    }
  }
  const items = schema.complianceChecklist.items;
  const checks = items.length;
  const advisoryChecks = items.filter((item) => item.severity === 'advisory').length;
  const warningRules = schema.warnings?.length ?? 0;
  const checksText =
    String(checks) +
    (advisoryChecks > 0 ? ` (${advisoryChecks} advisory)` : '') +
    (warningRules > 0 ? `; ${warningRules} warnings` : '');
  return {
    country: schema.country,
    typeCode: schema.typeCode,
    title: schema.title,
    version: schema.version,
    issueDateField: schema.issueDateField,
    validityMonths: schema.defaultValidityMonths ?? catalogueValidityMonths,
    validity: validityText(schema.defaultValidityMonths, catalogueValidityMonths),
    steps: schema.steps.map((step) => `${step.key}: ${step.label}`),
    fieldCount,
    groups,
    checks,
    advisoryChecks,
    warningRules,
    checksText,
  };
}
