import { parseTimestamp, toDate, toDateOnlyText } from './dates';

/** A backend row: snake_case column names to JSON values. */
export type Row = Readonly<Record<string, unknown>>;

/** How one record field maps to its column, in both directions. */
export interface Field<T> {
  readonly column: string;
  /** The field's value for the column's value (null or undefined when the column is missing). */
  readonly read: (value: unknown) => T;
  /** The column's value for a field that holds a value. */
  readonly write: (value: NonNullable<T>) => unknown;
}

/** One field-to-column mapping per record field: the single place a column name is written. */
export type FieldTable<R> = { readonly [K in keyof R]-?: Field<R[K]> };

/** Fields to write: an absent field is not sent, a null one clears its column. */
export type RowValues<R> = { readonly [K in keyof R]?: R[K] | null };

/** Reads a row into a record; a field whose value reads as undefined is left absent. */
export function readRow<R>(table: FieldTable<R>, row: Row): R {
  const record: Record<string, unknown> = {};
  for (const [key, field] of tableEntries(table)) {
    const value = field.read(row[field.column]);
    if (value !== undefined) record[key] = value;
  }
  return record as R;
}

/** Turns record fields into columns for an insert or update; fields not in the table are ignored. */
export function toRow<R>(table: FieldTable<R>, values: RowValues<R>): Record<string, unknown> {
  const row: Record<string, unknown> = {};
  const given = values as Readonly<Record<string, unknown>>;
  for (const [key, field] of tableEntries(table)) {
    if (!Object.hasOwn(given, key)) continue;
    const value = given[key];
    if (value === undefined) continue;
    row[field.column] = value === null ? null : field.write(value);
  }
  return row;
}

function tableEntries<R>(table: FieldTable<R>): [string, Field<unknown>][] {
  return Object.entries(table) as [string, Field<unknown>][];
}

const unchanged = (value: unknown): unknown => value;
const isMissing = (value: unknown): value is null | undefined =>
  value === null || value === undefined;
const writeTimestamp = (date: Date): string => date.toISOString();

/** Copied from the column unchanged. */
export function copied<T>(column: string): Field<T> {
  return { column, read: (value) => value as T, write: unchanged };
}

/** Absent when the column is null or missing. */
export function optional<T>(column: string): Field<T | undefined> {
  return {
    column,
    read: (value) => (isMissing(value) ? undefined : (value as T)),
    write: unchanged,
  };
}

/** A fixed value when the column is null or missing. */
export function withDefault<T>(column: string, fallback: T): Field<T> {
  return {
    column,
    read: (value) => (isMissing(value) ? fallback : (value as T)),
    write: unchanged,
  };
}

/** A JSON list; an empty list when the column holds none. */
export function list<T>(column: string): Field<T[]> {
  return {
    column,
    read: (value) => (Array.isArray(value) ? (value as T[]) : []),
    write: unchanged,
  };
}

/** A JSON list that is absent when the column holds none or an empty one. */
export function optionalList<T>(column: string): Field<T[] | undefined> {
  return {
    column,
    read: (value) => (Array.isArray(value) && value.length > 0 ? (value as T[]) : undefined),
    write: unchanged,
  };
}

/** A number that may arrive as decimal text (numeric columns). */
export function numeric(column: string): Field<number> {
  return { column, read: (value) => Number(value), write: unchanged };
}

export function optionalNumeric(column: string): Field<number | undefined> {
  return {
    column,
    read: (value) => (isMissing(value) ? undefined : Number(value)),
    write: unchanged,
  };
}

/** A timestamp read with `toDate` and written as full ISO-8601 UTC text. */
export function timestamp(column: string): Field<Date> {
  return { column, read: toDate, write: writeTimestamp };
}

export function optionalTimestamp(column: string): Field<Date | undefined> {
  return {
    column,
    read: (value) => (isMissing(value) ? undefined : toDate(value)),
    write: writeTimestamp,
  };
}

/** A calendar date read with `toDate` (midnight UTC) and written as its UTC date. */
export function dateOnly(column: string): Field<Date> {
  return { column, read: toDate, write: toDateOnlyText };
}

export function optionalDateOnly(column: string): Field<Date | undefined> {
  return {
    column,
    read: (value) => (isMissing(value) ? undefined : toDate(value)),
    write: toDateOnlyText,
  };
}

/** A timestamp the backend always fills, parsed as ISO-8601 text with no fallback. */
export function plainTimestamp(column: string): Field<Date> {
  return { column, read: parseTimestamp, write: writeTimestamp };
}

export function optionalPlainTimestamp(column: string): Field<Date | undefined> {
  return {
    column,
    read: (value) => (isMissing(value) ? undefined : parseTimestamp(value)),
    write: writeTimestamp,
  };
}
