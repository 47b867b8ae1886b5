import { FileText } from 'lucide-react';
import { useEffect, useState } from 'react';
import { getErrorMessage } from '../../offline/error-utils';
import { ErrorNotice } from '../../ui/error-notice';
import { fetchSharedFile, type SharedFile } from './shared-file';

export type SaveFile = (bytes: Blob, fileName: string) => Promise<void>;

const defaultDownloadName = 'certificate.pdf';
const downloadFallback = 'The certificate could not be downloaded. Please try again.';

/**
 * Shown for a PDF instead of a frame: a document from outside may only be framed sandboxed, and
 * this web view's PDF viewer draws nothing in a sandboxed frame, so the PDF is offered as a
 * download only.
 */
export const PDF_DOWNLOAD_ONLY_TEXT = 'Download the certificate to view the PDF.';

type FileState =
  { kind: 'loading' } | { kind: 'failed' } | { kind: 'ready'; file: SharedFile; objectUrl: string };

/** Reads the file once per address; its object address lives exactly as long as the card. */
function useSharedFile(address: string): FileState {
  const [state, setState] = useState<{ address: string; state: FileState } | null>(null);

  useEffect(() => {
    const controller = new AbortController();
    let objectUrl: string | undefined;
    fetchSharedFile(address, controller.signal).then(
      (file) => {
        if (controller.signal.aborted) return;
        objectUrl = URL.createObjectURL(file.blob);
        setState({ address, state: { kind: 'ready', file, objectUrl } });
      },
      (error: unknown) => {
        if (controller.signal.aborted) return;
        console.warn('Failed to load shared certificate file:', error);
        setState({ address, state: { kind: 'failed' } });
      },
    );
    return () => {
      controller.abort();
      if (objectUrl) URL.revokeObjectURL(objectUrl);
    };
  }, [address]);

  return state?.address === address ? state.state : { kind: 'loading' };
}

function Preview({ state, title }: { state: FileState; title: string }) {
  if (state.kind === 'loading') return <p className="muted">Loading preview...</p>;
  if (state.kind === 'ready' && state.file.kind === 'application/pdf') {
    return <p className="muted">{PDF_DOWNLOAD_ONLY_TEXT}</p>;
  }
  if (state.kind === 'ready' && state.file.kind !== undefined) {
    return <img className="shared-file-image" src={state.objectUrl} alt={title} />;
  }
  return <p className="muted">Preview not available for this file.</p>;
}

/** The certificate's document: a preview when its bytes are a PDF or an image, and a download. */
export function SharedFileCard({
  address,
  fileName,
  save,
}: {
  address: string;
  fileName: string | undefined;
  save: SaveFile;
}) {
  const state = useSharedFile(address);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const title = fileName ?? 'Certificate file';

  async function download() {
    setSaving(true);
    setError(null);
    try {
      // A file that did not arrive for the preview is asked for again, so a passing network
      // failure does not leave the viewer without the document.
      const file = state.kind === 'ready' ? state.file : await fetchSharedFile(address);
      await save(file.blob, fileName ?? defaultDownloadName);
    } catch (failure) {
      console.warn('Failed to download shared certificate:', failure);
      setError(getErrorMessage(failure, downloadFallback));
    } finally {
      setSaving(false);
    }
  }

  return (
    <section className="card shared-file-card">
      <div className="shared-file-header">
        <FileText aria-hidden="true" />
        <h2>{title}</h2>
        <button
          type="button"
          className="button button-primary"
          disabled={saving}
          onClick={() => void download()}
        >
          {saving ? 'Downloading...' : 'Download certificate'}
        </button>
      </div>
      {error && <ErrorNotice message={error} />}
      <Preview state={state} title={title} />
    </section>
  );
}
