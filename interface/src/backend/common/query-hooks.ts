// How the data hooks bind a cache key to an operation. Reads: a user's lists wait for a
// signed-in user, single reads wait for an id, both build their key with empty text for what
// is missing, and both hand the cache's abort signal to the read so that a query nobody wants
// any more stops its request. Writes: the operation, then its invalidation set.
import {
  useMutation,
  useQuery,
  useQueryClient,
  type UseMutationResult,
  type UseQueryResult,
} from '@tanstack/react-query';
import type { InvalidationSet } from '../query-invalidation';
import { useSessionScope } from '../session-scope';

/** A list of the signed-in user (and their organisation); idle while nobody is signed in. */
export function useUserQuery<T>(
  key: (uid: string, orgId?: string) => readonly unknown[],
  read: (uid: string, orgId: string | undefined, signal?: AbortSignal) => Promise<T>,
): UseQueryResult<T> {
  const { uid, orgId } = useSessionScope();
  return useQuery({
    queryKey: key(uid ?? '', orgId),
    queryFn: ({ signal }) => read(uid ?? '', orgId, signal),
    enabled: Boolean(uid),
  });
}

/** One record or one record's list; idle, with no error, while the id is missing. */
export function useIdQuery<T>(
  id: string | undefined,
  key: (id: string) => readonly unknown[],
  read: (id: string, signal?: AbortSignal) => Promise<T>,
): UseQueryResult<T> {
  return useQuery({
    queryKey: key(id ?? ''),
    queryFn: ({ signal }) => read(id ?? '', signal),
    enabled: Boolean(id),
  });
}

/**
 * A write: runs the operation with the arguments given to `mutate` (as a list, in the
 * operation's own order), then its invalidation set. `mutateAsync` settles only after the set
 * has run, by when every entry a screen observes has been refetched, so a screen that moves on
 * afterwards shows the change.
 */
export function useWrite<Args extends unknown[], Result>(
  operation: (...args: Args) => Promise<Result>,
  invalidate: InvalidationSet,
): UseMutationResult<Result, unknown, Args> {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (args: Args) => operation(...args),
    onSuccess: () => invalidate(queryClient),
  });
}
