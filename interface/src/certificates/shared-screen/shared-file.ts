// The shared certificate's file, read into memory so that its preview and download never depend
// on the address again and its kind comes from its own first bytes, not from the server.
import { sniffFileType, type SniffedFileType } from '../photos/file-signature';

/** Well above any certificate document we store (uploads stop at 25 MB). */
export const maxSharedFileBytes = 50 * 1024 * 1024;

/** Enough of the start of a file to tell its kind. */
const signatureBytes = 16;

export interface SharedFile {
  /** The bytes, typed by what they start like ("application/octet-stream" when unknown). */
  blob: Blob;
  /** Set only for the kinds the page previews. */
  kind?: SniffedFileType;
}

export async function fetchSharedFile(address: string, signal?: AbortSignal): Promise<SharedFile> {
  const response = await fetch(address, { signal, credentials: 'omit' });
  if (!response.ok)
    throw new Error(`The certificate file could not be read (status ${response.status}).`);
  if (Number(response.headers.get('content-length') ?? 0) > maxSharedFileBytes) {
    throw new Error('The certificate file is too large to open here.');
  }
  const bytes = new Uint8Array(await response.arrayBuffer());
  if (bytes.length > maxSharedFileBytes) {
    throw new Error('The certificate file is too large to open here.');
  }
  const kind = sniffFileType(bytes.subarray(0, signatureBytes));
  return { blob: new Blob([bytes], { type: kind ?? 'application/octet-stream' }), kind };
}
