// Reusable job, quote and invoice templates: the user's own and their organisation's.
import { toInvoiceTemplate, toJobTemplate, toQuoteTemplate } from '../../records/converters';
import type { InvoiceTemplate } from '../../records/invoice';
import type { JobTemplate } from '../../records/job';
import type { LineItemValues } from '../../records/line-item';
import type { QuoteTemplate } from '../../records/quote';
import { backend } from '../backend-client';
import { readRows, writeReturningRow } from '../common/backend-calls';

export interface NewQuoteTemplate {
  name: string;
  items: LineItemValues[];
  notes?: string;
  terms?: string;
}

export interface NewInvoiceTemplate extends NewQuoteTemplate {
  paymentTerms?: string;
  dueDays?: number;
}

/** Days from issue to due date when a template does not say. */
export const DEFAULT_DUE_DAYS = 30;

function visibleByName(table: string, signal?: AbortSignal) {
  return readRows(backend.from(table).select('*').order('name', { ascending: true }), signal);
}

export async function getJobTemplates(signal?: AbortSignal): Promise<JobTemplate[]> {
  return (await visibleByName('job_templates', signal)).map(toJobTemplate);
}

export async function getQuoteTemplates(signal?: AbortSignal): Promise<QuoteTemplate[]> {
  return (await visibleByName('quote_templates', signal)).map(toQuoteTemplate);
}

export async function getInvoiceTemplates(signal?: AbortSignal): Promise<InvoiceTemplate[]> {
  return (await visibleByName('invoice_templates', signal)).map(toInvoiceTemplate);
}

function templateColumns(uid: string, orgId: string | undefined, template: NewQuoteTemplate) {
  return {
    user_uid: uid,
    org_id: orgId ?? null,
    name: template.name,
    items: template.items.map(({ description, quantity, unitPrice, vatRate }) => ({
      description,
      quantity,
      unitPrice,
      vatRate,
    })),
    notes: template.notes || null,
    terms: template.terms || null,
  };
}

export async function createQuoteTemplate(
  uid: string,
  orgId: string | undefined,
  template: NewQuoteTemplate,
): Promise<QuoteTemplate> {
  const row = await writeReturningRow(
    backend
      .from('quote_templates')
      .insert(templateColumns(uid, orgId, template))
      .select('*')
      .single(),
  );
  return toQuoteTemplate(row);
}

export async function createInvoiceTemplate(
  uid: string,
  orgId: string | undefined,
  template: NewInvoiceTemplate,
): Promise<InvoiceTemplate> {
  const row = await writeReturningRow(
    backend
      .from('invoice_templates')
      .insert({
        ...templateColumns(uid, orgId, template),
        payment_terms: template.paymentTerms || null,
        due_days: template.dueDays ?? DEFAULT_DUE_DAYS,
      })
      .select('*')
      .single(),
  );
  return toInvoiceTemplate(row);
}
