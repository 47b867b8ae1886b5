// The quote reads and writes screens use, each write followed by its refresh.
import type { UseQueryResult } from '@tanstack/react-query';
import type { Quote } from '../../records/quote';
import { useIdQuery, useWrite } from '../common/query-hooks';
import {
  invalidateAfterQuoteCreate,
  invalidateAfterQuoteDelete,
  invalidateAfterQuoteUpdate,
} from '../query-invalidation';
import { queryKeys } from '../query-keys';
import {
  addQuote,
  deleteQuote,
  getQuote,
  getQuotesForJob,
  respondToQuote,
  updateQuote,
} from './quotes';

/** One quote with its lines. */
export function useQuote(id: string | undefined): UseQueryResult<Quote | null> {
  return useIdQuery(id, queryKeys.quote, getQuote);
}

export function useQuotesForJob(jobId: string | undefined): UseQueryResult<Quote[]> {
  return useIdQuery(jobId, queryKeys.quotesForJob, getQuotesForJob);
}

export const useAddQuote = () => useWrite(addQuote, invalidateAfterQuoteCreate);
export const useUpdateQuote = () => useWrite(updateQuote, invalidateAfterQuoteUpdate);
export const useDeleteQuote = () => useWrite(deleteQuote, invalidateAfterQuoteDelete);
export const useRespondToQuote = () => useWrite(respondToQuote, invalidateAfterQuoteUpdate);
