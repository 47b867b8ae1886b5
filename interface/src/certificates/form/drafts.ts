import type { DBSchema } from 'idb';
import type { RemoteFormDraft } from '../../backend/certificates/form-drafts';
import { withDatabase, type LocalDatabase } from '../../offline/local-database';
import type { FormData } from '../schema/types';
import { draftName } from './draft-keys';

// An unfinished form is kept in three places: the device's object store, the key-value
// storage when that store fails, and the backend so it follows the user to another device.
// Each is only a copy: any of them may be missing or broken, and the newest one wins.

export interface StoredDraft {
  formData: FormData;
  /** Milliseconds since the epoch. */
  updatedAt: number;
}

export interface DraftKeeper {
  /** Newest of device, fallback and remote (by updatedAt); every failure ignored; undefined when none. */
  restore(): Promise<StoredDraft | undefined>;
  /** Device store (fallback on failure) and, when online, the remote row; resolves with the save time. */
  save(formData: FormData): Promise<number>;
  /** Deletes all three copies. */
  clear(): Promise<void>;
}

export interface RemoteDraftStore {
  get(uid: string, formType: string): Promise<RemoteFormDraft | null>;
  save(uid: string, formType: string, formData: FormData, updatedAt: number): Promise<void>;
  delete(uid: string, formType: string): Promise<void>;
}

export type KeyValueStore = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

export interface DraftKeeperOptions {
  userId: string | undefined;
  formType: string;
  isOnline: () => boolean;
  /** The backend's draft rows unless a test passes its own. */
  remote?: RemoteDraftStore;
  /** The window's local storage unless a test passes its own. */
  keyValue?: KeyValueStore;
  /** Milliseconds since the epoch. */
  now?: () => number;
}

interface DraftRecord extends StoredDraft {
  key: string;
  userId: string;
  formType: string;
}

interface DraftSchema extends DBSchema {
  drafts: { key: string; value: DraftRecord; indexes: { userId: string } };
}

const draftDatabase: LocalDatabase<DraftSchema> = {
  name: 'dovrane-drafts',
  version: 1,
  upgrade(db) {
    const store = db.createObjectStore('drafts', { keyPath: 'key' });
    store.createIndex('userId', 'userId', { unique: false });
  },
};

// Loaded on first use, so the keeper can be built (and tested) without a backend client.
const backendModule = () => import('../../backend/certificates/form-drafts');

const backendDrafts: RemoteDraftStore = {
  get: async (uid, formType) => (await backendModule()).getFormDraft(uid, formType),
  save: async (uid, formType, formData, updatedAt) =>
    (await backendModule()).saveFormDraft(uid, formType, formData, updatedAt),
  delete: async (uid, formType) => (await backendModule()).deleteFormDraft(uid, formType),
};

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * Reads the key-value entry. The fallback writes `{ formData, updatedAt }`; an entry of the
 * older layout is the form data itself, carries no time and so counts as the oldest.
 */
export function readKeyValueDraft(text: string | null): StoredDraft | undefined {
  if (text === null) return undefined;
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return undefined;
  }
  if (!isRecord(parsed)) return undefined;
  const keys = Object.keys(parsed);
  if (
    keys.length === 2 &&
    isRecord(parsed.formData) &&
    typeof parsed.updatedAt === 'number' &&
    Number.isFinite(parsed.updatedAt)
  ) {
    return { formData: parsed.formData, updatedAt: parsed.updatedAt };
  }
  return { formData: parsed, updatedAt: 0 };
}

function ignoringFailure<T>(work: () => Promise<T>): Promise<T | undefined> {
  return work().catch(() => undefined);
}

function defaultKeyValue(): KeyValueStore | undefined {
  try {
    return globalThis.localStorage;
  } catch {
    // Storage can be switched off; drafts then live in the other two places only.
    return undefined;
  }
}

/**
 * Picks the newest; on equal times the device copy, then the remote one, is preferred. A
 * replaced remote row carries the backend's time of the change, a moment after the device's
 * own save of the same data, so at worst the same draft is copied back to the device.
 */
function newest(candidates: readonly (StoredDraft | undefined)[]): StoredDraft | undefined {
  let best: StoredDraft | undefined;
  for (const candidate of candidates) {
    if (candidate && (best === undefined || candidate.updatedAt > best.updatedAt)) best = candidate;
  }
  return best;
}

export function createDraftKeeper(options: DraftKeeperOptions): DraftKeeper {
  const { userId, formType, isOnline } = options;
  const remote = options.remote ?? backendDrafts;
  const keyValue = options.keyValue ?? defaultKeyValue();
  const now = options.now ?? Date.now;
  const owner = userId ?? 'anon';
  const recordKey = `${owner}|${formType}`;
  const name = draftName(userId, formType);
  // Remote writes go out one after another so an older draft never lands after a newer one.
  let remoteQueue: Promise<unknown> = Promise.resolve();

  function putDevice(draft: StoredDraft): Promise<void> {
    return withDatabase(draftDatabase, async (db) => {
      await db.put('drafts', { key: recordKey, userId: owner, formType, ...draft });
    });
  }

  async function readDevice(): Promise<StoredDraft | undefined> {
    const record = await withDatabase(draftDatabase, (db) => db.get('drafts', recordKey));
    if (!record || !isRecord(record.formData)) return undefined;
    return { formData: record.formData, updatedAt: record.updatedAt };
  }

  async function readRemote(): Promise<StoredDraft | undefined> {
    if (userId === undefined || !isOnline()) return undefined;
    return (await remote.get(userId, formType)) ?? undefined;
  }

  function queueRemote(work: () => Promise<void>): Promise<void> {
    const next = remoteQueue.then(work).catch(() => undefined);
    remoteQueue = next;
    return next;
  }

  return {
    async restore() {
      const [device, fromRemote, stored] = await Promise.all([
        ignoringFailure(readDevice),
        ignoringFailure(readRemote),
        ignoringFailure(async () => readKeyValueDraft(keyValue?.getItem(name) ?? null)),
      ]);
      const chosen = newest([device, fromRemote, stored]);
      if (chosen === undefined || chosen === device) return chosen;
      // A draft found elsewhere becomes this device's copy; a key-value entry is then removed,
      // but only once the device store really holds it.
      const copied = await ignoringFailure(async () => {
        await putDevice(chosen);
        return true;
      });
      if (copied && chosen === stored) {
        await ignoringFailure(async () => keyValue?.removeItem(name));
      }
      return chosen;
    },

    async save(formData) {
      const updatedAt = now();
      const draft: StoredDraft = { formData, updatedAt };
      if (userId !== undefined && isOnline()) {
        void queueRemote(() => remote.save(userId, formType, formData, updatedAt));
      }
      try {
        await putDevice(draft);
      } catch (deviceFailure) {
        if (keyValue === undefined) throw deviceFailure;
        keyValue.setItem(name, JSON.stringify(draft));
      }
      return updatedAt;
    },

    async clear() {
      const remoteDelete =
        userId !== undefined && isOnline()
          ? queueRemote(() => remote.delete(userId, formType))
          : Promise.resolve();
      await Promise.all([
        ignoringFailure(() =>
          withDatabase(draftDatabase, async (db) => db.delete('drafts', recordKey)),
        ),
        ignoringFailure(async () => keyValue?.removeItem(name)),
        remoteDelete,
      ]);
    },
  };
}
