import type { UseQueryResult } from '@tanstack/react-query';
import type { Quote } from '../../records/quote';
import { getQuote, getQuotesForJob } from '../data/quotes';
import { queryKeys } from '../query-keys';
import { useIdQuery } from './query-scope';

/** One quote with its lines. */
export function useQuote(id: string | undefined): UseQueryResult<Quote | null> {
  return useIdQuery(id, queryKeys.quote, getQuote);
}

export function useQuotesForJob(jobId: string | undefined): UseQueryResult<Quote[]> {
  return useIdQuery(jobId, queryKeys.quotesForJob, getQuotesForJob);
}
