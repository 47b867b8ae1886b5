import { backend } from '../backend/backend-client';
import {
  callProcedure,
  readCount,
  readOptionalRow,
  updateById,
} from '../backend/common/backend-calls';
import { uploadCertificateFile } from '../backend/certificates/certificate-files';
import { removeObjectsQuietly, uploadObject } from '../backend/common/storage-objects';
import { PRIVATE_BUCKET } from '../backend/common/storage-paths';
import { invoiceKind, quoteKind, type DocumentKind } from '../backend/documents/documents';
import { addInvoice, updateInvoice, type NewInvoice } from '../backend/invoices/invoices';
import { addQuote, updateQuote, type NewQuote } from '../backend/quotes/quotes';
import {
  deleteIntent,
  type PendingDocument,
  type PendingInvoice,
  type PendingQuote,
} from './intent-store';
import { deletePendingPhoto, markPdfSynced, type PendingPdfUpload } from './photo-store';
import { createPhotoSync } from './photo-sync';

// How each kind of pending work reaches the backend. Each function either settles its store
// entry or throws, leaving the entry for the next drain.

/** Uploads the PDF, points the certificate at it and keeps the entry as its local copy. */
export async function syncPendingPdf(record: PendingPdfUpload): Promise<void> {
  const file = new File([record.blob], record.fileName, {
    type: record.blob.type || 'application/pdf',
  });
  // The path is the certificate's own, so a drain that uploaded the file but lost the answer, or
  // failed to store the path below, is completed by the next one without a second upload.
  const path = await uploadCertificateFile(record.userId, file, record.certificateId);
  await updateById('certificates', record.certificateId, { pdf_url: path });
  await markPdfSynced(record.certificateId);
}

/** Uploads a pending photo to its own path and lists it on its certificate, then forgets it. */
export const syncPendingPhoto = createPhotoSync({
  upload: (path, file) => uploadObject(PRIVATE_BUCKET, path, file, false),
  append: (certificateId, photo) =>
    callProcedure('dovrane_append_certificate_photo', { p_cert_id: certificateId, p_photo: photo }),
  remove: (path) => removeObjectsQuietly(PRIVATE_BUCKET, [path]),
  deletePending: deletePendingPhoto,
  logDropped: (message, record) => console.warn(message, record.path),
});

/** Creates the quote or invoice (or completes the one an earlier attempt left), then forgets it. */
export async function syncIntent(record: PendingDocument): Promise<void> {
  if (record.type === 'quote') await createOrCompleteQuote(record);
  else await createOrCompleteInvoice(record);
  await deleteIntent(record.localId);
}

// The pending document's local id goes with the head as its client reference, unique per
// creator on the backend. An attempt that stored the head but not its lines, or whose answer
// was lost, is then found again on the next drain and completed, keeping its number, instead
// of being created a second time under a fresh one.

async function createOrCompleteQuote(record: PendingQuote): Promise<void> {
  const existingId = await findByClientRef(quoteKind, record);
  if (existingId) {
    if (await isMissingItems(quoteKind, existingId, record)) {
      await updateQuote(existingId, {}, record.items);
    }
    return;
  }
  const quote: NewQuote = {
    createdByUid: record.userId,
    orgId: record.orgId,
    jobId: record.jobId,
    clientId: record.clientId,
    validUntil: record.validUntil ? enteredDate(record.validUntil) : undefined,
    notes: record.notes,
    terms: record.terms,
    items: record.items,
    clientRef: record.localId,
  };
  await addQuote(quote);
}

async function createOrCompleteInvoice(record: PendingInvoice): Promise<void> {
  const existingId = await findByClientRef(invoiceKind, record);
  if (existingId) {
    if (await isMissingItems(invoiceKind, existingId, record)) {
      await updateInvoice(existingId, {}, record.items);
    }
    return;
  }
  const invoice: NewInvoice = {
    createdByUid: record.userId,
    orgId: record.orgId,
    jobId: record.jobId,
    clientId: record.clientId,
    quoteId: record.quoteId,
    issueDate: enteredDate(record.issueDate),
    dueDate: enteredDate(record.dueDate),
    paymentTerms: record.paymentTerms,
    notes: record.notes,
    terms: record.terms,
    items: record.items,
    clientRef: record.localId,
  };
  await addInvoice(invoice);
}

/** The id of the document an earlier attempt made for this pending record, or null. */
async function findByClientRef(
  kind: DocumentKind,
  record: PendingDocument,
): Promise<string | null> {
  const row = await readOptionalRow(
    backend
      .from(kind.table)
      .select('id')
      .eq('created_by_uid', record.userId)
      .eq('client_ref', record.localId),
  );
  return row ? String(row['id']) : null;
}

// Lines are stored in one request, so a document has either all of them or none.
async function isMissingItems(
  kind: DocumentKind,
  documentId: string,
  record: PendingDocument,
): Promise<boolean> {
  const stored = await readCount(
    backend
      .from(kind.itemTable)
      .select('id', { count: 'exact', head: true })
      .eq(kind.ownerColumn, documentId),
  );
  return stored < record.items.length;
}

/** A year-month-day text as entered, as the calendar day it names. */
function enteredDate(text: string): Date {
  return new Date(`${text}T00:00:00Z`);
}
