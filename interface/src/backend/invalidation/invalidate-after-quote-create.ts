import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a quote is created. */
export function invalidateAfterQuoteCreate(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['quotes'], ['quotesForJob'], ['quotesForClient']]);
}
