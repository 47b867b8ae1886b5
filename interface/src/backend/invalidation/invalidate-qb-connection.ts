import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after the QuickBooks connection is made or ended. */
export function invalidateQbConnection(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['qbConnection']]);
}
