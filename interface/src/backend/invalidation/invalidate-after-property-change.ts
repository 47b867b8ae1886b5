import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a property is deleted. */
export function invalidateAfterPropertyChange(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [
    ['properties'],
    ['property'],
    ['admin', 'props'],
    ['portfolio'],
  ]);
}
