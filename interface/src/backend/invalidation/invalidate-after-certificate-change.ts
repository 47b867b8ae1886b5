import type { QueryClient } from '@tanstack/react-query';
import { invalidatePrefixes } from './invalidate-prefixes';

/** Refreshes what a screen may show after a certificate is deleted. */
export function invalidateAfterCertificateChange(queryClient: QueryClient): Promise<void> {
  return invalidatePrefixes(queryClient, [
    ['certificates'],
    ['certificatesForProperty'],
    ['certificate'],
    ['admin', 'certs'],
    ['portfolio'],
  ]);
}
