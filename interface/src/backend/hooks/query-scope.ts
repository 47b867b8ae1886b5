// How the data hooks bind a cache key to a read: a user's lists wait for a signed-in user,
// single reads wait for an id, and both build their key with empty text for what is missing.
import { useQuery, type UseQueryResult } from '@tanstack/react-query';
import { useAuth } from '../../auth/auth-context';

/** The signed-in user's id and their profile's organisation. */
function useSignedInScope(): { uid?: string; orgId?: string } {
  const { user, profile } = useAuth();
  return { uid: user?.id, orgId: profile?.orgId };
}

/** A list of the signed-in user (and their organisation); idle while nobody is signed in. */
export function useUserQuery<T>(
  key: (uid: string, orgId?: string) => readonly unknown[],
  read: (uid: string, orgId?: string) => Promise<T>,
): UseQueryResult<T> {
  const { uid, orgId } = useSignedInScope();
  return useQuery({
    queryKey: key(uid ?? '', orgId),
    queryFn: () => read(uid ?? '', orgId),
    enabled: Boolean(uid),
  });
}

/** One record or one record's list; idle, with no error, while the id is missing. */
export function useIdQuery<T>(
  id: string | undefined,
  key: (id: string) => readonly unknown[],
  read: (id: string) => Promise<T>,
): UseQueryResult<T> {
  return useQuery({
    queryKey: key(id ?? ''),
    queryFn: () => read(id ?? ''),
    enabled: Boolean(id),
  });
}
