// Quotes and their lines.
import { toQuote, toQuoteLineItem } from '../../records/converters';
import type { QuoteStatus } from '../../records/enums';
import { toRow, type Row } from '../../records/field-table';
import type { LineItemValues } from '../../records/line-item';
import { quoteFields, type Quote } from '../../records/quote';
import { callProcedure, deleteById, readById } from '../common/backend-calls';
import {
  addDocument,
  quoteKind,
  readDocumentsNewestFirst,
  readItemRows,
  updateDocument,
  type NewDocumentBase,
} from '../documents/documents';
import { pickFields } from '../common/pick-fields';

/** A quote as the public quote page shows it, with its organisation's branding. */
export interface PublicQuote {
  quote: Quote;
  orgName?: string;
  orgLogoUrl?: string;
}

export interface NewQuote extends NewDocumentBase {
  validUntil?: Date;
}

const editableFields = [
  'notes',
  'terms',
  'validUntil',
  'status',
] as const satisfies readonly (keyof Quote)[];

export type QuoteChanges = Partial<Pick<Quote, (typeof editableFields)[number]>>;

/** The moment a status change is stamped with, by status. */
const statusStamps: Partial<Record<QuoteStatus, 'sentAt' | 'acceptedAt'>> = {
  sent: 'sentAt',
  accepted: 'acceptedAt',
};

export async function getQuotesForJob(jobId: string, signal?: AbortSignal): Promise<Quote[]> {
  const rows = await readDocumentsNewestFirst(quoteKind, 'job_id', jobId, signal);
  return rows.map((row) => toQuote(row));
}

/** One quote with its lines, or null. */
export async function getQuote(id: string, signal?: AbortSignal): Promise<Quote | null> {
  const row = await readById('quotes', id, signal);
  if (!row) return null;
  const items = (await readItemRows(quoteKind, id, signal)).map(toQuoteLineItem);
  return toQuote(row, items);
}

/** Creates a draft quote under the next quote number and returns its id. */
export function addQuote(quote: NewQuote): Promise<string> {
  return addDocument(quoteKind, quote, toRow(quoteFields, { validUntil: quote.validUntil }));
}

export function updateQuote(
  id: string,
  changes: QuoteChanges,
  items?: readonly LineItemValues[],
): Promise<void> {
  const head = pickFields(changes, editableFields);
  const stamp = changes.status && statusStamps[changes.status];
  return updateDocument(
    quoteKind,
    id,
    toRow(quoteFields, stamp ? { ...head, [stamp]: new Date() } : head),
    items,
  );
}

export function deleteQuote(id: string): Promise<void> {
  return deleteById('quotes', id);
}

/**
 * One quote with its lines and branding for the public quote page, readable without signing
 * in once the quote has been sent; null when there is no such quote.
 */
export async function getPublicQuote(
  id: string,
  signal?: AbortSignal,
): Promise<PublicQuote | null> {
  const found = await callProcedure<{
    quote: Row;
    items: Row[];
    org_name: string | null;
    org_logo_url: string | null;
  } | null>('get_public_quote', { p_quote_id: id }, signal);
  if (!found) return null;
  return {
    quote: toQuote(found.quote, found.items.map(toQuoteLineItem)),
    ...(found.org_name ? { orgName: found.org_name } : {}),
    ...(found.org_logo_url ? { orgLogoUrl: found.org_logo_url } : {}),
  };
}

/** A client's answer to a sent quote, from the public quote page. */
export async function respondToQuote(quoteId: string, accept: boolean): Promise<void> {
  await callProcedure('respond_to_quote', { p_quote_id: quoteId, p_accept: accept });
}
