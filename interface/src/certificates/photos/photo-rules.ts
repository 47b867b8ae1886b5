// What a chosen photo must be, and how many a certificate may hold.

/** Media types a photo may have when it is chosen. */
export const ACCEPTED_PHOTO_TYPES: readonly string[] = [
  'image/jpeg',
  'image/png',
  'image/webp',
  'image/gif',
  'image/heic',
  'image/heif',
];

/** The most a chosen photo may weigh before compression: 20 MB. */
export const MAX_PHOTO_BYTES = 20 * 1024 * 1024;

/** Uploaded and pending photos of one certificate together. */
export const MAX_PHOTOS_PER_CERTIFICATE = 10;

export const INVALID_PHOTO_TYPE_MESSAGE =
  'Invalid file type. Only JPG, PNG, WebP, GIF, or HEIC images are allowed.';
export const PHOTO_TOO_LARGE_MESSAGE = 'File too large. Maximum size is 20 MB.';

/** The message to show for a chosen photo that cannot be taken, or undefined when it can. */
export function checkPhotoFile(file: Pick<File, 'type' | 'size'>): string | undefined {
  if (!ACCEPTED_PHOTO_TYPES.includes(file.type.toLowerCase())) return INVALID_PHOTO_TYPE_MESSAGE;
  if (file.size > MAX_PHOTO_BYTES) return PHOTO_TOO_LARGE_MESSAGE;
  return undefined;
}

/** Whether another photo may be added beside those already uploaded and pending. */
export function canAddPhoto(uploaded: number, pending: number): boolean {
  return uploaded + pending < MAX_PHOTOS_PER_CERTIFICATE;
}
