// The few shapes every data operation takes: read rows, read one row, count, write, call a
// procedure. Backend errors are thrown as the backend reported them (plain data with `code`
// and `message`), so screens can tell them from the layer's own errors. Reads take an
// optional abort signal, always as their last argument, and send their request with it.
import type { PostgrestError } from '@supabase/supabase-js';
import type { Row } from '../../records/field-table';
import { backend } from '../backend-client';

/** What every table or procedure call answers. */
interface BackendAnswer<T> {
  data: T | null;
  error: PostgrestError | null;
  count?: number | null;
}

/** A table read or procedure call, ready to be sent. */
interface BackendRequest<T> extends PromiseLike<BackendAnswer<T>> {
  retry(enabled: boolean): PromiseLike<BackendAnswer<T>>;
}

/** A read that can still be given an abort signal and narrowed to one row. */
interface BackendRead<T> extends BackendRequest<T> {
  abortSignal(signal: AbortSignal): this;
  maybeSingle(): BackendRequest<unknown>;
}

function withSignal<Q extends BackendRead<unknown>>(query: Q, signal: AbortSignal | undefined): Q {
  return signal ? query.abortSignal(signal) : query;
}

/**
 * Sends a request. The client would otherwise repeat a failed read up to three times with
 * growing pauses; the query cache already retries once, and operations called directly must
 * fail promptly. A read its caller stopped fails with the abort itself, as fetch does, rather
 * than with the client's description of it, so that nobody takes it for a backend failure.
 */
async function send<T>(
  request: BackendRequest<T>,
  signal: AbortSignal | undefined,
): Promise<BackendAnswer<T>> {
  const answer = await request.retry(false);
  if (answer.error) signal?.throwIfAborted();
  return answer;
}

/** The rows of a read, in the order the backend gave them. */
export async function readRows(query: BackendRead<unknown>, signal?: AbortSignal): Promise<Row[]> {
  const { data, error } = await send(withSignal(query, signal), signal);
  if (error) throw error;
  return (data ?? []) as Row[];
}

/** The one row a read selects, or null when it selects none. */
export async function readOptionalRow(
  query: BackendRead<unknown>,
  signal?: AbortSignal,
): Promise<Row | null> {
  const { data, error } = await send(withSignal(query, signal).maybeSingle(), signal);
  if (error) throw error;
  return (data ?? null) as Row | null;
}

/** The exact row count of a head-only read. */
export async function readCount(
  query: BackendRead<unknown>,
  signal?: AbortSignal,
): Promise<number> {
  const { count, error } = await send(withSignal(query, signal), signal);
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
  signal?: AbortSignal,
): Promise<T> {
  const { data, error } = await send(withSignal(backend.rpc(name, args), signal), signal);
  if (error) throw error;
  return data as T;
}

/** Deletes one row by id. */
export function deleteById(table: string, id: string): Promise<void> {
  return write(backend.from(table).delete().eq('id', id));
}

/** Reads one row by id: zero or one row. */
export function readById(table: string, id: string, signal?: AbortSignal): Promise<Row | null> {
  return readOptionalRow(backend.from(table).select('*').eq('id', id), signal);
}

/** Updates one row by id with the given columns; no columns, no request. */
export async function updateById(table: string, id: string, columns: Row): Promise<void> {
  if (Object.keys(columns).length === 0) return;
  await write(backend.from(table).update(columns).eq('id', id));
}
