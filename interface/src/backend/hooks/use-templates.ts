import { useQuery, type UseQueryResult } from '@tanstack/react-query';
import type { InvoiceTemplate } from '../../records/invoice';
import type { QuoteTemplate } from '../../records/quote';
import { getInvoiceTemplates, getQuoteTemplates } from '../data/templates';
import { queryKeys } from '../query-keys';

/** Every quote template the backend lets the user see, by name. */
export function useQuoteTemplates(): UseQueryResult<QuoteTemplate[]> {
  return useQuery({ queryKey: queryKeys.quoteTemplates(), queryFn: getQuoteTemplates });
}

/** Every invoice template the backend lets the user see, by name. */
export function useInvoiceTemplates(): UseQueryResult<InvoiceTemplate[]> {
  return useQuery({ queryKey: queryKeys.invoiceTemplates(), queryFn: getInvoiceTemplates });
}
