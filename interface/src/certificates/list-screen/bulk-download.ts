import type { Certificate } from '../../records/certificate';
import { toDateOnlyText } from '../../records/dates';
import type { SniffedFileType } from '../stored-file/file-signature';
import { typedByContent } from '../stored-file/typed-file';

// Saving the chosen certificates' documents one after another, from their bytes, with a short
// pause between files so the window's saves do not pile up.

export const DOWNLOAD_PAUSE_MS = 200;
export const NOTHING_TO_DOWNLOAD_MESSAGE =
  'None of the selected certificates have a PDF to download.';
export const DOWNLOADS_FAILED_MESSAGE =
  'Some downloads failed. Please try again or download them individually.';

/** The pause between two saves. */
export function pause(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

export interface DownloadDeps {
  readFile(path: string): Promise<Blob>;
  saveFile(bytes: Blob, fileName: string): Promise<void>;
  wait(ms: number): Promise<void>;
}

// A photo recorded as the certificate keeps its own kind of name, so it still opens.
const imageExtensions: Partial<Record<SniffedFileType, string>> = {
  'image/jpeg': 'jpg',
  'image/png': 'png',
  'image/webp': 'webp',
};

/** "GS-01-2025-03-15.pdf": the type code (letters, digits and dashes only) and the issue day. */
export function downloadName(
  certificate: Pick<Certificate, 'typeCode' | 'issueDate'>,
  type?: SniffedFileType,
): string {
  const code = certificate.typeCode.replace(/[^A-Za-z0-9-]/g, '_') || 'certificate';
  const extension = (type && imageExtensions[type]) ?? 'pdf';
  return `${code}-${toDateOnlyText(certificate.issueDate)}.${extension}`;
}

/**
 * Saves the documents of the given certificates (in the order given) that have one. Throws an
 * Error with the text to show; the first failure stops the rest.
 */
export async function downloadCertificates(
  certificates: readonly Certificate[],
  deps: DownloadDeps,
): Promise<void> {
  const withDocument = certificates.filter((certificate) => certificate.pdfUrl);
  if (withDocument.length === 0) throw new Error(NOTHING_TO_DOWNLOAD_MESSAGE);
  try {
    for (const [index, certificate] of withDocument.entries()) {
      if (index > 0) await deps.wait(DOWNLOAD_PAUSE_MS);
      // Saved with the type its bytes show, never the one the server claimed.
      const { blob, kind } = await typedByContent(
        await deps.readFile(certificate.pdfUrl as string),
      );
      await deps.saveFile(blob, downloadName(certificate, kind));
    }
  } catch (error) {
    console.error('Failed to download certificates:', error);
    throw new Error(DOWNLOADS_FAILED_MESSAGE, { cause: error });
  }
}
