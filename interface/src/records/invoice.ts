import type { InvoiceStatus } from './enums';
import type { InvoiceLineItem } from './line-item';
import { quoteTemplateFields, type QuoteTemplate } from './quote';
import {
  copied,
  dateOnly,
  optional,
  optionalTimestamp,
  timestamp,
  withDefault,
  type FieldTable,
} from './field-table';

export interface Invoice {
  id: string;
  orgId?: string;
  createdByUid: string;
  jobId?: string;
  clientId: string;
  /** The quote the invoice was raised from. */
  quoteId?: string;
  /** Issued by the backend. */
  invoiceNumber: string;
  status: InvoiceStatus;
  issueDate: Date;
  dueDate: Date;
  paymentTerms?: string;
  /** Pence. */
  subtotal: number;
  vatAmount: number;
  total: number;
  amountPaid: number;
  notes?: string;
  terms?: string;
  pdfUrl?: string;
  sentAt?: Date;
  paidAt?: Date;
  /** Present when the items were loaded with the invoice (single reads), absent on list reads. */
  items?: InvoiceLineItem[];
  createdAt: Date;
  updatedAt: Date;
}

export type InvoiceColumns = Omit<Invoice, 'items'>;

export const invoiceFields: FieldTable<InvoiceColumns> = {
  id: copied('id'),
  orgId: optional('org_id'),
  createdByUid: copied('created_by_uid'),
  jobId: optional('job_id'),
  clientId: copied('client_id'),
  quoteId: optional('quote_id'),
  invoiceNumber: copied('invoice_number'),
  status: copied('status'),
  issueDate: dateOnly('issue_date'),
  dueDate: dateOnly('due_date'),
  paymentTerms: optional('payment_terms'),
  subtotal: copied('subtotal'),
  vatAmount: copied('vat_amount'),
  total: copied('total'),
  amountPaid: copied('amount_paid'),
  notes: optional('notes'),
  terms: optional('terms'),
  pdfUrl: optional('pdf_url'),
  sentAt: optionalTimestamp('sent_at'),
  paidAt: optionalTimestamp('paid_at'),
  createdAt: timestamp('created_at'),
  updatedAt: timestamp('updated_at'),
};

export interface InvoiceTemplate extends QuoteTemplate {
  paymentTerms?: string;
  /** Days from issue to due date. */
  dueDays: number;
}

export const invoiceTemplateFields: FieldTable<InvoiceTemplate> = {
  ...quoteTemplateFields,
  paymentTerms: optional('payment_terms'),
  dueDays: withDefault('due_days', 30),
};
