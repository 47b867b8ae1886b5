// Certificate records: lists, reads, creation with its referral follow-up, and deletion with
// the certificate's files.
import type { Certificate, CertificatePhoto } from '../../records/certificate';
import { certificateFields } from '../../records/certificate';
import { toCertificate } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { backend } from '../backend-client';
import {
  deleteById,
  insertReturningId,
  readById,
  readOptionalRow,
  readRows,
  write,
} from '../common/backend-calls';
import { mergedList, newestFirst } from '../common/merged-list';
import { removeObjectsQuietly } from '../common/storage-objects';
import { PRIVATE_BUCKET } from '../common/storage-paths';
import {
  CERTIFICATE_DELETE_LIMIT_MS,
  CERTIFICATE_DELETE_TIMEOUT_MESSAGE,
  CERTIFICATE_SAVE_LIMIT_MS,
  CERTIFICATE_SAVE_TIMEOUT_MESSAGE,
  withTimeout,
} from '../common/timers';

/** A certificate as the forms save it. */
export type NewCertificate = Pick<
  Certificate,
  'typeCode' | 'typeName' | 'propertyId' | 'issuedByUid' | 'issuedByName' | 'issueDate'
> &
  Partial<
    Pick<
      Certificate,
      'country' | 'expiryDate' | 'pdfUrl' | 'fileName' | 'notes' | 'formData' | 'orgId' | 'jobId'
    >
  >;

export interface CertificatePage {
  items: Certificate[];
  /** Where the next page starts; absent on the last page. */
  nextOffset?: number;
  hasMore: boolean;
}

function certificatesNewestFirst(column: string, value: string) {
  return backend
    .from('certificates')
    .select('*')
    .eq(column, value)
    .order('created_at', { ascending: false });
}

async function getCertificatesWhere(
  column: string,
  value: string,
  signal?: AbortSignal,
): Promise<Certificate[]> {
  const rows = await readRows(certificatesNewestFirst(column, value), signal);
  return rows.map(toCertificate);
}

/** Certificates the user issued and, with an organisation, the organisation's; newest first. */
export function getCertificatesForUser(
  uid: string,
  orgId?: string,
  signal?: AbortSignal,
): Promise<Certificate[]> {
  return mergedList(
    () => getCertificatesWhere('issued_by_uid', uid, signal),
    (organisation) => getCertificatesWhere('org_id', organisation, signal),
    orgId,
    newestFirst,
  );
}

/**
 * One page of the user's own certificates, newest first. One row more than a page is asked
 * for, so the answer says whether another page exists without counting.
 */
export async function getCertificatesPaged(
  uid: string,
  pageSize: number,
  offset = 0,
  signal?: AbortSignal,
): Promise<CertificatePage> {
  const rows = await readRows(
    certificatesNewestFirst('issued_by_uid', uid).range(offset, offset + pageSize),
    signal,
  );
  const hasMore = rows.length > pageSize;
  const items = rows.slice(0, pageSize).map(toCertificate);
  return hasMore ? { items, hasMore, nextOffset: offset + pageSize } : { items, hasMore };
}

export async function getCertificatesForProperty(
  propertyId: string,
  signal?: AbortSignal,
): Promise<Certificate[]> {
  const rows = await readRows(
    backend
      .from('certificates')
      .select('*')
      .eq('property_id', propertyId)
      .order('issue_date', { ascending: false }),
    signal,
  );
  return rows.map(toCertificate);
}

/** The property's latest certificate of one type, by issue date. */
export async function getMostRecentCertForPropertyAndType(
  propertyId: string,
  typeCode: string,
  signal?: AbortSignal,
): Promise<Certificate | null> {
  const row = await readOptionalRow(
    backend
      .from('certificates')
      .select('*')
      .eq('property_id', propertyId)
      .eq('type_code', typeCode)
      .order('issue_date', { ascending: false })
      .limit(1),
    signal,
  );
  return row ? toCertificate(row) : null;
}

export function getCertificatesForJob(jobId: string, signal?: AbortSignal): Promise<Certificate[]> {
  return getCertificatesWhere('job_id', jobId, signal);
}

export async function getCertificate(
  id: string,
  signal?: AbortSignal,
): Promise<Certificate | null> {
  const row = await readById('certificates', id, signal);
  return row ? toCertificate(row) : null;
}

/**
 * Saves a new certificate and returns its id. The save is given 5 s; after that the screen is
 * told it timed out, although the insert itself may still complete. A referral waiting on the
 * issuer's first certificate is qualified by the backend when the row lands.
 */
export async function addCertificate(certificate: NewCertificate): Promise<string> {
  const row = toRow(certificateFields, {
    ...certificate,
    country: certificate.country ?? 'GB',
    expiryDate: certificate.expiryDate ?? null,
  });
  return withTimeout(
    insertReturningId('certificates', row),
    CERTIFICATE_SAVE_LIMIT_MS,
    CERTIFICATE_SAVE_TIMEOUT_MESSAGE,
  );
}

/** Marks a certificate as replaced by a newer one. */
export function supersedeCertificate(id: string, newId: string): Promise<void> {
  return write(
    backend.from('certificates').update({ is_superseded: true, superseded_by: newId }).eq('id', id),
  );
}

export function updateCertificateReminder(id: string, value: boolean): Promise<void> {
  return write(backend.from('certificates').update({ customer_reminder: value }).eq('id', id));
}

/**
 * Deletes a certificate, then its PDF and photos. The row goes first: were the files removed
 * first and the row delete then failed, the certificate would stay with its files gone.
 * Removing the files is best effort and only tried while the device has a connection.
 */
export async function deleteCertificate(
  id: string,
  pdfPath?: string,
  photos?: readonly CertificatePhoto[],
): Promise<void> {
  await withTimeout(
    deleteById('certificates', id),
    CERTIFICATE_DELETE_LIMIT_MS,
    CERTIFICATE_DELETE_TIMEOUT_MESSAGE,
  );
  if (!deviceIsOnline()) return;
  await Promise.all([
    removeObjectsQuietly(PRIVATE_BUCKET, pdfPath ? [pdfPath] : []),
    removeObjectsQuietly(
      PRIVATE_BUCKET,
      (photos ?? []).map((photo) => photo.path),
    ),
  ]);
}

function deviceIsOnline(): boolean {
  return typeof navigator === 'undefined' || navigator.onLine;
}
