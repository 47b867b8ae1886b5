import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useLayoutEffect, useState, type ReactNode } from 'react';
import { useAuth } from '../auth/auth-context';
import { useSync } from '../offline/sync-context';

/**
 * Keeps each account's data its own in the one window. When the signed-in account changes
 * (sign-in, sign-out, a session of another account) the screens below are taken down for one
 * pass, every cached result and in-flight read of the previous account is dropped, and only
 * then do the screens come back for the new one; the sync manager is told whose pending work
 * to handle.
 */
export function AccountBoundary({ children }: { children: ReactNode }) {
  const uid = useAuth().user?.id ?? null;
  const queryClient = useQueryClient();
  const { setAccount } = useSync();
  const [shownFor, setShownFor] = useState(uid);

  useLayoutEffect(() => {
    if (shownFor === uid) return;
    // Cancelled reads never write their answers back; then nothing of the old account is left.
    void queryClient.cancelQueries();
    queryClient.clear();
    // Only now may the new account's screens mount and start their reads; a layout effect
    // renders them again before anything is painted.
    // eslint-disable-next-line react-hooks/set-state-in-effect -- the order above is the point
    setShownFor(uid);
  }, [uid, shownFor, queryClient]);

  useEffect(() => {
    setAccount(uid);
  }, [uid, setAccount]);

  return shownFor === uid ? children : null;
}
