import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a job is deleted. */
export function invalidateAfterJobDelete(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['jobs'], ['job'], ['jobsForClient']]);
}
