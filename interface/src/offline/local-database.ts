import {
  openDB,
  type DBSchema,
  type IDBPDatabase,
  type IDBPObjectStore,
  type OpenDBCallbacks,
} from 'idb';
import { withTimeout } from '../backend/common/timers';

// Every store operation opens its database, does its one transaction and closes it again, so
// no handle outlives an operation and an upgrade in another connection is never blocked.

export type Upgrade<Schema extends DBSchema> = NonNullable<OpenDBCallbacks<Schema>['upgrade']>;

export interface LocalDatabase<Schema extends DBSchema> {
  name: string;
  version: number;
  upgrade: Upgrade<Schema>;
}

/** How long an open may take before the store counts as unavailable. */
export const LOCAL_OPEN_LIMIT_MS = 5_000;
export const LOCAL_OPEN_TIMEOUT_MESSAGE = 'The storage on this device did not answer';

export async function withDatabase<Schema extends DBSchema, T>(
  database: LocalDatabase<Schema>,
  work: (db: IDBPDatabase<Schema>) => Promise<T>,
  openLimitMs = LOCAL_OPEN_LIMIT_MS,
): Promise<T> {
  // An open can wait forever (a connection elsewhere that never lets an upgrade through);
  // callers treat the store as unavailable instead of hanging on it.
  const opening = openDB<Schema>(database.name, database.version, {
    upgrade: database.upgrade,
  });
  let db: IDBPDatabase<Schema>;
  try {
    db = await withTimeout(opening, openLimitMs, LOCAL_OPEN_TIMEOUT_MESSAGE);
  } catch (error) {
    void opening.then(
      (late) => late.close(),
      () => undefined,
    );
    throw error;
  }
  try {
    return await work(db);
  } finally {
    db.close();
  }
}

/** Any store of a database being upgraded, for the walks that rewrite older records. */
export type UpgradeStore = IDBPObjectStore<unknown, ArrayLike<string>, string, 'versionchange'>;

/**
 * Records stored before they carried an owner go to the account they name as their creator
 * (every writer stored the signed-in account there), never to whoever signs in next; one that
 * names nobody stays unowned, so no account counts, uploads or clears it.
 */
export function withCreatorAsOwner(record: { ownerUid?: unknown; userId?: unknown }): {
  ownerUid?: string;
} {
  if (typeof record.ownerUid === 'string') return { ownerUid: record.ownerUid };
  return typeof record.userId === 'string' && record.userId !== ''
    ? { ownerUid: record.userId }
    : {};
}

/** Gives every record of a store kept before records had owners the owner it names. */
export async function adoptByCreator(store: UpgradeStore): Promise<void> {
  let cursor = await store.openCursor();
  while (cursor) {
    const record = cursor.value as { ownerUid?: unknown; userId?: unknown };
    await cursor.update({ ...record, ...withCreatorAsOwner(record) });
    cursor = await cursor.continue();
  }
}
