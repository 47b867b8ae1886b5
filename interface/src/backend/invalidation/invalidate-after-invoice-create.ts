import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after an invoice is created. */
export function invalidateAfterInvoiceCreate(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [
    ['invoices'],
    ['invoicesForJob'],
    ['invoicesForClient'],
    ['invoicesForQuote'],
  ]);
}
