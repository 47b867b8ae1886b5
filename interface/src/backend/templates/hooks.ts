// The job, quote and invoice templates screens offer, and saving new ones.
import { useQuery, type UseQueryResult } from '@tanstack/react-query';
import type { InvoiceTemplate } from '../../records/invoice';
import type { JobTemplate } from '../../records/job';
import type { QuoteTemplate } from '../../records/quote';
import { useWrite } from '../common/query-hooks';
import { invalidateTemplates } from '../query-invalidation';
import { queryKeys } from '../query-keys';
import {
  createInvoiceTemplate,
  createQuoteTemplate,
  getInvoiceTemplates,
  getJobTemplates,
  getQuoteTemplates,
} from './templates';

export function useJobTemplates(): UseQueryResult<JobTemplate[]> {
  return useQuery({
    queryKey: queryKeys.jobTemplates(),
    queryFn: ({ signal }) => getJobTemplates(signal),
  });
}

/** Every quote template the backend lets the user see, by name. */
export function useQuoteTemplates(): UseQueryResult<QuoteTemplate[]> {
  return useQuery({
    queryKey: queryKeys.quoteTemplates(),
    queryFn: ({ signal }) => getQuoteTemplates(signal),
  });
}

/** Every invoice template the backend lets the user see, by name. */
export function useInvoiceTemplates(): UseQueryResult<InvoiceTemplate[]> {
  return useQuery({
    queryKey: queryKeys.invoiceTemplates(),
    queryFn: ({ signal }) => getInvoiceTemplates(signal),
  });
}

export const useCreateQuoteTemplate = () => useWrite(createQuoteTemplate, invalidateTemplates);
export const useCreateInvoiceTemplate = () => useWrite(createInvoiceTemplate, invalidateTemplates);
