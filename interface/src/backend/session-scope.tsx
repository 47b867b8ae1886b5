// Who the data hooks read for: the signed-in user's id and their organisation. The session
// itself is kept elsewhere and hands its current values down through this provider, so the
// data layer needs nothing from it but these two ids.
import { createContext, useContext, useMemo, type ReactNode } from 'react';

export interface SessionScope {
  /** The signed-in user's id; absent while nobody is signed in. */
  uid?: string;
  /** The organisation of the signed-in user's profile; absent when there is none. */
  orgId?: string;
}

const SessionScopeContext = createContext<SessionScope>({});

export function SessionScopeProvider({
  uid,
  orgId,
  children,
}: SessionScope & { children: ReactNode }) {
  const scope = useMemo<SessionScope>(() => ({ uid, orgId }), [uid, orgId]);
  return <SessionScopeContext.Provider value={scope}>{children}</SessionScopeContext.Provider>;
}

export function useSessionScope(): SessionScope {
  return useContext(SessionScopeContext);
}
