// A certificate's PDF and photos in the private bucket, and signed addresses to read them.
import type { CertificatePhoto } from '../../records/certificate';
import { backend } from '../backend-client';
import { callProcedure } from '../common/backend-calls';
import { isAlreadyStored } from '../common/storage-errors';
import { removeObjectsQuietly, uploadObject } from '../common/storage-objects';
import {
  certificateFilePath,
  certificateFilePrefix,
  certificatePhotoPrefix,
  PRIVATE_BUCKET,
  storagePath,
} from '../common/storage-paths';
import { UPLOAD_LIMIT_MS, UPLOAD_TIMEOUT_MESSAGE, withTimeout } from '../common/timers';

/** Lifetime of a signed address unless the caller asks for another. */
export const DEFAULT_SIGNED_URL_SECONDS = 3600;

/**
 * Uploads a certificate's PDF or document (10 s limit) and returns the storage path to keep in
 * `pdf_url`. Given the certificate's id the path is derived from it, so a retried upload goes to
 * the same place, and finding the object already there (an earlier answer lost) counts as done.
 */
export async function uploadCertificateFile(
  uid: string,
  file: File,
  certificateId?: string,
): Promise<string> {
  const path =
    certificateId === undefined
      ? storagePath(certificateFilePrefix(uid), file.name, Date.now())
      : certificateFilePath(uid, certificateId, file.name);
  try {
    await withTimeout(
      uploadObject(PRIVATE_BUCKET, path, file, false),
      UPLOAD_LIMIT_MS,
      UPLOAD_TIMEOUT_MESSAGE,
    );
  } catch (error) {
    if (certificateId === undefined || !isAlreadyStored(error)) throw error;
  }
  return path;
}

/** The photo procedure's refusal of an 11th photo. */
export const PHOTO_LIMIT_CODE = 'DV001';

/** Whether a failure is the backend refusing a photo because the certificate has its 10. */
export function isPhotoLimitReached(error: unknown): boolean {
  return (
    typeof error === 'object' &&
    error !== null &&
    (error as { code?: unknown }).code === PHOTO_LIMIT_CODE
  );
}

/** Whether the path names a file directly in the folder: a plain name, not "", "." or "..". */
function isPhotoFileIn(prefix: string, path: string): boolean {
  if (!path.startsWith(prefix)) return false;
  const name = path.slice(prefix.length);
  return name !== '' && name !== '.' && name !== '..' && !name.includes('/');
}

/**
 * Uploads a work photo and adds it to the certificate's photo list. A caller that may retry
 * passes the path it chose once for this photo: an object already stored there is an earlier
 * attempt whose answer was lost, and the list takes each path only once. A photo the list
 * refuses (the certificate has its 10) does not stay behind in storage.
 */
export async function uploadCertificatePhoto(
  uid: string,
  certificateId: string,
  file: File,
  path?: string,
): Promise<CertificatePhoto> {
  const createdAt = Date.now();
  const prefix = certificatePhotoPrefix(uid, certificateId);
  // Only a file directly in this certificate's own photo folder: the photo list and the clean-up
  // below must never name another file, the folder itself or its parent.
  if (path !== undefined && !isPhotoFileIn(prefix, path)) {
    throw new Error("A photo path must lie in its certificate's photo folder.");
  }
  const target = path ?? storagePath(prefix, file.name, createdAt);
  try {
    await uploadObject(PRIVATE_BUCKET, target, file, false);
  } catch (error) {
    if (path === undefined || !isAlreadyStored(error)) throw error;
  }
  const photo: CertificatePhoto = { path: target, fileName: file.name, createdAt };
  try {
    await callProcedure('dovrane_append_certificate_photo', {
      p_cert_id: certificateId,
      p_photo: photo,
    });
  } catch (error) {
    if (isPhotoLimitReached(error)) await removeObjectsQuietly(PRIVATE_BUCKET, [target]);
    throw error;
  }
  return photo;
}

/**
 * Takes a photo off the certificate, then removes its file. In this order a failure leaves
 * at worst an unlisted file behind, never a listed photo whose file is gone.
 */
export async function deleteCertificatePhoto(
  certificateId: string,
  photo: CertificatePhoto,
): Promise<void> {
  await callProcedure('dovrane_remove_certificate_photo', {
    p_cert_id: certificateId,
    p_photo_path: photo.path,
  });
  await removeObjectsQuietly(PRIVATE_BUCKET, [photo.path]);
}

/**
 * A signed download address of an object in the private bucket. Unlike the table reads it takes
 * no abort signal: the storage client offers none for signing.
 */
export async function getFileUrl(
  path: string,
  seconds = DEFAULT_SIGNED_URL_SECONDS,
): Promise<string> {
  const { data, error } = await backend.storage.from(PRIVATE_BUCKET).createSignedUrl(path, seconds);
  if (error) throw error;
  return data.signedUrl;
}
