import { beforeAll, describe, expect, it } from 'vitest';
import { compliancePasses, evaluateCompliance } from '../../schema/compliance';
import { evaluateCondition } from '../../schema/conditions';
import { buildDefaultFormData, initialGroupItems } from '../../schema/defaults';
import type {
  ChecklistItem,
  Field,
  FormData,
  FormItem,
  FormSchema,
  RepeatingGroup,
  Section,
} from '../../schema/types';
import { isDisplayOnly } from '../../schema/types';
import { validateStep } from '../../schema/validation';
import { loadCatalogueSchemas } from '../../../testing/catalogue-schemas';

// An inspection, test or service report exists to record what was found, failures included:
// a report that cannot be issued once something fails pushes the engineer to record a pass.

/** Option values that record a failed test or an unsatisfactory finding. */
const FAILING_VALUES = new Set([
  'fail',
  'failed',
  'unsatisfactory',
  'unsafe',
  'defect',
  'defects_outstanding',
  'non_compliant',
  'not_compliant',
  'not_accepted',
  'not_effective',
  'sampled_unsatisfactory',
  'poor',
]);

/** The issue date of a report is the day of its visit: an inspection, test, service, survey… */
const VISIT_DATE = /inspect|test|servic|exam|survey|assess|verif|swept|clean/i;
const REPORT_TITLE = /inspection|test|record|report/i;
/** Certificates of conformity, and of cleaning done to a standard, may still demand passes. */
const CONFORMITY_TITLE = /certificate of compliance|installation certificate|commissioning|clean/i;

/**
 * Questions a failing report still answers "yes": what the engineer must do when something
 * fails (tell the owner, withdraw the failed item) and what makes the visit valid at all.
 */
const DUTIES = new Set([
  'allChecksSatisfactory',
  'appliancesIsolated',
  'chargingRestored',
  'clientNotified',
  'condemnedRemoved',
  'failedItemsWithdrawn',
  'fireBlanketsChecked',
  'fullDurationTestDone',
  'fusibleLinksReplaced',
  'inspectorIndependent',
  'logBookReviewed',
  'ownerNotified',
  'registersSealed',
  'serviceLabelsAttached',
  'waterTestDone',
]);

function optionValues(field: Field): string[] {
  return (field.options ?? []).map((option) => option.value);
}

function isYesNo(field: Field): boolean {
  const values = optionValues(field).map((value) => value.toLowerCase());
  return values.includes('yes') && values.includes('no');
}

/** The answer that records a failure: a failing option, else "no" to a finding asked yes/no. */
function failingAnswer(field: Field): string | undefined {
  const values = optionValues(field);
  const failing = values.find((value) => FAILING_VALUES.has(value.toLowerCase()));
  if (failing !== undefined) return failing;
  if (!isYesNo(field) || DUTIES.has(field.key)) return undefined;
  return values.find((value) => value.toLowerCase() === 'no');
}

function groupsOf(schema: FormSchema): RepeatingGroup[] {
  return schema.steps.flatMap((step) =>
    step.content.flatMap((content) => (content.kind === 'repeating' ? [content] : [])),
  );
}

function sectionsOf(schema: FormSchema): Section[] {
  return schema.steps.flatMap((step) =>
    step.content.flatMap((content) => (content.kind === 'section' ? [content] : [])),
  );
}

function allFields(schema: FormSchema): Field[] {
  return [
    ...sectionsOf(schema).flatMap((section) => section.fields),
    ...groupsOf(schema).flatMap((group) => group.sections.flatMap((section) => section.fields)),
  ];
}

/** An option for work that is nothing but a survey or test of what is there. */
const SURVEY_ONLY = /\b(survey|test|inspection)\b.*\bonly\b/i;

function offersSurveyOnly(schema: FormSchema): boolean {
  return allFields(schema).some((field) =>
    (field.options ?? []).some((option) => SURVEY_ONLY.test(option.label)),
  );
}

/**
 * A report: it is dated by an inspection, test or service visit, names one in its title or
 * offers one as its work, it is no certificate of conformity, and it can record a failure
 * somewhere in its form (a failing option, or a finding answered no).
 */
function isReport(schema: FormSchema): boolean {
  const visit =
    VISIT_DATE.test(schema.issueDateField) ||
    REPORT_TITLE.test(schema.title) ||
    offersSurveyOnly(schema);
  return (
    visit &&
    !CONFORMITY_TITLE.test(schema.title) &&
    allFields(schema).some((field) => failingAnswer(field) !== undefined)
  );
}

