import type { ItemDefaults, Section } from '../../schema/types';
import { isDisplayOnly } from '../../schema/types';

/**
 * A repeating group's `defaultItem`: every item field empty text, except the given
 * overrides. Deriving it from the sections keeps it in step with the item's fields.
 */
export function blankItem(
  sections: readonly Section[],
  overrides: ItemDefaults = {},
): ItemDefaults {
  const item: Record<string, string | number | boolean> = {};
  for (const section of sections) {
    for (const field of section.fields) {
      if (!isDisplayOnly(field)) item[field.key] = '';
    }
  }
  return { ...item, ...overrides };
}
