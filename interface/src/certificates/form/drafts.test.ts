import { IDBFactory } from 'fake-indexeddb';
import { openDB } from 'idb';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { RemoteFormDraft } from '../../backend/certificates/form-drafts';
import type { FormData } from '../schema/types';
import { draftName } from './draft-keys';
import { createDraftKeeper, type KeyValueStore, type RemoteDraftStore } from './drafts';

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
});

const USER = 'user-1';
const FORM = 'GB_GS-01';
const NAME = draftName(USER, FORM);

function memoryKeyValue(
  entries: Record<string, string> = {},
): KeyValueStore & { map: Map<string, string> } {
  const map = new Map(Object.entries(entries));
  return {
    map,
    getItem: (key) => map.get(key) ?? null,
    setItem: (key, value) => void map.set(key, value),
    removeItem: (key) => void map.delete(key),
  };
}

/** Rows by "user|formType", as the backend keeps them one per user and form type. */
function fakeRemote(rows: Record<string, RemoteFormDraft> = {}) {
  const table = new Map(Object.entries(rows));
  const remote: RemoteDraftStore & { table: typeof table } = {
    table,
    get: vi.fn((uid: string, formType: string) =>
      Promise.resolve(table.get(`${uid}|${formType}`) ?? null),
    ),
    save: vi.fn((uid: string, formType: string, formData: FormData, updatedAt: number) => {
      table.set(`${uid}|${formType}`, { formData, updatedAt });
      return Promise.resolve();
    }),
    delete: vi.fn((uid: string, formType: string) => {
      table.delete(`${uid}|${formType}`);
      return Promise.resolve();
    }),
  };
  return remote;
}

function keeper(options: {
  remote?: RemoteDraftStore;
  keyValue?: KeyValueStore;
  online?: boolean;
  now?: number;
  userId?: string;
  formType?: string;
}) {
  return createDraftKeeper({
    userId: 'userId' in options ? options.userId : USER,
    formType: options.formType ?? FORM,
    isOnline: () => options.online ?? true,
    remote: options.remote ?? fakeRemote(),
    keyValue: options.keyValue ?? memoryKeyValue(),
    now: () => options.now ?? 1000,
  });
}

