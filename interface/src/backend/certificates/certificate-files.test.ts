import { afterEach, describe, expect, it, vi } from 'vitest';
import { backend } from '../backend-client';
import { uploadCertificatePhoto } from './certificate-files';

// Storage stands in for the network: a refused path must never reach it.
vi.mock('../backend-client', () => ({
  backend: {
    storage: {
      from: vi.fn(() => {
        throw new Error('reached storage');
      }),
    },
  },
  sessionStorageKey: 'sb-test-auth-token',
}));

const UID = '00000000-0000-4000-8000-000000000001';
const CERT = '44444444-4444-4444-8444-444444444444';
const folder = `certificates/${UID}/photos/${CERT}/`;
const photo = new File(['jpeg'], 'site.jpg', { type: 'image/jpeg' });

afterEach(() => vi.mocked(backend.storage.from).mockClear());

describe('uploadCertificatePhoto', () => {
  it.each([
    { case: 'the folder itself (an empty name)', path: folder },
    { case: 'the folder as "."', path: `${folder}.` },
    { case: 'its parent as ".."', path: `${folder}..` },
    { case: 'a file in a sub-folder', path: `${folder}sub/a.jpg` },
    { case: 'a way out through ".."', path: `${folder}../other/a.jpg` },
    { case: "another certificate's folder", path: `certificates/${UID}/photos/other/a.jpg` },
    { case: "another account's folder", path: `certificates/someone/photos/${CERT}/a.jpg` },
  ])('refuses $case before any network call', async ({ path }) => {
    await expect(uploadCertificatePhoto(UID, CERT, photo, path)).rejects.toThrow(
      "A photo path must lie in its certificate's photo folder.",
    );
    expect(backend.storage.from).not.toHaveBeenCalled();
  });

  it.each([`${folder}1700000000000_site.jpg`, `${folder}..jpg`, `${folder}.hidden.jpg`])(
    'lets a plain file name in the folder through to storage: %s',
    async (path) => {
      await expect(uploadCertificatePhoto(UID, CERT, photo, path)).rejects.toThrow(
        'reached storage',
      );
    },
  );
});
