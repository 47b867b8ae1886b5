// Invoices and their lines.
import { toInvoice, toInvoiceLineItem } from '../../records/converters';
import type { InvoiceStatus } from '../../records/enums';
import { toRow } from '../../records/field-table';
import { invoiceFields, type Invoice } from '../../records/invoice';
import type { LineItemValues } from '../../records/line-item';
import { deleteById, readById } from './backend-calls';
import {
  addDocument,
  invoiceKind,
  readDocumentsNewestFirst,
  readItemRows,
  updateDocument,
  type NewDocumentBase,
} from './documents';
import { mergedList, newestFirst } from './merged-list';
import { pickFields } from './pick-fields';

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

async function getOwnInvoices(uid: string): Promise<Invoice[]> {
  return (await readDocumentsNewestFirst(invoiceKind, 'created_by_uid', uid)).map((row) =>
    toInvoice(row),
  );
}

async function getOrganisationInvoices(orgId: string): Promise<Invoice[]> {
  return (await readDocumentsNewestFirst(invoiceKind, 'org_id', orgId)).map((row) =>
    toInvoice(row),
  );
}

/** The user's invoices and, with an organisation, the organisation's; newest first. */
export function getInvoicesForUser(uid: string, orgId?: string): Promise<Invoice[]> {
  return mergedList(() => getOwnInvoices(uid), getOrganisationInvoices, orgId, newestFirst);
}

export async function getInvoicesForJob(jobId: string): Promise<Invoice[]> {
  return (await readDocumentsNewestFirst(invoiceKind, 'job_id', jobId)).map((row) =>
    toInvoice(row),
  );
}

/** One invoice with its lines, or null. */
export async function getInvoice(id: string): Promise<Invoice | null> {
  const row = await readById('invoices', id);
  if (!row) return null;
  const items = (await readItemRows(invoiceKind, id)).map(toInvoiceLineItem);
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
