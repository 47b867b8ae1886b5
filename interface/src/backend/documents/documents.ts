// What quotes and invoices share: a number from the backend, totals computed from the lines,
// a head row and its item rows.
import type { LineItemValues } from '../../records/line-item';
import type { Row } from '../../records/field-table';
import { backend } from '../backend-client';
import {
  callProcedure,
  insertReturningId,
  readRows,
  updateById,
  write,
} from '../common/backend-calls';
import { computeTotals } from '../common/line-totals';

export interface DocumentKind {
  table: 'quotes' | 'invoices';
  itemTable: 'quote_items' | 'invoice_items';
  ownerColumn: 'quote_id' | 'invoice_id';
  numberColumn: 'quote_number' | 'invoice_number';
  numberProcedure: 'next_quote_number' | 'next_invoice_number';
}

export const quoteKind: DocumentKind = {
  table: 'quotes',
  itemTable: 'quote_items',
  ownerColumn: 'quote_id',
  numberColumn: 'quote_number',
  numberProcedure: 'next_quote_number',
};

export const invoiceKind: DocumentKind = {
  table: 'invoices',
  itemTable: 'invoice_items',
  ownerColumn: 'invoice_id',
  numberColumn: 'invoice_number',
  numberProcedure: 'next_invoice_number',
};

export interface NewDocumentBase {
  createdByUid: string;
  clientId: string;
  orgId?: string;
  jobId?: string;
  notes?: string;
  terms?: string;
  items: readonly LineItemValues[];
  /**
   * The device's own id for a document made offline, stored with the head under a key that
   * is unique per creator, so that an upload which broke off part-way can be found again and
   * completed instead of being created a second time.
   */
  clientRef?: string;
}

/** Columns whose value is present and not empty text: optional fields are sent only then. */
function nonEmptyColumns(columns: Row): Row {
  return Object.fromEntries(
    Object.entries(columns).filter(
      ([, value]) => value !== undefined && value !== null && value !== '',
    ),
  );
}

/** The stored rows of a document's lines: their totals and 0-based positions included. */
function itemRows(kind: DocumentKind, documentId: string, items: readonly LineItemValues[]): Row[] {
  return computeTotals(items).lines.map((line) => ({
    [kind.ownerColumn]: documentId,
    description: line.description,
    quantity: line.quantity,
    unit_price: line.unitPrice,
    vat_rate: line.vatRate,
    line_total: line.lineTotal,
    sort_order: line.sortOrder,
  }));
}

function totalColumns(items: readonly LineItemValues[]): Row {
  const { subtotal, vatAmount, total } = computeTotals(items);
  return { subtotal, vat_amount: vatAmount, total };
}

/**
 * Creates a draft under a fresh number with its lines and returns its id. When the lines
 * cannot be stored the error is thrown and the head stays without lines.
 */
export async function addDocument(
  kind: DocumentKind,
  document: NewDocumentBase,
  optionalColumns: Row,
): Promise<string> {
  const number = await callProcedure<string>(kind.numberProcedure, {
    p_user_id: document.createdByUid,
    p_org_id: document.orgId ?? null,
  });
  const id = await insertReturningId(kind.table, {
    ...nonEmptyColumns({
      ...optionalColumns,
      org_id: document.orgId,
      job_id: document.jobId,
      notes: document.notes,
      terms: document.terms,
      client_ref: document.clientRef,
    }),
    status: 'draft',
    [kind.numberColumn]: number,
    ...totalColumns(document.items),
    created_by_uid: document.createdByUid,
    client_id: document.clientId,
  });
  if (document.items.length > 0) {
    await write(backend.from(kind.itemTable).insert(itemRows(kind, id, document.items)));
  }
  return id;
}

/**
 * Writes a document's changed head fields and, when lines are given, replaces its lines and
 * recomputes its totals. Replacing lines is not atomic: a failure between removing the old
 * lines and storing the new ones leaves the document without lines.
 */
export async function updateDocument(
  kind: DocumentKind,
  id: string,
  headColumns: Row,
  items?: readonly LineItemValues[],
): Promise<void> {
  let columns = headColumns;
  if (items) {
    columns = { ...columns, ...totalColumns(items) };
    await write(backend.from(kind.itemTable).delete().eq(kind.ownerColumn, id));
    if (items.length > 0)
      await write(backend.from(kind.itemTable).insert(itemRows(kind, id, items)));
  }
  await updateById(kind.table, id, columns);
}

/** A document's stored lines in their order. */
export function readItemRows(kind: DocumentKind, id: string, signal?: AbortSignal): Promise<Row[]> {
  return readRows(
    backend
      .from(kind.itemTable)
      .select('*')
      .eq(kind.ownerColumn, id)
      .order('sort_order', { ascending: true }),
    signal,
  );
}

/** Documents whose column has the value, newest first, without their lines. */
export function readDocumentsNewestFirst(
  kind: DocumentKind,
  column: string,
  value: string,
  signal?: AbortSignal,
): Promise<Row[]> {
  return readRows(
    backend
      .from(kind.table)
      .select('*')
      .eq(column, value)
      .order('created_at', { ascending: false }),
    signal,
  );
}
