// The shared certificate's file, read into memory so that its preview and download never depend
// on the address again and its kind comes from its own first bytes, not from the server.
import { typedBytes, type TypedFile } from '../stored-file/typed-file';

/** Well above any certificate document we store (uploads stop at 25 MB). */
export const maxSharedFileBytes = 50 * 1024 * 1024;

export async function fetchSharedFile(address: string, signal?: AbortSignal): Promise<TypedFile> {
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
  return typedBytes(bytes);
}
