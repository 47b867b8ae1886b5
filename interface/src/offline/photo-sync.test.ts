import { describe, expect, it } from 'vitest';
import type { CertificatePhoto } from '../records/certificate';
import { fakeWorld } from '../testing/fake-sync-world';
import { isAlreadyStored } from '../backend/common/storage-errors';
import { createPhotoSync, isCertificateGone } from './photo-sync';

// The real photo push inside the real drain, against a stand-in of the two backend rules it
// relies on: storage never replaces an object (409), and `dovrane_append_certificate_photo`
// lists a path once and answers P0002 for a certificate the caller does not have.

type Step = 'upload' | 'append';

function photoWorld() {
  const objects = new Map<string, Blob>();
  const certificates = new Map<string, CertificatePhoto[]>([['cert-a', []]]);
  /** Steps whose next answer is lost after the backend did the work. */
  const lostAnswers = new Set<Step>();
  /** Steps that fail outright with this error, doing nothing. */
  const refusals = new Map<Step, unknown>();
  const dropped: string[] = [];

  const answer = (step: Step) => {
    if (lostAnswers.delete(step)) throw new TypeError('Load failed');
  };
  const refuse = (step: Step) => {
    if (refusals.has(step)) throw refusals.get(step);
  };

  // The push forgets records in the world made with it, which exists by the time it runs.
  const worldRef: { current?: ReturnType<typeof fakeWorld> } = {};
  const syncPendingPhoto = createPhotoSync({
    async upload(path, file) {
      refuse('upload');
      if (objects.has(path)) {
        throw Object.assign(new Error('The resource already exists'), {
          status: 409,
          statusCode: '409',
        });
      }
      objects.set(path, file);
      answer('upload');
    },
    async append(certificateId, photo) {
      refuse('append');
      const listed = certificates.get(certificateId);
      if (!listed) throw { code: 'P0002', message: 'certificate not found' };
      if (!listed.some((p) => p.path === photo.path)) listed.push(photo);
      answer('append');
    },
    async remove(path) {
      objects.delete(path);
    },
    deletePending: async (id) => void worldRef.current!.photos.delete(id),
    logDropped: (message) => dropped.push(message),
  });
  const world = fakeWorld(undefined, 'u1', { syncPendingPhoto });
  worldRef.current = world;
  return { world, objects, certificates, lostAnswers, refusals, dropped };
}

const path = 'certificates/u1/photos/cert-a/3_p.jpg';

describe('pending photo sync', () => {
  it('uploads to the path chosen when stored, lists it and forgets the record', async () => {
    const { world, objects, certificates } = photoWorld();
    world.addPhoto(3);

    await world.manager.syncAll();

    expect([...objects.keys()]).toEqual([path]);
    expect(certificates.get('cert-a')).toEqual([{ path, fileName: 'p.jpg', createdAt: 1 }]);
    expect(world.photos.size).toBe(0);
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
  });

  it.each<Step>(['upload', 'append'])(
    'a lost %s answer, retried, still leaves one photo',
    async (step) => {
      const { world, objects, certificates, lostAnswers } = photoWorld();
      world.addPhoto(3);
      lostAnswers.add(step);

      await world.manager.syncAll();
      expect(world.manager.getState().status).toBe('error');
      expect(world.photos.has(3)).toBe(true);

      await world.manager.syncAll();
      expect([...objects.keys()]).toEqual([path]);
      expect(certificates.get('cert-a')!.map((p) => p.path)).toEqual([path]);
      expect(world.photos.size).toBe(0);
      expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
    },
  );

  it('drops a photo whose certificate is gone, and removes the file it uploaded', async () => {
    const { world, objects, certificates, dropped } = photoWorld();
    certificates.delete('cert-a');
    world.addPhoto(3);
    world.addPhoto(4, 'cert-kept');
    certificates.set('cert-kept', []);

    await world.manager.syncAll();

    expect(world.photos.size).toBe(0);
    expect([...objects.keys()]).toEqual(['certificates/u1/photos/cert-kept/4_p.jpg']);
    expect(dropped).toEqual(['Dropped pending photo of deleted cert cert-a:']);
    // Not a failure: nothing is left to retry.
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
  });

  it('removes the file an earlier attempt left when the certificate is deleted meanwhile', async () => {
    const { world, objects, certificates, lostAnswers } = photoWorld();
    world.addPhoto(3);
    lostAnswers.add('upload');
    await world.manager.syncAll();
    expect([...objects.keys()]).toEqual([path]);

    certificates.delete('cert-a');
    await world.manager.syncAll();

    expect(objects.size).toBe(0);
    expect(world.photos.size).toBe(0);
  });

  it.each([
    {
      name: 'the photo limit',
      error: { code: 'P0001', message: 'A certificate holds at most 10 photos' },
    },
    { name: 'a lost connection', error: new TypeError('Load failed') },
    { name: 'a refused session', error: { code: 'PGRST301', message: 'JWT expired' } },
  ])(
    'keeps the photo and its uploaded file when the append fails with $name',
    async ({ error }) => {
      const { world, objects, refusals } = photoWorld();
      world.addPhoto(3);
      refusals.set('append', error);

      await world.manager.syncAll();

      expect(world.photos.has(3)).toBe(true);
      expect([...objects.keys()]).toEqual([path]);
      expect(world.manager.getState()).toMatchObject({ status: 'error', pendingCount: 1 });
      expect(world.logs).toEqual(['Failed to sync photo for cert cert-a:']);
    },
  );

  it('keeps the photo when storage refuses the upload for another reason', async () => {
    const { world, certificates, refusals } = photoWorld();
    world.addPhoto(3);
    refusals.set(
      'upload',
      Object.assign(new Error('Payload too large'), { status: 413, statusCode: '413' }),
    );

    await world.manager.syncAll();

    expect(world.photos.has(3)).toBe(true);
    expect(certificates.get('cert-a')).toEqual([]);
  });
});

describe('backend answers', () => {
  it.each([
    [{ status: 409, statusCode: '409' }, true],
    [{ status: 400, statusCode: '409' }, true],
    [{ status: 409 }, true],
    [{ status: '409' }, false],
    [{ status: 403, statusCode: '403' }, false],
    [new Error('The resource already exists'), false],
    ['409', false],
    [null, false],
    [undefined, false],
  ])('isAlreadyStored(%j) → %s', (error, expected) => {
    expect(isAlreadyStored(error)).toBe(expected);
  });

  it.each([
    [{ code: 'P0002', message: 'certificate not found' }, true],
    [{ code: 'P0001' }, false],
    [{ code: 'p0002' }, false],
    [{ message: 'certificate not found' }, false],
    ['P0002', false],
    [null, false],
  ])('isCertificateGone(%j) → %s', (error, expected) => {
    expect(isCertificateGone(error)).toBe(expected);
  });
});
