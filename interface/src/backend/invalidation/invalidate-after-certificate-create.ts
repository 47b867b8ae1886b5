import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a certificate is added. */
export function invalidateAfterCertificateCreate(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [
    ['certificates'],
    ['certificatesForProperty'],
    ['admin', 'certs'],
    ['portfolio'],
  ]);
}
