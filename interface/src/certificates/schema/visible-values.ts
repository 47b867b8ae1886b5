import { evaluateCondition } from './conditions';
import type { FormData, FormItem, FormSchema, Section } from './types';
import { isDisplayOnly } from './types';

// Hiding a field keeps its value, except for fields marked `droppedWhenHidden`: a signing date
// under a signature never given certifies nothing, so it is neither printed nor stored.

function droppedKeys(sections: readonly Section[], scope: unknown): string[] {
  return sections.flatMap((section) => {
    const sectionShown = evaluateCondition(section.visibleWhen, scope);
    return section.fields
      .filter((field) => !isDisplayOnly(field) && field.droppedWhenHidden === true)
      .filter((field) => !sectionShown || !evaluateCondition(field.visibleWhen, scope))
      .map((field) => field.key);
  });
}

function without(record: FormItem, keys: readonly string[]): FormItem {
  if (!keys.some((key) => key in record)) return record;
  return Object.fromEntries(Object.entries(record).filter(([key]) => !keys.includes(key)));
}

/** The form data without the values the form drops while their fields are hidden. */
export function withoutDroppedValues(schema: FormSchema, data: FormData): FormData {
  let kept = data;
  for (const step of schema.steps) {
    for (const content of step.content) {
      if (content.kind === 'section') {
        kept = without(kept, droppedKeys([content], data));
        continue;
      }
      const items: unknown = data[content.key];
      if (!Array.isArray(items)) continue;
      const shown = items.map((item: unknown) =>
        typeof item === 'object' && item !== null
          ? without(item as FormItem, droppedKeys(content.sections, item))
          : item,
      );
      if (shown.some((item, index) => item !== items[index])) {
        kept = { ...kept, [content.key]: shown };
      }
    }
  }
  return kept;
}
