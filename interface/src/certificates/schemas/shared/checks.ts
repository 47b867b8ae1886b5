import type { ChecklistItem } from '../../schema/types';

// Checklist items by the answer that meets them; a check with no expected answer is met
// by any recorded value and is written out as `{ label, field }`.

/** Met when the question in `field` was answered yes. */
export function yesCheck(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'eq', value: 'yes' } };
}

/** Met when the question in `field` was answered yes or does not apply. */
export function yesOrNaCheck(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'in', value: ['yes', 'na'] } };
}

/** Met when the test recorded in `field` passed. */
export function passedCheck(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'eq', value: 'pass' } };
}

/** Met when the test recorded in `field` passed or does not apply. */
export function passedOrNaCheck(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'in', value: ['pass', 'na'] } };
}

/** Met when the checkbox in `field` is ticked. */
export function tickedCheck(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'eq', value: true } };
}
