import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a quote is deleted. */
export function invalidateAfterQuoteDelete(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [
    ['quotes'],
    ['quote'],
    ['quotesForJob'],
    ['quotesForClient'],
  ]);
}