const PATTERN_SAMPLES = ['12345', '1234567', '12345678901', '1234567890123', '12 34 56'];

function textValue(field: Field): string {
  const rules = field.validation ?? {};
  if (rules.pattern !== undefined) {
    const pattern = new RegExp(rules.pattern.regex);
    const sample = PATTERN_SAMPLES.find((candidate) => pattern.test(candidate));
    if (sample === undefined) throw new Error(`no sample value matches ${rules.pattern.regex}`);
    return sample;
  }
  const text = `Recorded ${field.label}`.padEnd(rules.minLength ?? 0, '.');
  return rules.maxLength === undefined ? text : text.slice(0, rules.maxLength);
}

function numberValue(field: Field, check: ChecklistItem | undefined): number {
  const bound = check?.expect?.value;
  if (typeof bound === 'number') return bound;
  const { min, max } = field.validation ?? {};
  return Math.min(Math.max(1, min ?? 1), max ?? Number.POSITIVE_INFINITY);
}

/** A filled value as an engineer recording a failing installation would enter it. */
function failingValue(field: Field, check: ChecklistItem | undefined): unknown {
  switch (field.type) {
    case 'select':
    case 'radio-group': {
      const failing = failingAnswer(field);
      if (failing !== undefined) return failing;
      const expected = check?.expect?.value;
      const values = optionValues(field);
      if (typeof expected === 'string' && values.includes(expected)) return expected;
      if (Array.isArray(expected) && typeof expected[0] === 'string') return expected[0];
      return values[0];
    }
    case 'checkbox':
      return true;
    case 'number':
      return numberValue(field, check);
    case 'date':
      return '2025-03-10';
    case 'signature':
      return 'data:image/png;base64,iVBORw0KGgo=';
    default:
      return textValue(field);
  }
}

/**
 * Fills every field of the sections over their starting values, then puts back the starting
 * value of each field the answers hide: the form keeps a hidden field's value untouched.
 */
function fillSections(
  sections: readonly Section[],
  start: FormData | FormItem,
  checks: ReadonlyMap<string, ChecklistItem>,
): FormData {
  const filled: FormData = { ...start };
  for (const section of sections) {
    for (const field of section.fields) {
      if (!isDisplayOnly(field)) filled[field.key] = failingValue(field, checks.get(field.key));
    }
  }
  // Conditions may depend on fields that are themselves hidden, so settle them in passes.
  for (let pass = 0; pass < 3; pass += 1) {
    for (const section of sections) {
      const sectionShown = evaluateCondition(section.visibleWhen, filled);
      for (const field of section.fields) {
        if (isDisplayOnly(field)) continue;
        if (!sectionShown || !evaluateCondition(field.visibleWhen, filled)) {
          filled[field.key] = start[field.key];
        }
      }
    }
  }
  return filled;
}

function failingRecord(schema: FormSchema): FormData {
  const checks = new Map(schema.complianceChecklist.items.map((item) => [item.field, item]));
  const data = fillSections(sectionsOf(schema), buildDefaultFormData(schema), checks);
  for (const group of groupsOf(schema)) {
    const sections = group.sections;
    data[group.key] = initialGroupItems(group).map((item) => fillSections(sections, item, checks));
  }
  return data;
}

/**
 * Why the Issue button would refuse the record: a field error on some step, or a checklist
 * that does not pass even with every advisory item acknowledged.
 */
function refusals(schema: FormSchema, data: FormData): string[] {
  const errors = schema.steps.flatMap((step) =>
    Object.entries(validateStep(step, data)).map(([path, message]) => `${path}: ${message}`),
  );
  const results = evaluateCompliance(schema.complianceChecklist, data);
  const advisory = new Set(
    results.filter((result) => result.severity === 'advisory').map((result) => result.field),
  );
  if (compliancePasses(results, advisory)) return errors;
  const unmet = results
    .filter((result) => !result.met && result.severity === 'required')
    .map((result) => `check "${result.label}" (${result.field})`);
  return [...errors, ...unmet];
}

const nameOf = (schema: FormSchema) => `${schema.country} ${schema.typeCode}`;

let schemas: FormSchema[] = [];

beforeAll(async () => {
  schemas = await loadCatalogueSchemas();
}, 60_000);

