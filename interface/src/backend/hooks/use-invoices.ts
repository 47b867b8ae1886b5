import type { UseQueryResult } from '@tanstack/react-query';
import type { Invoice } from '../../records/invoice';
import { getInvoice, getInvoicesForJob, getInvoicesForUser } from '../data/invoices';
import { queryKeys } from '../query-keys';
import { useIdQuery, useUserQuery } from './query-scope';

/** The signed-in user's invoices and their organisation's, newest first, without lines. */
export function useInvoices(): UseQueryResult<Invoice[]> {
  return useUserQuery(queryKeys.invoices, getInvoicesForUser);
}

/** One invoice with its lines. */
export function useInvoice(id: string | undefined): UseQueryResult<Invoice | null> {
  return useIdQuery(id, queryKeys.invoice, getInvoice);
}

export function useInvoicesForJob(jobId: string | undefined): UseQueryResult<Invoice[]> {
  return useIdQuery(jobId, queryKeys.invoicesForJob, getInvoicesForJob);
}
