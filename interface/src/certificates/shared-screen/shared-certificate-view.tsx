import { Shield, ShieldCheck } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { Link } from 'react-router';
import { settings } from '../../backend/settings';
import { certificateStatusDetailLabels } from '../../records/enums';
import type { SharedCertificate, SharedCertificateDetails } from '../../records/share-link';
import { CenteredNotice } from '../../ui/centered-notice';
import { usePageSEO } from '../../ui/page-seo';
import { formatValue } from '../format-value';
import { calendarDay } from '../calendar-day';
import { StoredFormData } from '../stored-data/stored-form-data';
import type { SaveFile } from '../stored-file/file-card';
import { SharedFileCard } from './shared-file-card';
import {
  gasSafeRegistration,
  isAllowedFileAddress,
  isShareToken,
  sharedCertificateStatus,
} from './shared-link-rules';
import './shared-screen.css';
import '../status-badge.css';

/** Opens a link by its token (the backend counts the view); null when there is no live link. */
export type OpenShareLink = (token: string) => Promise<SharedCertificate | null>;

type LiveLink = SharedCertificate & { certificate: SharedCertificateDetails };

type LinkState = { kind: 'loading' } | { kind: 'invalid' } | { kind: 'ready'; link: LiveLink };

/** The link as the page may show it: active, not yet expired on this device's clock either. */
function liveLink(link: SharedCertificate | null, now: Date): LiveLink | null {
  if (!link || !link.active || !link.certificate) return null;
  if (link.expiresAt.getTime() <= now.getTime()) return null;
  return link as LiveLink;
}

/**
 * Opens the link once per token. Opening counts a view, so the answer is kept in a ref: the
 * development mode's second run of the effect reuses it instead of counting the view twice.
 */
function useSharedLink(token: string | undefined, openLink: OpenShareLink): LinkState {
  const opening = useRef<{ token: string; answer: Promise<SharedCertificate | null> } | null>(null);
  const [result, setResult] = useState<{ token: string; link: LiveLink | null } | null>(null);
  const valid = isShareToken(token);

  useEffect(() => {
    if (!valid) return;
    if (opening.current?.token !== token) opening.current = { token, answer: openLink(token) };
    let current = true;
    opening.current.answer.then(
      (link) => {
        if (current) setResult({ token, link: liveLink(link, new Date()) });
      },
      (error: unknown) => {
        console.warn('Failed to open shared certificate:', error);
        if (current) setResult({ token, link: null });
      },
    );
    return () => {
      current = false;
    };
  }, [valid, token, openLink]);

  if (!valid) return { kind: 'invalid' };
  if (result?.token !== token) return { kind: 'loading' };
  return result.link ? { kind: 'ready', link: result.link } : { kind: 'invalid' };
}

function TopBar({ link }: { link: LiveLink }) {
  const organisation = link.organisation;
  const logo =
    organisation?.logoUrl && isAllowedFileAddress(organisation.logoUrl, settings.backendUrl)
      ? organisation.logoUrl
      : undefined;
  const name = organisation?.name || 'Dovrane';
  return (
    <header className="shared-top-bar">
      <div className="shared-brand">
        {logo ? (
          <img className="shared-logo" src={logo} alt={`${name} logo`} />
        ) : (
          <Shield className="shared-shield" aria-hidden="true" />
        )}
        <span className="shared-brand-name">{name}</span>
      </div>
      <span className="muted">Shared certificate</span>
    </header>
  );
}

function Fact({ label, value, detail }: { label: string; value: string; detail?: string }) {
  return (
    <div className="shared-fact">
      <dt>{label}</dt>
      <dd>
        {value}
        {detail && <span className="shared-fact-detail">{detail}</span>}
      </dd>
    </div>
  );
}

function SharedCertificateBody({ link, save }: { link: LiveLink; save: SaveFile }) {
  const certificate = link.certificate;
  const status = sharedCertificateStatus(certificate.expiryDate);
  const registration = gasSafeRegistration(certificate.typeCode, certificate.formData);
  const fileUrl =
    certificate.fileUrl && isAllowedFileAddress(certificate.fileUrl, settings.backendUrl)
      ? certificate.fileUrl
      : undefined;

  return (
    <div className="shared-page">
      <TopBar link={link} />
      <main className="shared-content">
        <div className="shared-heading">
          <div>
            <h1>{certificate.typeName}</h1>
            <p className="muted">{certificate.typeCode}</p>
          </div>
          <span className={`status-badge status-${status}`}>
            {certificateStatusDetailLabels[status]}
          </span>
        </div>

        {registration && (
          <section className="card gas-safe-block">
            <ShieldCheck aria-hidden="true" />
            <div>
              <p className="gas-safe-title">Gas Safe Registered</p>
              <p>{`Registration No. ${registration}`}</p>
            </div>
          </section>
        )}

        <section className="card">
          <dl className="shared-facts">
            <Fact
              label="Property"
              value={link.propertyAddress || 'Unknown'}
              detail={link.propertyPostcode || undefined}
            />
            <Fact
              label="Issued by"
              value={certificate.issuedByName}
              detail={link.organisation?.name || undefined}
            />
            <Fact label="Issue date" value={calendarDay(certificate.issueDate)} />
            <Fact
              label="Expiry date"
              value={certificate.expiryDate ? calendarDay(certificate.expiryDate) : 'N/A'}
            />
            {certificate.notes && <Fact label="Notes" value={certificate.notes} />}
          </dl>
        </section>

        {certificate.formData && (
          <StoredFormData
            typeCode={certificate.typeCode}
            country={certificate.country}
            formData={certificate.formData}
          />
        )}

        {fileUrl && (
          <SharedFileCard address={fileUrl} fileName={certificate.fileName} save={save} />
        )}

        <section className="card shared-invitation">
          <h2>Create certificates like this for free</h2>
          <p>Fill in on-site, generate the PDF, send a share link. No printing, no chasing.</p>
          <Link className="button button-primary" to="/signup">
            Sign up free
          </Link>
        </section>
      </main>
      <footer className="shared-footer">
        {`Shared via Dovrane · Link expires ${formatValue(link.expiresAt, 'date')}`}
      </footer>
    </div>
  );
}

export interface SharedCertificateViewProps {
  token: string | undefined;
  openLink: OpenShareLink;
  save: SaveFile;
}

/** The public page a share link opens: the certificate's facts, data and document. */
export function SharedCertificateView({ token, openLink, save }: SharedCertificateViewProps) {
  const state = useSharedLink(token, openLink);
  usePageSEO({
    title:
      state.kind === 'ready'
        ? `${state.link.certificate.typeName} Certificate | Dovrane`
        : 'Shared Certificate | Dovrane',
    path: isShareToken(token) ? `/shared/${token}` : undefined,
    noIndex: true,
  });

  if (state.kind === 'loading') {
    return (
      <div className="splash" role="status">
        <p className="splash-name">Dovrane</p>
        <p>Loading shared certificate...</p>
      </div>
    );
  }
  if (state.kind === 'invalid') {
    return (
      <CenteredNotice
        icon={<Shield className="notice-icon" aria-hidden="true" />}
        heading="Link expired or invalid"
      >
        <p>
          This share link may have expired, been revoked, or doesn&apos;t exist. Please ask the
          certificate holder for a new link.
        </p>
      </CenteredNotice>
    );
  }
  return <SharedCertificateBody link={state.link} save={save} />;
}
