import { RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { useAuth } from '../../auth/auth-context';
import { getErrorMessage } from '../../offline/error-utils';
import { putPendingPdf } from '../../offline/photo-store';
import { useSync } from '../../offline/sync-context';
import type { Certificate } from '../../records/certificate';
import { ErrorNotice } from '../../ui/error-notice';
import { saveFile } from '../../ui/save-file';
import { FileCard } from '../stored-file/file-card';
import { backendFileSource, useCertificateFile } from './certificate-file-source';
import type { FileSourceDeps } from './locate-certificate-file';
import { REGENERATE_FAILED_MESSAGE, regenerateCertificatePdf } from './regenerate-pdf';

export const LOCAL_PDF_NOTE = "This PDF is stored locally and will upload when you're back online.";
export const NO_PDF_NOTE = 'No PDF is stored for this certificate.';

/** Draws the PDF again from the stored form data and leaves it for the sync manager to upload. */
function RegenerateButton({
  certificate,
  onStored,
}: {
  certificate: Certificate;
  onStored: () => void;
}) {
  const { user, profile } = useAuth();
  const { refreshPendingCount, triggerSync } = useSync();
  const [working, setWorking] = useState(false);
  const [error, setError] = useState<string>();

  async function regenerate() {
    if (!user || !profile) return;
    setWorking(true);
    setError(undefined);
    try {
      await regenerateCertificatePdf(
        certificate,
        { uid: user.id, profile },
        {
          putPendingPdf,
          afterStored: async () => {
            await refreshPendingCount();
            triggerSync();
          },
        },
      );
      onStored();
    } catch (failure) {
      console.error('Failed to regenerate PDF:', failure);
      setError(getErrorMessage(failure, REGENERATE_FAILED_MESSAGE));
    } finally {
      setWorking(false);
    }
  }

  return (
    <>
      <button
        type="button"
        className="button button-primary"
        disabled={working}
        onClick={() => void regenerate()}
      >
        <RefreshCw aria-hidden="true" /> {working ? 'Regenerating...' : 'Regenerate PDF'}
      </button>
      {error && <ErrorNotice message={error} />}
    </>
  );
}

/** The certificate's document from the backend or this device, or what to do without one. */
export function CertificateFileSection({
  certificate,
  viewerUid,
  canRegenerate,
  sources = backendFileSource,
}: {
  certificate: Certificate;
  viewerUid: string;
  canRegenerate: boolean;
  /** Where the document is read from and kept; the backend and this device unless given. */
  sources?: FileSourceDeps;
}) {
  // Bumped when a regenerated PDF is stored, so the device's copy is looked up again.
  const [stored, setStored] = useState(0);
  const file = useCertificateFile(certificate, viewerUid, stored, sources);

  if (file.kind === 'loading') return <p className="muted">Loading certificate file...</p>;
  if (file.kind === 'none') {
    return (
      <section className="card detail-card no-pdf">
        <p>{NO_PDF_NOTE}</p>
        {canRegenerate && (
          <RegenerateButton certificate={certificate} onStored={() => setStored((n) => n + 1)} />
        )}
      </section>
    );
  }
  return (
    <div data-pdf-source={file.source}>
      <FileCard
        fileName={certificate.fileName}
        file={file.file}
        loading={false}
        reread={async () => file.file}
        save={saveFile}
        subtitle="Uploaded document"
        openAddress={file.address}
      >
        {file.unsynced && <p className="info-banner">{LOCAL_PDF_NOTE}</p>}
      </FileCard>
    </div>
  );
}
