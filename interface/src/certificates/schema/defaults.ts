import type { Field, FormData, FormItem, FormSchema, RepeatingGroup } from './types';
import { isDisplayOnly } from './types';

/** The local calendar date of a moment as YYYY-MM-DD: the "today" that forms propose. */
export function localDateString(moment: Date): string {
  const month = String(moment.getMonth() + 1).padStart(2, '0');
  const day = String(moment.getDate()).padStart(2, '0');
  return `${String(moment.getFullYear()).padStart(4, '0')}-${month}-${day}`;
}

function fieldDefault(field: Field, today: string): string | number | boolean {
  if (field.defaultValue !== undefined) {
    return field.type === 'date' && field.defaultValue === 'today' ? today : field.defaultValue;
  }
  return field.type === 'checkbox' ? false : '';
}

/** The items a group starts with; a group with no minimum still starts with one item. */
export function initialGroupItems(group: RepeatingGroup): FormItem[] {
  const initial = group.initialItems ?? [];
  if (initial.length > 0) return initial.map((item) => ({ ...group.defaultItem, ...item }));
  const count = Math.max(group.minItems ?? 0, 1);
  return Array.from({ length: count }, () => ({ ...group.defaultItem }));
}

/**
 * The form data of a new form: every top-level field's default and every repeating group's
 * starting items. Fields inside repeating sections take their values from `defaultItem` only.
 */
export function buildDefaultFormData(schema: FormSchema, now: Date = new Date()): FormData {
  const today = localDateString(now);
  const data: FormData = {};
  for (const step of schema.steps) {
    for (const content of step.content) {
      if (content.kind === 'repeating') {
        data[content.key] = initialGroupItems(content);
        continue;
      }
      for (const field of content.fields) {
        if (!isDisplayOnly(field)) data[field.key] = fieldDefault(field, today);
      }
    }
  }
  return data;
}
