import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a quote is edited, sent or e-mailed. */
export function invalidateAfterQuoteUpdate(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [
    ['quotes'],
    ['quote'],
    ['quotesForJob'],
    ['quotesForClient'],
  ]);
}
