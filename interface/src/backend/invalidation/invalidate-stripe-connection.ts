import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after the card-payment account is connected or disconnected. */
export function invalidateStripeConnection(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [['stripeConnection']]);
}
