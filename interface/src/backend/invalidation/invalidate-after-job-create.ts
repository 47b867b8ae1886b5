import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a job is created, also as the next occurrence of a repeating job. */
export function invalidateAfterJobCreate(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['jobs'], ['jobsForClient']]);
}
