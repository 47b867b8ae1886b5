import { sniffFileType } from '../stored-file/file-signature';

// The checks a document chosen for upload passes before it is kept: its size, its declared
// type and what its first bytes say it is, so a renamed file cannot pass as a PDF.

export const MAX_CERTIFICATE_FILE_BYTES = 26_214_400;
export const FILE_TOO_LARGE_MESSAGE = 'File too large. Maximum 25 MB.';
export const INVALID_FILE_TYPE_MESSAGE =
  'Invalid file type. Only PDF, JPG, PNG, and WebP are allowed.';

const acceptedTypes: readonly string[] = [
  'application/pdf',
  'image/jpeg',
  'image/png',
  'image/webp',
];

/** The file chooser's filter. */
export const CERTIFICATE_FILE_ACCEPT = '.pdf,.jpg,.jpeg,.png,.webp';

/** How many leading bytes the content check reads; the longest signature (WebP) needs 12. */
const SNIFF_BYTES = 16;

export type FileCheck = { file: File } | { error: string };

/**
 * Checks a chosen file. A file that passes comes back with the type its bytes show, so that
 * what is stored and later shown carries the checked type rather than the one it claimed.
 */
export async function checkCertificateFile(file: File): Promise<FileCheck> {
  if (file.size > MAX_CERTIFICATE_FILE_BYTES) return { error: FILE_TOO_LARGE_MESSAGE };
  if (!acceptedTypes.includes(file.type)) return { error: INVALID_FILE_TYPE_MESSAGE };
  let head: Uint8Array;
  try {
    head = new Uint8Array(await file.slice(0, SNIFF_BYTES).arrayBuffer());
  } catch {
    return { error: INVALID_FILE_TYPE_MESSAGE };
  }
  const type = sniffFileType(head);
  if (type === undefined) return { error: INVALID_FILE_TYPE_MESSAGE };
  if (type === file.type) return { file };
  return { file: new File([file], file.name, { type, lastModified: file.lastModified }) };
}
