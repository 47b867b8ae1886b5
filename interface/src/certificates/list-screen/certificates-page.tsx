import { CheckSquare, Plus, X } from 'lucide-react';
import { useMemo, useState } from 'react';
import { Link } from 'react-router';
import { readCertificateFile } from '../../backend/certificates/certificate-download';
import {
  useCertificatePages,
  type ReadCertificatePage,
} from '../../backend/certificates/certificate-pages';
import { getCertificatesPaged } from '../../backend/certificates/certificates';
import { useProperties } from '../../backend/properties/hooks';
import { getErrorMessage } from '../../offline/error-utils';
import type { Certificate } from '../../records/certificate';
import { CenteredNotice } from '../../ui/centered-notice';
import { ErrorNotice } from '../../ui/error-notice';
import { usePageSEO } from '../../ui/page-seo';
import { saveFile } from '../../ui/save-file';
import { SlowLoadingIndicator } from '../../ui/slow-loading-indicator';
import { downloadCertificates, pause, type DownloadDeps } from './bulk-download';
import { CertificateRow } from './certificate-row';
import './list-screen.css';

const MORE_FAILED = 'More certificates could not be loaded. Please try again.';

export type CertificateListDeps = DownloadDeps & { readPage: ReadCertificatePage };

const backendDeps: CertificateListDeps = {
  readPage: getCertificatesPaged,
  readFile: readCertificateFile,
  saveFile,
  wait: pause,
};

function selectionText(selected: number, withPdf: number): string {
  if (selected === 0) return 'Select certificates';
  return withPdf < selected ? `${selected} selected (${withPdf} with PDF)` : `${selected} selected`;
}

/** "/certificates": the user's own certificates, newest first, with bulk download. */
export function CertificatesPage({ deps = backendDeps }: { deps?: CertificateListDeps }) {
  usePageSEO({ title: 'Certificates | Dovrane', noIndex: true });
  const pages = useCertificatePages(deps.readPage);
  const properties = useProperties();
  const [selecting, setSelecting] = useState(false);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [downloading, setDownloading] = useState(false);
  const [downloadError, setDownloadError] = useState<string>();

  const certificates = useMemo(
    () => pages.data?.pages.flatMap((page) => page.items) ?? [],
    [pages.data],
  );
  const addresses = useMemo(
    () => new Map((properties.data ?? []).map((property) => [property.id, property.address])),
    [properties.data],
  );
  const chosen = certificates.filter((certificate) => selected.has(certificate.id));
  const chosenWithPdf = chosen.filter((certificate) => certificate.pdfUrl).length;

  function toggle(id: string) {
    const next = new Set(selected);
    if (!next.delete(id)) next.add(id);
    setSelected(next);
  }

  function stopSelecting() {
    setSelecting(false);
    setSelected(new Set());
    setDownloadError(undefined);
  }

  async function download(list: readonly Certificate[]) {
    setDownloading(true);
    setDownloadError(undefined);
    try {
      await downloadCertificates(list, deps);
    } catch (error) {
      setDownloadError(getErrorMessage(error));
    } finally {
      setDownloading(false);
    }
  }

  if (pages.isPending) {
    return (
      <SlowLoadingIndicator label="Loading certificates..." onRetry={() => void pages.refetch()} />
    );
  }
  if (pages.isError && certificates.length === 0) {
    return (
      <CenteredNotice heading="Failed to load certificates">
        <p>Something went wrong loading your certificates. Please try again.</p>
        <button
          type="button"
          className="button button-primary"
          onClick={() => void pages.refetch()}
        >
          Retry
        </button>
      </CenteredNotice>
    );
  }

  return (
    <section className="certificate-list">
      <header className="certificate-list-header">
        <h1>Certificates</h1>
        <div className="certificate-list-actions">
          {certificates.length > 0 &&
            (selecting ? (
              <button type="button" className="button button-secondary" onClick={stopSelecting}>
                <X aria-hidden="true" /> Cancel
              </button>
            ) : (
              <button
                type="button"
                className="button button-secondary"
                onClick={() => setSelecting(true)}
              >
                <CheckSquare aria-hidden="true" /> Select
              </button>
            ))}
          <Link className="button button-primary" to="/certificates/new">
            <Plus aria-hidden="true" /> Add certificate
          </Link>
        </div>
      </header>

      {certificates.length === 0 ? (
        <CenteredNotice heading="No certificates yet">
          <p>Upload or add your first certificate to start tracking compliance.</p>
          <Link className="button button-primary" to="/certificates/new">
            Add certificate
          </Link>
        </CenteredNotice>
      ) : (
        <ul className="certificate-rows">
          {certificates.map((certificate) => (
            <CertificateRow
              key={certificate.id}
              certificate={certificate}
              address={addresses.get(certificate.propertyId)}
              selecting={selecting}
              selected={selected.has(certificate.id)}
              onToggle={toggle}
            />
          ))}
        </ul>
      )}

      {pages.isFetchNextPageError && (
        <ErrorNotice message={getErrorMessage(pages.error, MORE_FAILED)} />
      )}
      {pages.hasNextPage && (
        <button
          type="button"
          className="button button-secondary load-more"
          disabled={pages.isFetchingNextPage}
          onClick={() => void pages.fetchNextPage()}
        >
          {pages.isFetchingNextPage ? 'Loading...' : 'Load more'}
        </button>
      )}

      {selecting && (
        <div className="selection-bar" role="region" aria-label="Selection">
          <span>{selectionText(chosen.length, chosenWithPdf)}</span>
          {downloadError !== undefined && <ErrorNotice message={downloadError} />}
          <button
            type="button"
            className="button button-primary"
            disabled={chosenWithPdf === 0 || downloading}
            onClick={() => void download(chosen)}
          >
            {downloading ? 'Downloading...' : 'Download'}
          </button>
        </div>
      )}
    </section>
  );
}
