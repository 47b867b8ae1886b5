import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after an invite is accepted or declined. */
export function invalidateAfterInviteResponse(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [
    ['pendingInvites'],
    ['properties'],
    ['invitesForProperty'],
  ]);
}
