import { formatEnum, formatValue, getPath } from '../format-value';
import type { FormData } from '../schema/types';

/** Absent, null and "" print as nothing; every other value prints. */
export function hasValue(value: unknown): boolean {
  return value !== undefined && value !== null && value !== '';
}

/** A value as a certificate prints it in a row, column or cover field; "—" when empty. */
export function printedValue(value: unknown, format?: string): string {
  return format === 'enum' ? formatEnum(value) : formatValue(value, format);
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
