import { getPath } from '../format-value';
import { testValue } from './conditions';
import type { ChecklistSeverity, ComplianceChecklist } from './types';

export interface ComplianceResult {
  readonly label: string;
  readonly met: boolean;
  readonly field: string;
  readonly severity: ChecklistSeverity;
}

/** Evaluates every checklist item against the form data (a missing `expect` means truthy). */
export function evaluateCompliance(
  checklist: ComplianceChecklist | undefined,
  data: unknown,
): ComplianceResult[] {
  if (checklist === undefined) return [];
  return checklist.items.map((item) => ({
    label: item.label,
    met: testValue(getPath(data, item.field), item.expect ?? { op: 'truthy' }),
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
