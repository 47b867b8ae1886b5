import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a quote or invoice template is saved. */
export function invalidateTemplates(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['quoteTemplates'], ['invoiceTemplates']]);
}
