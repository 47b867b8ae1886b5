import { openDB, type DBSchema, type IDBPDatabase, type OpenDBCallbacks } from 'idb';

// Every store operation opens its database, does its one transaction and closes it again, so
// no handle outlives an operation and an upgrade in another connection is never blocked.

export type Upgrade<Schema extends DBSchema> = NonNullable<OpenDBCallbacks<Schema>['upgrade']>;

export interface LocalDatabase<Schema extends DBSchema> {
  name: string;
  version: number;
  upgrade: Upgrade<Schema>;
}

export async function withDatabase<Schema extends DBSchema, T>(
  database: LocalDatabase<Schema>,
  work: (db: IDBPDatabase<Schema>) => Promise<T>,
): Promise<T> {
  const db = await openDB<Schema>(database.name, database.version, {
    upgrade: database.upgrade,
  });
  try {
    return await work(db);
  } finally {
    db.close();
  }
}