describe('draft keeper', () => {
  it('saves to the device and the remote row, and restores what it saved', async () => {
    const remote = fakeRemote();
    const drafts = keeper({ remote, now: 5000 });
    await expect(drafts.save({ notes: 'a' })).resolves.toBe(5000);
    await vi.waitFor(() =>
      expect(remote.table.get(`${USER}|${FORM}`)).toEqual({
        formData: { notes: 'a' },
        updatedAt: 5000,
      }),
    );
    await expect(keeper({ remote: fakeRemote() }).restore()).resolves.toEqual({
      formData: { notes: 'a' },
      updatedAt: 5000,
    });
  });

  it.each([
    ['device', { device: 3000, remote: 2000, keyValue: 1000 }],
    ['remote', { device: 1000, remote: 3000, keyValue: 2000 }],
    ['keyValue', { device: 1000, remote: 2000, keyValue: 3000 }],
  ] as const)('restores the newest copy (%s)', async (winner, times) => {
    await keeper({ remote: fakeRemote(), now: times.device }).save({ from: 'device' });
    const remote = fakeRemote({
      [`${USER}|${FORM}`]: { formData: { from: 'remote' }, updatedAt: times.remote },
    });
    const keyValue = memoryKeyValue({
      [NAME]: JSON.stringify({ formData: { from: 'keyValue' }, updatedAt: times.keyValue }),
    });
    const restored = await keeper({ remote, keyValue }).restore();
    expect(restored).toEqual({ formData: { from: winner }, updatedAt: times[winner] });
    // Whatever won is now this device's copy too.
    const again = await keeper({
      remote: fakeRemote(),
      keyValue: memoryKeyValue(),
      online: false,
    }).restore();
    expect(again?.formData).toEqual({ from: winner });
  });

  it('does not ask the backend while offline', async () => {
    const remote = fakeRemote({
      [`${USER}|${FORM}`]: { formData: { from: 'remote' }, updatedAt: 9000 },
    });
    const drafts = keeper({ remote, online: false });
    await expect(drafts.restore()).resolves.toBeUndefined();
    await drafts.save({ notes: 'offline' });
    await drafts.clear();
    expect(remote.get).not.toHaveBeenCalled();
    expect(remote.save).not.toHaveBeenCalled();
    expect(remote.delete).not.toHaveBeenCalled();
  });

  it('adopts an older-layout entry as the oldest copy, moving it to the device store', async () => {
    const keyValue = memoryKeyValue({
      [NAME]: JSON.stringify({ notes: 'old layout', updatedAt: 'x' }),
    });
    const restored = await keeper({ keyValue }).restore();
    expect(restored).toEqual({ formData: { notes: 'old layout', updatedAt: 'x' }, updatedAt: 0 });
    expect(keyValue.map.has(NAME)).toBe(false);
    const fromDevice = await keeper({ keyValue: memoryKeyValue() }).restore();
    expect(fromDevice?.formData).toEqual({ notes: 'old layout', updatedAt: 'x' });
  });

  it('prefers any dated copy over an older-layout entry and leaves that entry in place', async () => {
    await keeper({ now: 1 }).save({ from: 'device' });
    const keyValue = memoryKeyValue({ [NAME]: JSON.stringify({ from: 'old layout' }) });
    await expect(keeper({ keyValue }).restore()).resolves.toEqual({
      formData: { from: 'device' },
      updatedAt: 1,
    });
    expect(keyValue.map.has(NAME)).toBe(true);
  });

  it('ignores every failing or unreadable copy', async () => {
    const remote = fakeRemote();
    remote.get = () => Promise.reject(new Error('network down'));
    const keyValue = memoryKeyValue({ [NAME]: '{not json' });
    await expect(keeper({ remote, keyValue }).restore()).resolves.toBeUndefined();
    const throwing: KeyValueStore = {
      getItem: () => {
        throw new Error('storage disabled');
      },
      setItem: () => undefined,
      removeItem: () => undefined,
    };
    await expect(keeper({ remote, keyValue: throwing }).restore()).resolves.toBeUndefined();
  });

  it('falls back to key-value storage when the device store fails, and restores from it', async () => {
    globalThis.indexedDB = {
      open: () => {
        throw new Error('blocked');
      },
    } as unknown as IDBFactory;
    const keyValue = memoryKeyValue();
    await expect(
      keeper({ keyValue, now: 7000, online: false }).save({ notes: 'kept' }),
    ).resolves.toBe(7000);
    expect(JSON.parse(keyValue.map.get(NAME) ?? 'null')).toEqual({
      formData: { notes: 'kept' },
      updatedAt: 7000,
    });
    await expect(keeper({ keyValue, online: false }).restore()).resolves.toEqual({
      formData: { notes: 'kept' },
      updatedAt: 7000,
    });
  });

  it('a failing remote save still saves on the device', async () => {
    const remote = fakeRemote();
    remote.save = () => Promise.reject(new Error('500'));
    await expect(keeper({ remote, now: 42 }).save({ notes: 'local' })).resolves.toBe(42);
    await expect(keeper({ online: false }).restore()).resolves.toEqual({
      formData: { notes: 'local' },
      updatedAt: 42,
    });
  });

  it('clear removes all three copies of this form only', async () => {
    const remote = fakeRemote();
    const keyValue = memoryKeyValue({ [NAME]: '{"notes":"old"}' });
    await keeper({ remote }).save({ notes: 'this form' });
    await keeper({ remote, formType: 'GB_GS-01_property-p1' }).save({ notes: 'other form' });
    await keeper({ remote, keyValue }).clear();
    expect(keyValue.map.has(NAME)).toBe(false);
    expect([...remote.table.keys()]).toEqual([`${USER}|GB_GS-01_property-p1`]);
    await expect(keeper({ online: false }).restore()).resolves.toBeUndefined();
    const other = await keeper({ online: false, formType: 'GB_GS-01_property-p1' }).restore();
    expect(other?.formData).toEqual({ notes: 'other form' });
  });

  it("never restores another user's draft of the same form on a shared device", async () => {
    await keeper({ userId: 'user-2' }).save({ notes: 'not yours' });
    await expect(keeper({ online: false }).restore()).resolves.toBeUndefined();
    await expect(keeper({ userId: undefined, online: false }).restore()).resolves.toBeUndefined();
  });

  it('keeps signed-out drafts without ever sending them', async () => {
    const remote = fakeRemote();
    const signedOut = keeper({ userId: undefined, remote });
    await signedOut.save({ notes: 'anon' });
    expect(remote.save).not.toHaveBeenCalled();
    await expect(signedOut.restore()).resolves.toMatchObject({ formData: { notes: 'anon' } });
  });

  it('stores records in the layout other versions read', async () => {
    await keeper({ now: 99 }).save({ notes: 'x' });
    const db = await openDB('dovrane-drafts', 1);
    const record: unknown = await db.get('drafts', `${USER}|${FORM}`);
    const byUser = await db.getAllFromIndex('drafts', 'userId', USER);
    db.close();
    expect(record).toEqual({
      key: `${USER}|${FORM}`,
      userId: USER,
      formType: FORM,
      formData: { notes: 'x' },
      updatedAt: 99,
    });
    expect(byUser).toHaveLength(1);
  });
});
