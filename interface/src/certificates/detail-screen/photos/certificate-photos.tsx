import { useQueryClient } from '@tanstack/react-query';
import { Camera, ImageOff, LoaderCircle, Trash2, Upload } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState, type ChangeEvent } from 'react';
import { useAuth } from '../../../auth/auth-context';
import {
  deleteCertificatePhoto,
  getFileUrl,
  uploadCertificatePhoto,
} from '../../../backend/certificates/certificate-files';
import { invalidateAfterCertificatePhotoChange } from '../../../backend/query-invalidation';
import { isDeviceOnline } from '../../../offline/connection';
import { getErrorMessage } from '../../../offline/error-utils';
import { addPendingPhoto, getPendingPhotosForCertificate } from '../../../offline/photo-store';
import { useSync } from '../../../offline/sync-context';
import type { Certificate, CertificatePhoto } from '../../../records/certificate';
import { ConfirmDialog } from '../../../ui/confirm-dialog';
import { ErrorNotice } from '../../../ui/error-notice';
import { compressPhoto } from '../../photos/compress-photo';
import {
  ACCEPTED_PHOTO_TYPES,
  canAddPhoto,
  MAX_PHOTOS_PER_CERTIFICATE,
} from '../../photos/photo-rules';
import { usePendingPhotos } from './pending-photos';
import { usePhotoAddresses, type PhotoAddress } from './photo-addresses';
import { PhotoViewer, type ViewerPhoto } from './photo-viewer';
import {
  DELETE_PHOTO_FAILED_MESSAGE,
  PHOTO_FAILED_MESSAGE,
  PHOTO_LIMIT_MESSAGE,
  storeChosenPhoto,
  type PhotoDeps,
} from './store-chosen-photo';
import './photos.css';

const backendPhotoDeps: PhotoDeps = {
  isOnline: isDeviceOnline,
  compressPhoto,
  uploadCertificatePhoto,
  deleteCertificatePhoto,
  getFileUrl: (path) => getFileUrl(path),
  addPendingPhoto,
  getPendingPhotosForCertificate,
  now: () => Date.now(),
};

const UPLOAD_ACCEPT = ACCEPTED_PHOTO_TYPES.join(',');

export interface CertificatePhotosProps {
  certificate: Certificate;
  isIssuer: boolean;
  /** The section's outside calls; the running interface uses the real ones. */
  deps?: PhotoDeps;
}

