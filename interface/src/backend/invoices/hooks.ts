// The invoice reads and writes screens use, each write followed by its refresh.
import type { UseQueryResult } from '@tanstack/react-query';
import type { Invoice } from '../../records/invoice';
import { useIdQuery, useUserQuery, useWrite } from '../common/query-hooks';
import {
  invalidateAfterInvoiceCreate,
  invalidateAfterInvoiceDelete,
  invalidateAfterInvoiceUpdate,
} from '../query-invalidation';
import { queryKeys } from '../query-keys';
import {
  addInvoice,
  deleteInvoice,
  getInvoice,
  getInvoicesForJob,
  getInvoicesForUser,
  updateInvoice,
} from './invoices';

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

export const useAddInvoice = () => useWrite(addInvoice, invalidateAfterInvoiceCreate);
export const useUpdateInvoice = () => useWrite(updateInvoice, invalidateAfterInvoiceUpdate);
export const useDeleteInvoice = () => useWrite(deleteInvoice, invalidateAfterInvoiceDelete);
