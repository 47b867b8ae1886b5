// Invoices and their lines.
import { toInvoice, toInvoiceLineItem } from '../../records/converters';
import type { InvoiceStatus } from '../../records/enums';
import { toRow } from '../../records/field-table';
import { invoiceFields, type Invoice } from '../../records/invoice';
import type { LineItemValues } from '../../records/line-item';
import { deleteById, readById } from '../common/backend-calls';
import {
  addDocument,
  invoiceKind,
  readDocumentsNewestFirst,
  readItemRows,
  updateDocument,
  type NewDocumentBase,
} from '../documents/documents';
import { mergedList, newestFirst } from '../common/merged-list';
import { pickFields } from '../common/pick-fields';

export interface NewInvoice extends NewDocumentBase {
  issueDate: Date;
  dueDate: Date;
  quoteId?: string;
  paymentTerms?: string;
}

const editableFields = [
  'notes',
  'terms',
  'issueDate',
  'dueDate',
  'paymentTerms',
  'amountPaid',
  'status',
] as const satisfies readonly (keyof Invoice)[];

export type InvoiceChanges = Partial<Pick<Invoice, (typeof editableFields)[number]>>;

/** The moment a status change is stamped with, by status. */
const statusStamps: Partial<Record<InvoiceStatus, 'sentAt' | 'paidAt'>> = {
  sent: 'sentAt',
  paid: 'paidAt',
};

async function getInvoicesWhere(
  column: string,
  value: string,
  signal?: AbortSignal,
): Promise<Invoice[]> {
  const rows = await readDocumentsNewestFirst(invoiceKind, column, value, signal);
  return rows.map((row) => toInvoice(row));
}

/** The user's invoices and, with an organisation, the organisation's; newest first. */
export function getInvoicesForUser(
  uid: string,
  orgId?: string,
  signal?: AbortSignal,
): Promise<Invoice[]> {
  return mergedList(
    () => getInvoicesWhere('created_by_uid', uid, signal),
    (organisation) => getInvoicesWhere('org_id', organisation, signal),
    orgId,
    newestFirst,
  );
}

export function getInvoicesForJob(jobId: string, signal?: AbortSignal): Promise<Invoice[]> {
  return getInvoicesWhere('job_id', jobId, signal);
}

/** One invoice with its lines, or null. */
export async function getInvoice(id: string, signal?: AbortSignal): Promise<Invoice | null> {
  const row = await readById('invoices', id, signal);
  if (!row) return null;
  const items = (await readItemRows(invoiceKind, id, signal)).map(toInvoiceLineItem);
  return toInvoice(row, items);
}

/** Creates a draft invoice under the next invoice number and returns its id. */
export function addInvoice(invoice: NewInvoice): Promise<string> {
  const { issueDate, dueDate, quoteId, paymentTerms } = invoice;
  return addDocument(
    invoiceKind,
    invoice,
    toRow(invoiceFields, { issueDate, dueDate, quoteId, paymentTerms }),
  );
}

export function updateInvoice(
  id: string,
  changes: InvoiceChanges,
  items?: readonly LineItemValues[],
): Promise<void> {
  const head = pickFields(changes, editableFields);
  const stamp = changes.status && statusStamps[changes.status];
  return updateDocument(
    invoiceKind,
    id,
    toRow(invoiceFields, stamp ? { ...head, [stamp]: new Date() } : head),
    items,
  );
}

export function deleteInvoice(id: string): Promise<void> {
  return deleteById('invoices', id);
}
