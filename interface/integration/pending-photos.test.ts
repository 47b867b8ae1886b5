// Pending photos drained against the real backend: a retry after a lost answer adds no second
// photo, and a photo whose certificate was deleted is dropped with its file.
import 'fake-indexeddb/auto';
import { randomUUID } from 'node:crypto';
import { IDBFactory } from 'fake-indexeddb';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { backend } from '../src/backend/backend-client';
import { addCertificate, getCertificate } from '../src/backend/certificates/certificates';
import { addProperty } from '../src/backend/properties/properties';
import {
  addPendingPhoto,
  countPendingPhotos,
  listPendingPhotos,
  type PendingPhotoUpload,
} from '../src/offline/photo-store';
import { syncManager } from '../src/offline/sync-manager';
import { signedInUser, type TestUser } from './accounts';

let user: TestUser;
let propertyId: string;

beforeAll(async () => {
  user = await signedInUser();
  propertyId = await addProperty({ address: '3 Photo Row', memberUids: [user.uid] });
  syncManager.setAccount(user.uid);
});

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
});

/** Lets matching POSTs reach the backend, then loses their answers, until restored. */
function loseAnswers(matches: (pathname: string) => boolean): () => void {
  const realFetch = globalThis.fetch;
  const spy = vi.spyOn(globalThis, 'fetch').mockImplementation(async (input, init) => {
    const request = new Request(input, init);
    const response = await realFetch(request);
    if (request.method === 'POST' && matches(new URL(request.url).pathname)) {
      throw new TypeError('fetch failed (answer lost by the test)');
    }
    return response;
  });
  return () => spy.mockRestore();
}

async function certificateWithPendingPhoto(): Promise<{
  certificateId: string;
  photo: PendingPhotoUpload;
}> {
  const certificateId = await addCertificate({
    id: randomUUID(),
    typeCode: 'GS-01',
    typeName: 'Gas Safety Record',
    propertyId,
    issuedByUid: user.uid,
    issuedByName: 'Test User',
    issueDate: new Date('2025-06-01T00:00:00Z'),
  });
  await addPendingPhoto({
    certId: certificateId,
    userId: user.uid,
    ownerUid: user.uid,
    blob: new Blob(['jpeg bytes'], { type: 'image/jpeg' }),
    fileName: 'boiler.jpg',
    createdAt: Date.now(),
  });
  const [photo] = await listPendingPhotos(user.uid);
  return { certificateId, photo: photo! };
}

/** The stored file's text, or null when storage has none at the path. */
async function storedText(path: string): Promise<string | null> {
  const { data, error } = await backend.storage.from('dovrane').download(path);
  return error ? null : data.text();
}

describe('pending photos', () => {
  it.each([
    ['the upload', (pathname: string) => pathname.startsWith('/storage/v1/object/dovrane/')],
    [
      'the append',
      (pathname: string) => pathname.endsWith('/rpc/dovrane_append_certificate_photo'),
    ],
  ])('a lost answer from %s, retried, leaves one photo', async (_step, matches) => {
    const { certificateId, photo } = await certificateWithPendingPhoto();

    const restore = loseAnswers(matches);
    await syncManager.syncAll();
    restore();
    expect(syncManager.getState()).toMatchObject({ status: 'error', pendingCount: 1 });

    await syncManager.syncAll();

    expect(syncManager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
    const certificate = await getCertificate(certificateId);
    expect(certificate?.photos?.map((p) => p.path)).toEqual([photo.path]);
    expect(await storedText(photo.path)).toBe('jpeg bytes');
  });

  it('drops a photo whose certificate was deleted, and removes the file an attempt stored', async () => {
    const warnings = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const { certificateId, photo } = await certificateWithPendingPhoto();
    // An earlier attempt stored the file, and then the certificate was deleted.
    const upload = await backend.storage
      .from('dovrane')
      .upload(photo.path, photo.blob, { contentType: 'image/jpeg' });
    expect(upload.error).toBeNull();
    expect(await storedText(photo.path)).toBe('jpeg bytes');
    const deleted = await backend.from('certificates').delete().eq('id', certificateId);
    expect(deleted.error).toBeNull();

    await syncManager.syncAll();

    expect(syncManager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
    expect(await countPendingPhotos(user.uid)).toBe(0);
    expect(await storedText(photo.path)).toBeNull();
    expect(warnings).toHaveBeenCalledWith(
      `Dropped pending photo of deleted cert ${certificateId}:`,
      photo.path,
    );
  });
});