describe('failing reports', () => {
  it('can record and issue a failing installation on every report', () => {
    const reports = schemas.filter(isReport);
    // The rule must keep finding the reports, or this test would prove nothing.
    expect(reports.length).toBeGreaterThanOrEqual(50);
    const refused: Record<string, string[]> = {};
    for (const schema of reports) {
      const found = refusals(schema, failingRecord(schema));
      if (found.length > 0) refused[nameOf(schema)] = found;
    }
    expect(refused).toEqual({});
  });

  it('builds the record from the failing answers', () => {
    const schema = schemas.find((candidate) => nameOf(candidate) === 'GB WS-03')!;
    expect(isReport(schema)).toBe(true);
    const data = failingRecord(schema);
    expect(data).toMatchObject({
      overallResult: 'fail',
      checkValve1Tight: 'fail',
      accessible: 'no',
      supplyIsolated: 'no',
    });
    expect(refusals(schema, data)).toEqual([]);
    const demandingPass: FormSchema = {
      ...schema,
      complianceChecklist: {
        ...schema.complianceChecklist,
        items: [
          ...schema.complianceChecklist.items,
          {
            label: 'Overall result pass',
            field: 'overallResult',
            expect: { op: 'eq', value: 'pass' },
          },
        ],
      },
    };
    expect(refusals(demandingPass, data)).toEqual(['check "Overall result pass" (overallResult)']);
    // A conformity certificate is no report, even though its tests offer a fail.
    const installation = schemas.find((candidate) => nameOf(candidate) === 'GB FR-02')!;
    expect(isReport(installation)).toBe(false);
  });
});

/** Answers that claim an item passed, were it left as it starts. */
const PASSING_VALUES = new Set([
  'pass',
  'yes',
  'ok',
  'satisfactory',
  'good',
  'safe',
  'correct',
  'compliant',
  'tested_ok',
]);

/** The flagships start as their published field tables say; their own tests pin those. */
const FLAGSHIPS = new Set(['GB GS-01', 'GB EL-03']);

/** "GB FR-07 extinguishers.result = pass" for every field that starts as a passing answer. */
function preAnswered(schema: FormSchema): string[] {
  const claims = (field: Field, start: unknown) =>
    typeof start === 'string' &&
    PASSING_VALUES.has(start.toLowerCase()) &&
    optionValues(field).some((value) => value !== start);
  const found: string[] = [];
  for (const section of sectionsOf(schema)) {
    for (const field of section.fields) {
      if (claims(field, field.defaultValue)) found.push(`${field.key} = ${field.defaultValue}`);
    }
  }
  for (const group of groupsOf(schema)) {
    const items = [group.defaultItem, ...(group.initialItems ?? [])];
    for (const field of group.sections.flatMap((section) => section.fields)) {
      const start = items.map((item) => item[field.key] ?? field.defaultValue).find(Boolean);
      if (claims(field, start)) found.push(`${group.key}.${field.key} = ${String(start)}`);
    }
  }
  return found.map((claim) => `${nameOf(schema)} ${claim}`);
}

describe('test outcomes', () => {
  it('start unanswered, so no item is passed that was never tested', () => {
    const claimed = schemas.filter((schema) => !FLAGSHIPS.has(nameOf(schema))).flatMap(preAnswered);
    expect(claimed).toEqual([]);
  });

  it('are found where a form starts them as a pass', () => {
    const result: Field = {
      key: 'result',
      type: 'select',
      label: 'Result',
      options: [
        { value: 'pass', label: 'Pass' },
        { value: 'fail', label: 'Fail' },
        { value: 'na', label: 'N/A' },
      ],
    };
    const fixture: FormSchema = {
      typeCode: 'XX-01',
      country: 'GB',
      title: 'Fixture',
      version: 1,
      issueDateField: 'testDate',
      steps: [
        {
          key: 'only',
          label: 'Only',
          title: 'Only',
          content: [
            {
              kind: 'section',
              key: 'overall',
              fields: [{ ...result, key: 'overallResult', defaultValue: 'pass' }],
            },
            {
              kind: 'repeating',
              key: 'items',
              itemLabel: 'Item',
              titleTemplate: 'Item {n}',
              defaultItem: { result: 'na', duration: 'pass' },
              sections: [{ key: 'item', fields: [result, { ...result, key: 'duration' }] }],
            },
          ],
        },
      ],
      complianceChecklist: { title: 'Checks', items: [] },
      review: { sections: [] },
      pdf: { title: 'Fixture', sections: [] },
    };
    expect(preAnswered(fixture)).toEqual([
      'GB XX-01 overallResult = pass',
      'GB XX-01 items.duration = pass',
    ]);
  });
});
