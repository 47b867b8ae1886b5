// A stored document or photo typed by its own first bytes, never by what a server or a file name
// claims, so that a preview only ever shows a PDF or an image that really is one.
import { sniffFileType, type SniffedFileType } from './file-signature';

export interface TypedFile {
  /** The bytes, typed by what they start like ("application/octet-stream" when unknown). */
  blob: Blob;
  /** Set only for the kinds the screens preview. */
  kind?: SniffedFileType;
}

/** Enough of the start of a file to tell its kind; the longest signature (WebP) needs 12. */
export const SIGNATURE_BYTES = 16;

export function typedBytes(bytes: Uint8Array<ArrayBuffer>): TypedFile {
  const kind = sniffFileType(bytes.subarray(0, SIGNATURE_BYTES));
  return { blob: new Blob([bytes], { type: kind ?? 'application/octet-stream' }), kind };
}

export async function typedByContent(blob: Blob): Promise<TypedFile> {
  const kind = sniffFileType(new Uint8Array(await blob.slice(0, SIGNATURE_BYTES).arrayBuffer()));
  return { blob: new Blob([blob], { type: kind ?? 'application/octet-stream' }), kind };
}
