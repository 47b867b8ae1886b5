import type { NewCertificate } from '../../backend/certificates/certificates';
import type { PendingPdfUpload } from '../../offline/photo-store';
import { getErrorMessage } from '../../offline/error-utils';
import type { UserProfile } from '../../records/account';
import type { CountryCode } from '../../records/enums';
import { findCertificateType } from '../catalogue';
import { dateOnlyToDate, isDateOnly } from '../form/issue-dates';

// Recording an existing certificate: the document is uploaded when the device can, the record
// is created under an id chosen here, and a document that could not be uploaded waits in the
// pending store for the sync manager.

export const NOT_SIGNED_IN_MESSAGE = 'Not signed in. Please refresh and try again.';
export const NO_PROPERTY_MESSAGE = 'Please select a property.';
export const NO_TYPE_MESSAGE = 'Please select a certificate type.';
export const NO_ISSUE_DATE_MESSAGE = 'Please enter the issue date.';
export const ADD_FAILED_MESSAGE = 'Failed to add certificate. Please try again.';

export interface SaveDeps {
  isOnline(): boolean;
  /** Given the certificate's id, a retried upload goes to the same path. */
  uploadCertificateFile(uid: string, file: File, certificateId: string): Promise<string>;
  addCertificate(certificate: NewCertificate & { id: string }): Promise<string>;
  putPendingPdf(upload: PendingPdfUpload): Promise<void>;
  refreshPendingCount(): Promise<void> | void;
  now(): Date;
}

export interface SaveInput {
  user: { id: string; email?: string } | null;
  profile: Pick<UserProfile, 'displayName' | 'orgId'> | null;
  country: CountryCode;
  /** The chosen property, already known to be one of the user's. */
  propertyId?: string;
  typeCode?: string;
  issueDate: string;
  expiryDate: string;
  notes: string;
  file?: File;
  jobId?: string;
}

/**
 * What one save attempt keeps for the next, so that saving again after a failure neither
 * creates a second certificate nor uploads the document a second time.
 */
export interface SaveAttempt {
  id: string;
  uploaded?: { file: File; path: string };
}

/** Throws an Error whose message is the text to show. Returns the new certificate's id. */
export async function saveUploadedCertificate(
  input: SaveInput,
  attempt: SaveAttempt,
  deps: SaveDeps,
): Promise<string> {
  const { user, propertyId, typeCode, file } = input;
  if (!user) throw new Error(NOT_SIGNED_IN_MESSAGE);
  if (!propertyId) throw new Error(NO_PROPERTY_MESSAGE);
  if (!typeCode) throw new Error(NO_TYPE_MESSAGE);
  if (!isDateOnly(input.issueDate)) throw new Error(NO_ISSUE_DATE_MESSAGE);

  try {
    let pdfUrl = attempt.uploaded?.file === file ? attempt.uploaded?.path : undefined;
    if (file && pdfUrl === undefined && deps.isOnline()) {
      try {
        pdfUrl = await deps.uploadCertificateFile(user.id, file, attempt.id);
        attempt.uploaded = { file, path: pdfUrl };
      } catch {
        // The document waits in the pending store instead; the certificate is saved anyway.
      }
    }

    const certificate: NewCertificate & { id: string } = {
      id: attempt.id,
      typeCode,
      typeName: findCertificateType(input.country, typeCode)?.name ?? typeCode,
      country: input.country,
      propertyId,
      issuedByUid: user.id,
      issuedByName: issuerName(input.profile, user.email),
      issueDate: dateOnlyToDate(input.issueDate),
    };
    if (isDateOnly(input.expiryDate)) certificate.expiryDate = dateOnlyToDate(input.expiryDate);
    if (pdfUrl !== undefined) certificate.pdfUrl = pdfUrl;
    if (file) certificate.fileName = file.name;
    const notes = input.notes.trim();
    if (notes !== '') certificate.notes = notes;
    if (input.profile?.orgId) certificate.orgId = input.profile.orgId;
    if (input.jobId) certificate.jobId = input.jobId;
    const id = await deps.addCertificate(certificate);

    if (file && pdfUrl === undefined) await keepLocally(id, file, user.id, deps);
    return id;
  } catch (error) {
    console.error('Failed to add certificate:', error);
    throw new Error(getErrorMessage(error, ADD_FAILED_MESSAGE), { cause: error });
  }
}

async function keepLocally(id: string, file: File, uid: string, deps: SaveDeps) {
  try {
    await deps.putPendingPdf({
      certificateId: id,
      blob: file,
      fileName: file.name,
      userId: uid,
      ownerUid: uid,
      createdAt: deps.now().getTime(),
      synced: false,
    });
    await deps.refreshPendingCount();
  } catch (error) {
    console.error('Failed to store PDF locally, cert still saved:', error);
  }
}

function issuerName(
  profile: Pick<UserProfile, 'displayName'> | null,
  email: string | undefined,
): string {
  return profile?.displayName?.trim() || email?.split('@')[0] || 'Unknown';
}
