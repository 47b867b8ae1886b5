import { getPath } from '../format-value';
import { readNumber } from './read-number';
import type { WarningOp, WarningRule } from './types';

export interface FormWarning {
  readonly message: string;
  /** "Item {position}" for rules applied per item of a repeating group. */
  readonly context?: string;
}

function compare(left: number, op: WarningOp, right: number): boolean {
  switch (op) {
    case 'gt':
      return left > right;
    case 'lt':
      return left < right;
    case 'gte':
      return left >= right;
    case 'lte':
      return left <= right;
    default:
      return false;
  }
}

function fires(rule: WarningRule, scope: unknown): boolean {
  const value = readNumber(getPath(scope, rule.field));
  if (value === undefined) return false;
  const limit =
    rule.compareField !== undefined ? readNumber(getPath(scope, rule.compareField)) : rule.value;
  return limit !== undefined && compare(value, rule.op, limit);
}

/** The advisory warnings the form data raises, in rule order and item order. */
export function evaluateWarnings(
  rules: readonly WarningRule[] | undefined,
  data: unknown,
): FormWarning[] {
  const warnings: FormWarning[] = [];
  for (const rule of rules ?? []) {
    if (rule.repeatKey === undefined) {
      if (fires(rule, data)) warnings.push({ message: rule.message });
      continue;
    }
    const items = getPath(data, rule.repeatKey);
    if (!Array.isArray(items)) continue;
    items.forEach((item: unknown, index) => {
      if (fires(rule, item)) warnings.push({ message: rule.message, context: `Item ${index + 1}` });
    });
  }
  return warnings;
}

/** The line shown for a warning: "{context}: {message}", or the message alone. */
export function warningText(warning: FormWarning): string {
  return warning.context === undefined ? warning.message : `${warning.context}: ${warning.message}`;
}
