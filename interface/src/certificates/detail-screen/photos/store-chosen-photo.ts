import { isPhotoLimitReached } from '../../../backend/certificates/certificate-files';
import {
  certificatePhotoPath,
  type NewPendingPhoto,
  type PendingPhotoUpload,
} from '../../../offline/photo-store';
import type { CertificatePhoto } from '../../../records/certificate';
import { checkChosenPhoto } from './chosen-photo';

// What happens to a photo chosen on the detail screen: checked, compressed, then uploaded when
// the device is online, else kept in the pending store for the sync manager. The path is chosen
// once, so a photo whose upload failed half way and is retried later is listed only once.

export const PHOTO_FAILED_MESSAGE = 'Failed to upload photo. Please try again.';
export const PHOTO_LIMIT_MESSAGE =
  'This certificate already has 10 photos. Delete a photo before adding another.';
export const DELETE_PHOTO_FAILED_MESSAGE = 'Failed to delete photo. Please try again.';

/** Everything the photo section reaches outside itself; the running interface passes the real ones. */
export interface PhotoDeps {
  isOnline(): boolean;
  compressPhoto(file: File): Promise<Blob>;
  uploadCertificatePhoto(
    uid: string,
    certificateId: string,
    file: File,
    path: string,
  ): Promise<CertificatePhoto>;
  deleteCertificatePhoto(certificateId: string, photo: CertificatePhoto): Promise<void>;
  getFileUrl(path: string): Promise<string>;
  addPendingPhoto(record: NewPendingPhoto): Promise<number>;
  getPendingPhotosForCertificate(certId: string, ownerUid: string): Promise<PendingPhotoUpload[]>;
  /** Milliseconds since the epoch. */
  now(): number;
}

export interface PhotoTarget {
  certificateId: string;
  /** The issuer: photos are stored under their id. */
  issuerUid: string;
  /** The signed-in account, which owns the pending record. */
  ownerUid: string;
}

export type PhotoOutcome =
  | { kind: 'refused'; message: string }
  | { kind: 'uploaded'; photo: CertificatePhoto }
  | { kind: 'pending' }
  /** The backend already lists 10 photos (some added elsewhere): nothing was kept. */
  | { kind: 'full' };

/**
 * Takes one chosen photo as far as it can go. A refusal of the file comes back with its
 * message; what fails past the upload (compression, the pending store) throws.
 */
export async function storeChosenPhoto(
  chosen: File,
  target: PhotoTarget,
  deps: PhotoDeps,
): Promise<PhotoOutcome> {
  const check = await checkChosenPhoto(chosen);
  if ('error' in check) return { kind: 'refused', message: check.error };
  const compressed = await deps.compressPhoto(check.file);
  // The bytes themselves, not a reference to the chosen file on disk: the web view's local
  // database does not always manage to copy a file-backed one, and the file may change.
  const file = new File([await compressed.arrayBuffer()], chosen.name, {
    type: compressed.type || check.file.type,
  });
  const createdAt = deps.now();
  const path = certificatePhotoPath(target.issuerUid, target.certificateId, chosen.name, createdAt);

  if (deps.isOnline()) {
    try {
      const photo = await deps.uploadCertificatePhoto(
        target.issuerUid,
        target.certificateId,
        file,
        path,
      );
      return { kind: 'uploaded', photo };
    } catch (error) {
      // Waiting would not help: the sync manager would be refused the same way every time.
      if (isPhotoLimitReached(error)) return { kind: 'full' };
      // Any other failure leaves the photo to the sync manager, under the same path.
    }
  }

  await deps.addPendingPhoto({
    certId: target.certificateId,
    userId: target.issuerUid,
    ownerUid: target.ownerUid,
    blob: file,
    fileName: chosen.name,
    createdAt,
    path,
  });
  return { kind: 'pending' };
}
