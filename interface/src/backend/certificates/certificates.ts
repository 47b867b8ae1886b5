// Certificate records: lists, reads, creation with its referral follow-up, corrections, and
// deletion with the certificate's files. A new certificate's id is chosen on the device, so a
// save whose answer was lost can be sent again without making a second certificate.
import type { Certificate, CertificatePhoto } from '../../records/certificate';
import { certificateFields } from '../../records/certificate';
import { toCertificate } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { backend } from '../backend-client';
import {
  callProcedure,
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

/**
 * The property's latest current certificate of one type: superseded versions are left out, and
 * of two with the same issue date (a correction keeps the date) the later created wins.
 */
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
      .eq('is_superseded', false)
      .order('issue_date', { ascending: false })
      .order('created_at', { ascending: false })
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

/** A certificate to create, with the id the device chose for it. */
export type IdentifiedCertificate = NewCertificate & { id: string };

export const DIFFERENT_CERTIFICATE_MESSAGE = 'Another certificate already has this id.';

function certificateRow(certificate: IdentifiedCertificate) {
  return toRow(certificateFields, {
    ...certificate,
    country: certificate.country ?? 'GB',
    expiryDate: certificate.expiryDate ?? null,
  });
}

function isUniqueViolation(error: unknown): boolean {
  return (
    typeof error === 'object' && error !== null && (error as { code?: unknown }).code === '23505'
  );
}

/**
 * Saves a new certificate under the id the device chose and returns that id. The save is given
 * 5 s; after that the screen is told it timed out, although the insert may still land. Sending
 * the same certificate again is then safe: an id that already exists is read back and counts as
 * done when that row is the caller's certificate of the same type, and is refused otherwise. A
 * referral waiting on the issuer's first certificate is qualified by the backend when the row
 * lands.
 */
export function addCertificate(certificate: IdentifiedCertificate): Promise<string> {
  return withTimeout(
    insertOnce(certificate),
    CERTIFICATE_SAVE_LIMIT_MS,
    CERTIFICATE_SAVE_TIMEOUT_MESSAGE,
  );
}

async function insertOnce(certificate: IdentifiedCertificate): Promise<string> {
  try {
    return await insertReturningId('certificates', certificateRow(certificate));
  } catch (error) {
    if (!isUniqueViolation(error)) throw error;
    const existing = await readById('certificates', certificate.id);
    if (
      existing?.['issued_by_uid'] === certificate.issuedByUid &&
      existing['type_code'] === certificate.typeCode
    ) {
      if (certificate.pdfUrl !== undefined && !existing['pdf_url']) {
        await fillMissingPdfPath(certificate.id, certificate.pdfUrl);
      }
      return certificate.id;
    }
    throw new Error(DIFFERENT_CERTIFICATE_MESSAGE, { cause: error });
  }
}

/**
 * Points a certificate without a PDF at the one just uploaded to its path. An earlier attempt
 * whose upload timed out may have saved the row without one; a retry whose upload went through
 * then finds the row already there and must not leave the PDF unlisted. A path already stored
 * is never replaced.
 */
function fillMissingPdfPath(id: string, path: string): Promise<void> {
  return write(
    backend.from('certificates').update({ pdf_url: path }).eq('id', id).is('pdf_url', null),
  );
}

/**
 * Issues a correction: the backend creates the corrected certificate and marks the original
 * superseded by it in one transaction, moving the customer reminder across, so there are never
 * two current versions that disagree. Sent again with the same id it answers that id.
 */
export function issueCorrection(
  originalId: string,
  certificate: IdentifiedCertificate,
): Promise<string> {
  return withTimeout(
    (async () => {
      const id = await callProcedure<string>('dovrane_issue_correction', {
        p_original_id: originalId,
        p_certificate: certificateRow(certificate),
      });
      // A repeat of a correction that landed answers its id without touching the row.
      if (certificate.pdfUrl !== undefined) await fillMissingPdfPath(id, certificate.pdfUrl);
      return id;
    })(),
    CERTIFICATE_SAVE_LIMIT_MS,
    CERTIFICATE_SAVE_TIMEOUT_MESSAGE,
  );
}

export function updateCertificateReminder(id: string, value: boolean): Promise<void> {
  return write(backend.from('certificates').update({ customer_reminder: value }).eq('id', id));
}

export const CERTIFICATE_NOT_DELETED_MESSAGE =
  'This certificate could not be deleted: only its issuer can delete it.';

/**
 * Deletes a certificate, then its PDF and photos. The row goes first: were the files removed
 * first and the row delete then failed, the certificate would stay with its files gone. A
 * delete the row rules turn into "nothing deleted" fails, so that nobody takes it for done;
 * a row already gone (a retry whose first answer was lost) counts as deleted. Removing the
 * files is best effort and only tried while the device has a connection.
 */
export async function deleteCertificate(
  id: string,
  pdfPath?: string,
  photos?: readonly CertificatePhoto[],
): Promise<void> {
  await withTimeout(deleteRow(id), CERTIFICATE_DELETE_LIMIT_MS, CERTIFICATE_DELETE_TIMEOUT_MESSAGE);
  if (!deviceIsOnline()) return;
  await Promise.all([
    removeObjectsQuietly(PRIVATE_BUCKET, pdfPath ? [pdfPath] : []),
    removeObjectsQuietly(
      PRIVATE_BUCKET,
      (photos ?? []).map((photo) => photo.path),
    ),
  ]);
}

async function deleteRow(id: string): Promise<void> {
  // The deleted rows are asked back, since a delete the row rules refuse deletes none quietly.
  const deleted = await readRows(backend.from('certificates').delete().eq('id', id).select('id'));
  if (deleted.length > 0) return;
  if ((await readById('certificates', id)) !== null) {
    throw new Error(CERTIFICATE_NOT_DELETED_MESSAGE);
  }
}

function deviceIsOnline(): boolean {
  return typeof navigator === 'undefined' || navigator.onLine;
}
