import { getPath } from '../format-value';
import type { FormData, FormItem, ItemDefaults } from '../schema/types';

/** Absent, null and "" print as nothing; every other value prints. */
export function hasValue(value: unknown): boolean {
  return value !== undefined && value !== null && value !== '';
}

/** The list at a key of the form data; anything else counts as no items. */
export function itemsAt(data: FormData, key: string): Record<string, unknown>[] {
  const list = getPath(data, key);
  if (!Array.isArray(list)) return [];
  return list.filter(
    (item): item is Record<string, unknown> =>
      typeof item === 'object' && item !== null && !Array.isArray(item),
  );
}

/** An item's make and model joined by a space (smoke alarms name theirs differently). */
export function makeAndModel(item: Record<string, unknown>): string {
  const make = hasValue(item.manufacturer) ? item.manufacturer : item.alarmMake;
  const model = hasValue(item.model) ? item.model : item.alarmModel;
  const parts = [make, model].filter(hasValue).map(String);
  return parts.length > 0 ? parts.join(' ') : '—';
}

/** Blank text, an unticked box and an empty list hold nothing an engineer entered. */
function isBlank(value: unknown): boolean {
  if (value === undefined || value === null || value === false) return true;
  if (typeof value === 'string') return value.trim() === '';
  return Array.isArray(value) && value.length === 0;
}

function isDefault(value: unknown, preset: unknown): boolean {
  if (preset === undefined) return false;
  return value === preset || String(value) === String(preset);
}

/**
 * Whether an item records something: a value that is neither blank nor the one its group
 * presets for a new item. A defect row holding only its preset "advisory" severity was
 * never filled in, so it is not content.
 */
export function hasContent(item: FormItem, defaults: ItemDefaults): boolean {
  return Object.entries(item).some(
    ([key, value]) => !isBlank(value) && !isDefault(value, defaults[key]),
  );
}
