import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a job's status or details change. */
export function invalidateAfterJobUpdate(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['jobs'], ['job'], ['jobsForClient']]);
}
