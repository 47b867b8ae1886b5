// A stored certificate document's bytes: read from a signed address through the backend
// client's own fetch (the native bridge in the window).
import { backendFetch } from '../backend-fetch';
import { getFileUrl } from './certificate-files';

/** Long enough to start the read; the address is used at once and never shown. */
export const DOWNLOAD_URL_SECONDS = 300;

export async function readSignedFile(address: string): Promise<Blob> {
  const response = await backendFetch(address);
  if (!response.ok) {
    throw new Error(`The file could not be read (status ${response.status}).`);
  }
  return response.blob();
}

/** The document at a storage path, for saving as a file. */
export async function readCertificateFile(path: string): Promise<Blob> {
  return readSignedFile(await getFileUrl(path, DOWNLOAD_URL_SECONDS));
}