/** The work photos of a certificate: a grid of thumbnails, adding and deleting, and the viewer. */
export function CertificatePhotos({
  certificate,
  isIssuer,
  deps = backendPhotoDeps,
}: CertificatePhotosProps) {
  const queryClient = useQueryClient();
  const { user } = useAuth();
  const { syncState, refreshPendingCount } = useSync();
  const { pending, reload } = usePendingPhotos(
    certificate.id,
    user?.id,
    deps.getPendingPhotosForCertificate,
  );
  // Shown at once, before the certificate is read again with them (or without them).
  const [addedHere, setAddedHere] = useState<CertificatePhoto[]>([]);
  const [deletedHere, setDeletedHere] = useState<ReadonlySet<string>>(new Set());
  const [processing, setProcessing] = useState(false);
  const [error, setError] = useState<string>();
  const [confirming, setConfirming] = useState<CertificatePhoto>();
  const [viewing, setViewing] = useState<number>();

  const uploaded = useMemo(() => {
    const listed = certificate.photos ?? [];
    const known = new Set(listed.map((photo) => photo.path));
    return [...listed, ...addedHere.filter((photo) => !known.has(photo.path))].filter(
      (photo) => !deletedHere.has(photo.path),
    );
  }, [certificate.photos, addedHere, deletedHere]);
  const addresses = usePhotoAddresses(
    useMemo(() => uploaded.map((photo) => photo.path), [uploaded]),
    deps.getFileUrl,
  );

  // A drain that just finished took pending photos to the backend: the page reads the
  // certificate again (showing them as uploaded), and they leave the pending part here.
  const status = syncState.status;
  const previousStatus = useRef(status);
  useEffect(() => {
    if (previousStatus.current === 'syncing' && status === 'idle') void reload();
    previousStatus.current = status;
  }, [status, reload]);

  const refreshCertificate = useCallback(async () => {
    try {
      await invalidateAfterCertificatePhotoChange(queryClient);
    } catch (refreshError) {
      console.error('Failed to refresh the certificate after a photo change:', refreshError);
    }
  }, [queryClient]);

  const count = uploaded.length + pending.length;
  if (!isIssuer && count === 0) return null;
  const canAdd = isIssuer && !processing && canAddPhoto(uploaded.length, pending.length);

  async function choose(event: ChangeEvent<HTMLInputElement>) {
    const chosen = event.target.files?.[0];
    // Choosing the same file again after a refusal must be seen as a new choice.
    event.target.value = '';
    if (!chosen || !user) return;
    setError(undefined);
    setProcessing(true);
    try {
      const outcome = await storeChosenPhoto(
        chosen,
        { certificateId: certificate.id, issuerUid: certificate.issuedByUid, ownerUid: user.id },
        deps,
      );
      if (outcome.kind === 'refused') setError(outcome.message);
      else if (outcome.kind === 'full') {
        setError(PHOTO_LIMIT_MESSAGE);
        await refreshCertificate();
      } else if (outcome.kind === 'uploaded') {
        setAddedHere((added) => [...added, outcome.photo]);
        await refreshCertificate();
      } else {
        await reload();
        await refreshPendingCount();
      }
    } catch (failure) {
      console.error('Failed to handle photo:', failure);
      setError(PHOTO_FAILED_MESSAGE);
    } finally {
      setProcessing(false);
    }
  }

  async function deleteConfirmed(photo: CertificatePhoto) {
    setConfirming(undefined);
    setError(undefined);
    try {
      await deps.deleteCertificatePhoto(certificate.id, photo);
      setDeletedHere((deleted) => new Set(deleted).add(photo.path));
      await refreshCertificate();
    } catch (failure) {
      console.error('Failed to delete photo:', failure);
      setError(getErrorMessage(failure, DELETE_PHOTO_FAILED_MESSAGE));
    }
  }

  const viewerPhotos: ViewerPhoto[] = [
    ...uploaded.map((photo) => ({ key: photo.path, src: usable(addresses[photo.path]) })),
    ...pending.map((photo) => ({ key: `pending-${photo.id}`, src: photo.url })),
  ];

  return (
    <section className="card certificate-photos" aria-labelledby="certificate-photos-heading">
      <div className="certificate-photos-header">
        <h2 id="certificate-photos-heading">Photos</h2>
        {count > 0 && (
          <span className="muted">
            {count} / {MAX_PHOTOS_PER_CERTIFICATE}
          </span>
        )}
      </div>
      {isIssuer && count === 0 && (
        <p className="hint">Add up to 10 photos of the work for your records.</p>
      )}
      {error !== undefined && <ErrorNotice message={error} />}

      <ul className="photo-grid">
        {uploaded.map((photo, index) => (
          <li key={photo.path} className="photo-tile" data-photo-path={photo.path}>
            <Thumbnail
              address={addresses[photo.path]}
              label={`Open photo ${index + 1}`}
              onOpen={() => setViewing(index)}
            />
            {isIssuer && (
              <button
                type="button"
                className="photo-delete"
                aria-label="Delete photo"
                onClick={() => setConfirming(photo)}
              >
                <Trash2 aria-hidden="true" />
              </button>
            )}
          </li>
        ))}
        {pending.map((photo, index) => (
          <li key={photo.id} className="photo-tile" data-pending-photo={photo.id}>
            <Thumbnail
              address={photo.url}
              label={`Open photo ${uploaded.length + index + 1}`}
              onOpen={() => setViewing(uploaded.length + index)}
            />
            <span className="photo-pending-badge">Pending sync</span>
          </li>
        ))}
        {isIssuer && processing && (
          <li className="photo-tile photo-processing" role="status" aria-label="Processing photo">
            <LoaderCircle className="spinner" aria-hidden="true" />
          </li>
        )}
        {canAdd && (
          <>
            <li className="photo-tile">
              <label className="photo-add">
                <Camera aria-hidden="true" />
                <span>Take photo</span>
                <input
                  className="visually-hidden"
                  type="file"
                  accept="image/*"
                  capture="environment"
                  onChange={(event) => void choose(event)}
                />
              </label>
            </li>
            <li className="photo-tile">
              <label className="photo-add">
                <Upload aria-hidden="true" />
                <span>Upload</span>
                <input
                  className="visually-hidden"
                  type="file"
                  accept={UPLOAD_ACCEPT}
                  onChange={(event) => void choose(event)}
                />
              </label>
            </li>
          </>
        )}
      </ul>

      {confirming && (
        <ConfirmDialog
          title="Delete photo"
          question="Delete this photo?"
          confirmLabel="Delete"
          onConfirm={() => void deleteConfirmed(confirming)}
          onCancel={() => setConfirming(undefined)}
        />
      )}
      {viewing !== undefined && viewerPhotos.length > 0 && (
        <PhotoViewer
          photos={viewerPhotos}
          startIndex={viewing}
          onClose={() => setViewing(undefined)}
        />
      )}
    </section>
  );
}

function usable(address: PhotoAddress | undefined): string | undefined {
  return address === 'failed' ? undefined : address;
}

/** A square thumbnail that opens the viewer; a spinner until its address is known. */
function Thumbnail({
  address,
  label,
  onOpen,
}: {
  address: PhotoAddress | undefined;
  label: string;
  onOpen: () => void;
}) {
  return (
    <button type="button" className="photo-thumb" aria-label={label} onClick={onOpen}>
      {address === undefined ? (
        <LoaderCircle className="spinner" role="status" aria-label="Loading photo" />
      ) : address === 'failed' ? (
        <span className="photo-unavailable">
          <ImageOff aria-hidden="true" />
          Photo could not be loaded.
        </span>
      ) : (
        <img src={address} alt="" />
      )}
    </button>
  );
}
