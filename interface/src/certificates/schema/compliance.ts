import { getPath } from '../format-value';
import { evaluateCondition, testValue } from './conditions';
import { readNumber } from './read-number';
import type {
  ChecklistCondition,
  ChecklistItem,
  ChecklistSeverity,
  ComplianceChecklist,
  ConditionTest,
} from './types';

export interface ComplianceResult {
  readonly label: string;
  readonly met: boolean;
  readonly field: string;
  readonly severity: ChecklistSeverity;
}

function applies(when: ChecklistCondition | undefined, data: unknown): boolean {
  if (when?.anyItemOf === undefined) return evaluateCondition(when, data);
  const items = getPath(data, when.anyItemOf);
  return Array.isArray(items) && items.some((item: unknown) => evaluateCondition(when, item));
}

function expectation(item: ChecklistItem, data: unknown): ConditionTest {
  const expect = item.expect ?? { op: 'truthy' };
  if (item.compareField === undefined) return expect;
  // An empty or unreadable limit meets no comparison, so a check against it stays unmet.
  const limit = readNumber(getPath(data, item.compareField));
  return limit === undefined ? { op: expect.op } : { op: expect.op, value: limit };
}

/**
 * Evaluates every checklist item against the form data (a missing `expect` means truthy); an
 * item whose `when` does not hold is met.
 */
export function evaluateCompliance(
  checklist: ComplianceChecklist | undefined,
  data: unknown,
): ComplianceResult[] {
  if (checklist === undefined) return [];
  return checklist.items.map((item) => ({
    label: item.label,
    met: !applies(item.when, data) || testValue(getPath(data, item.field), expectation(item, data)),
    field: item.field,
    severity: item.severity ?? 'required',
  }));
}

/**
 * Whether a certificate may be issued: every check is met, or is advisory and its field is
 * among those the user acknowledged.
 */
export function compliancePasses(
  results: readonly ComplianceResult[],
  acknowledgedFields: ReadonlySet<string>,
): boolean {
  return results.every(
    (result) =>
      result.met || (result.severity === 'advisory' && acknowledgedFields.has(result.field)),
  );
}
