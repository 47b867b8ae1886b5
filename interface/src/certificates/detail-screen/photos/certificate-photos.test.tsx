import type { User } from '@supabase/supabase-js';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { IDBFactory } from 'fake-indexeddb';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AuthContext, type AuthState } from '../../../auth/auth-context';
import { queryKeys } from '../../../backend/query-keys';
import {
  addPendingPhoto,
  deletePendingPhoto,
  getPendingPhotosForCertificate,
  type PendingPhotoUpload,
} from '../../../offline/photo-store';
import { SyncProvider } from '../../../offline/sync-context';
import type { SyncManager, SyncStatus } from '../../../offline/sync-engine';
import type { Certificate, CertificatePhoto } from '../../../records/certificate';
import { CertificatePhotos } from './certificate-photos';
import { testCertificate } from '../test-certificate';
import type { PhotoDeps } from './store-chosen-photo';

// The section is handed its backend calls and compression; the pending store is the real one
// over an in-memory IndexedDB. The backend client is left empty so nothing reaches a backend
// from here: the real upload, listing and limit are the end-to-end test's business.
vi.mock('../../../backend/backend-client', () => ({
  backend: {},
  sessionStorageKey: 'sb-test-auth-token',
}));

const UID = '00000000-0000-4000-8000-000000000001';
const CERT = '44444444-4444-4444-8444-444444444444';

let objectUrls: Map<string, Blob>;
let revoked: string[];

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
  objectUrls = new Map();
  revoked = [];
  let next = 0;
  URL.createObjectURL = (blob: Blob) => {
    const url = `blob:photo-${++next}`;
    objectUrls.set(url, blob);
    return url;
  };
  URL.revokeObjectURL = (url: string) => void revoked.push(url);
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function certificate(photos: CertificatePhoto[] = []): Certificate {
  return testCertificate(UID, { id: CERT, photos });
}

const photo = (n: number): CertificatePhoto => ({
  path: `certificates/${UID}/photos/${CERT}/${n}_p${n}.jpg`,
  fileName: `p${n}.jpg`,
  createdAt: n,
});
const photos = (count: number) => Array.from({ length: count }, (_, i) => photo(i + 1));

const unused = () => Promise.reject(new Error('not used here'));
const auth: AuthState = {
  user: { id: UID, email: 'sam@example.com' } as User,
  profile: null,
  loading: false,
  mfaPending: false,
  passwordRecovery: false,
  signIn: unused,
  verifyMfaCode: unused,
  cancelMfa: () => undefined,
  signUp: unused,
  signOut: unused,
  resetPassword: unused,
  setNewPassword: unused,
  refreshProfile: unused,
};

/** A sync manager whose status the test sets, recording pending-count refreshes. */
function fakeSyncManager() {
  let state: SyncStatus = { status: 'idle', pendingCount: 0 };
  const listeners = new Set<(state: SyncStatus) => void>();
  const refreshes: number[] = [];
  const manager: SyncManager = {
    subscribe(callback) {
      listeners.add(callback);
      return () => listeners.delete(callback);
    },
    getState: () => state,
    refreshPendingCount: async () => void refreshes.push(Date.now()),
    triggerSync: () => undefined,
    clearError: () => undefined,
    clearAllPending: async () => undefined,
    startAutoSync: () => () => undefined,
    setAccount: () => undefined,
    syncAll: async () => undefined,
  };
  const set = (status: SyncStatus['status']) => {
    state = { status, pendingCount: 0 };
    for (const listener of listeners) listener(state);
  };
  return { manager, set, refreshes };
}

/** The outside calls, recording what they were asked and answering as told. */
function fakeDeps(options: { online?: boolean; uploadError?: unknown } = {}) {
  const calls = {
    compressed: [] as File[],
    uploads: [] as Array<{ file: File; path: string }>,
    deleted: [] as CertificatePhoto[],
  };
  let deleteError: unknown;
  const deps: PhotoDeps = {
    isOnline: () => options.online ?? true,
    compressPhoto: async (file) => {
      calls.compressed.push(file);
      return file;
    },
    uploadCertificatePhoto: async (_uid, _certId, file, path) => {
      calls.uploads.push({ file, path });
      if (options.uploadError) throw options.uploadError;
      return { path, fileName: file.name, createdAt: 1 };
    },
    deleteCertificatePhoto: async (_certId, removed) => {
      calls.deleted.push(removed);
      if (deleteError) throw deleteError;
    },
    getFileUrl: async (path) => `https://files.test/${path}?token=t`,
    addPendingPhoto,
    getPendingPhotosForCertificate,
    now: () => 1_700_000_000_000,
  };
  return { deps, calls, failDelete: (error: unknown) => (deleteError = error) };
}

