// Marks cached entries stale by key prefix: entries a mounted screen observes refetch at once,
// the others on their next use. Nothing is removed from the cache and nothing written into it.
import type { QueryClient } from '@tanstack/react-query';

export type KeyPrefix = readonly string[];

export async function invalidatePrefixes(
  queryClient: QueryClient,
  prefixes: readonly KeyPrefix[],
): Promise<void> {
  await Promise.all(prefixes.map((queryKey) => queryClient.invalidateQueries({ queryKey })));
}
