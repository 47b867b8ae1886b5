// Reading, writing and printing values of stored form data; shared by the form engine,
// the PDF renderer and the stored-data display so that all three show a value alike.
import type { FieldOption } from './schema/types';

const EMPTY_DISPLAY = '—';
const LIST_POSITION = /^\d+$/;
const DATE_ONLY = /^(\d{4})-(\d{2})-(\d{2})$/;
const DATE_TIME = /^\d{4}-\d{2}-\d{2}[T ]/;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isAbsentOrEmpty(value: unknown): boolean {
  return value === undefined || value === null || value === '';
}

/** Reads a dotted path ("appliances.0.make"); absent as soon as the walk leaves the data. */
export function getPath(record: unknown, path: string): unknown {
  let current: unknown = record;
  for (const segment of path.split('.')) {
    if (Array.isArray(current)) {
      if (!LIST_POSITION.test(segment)) return undefined;
      current = current[Number(segment)];
    } else if (isRecord(current)) {
      // Own keys only, so a path like "constructor" never reaches the prototype.
      current = Object.hasOwn(current, segment) ? current[segment] : undefined;
    } else {
      return undefined;
    }
  }
  return current;
}

function setIn(container: unknown, segments: readonly string[], value: unknown): unknown {
  const [segment, ...rest] = segments;
  if (segment === undefined) return value;
  const isPosition = LIST_POSITION.test(segment);
  const existing = Array.isArray(container) || isRecord(container) ? container : undefined;
  const base = existing ?? (isPosition ? [] : {});
  if (Array.isArray(base)) {
    // A list cannot hold a named key; leave it as it is rather than lose its items.
    if (!isPosition) return base;
    const copy = [...base];
    copy[Number(segment)] = setIn(base[Number(segment)], rest, value);
    return copy;
  }
  const record = base as Record<string, unknown>;
  const child = Object.hasOwn(record, segment) ? record[segment] : undefined;
  // A computed key defines an own property even for "__proto__".
  return { ...record, [segment]: setIn(child, rest, value) };
}

/**
 * Returns a copy of the record with the value at the dotted path, copying every record and
 * list on the way; missing containers are created (a list before a numeric segment).
 */
export function setPath<T extends Record<string, unknown>>(
  record: T,
  path: string,
  value: unknown,
): T {
  return setIn(record, path.split('.'), value) as T;
}

/** "open_flue" → "Open Flue", "TN-C-S" → "TN C S", "na" → "N/A"; absent or "" → "—". */
export function formatEnum(value: unknown): string {
  if (isAbsentOrEmpty(value)) return EMPTY_DISPLAY;
  const text = String(value);
  if (text === 'na') return 'N/A';
  return text
    .replace(/[_-]/g, ' ')
    .replace(
      /(^|[^\p{L}\p{N}_])([\p{L}\p{N}])/gu,
      (_match, before: string, first: string) => before + first.toUpperCase(),
    );
}

function twoDigits(n: number): string {
  return String(n).padStart(2, '0');
}

function formatLocalDay(date: Date): string {
  return `${twoDigits(date.getDate())}/${twoDigits(date.getMonth() + 1)}/${date.getFullYear()}`;
}

function daysInMonth(year: number, month: number): number {
  const leap = (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
  return [31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1] ?? 0;
}

function formatDate(value: unknown): string {
  if (value instanceof Date) {
    return Number.isNaN(value.getTime()) ? String(value) : formatLocalDay(value);
  }
  if (typeof value !== 'string') return String(value);
  const text = value.trim();
  const dateOnly = DATE_ONLY.exec(text);
  if (dateOnly) {
    // A calendar day is printed from its digits: going through a Date would shift it a
    // day in time zones far from UTC.
    const [, year, month, day] = dateOnly.map(Number) as [number, number, number, number];
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return value;
    return `${twoDigits(day)}/${twoDigits(month)}/${String(year).padStart(4, '0')}`;
  }
  if (DATE_TIME.test(text)) {
    const moment = new Date(text);
    if (!Number.isNaN(moment.getTime())) return formatLocalDay(moment);
  }
  return value;
}

function formatBoolean(value: unknown): string {
  return value === true || value === 'true' || value === 'yes' ? 'Yes' : 'No';
}

function formatText(value: unknown): string {
  if (typeof value === 'object' && value !== null && !(value instanceof Date)) {
    return JSON.stringify(value);
  }
  return String(value);
}

/**
 * The display text of a form value in a review field, PDF row, column or cover field.
 * Unknown formats (unit words such as "dB") print the value as text.
 */
export function formatValue(value: unknown, format?: string): string {
  if (isAbsentOrEmpty(value)) return EMPTY_DISPLAY;
  switch (format) {
    case 'date':
      return formatDate(value);
    case 'enum':
      return formatEnum(value);
    case 'boolean':
      return formatBoolean(value);
    case 'signature':
      return '[Signed]';
    default:
      return formatText(value);
  }
}

/**
 * A stored form value as the review, the stored-data display and the PDF print it: the label
 * of the field's option for that value ("IGEM/UP/1B", "NICEIC"). A value no option names (a
 * record made before the choices changed) is still a choice, so it reads like one through
 * `formatEnum` where the place gives no format; fields without options print by `formatValue`.
 */
export function formatFieldValue(
  value: unknown,
  format?: string,
  options?: readonly FieldOption[],
): string {
  const choice = typeof value === 'string' || typeof value === 'number';
  if (options === undefined || format === 'signature' || !choice || value === '') {
    return formatValue(value, format);
  }
  return optionLabel(value, options) ?? formatValue(value, format ?? 'enum');
}

/** The label of the option a stored value names; none when no option has that value. */
export function optionLabel(value: unknown, options: readonly FieldOption[]): string | undefined {
  if (typeof value !== 'string' && typeof value !== 'number') return undefined;
  const text = String(value);
  return options.find((choice) => choice.value === text)?.label;
}
