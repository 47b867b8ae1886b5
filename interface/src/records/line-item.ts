import { copied, numeric, type FieldTable } from './field-table';

/** What a line charges, as kept in templates and in documents built offline. */
export interface LineItemValues {
  description: string;
  /** May have two decimals. */
  quantity: number;
  /** Pence per unit. */
  unitPrice: number;
  /** A percentage: 20 means 20 %. */
  vatRate: number;
}

interface StoredLineItem extends LineItemValues {
  id: string;
  /** Pence: quantity × unit price, rounded. */
  lineTotal: number;
  /** Position in the document, from 0. */
  sortOrder: number;
}

export interface QuoteLineItem extends StoredLineItem {
  quoteId: string;
}

export interface InvoiceLineItem extends StoredLineItem {
  invoiceId: string;
}

/** A stored line of either document. */
export type LineItem = QuoteLineItem | InvoiceLineItem;

const storedLineItemFields: FieldTable<StoredLineItem> = {
  id: copied('id'),
  description: copied('description'),
  quantity: numeric('quantity'),
  unitPrice: copied('unit_price'),
  vatRate: numeric('vat_rate'),
  lineTotal: copied('line_total'),
  sortOrder: copied('sort_order'),
};

export const quoteLineItemFields: FieldTable<QuoteLineItem> = {
  ...storedLineItemFields,
  quoteId: copied('quote_id'),
};

export const invoiceLineItemFields: FieldTable<InvoiceLineItem> = {
  ...storedLineItemFields,
  invoiceId: copied('invoice_id'),
};
