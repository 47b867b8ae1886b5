import { IDBFactory } from 'fake-indexeddb';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  addPendingPhoto,
  deletePendingPdf,
  deletePendingPhoto,
  getPendingPdf,
  getPendingPhotosForCertificate,
  putPendingPdf,
} from '../offline/photo-store';
import { deleteCertificateEverywhere, type DeleteCertificateDeps } from './delete-certificate';

const OWNER = 'user-1';
const CERTIFICATE = { id: 'cert-1', pdfUrl: undefined, photos: [] };
const OTHER = 'cert-2';

async function storeLocalCopies(certificateId: string) {
  await putPendingPdf({
    certificateId,
    blob: new Blob(['%PDF-1.7 only copy'], { type: 'application/pdf' }),
    fileName: 'only-copy.pdf',
    userId: OWNER,
    ownerUid: OWNER,
    createdAt: 1,
    synced: false,
  });
  for (const name of ['a.jpg', 'b.jpg']) {
    await addPendingPhoto({
      certId: certificateId,
      userId: OWNER,
      ownerUid: OWNER,
      blob: new Blob(['jpeg'], { type: 'image/jpeg' }),
      fileName: name,
      createdAt: 2,
    });
  }
}

async function localCopies(certificateId: string) {
  return {
    pdf: (await getPendingPdf(certificateId, OWNER)) !== undefined,
    photos: (await getPendingPhotosForCertificate(certificateId, OWNER)).length,
  };
}

function deps(deleteRow: DeleteCertificateDeps['deleteCertificate']) {
  const order: string[] = [];
  const used: DeleteCertificateDeps = {
    deleteCertificate: async (...args) => {
      order.push('row');
      await deleteRow(...args);
    },
    deletePendingPdf: async (...args) => {
      order.push('local pdf');
      await deletePendingPdf(...args);
    },
    getPendingPhotosForCertificate,
    deletePendingPhoto: async (id) => {
      order.push('local photo');
      await deletePendingPhoto(id);
    },
    refreshPendingCount: () => {
      order.push('recount');
    },
  };
  return { used, order };
}

let errors: ReturnType<typeof vi.spyOn>;
beforeEach(async () => {
  globalThis.indexedDB = new IDBFactory();
  errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  await storeLocalCopies(CERTIFICATE.id);
  await storeLocalCopies(OTHER);
});
afterEach(() => {
  errors.mockRestore();
});

describe('deleteCertificateEverywhere', () => {
  it('deletes the row first, then the local PDF and every pending photo of that certificate', async () => {
    const { used, order } = deps(async () => undefined);
    await deleteCertificateEverywhere(CERTIFICATE, OWNER, used);
    expect(order).toEqual(['row', 'local pdf', 'local photo', 'local photo', 'recount']);
    expect(await localCopies(CERTIFICATE.id)).toEqual({ pdf: false, photos: 0 });
    expect(await localCopies(OTHER)).toEqual({ pdf: true, photos: 2 });
  });

  it.each([
    [
      'a refusal',
      new Error('This certificate could not be deleted: only its issuer can delete it.'),
    ],
    ['a time-out', new Error('Certificate delete timed out')],
    ['a backend error', { code: '08006', message: 'connection lost' }],
  ])('a failed row delete (%s) is reported and leaves the local copies', async (_case, failure) => {
    const { used, order } = deps(() => Promise.reject(failure));
    await expect(deleteCertificateEverywhere(CERTIFICATE, OWNER, used)).rejects.toBe(failure);
    expect(order).toEqual(['row']);
    expect(await localCopies(CERTIFICATE.id)).toEqual({ pdf: true, photos: 2 });
  });

  it('a failure clearing the local copies after the row is gone is only logged', async () => {
    const { used } = deps(async () => undefined);
    used.deletePendingPdf = () => Promise.reject(new Error('store blocked'));
    await expect(deleteCertificateEverywhere(CERTIFICATE, OWNER, used)).resolves.toBeUndefined();
    expect(errors).toHaveBeenCalledWith(
      'Failed to remove the local copies of a deleted certificate:',
      expect.any(Error),
    );
  });

  it("leaves another account's copies of the same certificate alone", async () => {
    const { used } = deps(async () => undefined);
    await deleteCertificateEverywhere(CERTIFICATE, 'user-2', used);
    expect(await localCopies(CERTIFICATE.id)).toEqual({ pdf: true, photos: 2 });
  });
});
