import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after the Xero connection is made or ended. */
export function invalidateXeroConnection(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['xeroConnection']]);
}
