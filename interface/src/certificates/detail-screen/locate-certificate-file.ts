// Where the detail screen takes a certificate's document from: the backend through a signed
// address when it can, else the copy kept on this device. A document read from the backend is
// kept on the device too, so the certificate still opens on site without a connection.
// A copy still waiting to upload is newer than the backend's and is never replaced by it.
import type { PendingPdfUpload } from '../../offline/photo-store';
import type { Certificate } from '../../records/certificate';
import { typedByContent, type TypedFile } from '../stored-file/typed-file';

export const DEFAULT_FILE_NAME = 'certificate.pdf';

export type CertificateFile =
  | { kind: 'loading' }
  | { kind: 'none' }
  | {
      kind: 'ready';
      file: TypedFile;
      source: 'remote' | 'local';
      /** A local copy still waiting to be uploaded. */
      unsynced: boolean;
      /** The signed address, for "Open"; local copies have none. */
      address?: string;
    };

export interface FileSourceDeps {
  signedAddress(path: string): Promise<string>;
  read(address: string): Promise<Blob>;
  localCopy(certificateId: string, ownerUid: string): Promise<PendingPdfUpload | undefined>;
  keepCopy(upload: PendingPdfUpload): Promise<void>;
}

export type Located = Pick<Certificate, 'id' | 'pdfUrl' | 'fileName' | 'issuedByUid'>;

/**
 * Whether a document read from the backend should replace this device's copy: not when the copy
 * is a newer PDF still waiting to upload, nor when it already is this document.
 */
function needsCopy(local: PendingPdfUpload | undefined, remote: Blob): boolean {
  if (local === undefined) return true;
  return local.synced && local.blob.size !== remote.size;
}

async function fromBackend(
  certificate: Located & { pdfUrl: string },
  viewerUid: string,
  deps: FileSourceDeps,
): Promise<CertificateFile> {
  const address = await deps.signedAddress(certificate.pdfUrl);
  const [blob, local] = await Promise.all([
    deps.read(address),
    deps.localCopy(certificate.id, viewerUid).catch(() => undefined),
  ]);
  const file = await typedByContent(blob);
  if (needsCopy(local, file.blob)) {
    deps
      .keepCopy({
        certificateId: certificate.id,
        blob: file.blob,
        fileName: certificate.fileName ?? DEFAULT_FILE_NAME,
        userId: certificate.issuedByUid,
        ownerUid: viewerUid,
        createdAt: Date.now(),
        synced: true,
      })
      .catch((error: unknown) => console.warn('Failed to keep a local copy of the PDF:', error));
  }
  return { kind: 'ready', file, source: 'remote', unsynced: false, address };
}

/** The document to show: the backend's, else this device's copy, else none. */
export async function locateCertificateFile(
  certificate: Located,
  viewerUid: string,
  deps: FileSourceDeps,
): Promise<CertificateFile> {
  if (certificate.pdfUrl) {
    try {
      return await fromBackend({ ...certificate, pdfUrl: certificate.pdfUrl }, viewerUid, deps);
    } catch (error) {
      console.warn('Failed to read the PDF from the backend, trying the local copy:', error);
    }
  }
  const local = await deps.localCopy(certificate.id, viewerUid).catch(() => undefined);
  if (!local) return { kind: 'none' };
  return {
    kind: 'ready',
    file: await typedByContent(local.blob),
    source: 'local',
    unsynced: !local.synced,
  };
}
