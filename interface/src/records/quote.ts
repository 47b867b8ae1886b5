import type { QuoteStatus } from './enums';
import type { LineItemValues, QuoteLineItem } from './line-item';
import {
  copied,
  list,
  optional,
  optionalDateOnly,
  optionalTimestamp,
  timestamp,
  type FieldTable,
} from './field-table';

export interface Quote {
  id: string;
  orgId?: string;
  createdByUid: string;
  jobId?: string;
  clientId: string;
  /** Issued by the backend. */
  quoteNumber: string;
  status: QuoteStatus;
  validUntil?: Date;
  /** Pence. */
  subtotal: number;
  vatAmount: number;
  total: number;
  notes?: string;
  terms?: string;
  pdfUrl?: string;
  sentAt?: Date;
  acceptedAt?: Date;
  /** Present when the items were loaded with the quote (single reads), absent on list reads. */
  items?: QuoteLineItem[];
  createdAt: Date;
  updatedAt: Date;
}

export type QuoteColumns = Omit<Quote, 'items'>;

export const quoteFields: FieldTable<QuoteColumns> = {
  id: copied('id'),
  orgId: optional('org_id'),
  createdByUid: copied('created_by_uid'),
  jobId: optional('job_id'),
  clientId: copied('client_id'),
  quoteNumber: copied('quote_number'),
  status: copied('status'),
  validUntil: optionalDateOnly('valid_until'),
  subtotal: copied('subtotal'),
  vatAmount: copied('vat_amount'),
  total: copied('total'),
  notes: optional('notes'),
  terms: optional('terms'),
  pdfUrl: optional('pdf_url'),
  sentAt: optionalTimestamp('sent_at'),
  acceptedAt: optionalTimestamp('accepted_at'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};

export interface QuoteTemplate {
  id: string;
  userUid: string;
  orgId?: string;
  name: string;
  items: LineItemValues[];
  notes?: string;
  terms?: string;
  createdAt: Date;
  updatedAt: Date;
}

export const quoteTemplateFields: FieldTable<QuoteTemplate> = {
  id: copied('id'),
  userUid: copied('user_uid'),
  orgId: optional('org_id'),
  name: copied('name'),
  items: list('items'),
  notes: optional('notes'),
  terms: optional('terms'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};
