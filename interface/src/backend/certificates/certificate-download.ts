// A stored certificate document's bytes, for saving as a file: read from a short-lived signed
// address through the backend client's own fetch (the native bridge in the window).
import { backendFetch } from '../backend-fetch';
import { getFileUrl } from './certificate-files';

/** Long enough to start the read; the address is used at once and never shown. */
export const DOWNLOAD_URL_SECONDS = 300;

export async function readCertificateFile(path: string): Promise<Blob> {
  const url = await getFileUrl(path, DOWNLOAD_URL_SECONDS);
  const response = await backendFetch(url);
  if (!response.ok) {
    throw new Error(`The file could not be read (status ${response.status}).`);
  }
  return response.blob();
}
