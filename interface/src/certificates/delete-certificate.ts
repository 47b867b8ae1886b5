import type { CertificatePhoto } from '../records/certificate';
import type { PendingPhotoUpload } from '../offline/photo-store';

// Deleting a certificate everywhere. The backend row goes first; only once it is gone are the
// device's copies (the pending or cached PDF and every pending photo) removed, so a delete that
// fails or times out never loses the only copy of a PDF that has not been uploaded yet.

export interface DeleteCertificateDeps {
  deleteCertificate(
    id: string,
    pdfPath?: string,
    photos?: readonly CertificatePhoto[],
  ): Promise<void>;
  deletePendingPdf(certificateId: string, ownerUid: string): Promise<void>;
  getPendingPhotosForCertificate(certId: string, ownerUid: string): Promise<PendingPhotoUpload[]>;
  deletePendingPhoto(id: number): Promise<void>;
  refreshPendingCount(): void | Promise<void>;
}

export interface DeletedCertificate {
  id: string;
  pdfUrl?: string;
  photos?: readonly CertificatePhoto[];
}

/**
 * Deletes the certificate's row and stored files, then its copies on this device. A failure of
 * the row delete is thrown with nothing local touched; a failure clearing the local copies is
 * only logged, since the certificate itself is gone and the sync drops work for it.
 */
export async function deleteCertificateEverywhere(
  certificate: DeletedCertificate,
  ownerUid: string,
  deps: DeleteCertificateDeps,
): Promise<void> {
  await deps.deleteCertificate(certificate.id, certificate.pdfUrl, certificate.photos);
  try {
    await deps.deletePendingPdf(certificate.id, ownerUid);
    const photos = await deps.getPendingPhotosForCertificate(certificate.id, ownerUid);
    await Promise.all(photos.map((photo) => deps.deletePendingPhoto(photo.id)));
    await deps.refreshPendingCount();
  } catch (error) {
    console.error('Failed to remove the local copies of a deleted certificate:', error);
  }
}