async function show(
  cert: Certificate,
  options: { isIssuer?: boolean; deps?: PhotoDeps; sync?: SyncManager } = {},
) {
  const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const refetches: unknown[] = [];
  // The page's certificate entry: the section's writes must make it read again.
  queryClient.setQueryData(queryKeys.certificate(CERT), cert);
  vi.spyOn(queryClient, 'invalidateQueries').mockImplementation(async (filters) => {
    refetches.push(filters?.queryKey);
  });
  const sync = options.sync ?? fakeSyncManager().manager;
  const loadManager = async () => sync;
  const wrap = (node: ReactNode) => (
    <QueryClientProvider client={queryClient}>
      <SyncProvider loadManager={loadManager}>
        <AuthContext.Provider value={auth}>{node}</AuthContext.Provider>
      </SyncProvider>
    </QueryClientProvider>
  );
  const element = (c: Certificate) => (
    <CertificatePhotos
      certificate={c}
      isIssuer={options.isIssuer ?? true}
      deps={options.deps ?? fakeDeps().deps}
    />
  );
  const view = render(wrap(element(cert)));
  // The sync manager loads asynchronously; the section sees it from the next turn.
  await act(async () => undefined);
  return {
    refetches,
    container: view.container,
    rerender: (c: Certificate) => view.rerender(wrap(element(c))),
  };
}

const uploadInput = () =>
  screen.getByText('Upload').closest('label')!.querySelector('input') as HTMLInputElement;

async function choose(file: File) {
  await act(async () => {
    fireEvent.change(uploadInput(), { target: { files: [file] } });
  });
}

const jpegBytes = (size: number) => {
  const bytes = new Uint8Array(size);
  bytes.set([0xff, 0xd8, 0xff, 0xe0]);
  return bytes;
};
const jpeg = (name = 'boiler.jpg', size = 2_000) =>
  new File([jpegBytes(size)], name, { type: 'image/jpeg' });

const storedPending = () => getPendingPhotosForCertificate(CERT, UID);
const pendingTiles = () => document.querySelectorAll('[data-pending-photo]');

