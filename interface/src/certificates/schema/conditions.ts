import { getPath } from '../format-value';
import { readNumber } from './read-number';
import type { Condition, ConditionTest } from './types';

/** Absent, false, 0, NaN and "" are falsy; any other text ("0", "no") and any list are truthy. */
export function isTruthy(value: unknown): boolean {
  return Boolean(value);
}

/** Applies an operator and its operand to a value already read from the form data. */
export function testValue(value: unknown, test: ConditionTest): boolean {
  const operand = test.value;
  switch (test.op) {
    case 'eq':
      return value === operand;
    case 'neq':
      return value !== operand;
    case 'in':
      return Array.isArray(operand) && operand.includes(value);
    case 'notIn':
      return Array.isArray(operand) && !operand.includes(value);
    case 'truthy':
      return isTruthy(value);
    case 'falsy':
      return !isTruthy(value);
    case 'lte':
    case 'gte': {
      const number = readNumber(value);
      if (number === undefined || typeof operand !== 'number') return false;
      return test.op === 'lte' ? number <= operand : number >= operand;
    }
    default:
      // Schemas are data: an operator this version does not know leaves the form usable.
      return true;
  }
}

/**
 * Whether a condition holds for a scope: the whole form data, or one item of a repeating
 * group for conditions inside it. A missing condition holds.
 */
export function evaluateCondition(condition: Condition | undefined, scope: unknown): boolean {
  if (condition === undefined) return true;
  return testValue(getPath(scope, condition.field), condition);
}
