import { ArrowLeft, CheckCircle, Copy, Pencil, Plus, Share2, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { Link, useNavigate, useParams, useSearchParams } from 'react-router';
import { useAuth } from '../../auth/auth-context';
import { useCertificate } from '../../backend/certificates/hooks';
import { updateCertificateReminder } from '../../backend/certificates/certificates';
import { useProperties } from '../../backend/properties/hooks';
import { getErrorMessage } from '../../offline/error-utils';
import { certificateStatusDetailLabels } from '../../records/enums';
import type { Certificate } from '../../records/certificate';
import type { Property } from '../../records/property';
import { CenteredNotice } from '../../ui/centered-notice';
import { ConfirmDialog } from '../../ui/confirm-dialog';
import { ErrorNotice } from '../../ui/error-notice';
import { usePageSEO } from '../../ui/page-seo';
import { SlowLoadingIndicator } from '../../ui/slow-loading-indicator';
import { hasSchema } from '../schema-registry';
import { StoredFormData } from '../stored-data/stored-form-data';
import { useDeleteCertificateEverywhere } from '../use-delete-certificate';
import { useQueryClient } from '@tanstack/react-query';
import { invalidateAfterCertificateChange } from '../../backend/query-invalidation';
import { calendarDay } from '../calendar-day';
import { CertificateFileSection } from './certificate-file-section';
import { CertificatePhotos } from './photos/certificate-photos';
import { CustomerReminderCard } from './customer-reminder-card';
import { LandlordReminderCard } from './landlord-reminder-card';
import { ShareCard, useShareLink, type ShareLinkState } from './share-card';
import './detail-screen.css';
import '../status-badge.css';

const DELETE_FAILED = 'Failed to delete certificate. Please try again.';

const formAddress = (certificate: Certificate, query: string) =>
  `/certificates/new/form?type=${encodeURIComponent(certificate.typeCode)}&${query}`;

const similarAddress = (certificate: Certificate) =>
  formAddress(
    certificate,
    `propertyId=${encodeURIComponent(certificate.propertyId)}&sourceId=${certificate.id}`,
  );

function Fact({ label, value }: { label: string; value: string }) {
  return (
    <div className="detail-fact">
      <dt>{label}</dt>
      <dd>{value}</dd>
    </div>
  );
}

function FactsCard({ certificate, property }: { certificate: Certificate; property?: Property }) {
  return (
    <section className="card">
      <dl className="detail-facts">
        <Fact label="Property" value={property?.address ?? 'Unknown'} />
        <Fact label="Issued by" value={certificate.issuedByName} />
        <Fact label="Issue date" value={calendarDay(certificate.issueDate)} />
        <Fact
          label="Expiry date"
          value={certificate.expiryDate ? calendarDay(certificate.expiryDate) : 'N/A'}
        />
        {certificate.notes && <Fact label="Notes" value={certificate.notes} />}
      </dl>
    </section>
  );
}

function CreatedBanner({
  certificate,
  link,
  onShare,
}: {
  certificate: Certificate;
  link: ShareLinkState;
  onShare: () => void;
}) {
  return (
    <section className="created-banner" role="status">
      <CheckCircle aria-hidden="true" />
      <p>Certificate created successfully</p>
      <button
        type="button"
        className="button button-secondary"
        disabled={link.generating}
        onClick={onShare}
      >
        <Share2 aria-hidden="true" /> Share
      </button>
      <Link to={`/certificates/new?propertyId=${encodeURIComponent(certificate.propertyId)}`}>
        <Plus aria-hidden="true" size={16} /> Add another certificate for this property
      </Link>
    </section>
  );
}

function CorrectionCard({ certificate }: { certificate: Certificate }) {
  return (
    <section className="card detail-card">
      {!certificate.isSuperseded && (
        <div className="detail-action">
          <Link
            className="button button-secondary"
            to={formAddress(certificate, `edit=${certificate.id}`)}
          >
            <Pencil aria-hidden="true" /> Correct and reissue
          </Link>
          <p className="muted">
            Fix a typo or error. All fields are pre-filled — only change what needs correcting. The
            original is preserved as an audit record.
          </p>
        </div>
      )}
      <div className="detail-action">
        <Link className="button button-secondary" to={similarAddress(certificate)}>
          <Copy aria-hidden="true" /> Create similar certificate
        </Link>
        <p className="muted">
          Pre-fill a new certificate from this one. Signatures and dates will be cleared.
        </p>
      </div>
    </section>
  );
}

function DeleteButton({ certificate, uid }: { certificate: Certificate; uid: string }) {
  const navigate = useNavigate();
  const remove = useDeleteCertificateEverywhere();
  const [asking, setAsking] = useState(false);

  async function confirm() {
    setAsking(false);
    try {
      await remove.mutateAsync([
        { id: certificate.id, pdfUrl: certificate.pdfUrl, photos: certificate.photos },
        uid,
      ]);
      navigate('/certificates', { replace: true });
    } catch (failure) {
      console.error('Failed to delete certificate:', failure);
      window.alert(getErrorMessage(failure, DELETE_FAILED));
    }
  }

  return (
    <>
      <button
        type="button"
        className="button button-danger delete-certificate"
        disabled={remove.isPending}
        onClick={() => setAsking(true)}
      >
        <Trash2 aria-hidden="true" /> Delete certificate
      </button>
      {asking && (
        <ConfirmDialog
          title="Delete certificate"
          question="Delete this certificate? This cannot be undone."
          confirmLabel="Delete"
          onConfirm={() => void confirm()}
          onCancel={() => setAsking(false)}
        />
      )}
    </>
  );
}

function CertificateDetail({ certificate, uid }: { certificate: Certificate; uid: string }) {
  const { profile } = useAuth();
  const properties = useProperties();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [query, setQuery] = useSearchParams();
  const property = properties.data?.find((candidate) => candidate.id === certificate.propertyId);
  const isIssuer = certificate.issuedByUid === uid;
  const viewOnly =
    !isIssuer && certificate.orgId !== undefined && certificate.orgId === profile?.orgId;
  const hasForm =
    certificate.formData !== undefined && hasSchema(certificate.country, certificate.typeCode);
  const shareLink = useShareLink({
    certificateId: certificate.id,
    uid,
    typeName: certificate.typeName,
    propertyAddress: property?.address,
  });
  const owner = property?.ownerName && property.ownerEmail ? property.ownerName : undefined;
  const expiring = certificate.status === 'expiring' || certificate.status === 'expired';

  function shareFromBanner() {
    setQuery(
      (previous) => {
        const next = new URLSearchParams(previous);
        next.delete('created');
        return next;
      },
      { replace: true },
    );
    void shareLink.share();
  }

  return (
    <div className="certificate-detail" data-certificate-id={certificate.id}>
      <header className="detail-header">
        <button
          type="button"
          className="icon-button"
          aria-label="Go back"
          onClick={() => navigate('/certificates')}
        >
          <ArrowLeft aria-hidden="true" />
        </button>
        <div className="detail-title">
          <h1>{certificate.typeName}</h1>
          <p className="muted">{certificate.typeCode}</p>
        </div>
        <span className={`status-badge status-${certificate.status}`}>
          {certificateStatusDetailLabels[certificate.status]}
        </span>
        {viewOnly && <span className="status-badge status-no_expiry">View only</span>}
      </header>

      {certificate.isSuperseded && (
        <section className="superseded-banner">
          <p>
            <strong>This certificate has been superseded</strong>
          </p>
          <p>A corrected version was issued.</p>
          {certificate.supersededBy && (
            <Link to={`/certificates/${certificate.supersededBy}`}>
              View the corrected certificate
            </Link>
          )}
        </section>
      )}

      {isIssuer && hasForm && !certificate.isSuperseded && (
        <Link className="create-similar" to={similarAddress(certificate)}>
          <Copy aria-hidden="true" />
          <span>
            <strong>Create similar certificate</strong>
            <span className="muted">{`Pre-fill a new ${certificate.typeName} from this one`}</span>
          </span>
        </Link>
      )}

      {query.get('created') === '1' && (
        <CreatedBanner certificate={certificate} link={shareLink} onShare={shareFromBanner} />
      )}

      <FactsCard certificate={certificate} property={property} />

      {certificate.formData && (
        <StoredFormData
          typeCode={certificate.typeCode}
          country={certificate.country}
          formData={certificate.formData}
        />
      )}

      <CertificatePhotos certificate={certificate} isIssuer={isIssuer} />

      <CertificateFileSection
        certificate={certificate}
        viewerUid={uid}
        canRegenerate={isIssuer && hasForm}
      />

      {isIssuer && <ShareCard link={shareLink} pdfPending={!certificate.pdfUrl} />}

      {isIssuer && owner && property && expiring && (
        <LandlordReminderCard
          certificate={certificate}
          property={{ ...property, ownerName: owner }}
        />
      )}

      {isIssuer && certificate.expiryDate && (
        <CustomerReminderCard
          certificate={certificate}
          expiryDate={certificate.expiryDate}
          update={async (id, on) => {
            await updateCertificateReminder(id, on);
            await invalidateAfterCertificateChange(queryClient);
          }}
        />
      )}

      {isIssuer && hasForm && <CorrectionCard certificate={certificate} />}

      {isIssuer && <DeleteButton certificate={certificate} uid={uid} />}
    </div>
  );
}

/** "/certificates/{id}": one certificate with its document, photos, link and reminders. */
export function CertificateDetailPage() {
  const { id } = useParams();
  const { user } = useAuth();
  const certificate = useCertificate(id);
  usePageSEO({
    title: certificate.data ? `${certificate.data.typeName} | Dovrane` : 'Certificate | Dovrane',
    noIndex: true,
  });

  if (certificate.isPending || !user) {
    return (
      <SlowLoadingIndicator
        label="Loading certificate..."
        onRetry={() => void certificate.refetch()}
      />
    );
  }
  if (certificate.isError) {
    return (
      <CenteredNotice heading="Failed to load certificate">
        <ErrorNotice message={getErrorMessage(certificate.error)} />
        <button
          type="button"
          className="button button-primary"
          onClick={() => void certificate.refetch()}
        >
          Retry
        </button>
      </CenteredNotice>
    );
  }
  if (!certificate.data) return <CenteredNotice heading="Certificate not found." />;
  return <CertificateDetail certificate={certificate.data} uid={user.id} />;
}
