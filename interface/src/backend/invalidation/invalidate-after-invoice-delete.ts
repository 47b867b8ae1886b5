import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after an invoice is deleted. */
export function invalidateAfterInvoiceDelete(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [
    ['invoices'],
    ['invoice'],
    ['invoicesForJob'],
    ['invoicesForClient'],
    ['invoicesForQuote'],
  ]);
}