describe('CertificatePhotos', () => {
  it.each([
    {
      name: 'a photo over 20 MB',
      file: () => jpeg('huge.jpg', 21 * 1024 * 1024),
      message: 'File too large. Maximum size is 20 MB.',
    },
    {
      name: 'a text file named .jpg',
      file: () => new File(['just some notes'], 'notes.jpg', { type: 'image/jpeg' }),
      message: 'Invalid file type. Only JPG, PNG, WebP, GIF, or HEIC images are allowed.',
    },
    {
      name: 'a PDF',
      file: () => new File(['%PDF-1.7'], 'record.pdf', { type: 'application/pdf' }),
      message: 'Invalid file type. Only JPG, PNG, WebP, GIF, or HEIC images are allowed.',
    },
  ])('refuses $name with its message before compressing anything', async ({ file, message }) => {
    const world = fakeDeps();
    await show(certificate(), { deps: world.deps });
    await choose(file());
    expect((await screen.findByRole('alert')).textContent).toBe(message);
    expect(world.calls.compressed).toEqual([]);
    expect(world.calls.uploads).toEqual([]);
    expect(await storedPending()).toEqual([]);
    // Still offered, so another photo can be chosen.
    expect(screen.getByText('Take photo')).toBeTruthy();
  });

  it('uploads a chosen photo under the path it chose and shows it at once', async () => {
    const world = fakeDeps();
    const { refetches } = await show(certificate(), { deps: world.deps });
    expect(screen.getByText('Add up to 10 photos of the work for your records.')).toBeTruthy();
    await choose(jpeg());
    expect(world.calls.uploads.map((u) => u.path)).toEqual([
      `certificates/${UID}/photos/${CERT}/1700000000000_boiler.jpg`,
    ]);
    const tile = await vi.waitFor(() => {
      const found = document.querySelector(`[data-photo-path="${world.calls.uploads[0]!.path}"]`);
      if (!found?.querySelector('img')) throw new Error('not shown yet');
      return found as HTMLElement;
    });
    expect(tile.querySelector('img')!.getAttribute('src')).toBe(
      `https://files.test/${world.calls.uploads[0]!.path}?token=t`,
    );
    expect(screen.getByText('1 / 10')).toBeTruthy();
    expect(refetches).toContainEqual(['certificate']);
    expect(await storedPending()).toEqual([]);
  });

  it('keeps a photo taken offline as pending, badged, and refreshes the pending count', async () => {
    const world = fakeDeps({ online: false });
    const sync = fakeSyncManager();
    await show(certificate(photos(2)), { deps: world.deps, sync: sync.manager });
    await choose(jpeg('meter.jpg'));
    await vi.waitFor(() => expect(pendingTiles()).toHaveLength(1));
    expect(within(pendingTiles()[0] as HTMLElement).getByText('Pending sync')).toBeTruthy();
    expect(screen.getByText('3 / 10')).toBeTruthy();
    expect(world.calls.uploads).toEqual([]);
    const [record] = await storedPending();
    expect(record).toMatchObject({
      certId: CERT,
      userId: UID,
      ownerUid: UID,
      fileName: 'meter.jpg',
      path: `certificates/${UID}/photos/${CERT}/1700000000000_meter.jpg`,
    });
    expect(sync.refreshes).toHaveLength(1);
  });

  it('keeps a photo whose upload failed as pending under the path the upload tried', async () => {
    const world = fakeDeps({ uploadError: new TypeError('Failed to fetch') });
    await show(certificate(), { deps: world.deps });
    await choose(jpeg());
    await vi.waitFor(() => expect(pendingTiles()).toHaveLength(1));
    const [record] = await storedPending();
    expect(record?.path).toBe(world.calls.uploads[0]!.path);
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('says the certificate is full when the backend refuses an 11th photo, and keeps nothing', async () => {
    const world = fakeDeps({
      uploadError: { code: 'DV001', message: 'this certificate already has 10 photos' },
    });
    const { refetches } = await show(certificate(photos(9)), { deps: world.deps });
    await choose(jpeg());
    expect((await screen.findByRole('alert')).textContent).toBe(
      'This certificate already has 10 photos. Delete a photo before adding another.',
    );
    expect(await storedPending()).toEqual([]);
    expect(pendingTiles()).toHaveLength(0);
    // The list changed elsewhere: the certificate is read again.
    expect(refetches).toContainEqual(['certificate']);
  });

  it('shows the general failure when the photo cannot be handled at all', async () => {
    const world = fakeDeps();
    world.deps.compressPhoto = async () => {
      throw new Error('The photo could not be compressed.');
    };
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await show(certificate(), { deps: world.deps });
    await choose(jpeg('big.jpg', 600_000));
    expect((await screen.findByRole('alert')).textContent).toBe(
      'Failed to upload photo. Please try again.',
    );
    expect(logged).toHaveBeenCalledWith('Failed to handle photo:', expect.any(Error));
  });

  it.each([
    { uploaded: 9, pending: 0, offered: true },
    { uploaded: 10, pending: 0, offered: false },
    { uploaded: 9, pending: 1, offered: false },
  ])(
    'with $uploaded uploaded and $pending pending the add tiles are offered: $offered',
    async ({ uploaded, pending, offered }) => {
      for (let i = 0; i < pending; i++) {
        await addPendingPhoto({
          certId: CERT,
          userId: UID,
          ownerUid: UID,
          blob: new Blob(['x'], { type: 'image/jpeg' }),
          fileName: `q${i}.jpg`,
          createdAt: i,
        });
      }
      await show(certificate(photos(uploaded)));
      await vi.waitFor(() => expect(pendingTiles()).toHaveLength(pending));
      expect(screen.getByText(`${uploaded + pending} / 10`)).toBeTruthy();
      expect(screen.queryByText('Take photo') !== null).toBe(offered);
      expect(screen.queryByText('Upload') !== null).toBe(offered);
    },
  );

  it('offers the camera and the six photo types', async () => {
    await show(certificate());
    const camera = screen.getByText('Take photo').closest('label')!.querySelector('input')!;
    expect(camera.getAttribute('accept')).toBe('image/*');
    expect(camera.getAttribute('capture')).toBe('environment');
    expect(uploadInput().getAttribute('accept')).toBe(
      'image/jpeg,image/png,image/webp,image/gif,image/heic,image/heif',
    );
  });

  it('shows nothing to a viewer who is not the issuer when there are no photos', async () => {
    const { container } = await show(certificate(), { isIssuer: false });
    expect(screen.queryByText('Photos')).toBeNull();
    expect(container.textContent).toBe('');
  });

  it('shows the photos to a viewer who is not the issuer without adding or deleting', async () => {
    await show(certificate(photos(2)), { isIssuer: false });
    expect(await screen.findByText('2 / 10')).toBeTruthy();
    expect(screen.queryByText('Take photo')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Delete photo' })).toBeNull();
    expect(screen.queryByText('Add up to 10 photos of the work for your records.')).toBeNull();
  });

  it('deletes an uploaded photo only after the question is confirmed', async () => {
    const world = fakeDeps();
    await show(certificate(photos(2)), { deps: world.deps });
    fireEvent.click(screen.getAllByRole('button', { name: 'Delete photo' })[0]!);
    expect(screen.getByText('Delete this photo?')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(world.calls.deleted).toEqual([]);

    fireEvent.click(screen.getAllByRole('button', { name: 'Delete photo' })[0]!);
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    });
    expect(world.calls.deleted).toEqual([photo(1)]);
    expect(document.querySelector(`[data-photo-path="${photo(1).path}"]`)).toBeNull();
    expect(screen.getByText('1 / 10')).toBeTruthy();
  });

  it('says when a photo could not be deleted and keeps it', async () => {
    const world = fakeDeps();
    world.failDelete(new Error('Network error. Check your connection and try again.'));
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await show(certificate(photos(1)), { deps: world.deps });
    fireEvent.click(screen.getByRole('button', { name: 'Delete photo' }));
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    });
    expect(screen.getByRole('alert').textContent).toBe(
      'Network error. Check your connection and try again.',
    );
    expect(logged).toHaveBeenCalledWith('Failed to delete photo:', expect.any(Error));
    expect(document.querySelector(`[data-photo-path="${photo(1).path}"]`)).not.toBeNull();
  });

  it('after a drain finishes, a photo that left the pending store leaves the grid and its address is released', async () => {
    const id = await addPendingPhoto({
      certId: CERT,
      userId: UID,
      ownerUid: UID,
      blob: new Blob(['x'], { type: 'image/jpeg' }),
      fileName: 'later.jpg',
      createdAt: 5,
    });
    const sync = fakeSyncManager();
    const view = await show(certificate(), { sync: sync.manager });
    await vi.waitFor(() => expect(pendingTiles()).toHaveLength(1));
    const url = pendingTiles()[0]!.querySelector('img')!.getAttribute('src')!;

    const [record] = (await storedPending()) as [PendingPhotoUpload];
    await act(async () => sync.set('syncing'));
    await deletePendingPhoto(id);
    // The page reads the certificate again and hands the section the uploaded photo.
    view.rerender(certificate([{ path: record.path, fileName: 'later.jpg', createdAt: 5 }]));
    await act(async () => sync.set('idle'));

    await vi.waitFor(() => expect(pendingTiles()).toHaveLength(0));
    expect(revoked).toEqual([url]);
    expect(document.querySelector(`[data-photo-path="${record.path}"]`)).not.toBeNull();
    expect(screen.getByText('1 / 10')).toBeTruthy();
  });

  it('releases the addresses of pending photos when the screen closes', async () => {
    await addPendingPhoto({
      certId: CERT,
      userId: UID,
      ownerUid: UID,
      blob: new Blob(['x'], { type: 'image/jpeg' }),
      fileName: 'a.jpg',
      createdAt: 1,
    });
    await show(certificate());
    await vi.waitFor(() => expect(pendingTiles()).toHaveLength(1));
    expect(revoked).toEqual([]);
    cleanup();
    expect(revoked).toEqual([...objectUrls.keys()]);
  });

  it('opens the viewer at a thumbnail over uploaded then pending photos', async () => {
    await addPendingPhoto({
      certId: CERT,
      userId: UID,
      ownerUid: UID,
      blob: new Blob(['x'], { type: 'image/jpeg' }),
      fileName: 'a.jpg',
      createdAt: 1,
    });
    await show(certificate(photos(2)));
    await vi.waitFor(() => expect(pendingTiles()).toHaveLength(1));
    fireEvent.click(screen.getByRole('button', { name: 'Open photo 3' }));
    const viewer = screen.getByRole('dialog', { name: 'Photo viewer' });
    expect(within(viewer).getByRole('img').getAttribute('alt')).toBe('Photo 3 of 3');
    expect(within(viewer).getByRole('img').getAttribute('src')).toMatch(/^blob:photo-/);
    fireEvent.keyDown(document, { key: 'ArrowLeft' });
    expect(await within(viewer).findByRole('img')).toHaveProperty(
      'src',
      `https://files.test/${photo(2).path}?token=t`,
    );
  });
});
