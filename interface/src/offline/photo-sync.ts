// How one pending photo reaches its certificate. Everything it touches comes in through
// `PhotoSyncBackend`, so the running interface (sync-items.ts) and the tests differ only there.
import { isAlreadyStored } from '../backend/common/storage-errors';
import type { CertificatePhoto } from '../records/certificate';
import type { PendingPhotoUpload } from './photo-store';

export interface PhotoSyncBackend {
  /** Stores the file at the path without replacing anything; the backend's error is thrown. */
  upload(path: string, file: File): Promise<void>;
  /** Adds the photo to the certificate's list; a path already listed is not added again. */
  append(certificateId: string, photo: CertificatePhoto): Promise<void>;
  /** Removes a stored file; failures are ignored. */
  remove(path: string): Promise<void>;
  /** Forgets the pending record. */
  deletePending(id: number): Promise<void>;
  logDropped(message: string, record: PendingPhotoUpload): void;
}

/** The storage service's answer when the path already holds an object. */
/** The photo procedures' answer when the caller has no such certificate (SQLSTATE P0002). */
export function isCertificateGone(error: unknown): boolean {
  return (
    typeof error === 'object' && error !== null && (error as { code?: unknown }).code === 'P0002'
  );
}

/**
 * Uploads the photo to the path chosen when it was stored and lists it on its certificate,
 * then forgets it. A retry after a lost answer finds the file already stored and the path
 * already listed, so the certificate still ends with one photo. A photo whose certificate
 * is gone is dropped, with its uploaded file, instead of failing every drain.
 */
export function createPhotoSync(backend: PhotoSyncBackend) {
  return async function syncPendingPhoto(record: PendingPhotoUpload): Promise<void> {
    const file = new File([record.blob], record.fileName, {
      type: record.blob.type || 'image/jpeg',
    });
    try {
      await backend.upload(record.path, file);
    } catch (error) {
      // Stored by an earlier attempt whose answer was lost: the path is this photo's own.
      if (!isAlreadyStored(error)) throw error;
    }
    const photo: CertificatePhoto = {
      path: record.path,
      fileName: record.fileName,
      createdAt: record.createdAt,
    };
    try {
      await backend.append(record.certId, photo);
    } catch (error) {
      if (!isCertificateGone(error)) throw error;
      await backend.remove(record.path);
      await backend.deletePending(record.id);
      backend.logDropped(`Dropped pending photo of deleted cert ${record.certId}:`, record);
      return;
    }
    await backend.deletePending(record.id);
  };
}
