import { FileText } from 'lucide-react';
import { useEffect, useMemo, useState, type ReactNode } from 'react';
import { getErrorMessage } from '../../offline/error-utils';
import { ErrorNotice } from '../../ui/error-notice';
import type { TypedFile } from './typed-file';
import './stored-file.css';

export type SaveFile = (bytes: Blob, fileName: string) => Promise<void>;

/**
 * Shown for a PDF instead of a frame: this web view's PDF viewer draws nothing in a sandboxed
 * frame, and a stored document is never framed unsandboxed, so a PDF is offered as a download.
 */
export const PDF_DOWNLOAD_ONLY_TEXT = 'Download the certificate to view the PDF.';

const DEFAULT_DOWNLOAD_NAME = 'certificate.pdf';
const NO_PREVIEW = 'Preview not available for this file.';
const DOWNLOAD_FAILED = 'The certificate could not be downloaded. Please try again.';

/** An object address for an image to show; released when the file changes or the card goes. */
function useImageAddress(file: TypedFile | undefined): string | undefined {
  const isImage = file?.kind !== undefined && file.kind !== 'application/pdf';
  const address = useMemo(
    () => (file && isImage ? URL.createObjectURL(file.blob) : undefined),
    [file, isImage],
  );
  useEffect(() => (address ? () => URL.revokeObjectURL(address) : undefined), [address]);
  return address;
}

function Preview({ file, loading, title }: { file?: TypedFile; loading: boolean; title: string }) {
  const imageAddress = useImageAddress(file);
  if (!file) {
    return <p className="muted">{loading ? 'Loading preview...' : NO_PREVIEW}</p>;
  }
  if (file.kind === 'application/pdf') return <p className="muted">{PDF_DOWNLOAD_ONLY_TEXT}</p>;
  if (file.kind === undefined) return <p className="muted">{NO_PREVIEW}</p>;
  return imageAddress ? <img className="stored-file-image" src={imageAddress} alt={title} /> : null;
}

export interface FileCardProps {
  fileName: string | undefined;
  /** The file once read; absent while loading or when it could not be read. */
  file?: TypedFile;
  loading: boolean;
  /** Reads the file again for a download when it was not read for the preview. */
  reread: () => Promise<TypedFile>;
  save: SaveFile;
  /** Shown under the heading, such as "Uploaded document". */
  subtitle?: string;
  /** An address to open the document in a new window, when it has one worth opening. */
  openAddress?: string;
  children?: ReactNode;
}

/** A certificate's document: a preview when its bytes are an image, and a download. */
export function FileCard({
  fileName,
  file,
  loading,
  reread,
  save,
  subtitle,
  openAddress,
  children,
}: FileCardProps) {
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const title = fileName ?? 'Certificate file';

  async function download() {
    setSaving(true);
    setError(null);
    try {
      // A file that did not arrive for the preview is asked for again, so a passing network
      // failure does not leave the user without the document.
      const bytes = file ?? (await reread());
      await save(bytes.blob, fileName ?? DEFAULT_DOWNLOAD_NAME);
    } catch (failure) {
      console.warn('Failed to download certificate:', failure);
      setError(getErrorMessage(failure, DOWNLOAD_FAILED));
    } finally {
      setSaving(false);
    }
  }

  return (
    <section className="card stored-file-card" data-file-name={title}>
      <div className="stored-file-header">
        <FileText aria-hidden="true" />
        <div className="stored-file-title">
          <h2>{title}</h2>
          {subtitle && <p className="muted">{subtitle}</p>}
        </div>
        {openAddress && (
          <a href={openAddress} target="_blank" rel="noopener noreferrer">
            Open
          </a>
        )}
        <button
          type="button"
          className="button button-primary"
          disabled={saving}
          onClick={() => void download()}
        >
          {saving ? 'Downloading...' : 'Download certificate'}
        </button>
      </div>
      {children}
      {error && <ErrorNotice message={error} />}
      <Preview file={file} loading={loading} title={title} />
    </section>
  );
}
