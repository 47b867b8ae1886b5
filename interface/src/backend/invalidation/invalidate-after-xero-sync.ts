import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after an invoice is synchronised or its payment checked with Xero. */
export function invalidateAfterXeroSync(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['xeroInvoiceSync'], ['invoices'], ['invoice']]);
}
