import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after an invoice is synchronised or its payment checked with QuickBooks. */
export function invalidateAfterQbSync(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['qbInvoiceSync'], ['invoices'], ['invoice']]);
}
