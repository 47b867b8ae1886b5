import { IDBFactory } from 'fake-indexeddb';
import { openDB, type DBSchema } from 'idb';
import { beforeEach, describe, expect, it } from 'vitest';
import { LOCAL_OPEN_TIMEOUT_MESSAGE, withDatabase, type LocalDatabase } from './local-database';

interface NotesSchema extends DBSchema {
  notes: { key: string; value: string };
}

const notesV2: LocalDatabase<NotesSchema> = {
  name: 'notes',
  version: 2,
  upgrade: (db) => {
    if (!db.objectStoreNames.contains('notes')) db.createObjectStore('notes');
  },
};

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
});

describe('withDatabase', () => {
  it('gives up on an open that never answers instead of hanging, and closes it when it does', async () => {
    // A connection that ignores the upgrade request keeps the new version's open blocked.
    const stubborn = await openDB('notes', 1, { upgrade: (db) => db.createObjectStore('notes') });
    await expect(withDatabase(notesV2, (db) => db.get('notes', 'a'), 50)).rejects.toThrow(
      LOCAL_OPEN_TIMEOUT_MESSAGE,
    );
    // Once the blocker goes, the late open completes and is closed, so later work goes through.
    stubborn.close();
    await expect(
      withDatabase(notesV2, async (db) => {
        await db.put('notes', 'kept', 'a');
        return db.get('notes', 'a');
      }),
    ).resolves.toBe('kept');
  });
});
