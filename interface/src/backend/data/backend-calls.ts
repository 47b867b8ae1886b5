// The few shapes every data operation takes: read rows, read one row, count, write, call a
// procedure. Backend errors are thrown as the backend reported them (plain data with `code`
// and `message`), so screens can tell them from the layer's own errors.
import type { PostgrestError } from '@supabase/supabase-js';
import type { Row } from '../../records/field-table';
import { backend } from '../backend-client';

/** What every table or procedure call answers. */
interface BackendAnswer<T> {
  data: T | null;
  error: PostgrestError | null;
  count?: number | null;
}

/** A table read that has not been sent yet. */
interface BackendRead<T> extends PromiseLike<BackendAnswer<T>> {
  retry(enabled: boolean): PromiseLike<BackendAnswer<T>>;
}

// The client would otherwise repeat a failed read up to three times with growing pauses; the
// query cache already retries once, and operations called directly must fail promptly.
function send<T>(query: BackendRead<T>): PromiseLike<BackendAnswer<T>> {
  return query.retry(false);
}

/** The rows of a read, in the order the backend gave them. */
export async function readRows(query: BackendRead<unknown>): Promise<Row[]> {
  const { data, error } = await send(query);
  if (error) throw error;
  return (data ?? []) as Row[];
}

/** The one row of a read that asks for zero or one row (`maybeSingle`), or null. */
export async function readOptionalRow(query: BackendRead<unknown>): Promise<Row | null> {
  const { data, error } = await send(query);
  if (error) throw error;
  return (data ?? null) as Row | null;
}

/** The exact row count of a head-only read. */
export async function readCount(query: BackendRead<unknown>): Promise<number> {
  const { count, error } = await send(query);
  if (error) throw error;
  return count ?? 0;
}

/** An insert, update or delete whose answer carries nothing but a possible error. */
export async function write(query: PromiseLike<BackendAnswer<unknown>>): Promise<void> {
  const { error } = await query;
  if (error) throw error;
}

/** An insert that returns the new row (`.select(...).single()`). */
export async function writeReturningRow(query: PromiseLike<BackendAnswer<unknown>>): Promise<Row> {
  const { data, error } = await query;
  if (error) throw error;
  return data as Row;
}

/** Inserts one row into a table and returns its new id. */
export async function insertReturningId(table: string, row: Row): Promise<string> {
  const inserted = await writeReturningRow(backend.from(table).insert(row).select('id').single());
  return inserted['id'] as string;
}

/** Calls a backend procedure with named arguments and returns its result. */
export async function callProcedure<T = unknown>(
  name: string,
  args: Record<string, unknown> = {},
): Promise<T> {
  const { data, error } = await backend.rpc(name, args);
  if (error) throw error;
  return data as T;
}

/** Deletes one row by id. */
export function deleteById(table: string, id: string): Promise<void> {
  return write(backend.from(table).delete().eq('id', id));
}

/** Reads one row by id: zero or one row. */
export function readById(table: string, id: string): Promise<Row | null> {
  return readOptionalRow(backend.from(table).select('*').eq('id', id).maybeSingle());
}

/** Updates one row by id with the given columns; no columns, no request. */
export async function updateById(table: string, id: string, columns: Row): Promise<void> {
  if (Object.keys(columns).length === 0) return;
  await write(backend.from(table).update(columns).eq('id', id));
}
