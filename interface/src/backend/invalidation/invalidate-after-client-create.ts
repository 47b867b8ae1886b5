import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a client is added. */
export function invalidateAfterClientCreate(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['clients']]);
}
