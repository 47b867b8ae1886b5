import type { AuthChangeEvent, Session, User } from '@supabase/supabase-js';
import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useRef,
  useState,
  type ReactNode,
} from 'react';
import { sessionStorageKey } from '../backend/backend-client';
import { settings } from '../backend/settings';
import { SessionScopeProvider } from '../backend/session-scope';
import type { UserProfile } from '../records/account';
import { sessionLacksSecondFactor } from './assurance';
import { backendAuthServices, type AuthClient, type AuthServices } from './auth-services';
import { createAccount, type SignUpDetails } from './create-account';
import { authLinkOutcome } from './auth-link';
import {
  endPasswordOnlySession,
  startSecondFactorChallenge,
  verifySecondFactorCode,
  type PendingSecondFactor,
} from './second-factor';
import { withTimeout } from './time-limit';

export interface AuthState {
  user: User | null;
  profile: UserProfile | null;
  loading: boolean;
  mfaPending: boolean;
  /** The window was opened from a password-reset link and no new password is chosen yet. */
  passwordRecovery: boolean;
  /** Resolves to true when the account needs its authenticator code next. */
  signIn: (email: string, password: string) => Promise<boolean>;
  verifyMfaCode: (code: string) => Promise<void>;
  cancelMfa: () => void;
  signUp: (details: SignUpDetails) => Promise<void>;
  signOut: () => Promise<void>;
  resetPassword: (email: string) => Promise<void>;
  /** Replaces the signed-in user's password; ends the password-reset step. */
  setNewPassword: (password: string) => Promise<void>;
  refreshProfile: () => Promise<void>;
}

const restoreLimitMs = 8000;
const signOutLimitMs = 5000;

const notReady = () => Promise.reject(new Error('Authentication is not available here'));

export const AuthContext = createContext<AuthState>({
  user: null,
  profile: null,
  loading: true,
  mfaPending: false,
  passwordRecovery: false,
  signIn: notReady,
  verifyMfaCode: notReady,
  cancelMfa: () => undefined,
  signUp: notReady,
  signOut: notReady,
  resetPassword: notReady,
  setNewPassword: notReady,
  refreshProfile: notReady,
});

/**
 * Read as the page starts: the backend client takes the session out of the address and
 * clears it soon after, and its recovery event can come before anyone listens.
 */
const openedFromResetLink =
  typeof window !== 'undefined' && authLinkOutcome(window.location.hash) === 'recovery';

export function useAuth(): AuthState {
  return useContext(AuthContext);
}

async function loadProfileLogged(services: AuthServices, uid: string): Promise<UserProfile | null> {
  try {
    return await services.loadUserProfile(uid);
  } catch (error) {
    console.error('Failed to load profile:', error);
    return null;
  }
}

/**
 * Ends the backend session. When the backend cannot be told in time, the stored session is
 * dropped all the same: a signed-out user must not come back signed in at the next start.
 */
async function endBackendSession(auth: AuthClient): Promise<void> {
  try {
    const { error } = await withTimeout(auth.signOut(), signOutLimitMs, 'signOut timeout');
    if (error) throw error;
  } catch {
    localStorage.removeItem(sessionStorageKey);
  }
}

export function AuthProvider({
  children,
  services = backendAuthServices,
}: {
  children: ReactNode;
  services?: AuthServices;
}) {
  const { auth } = services;
  const [user, setUser] = useState<User | null>(null);
  const [profile, setProfile] = useState<UserProfile | null>(null);
  const [loading, setLoading] = useState(true);
  const [mfaPending, setMfaPending] = useState(false);
  const [passwordRecovery, setPasswordRecovery] = useState(openedFromResetLink);
  const pendingFactor = useRef<PendingSecondFactor | null>(null);
  // Sign-in and sign-up set the user themselves; the session events they cause are ignored.
  const signingIn = useRef(false);
  const signingUp = useRef(false);

  useEffect(() => {
    let active = true;

    async function adopt(session: Session | null, touch: boolean) {
      let current = session;
      if (current && sessionLacksSecondFactor(current)) {
        await endBackendSession(auth);
        current = null;
      }
      if (!active) return;
      const nextUser = current?.user ?? null;
      setUser(nextUser);
      if (nextUser) {
        const loaded = await loadProfileLogged(services, nextUser.id);
        if (!active) return;
        setProfile(loaded);
        if (loaded && touch) void services.touchLastLogin(nextUser.id).catch(() => undefined);
      } else {
        setProfile(null);
      }
      setLoading(false);
    }

    const timer = setTimeout(() => {
      if (active) setLoading(false);
    }, restoreLimitMs);

    auth.getSession().then(
      ({ data, error }) => {
        if (!active || signingIn.current || signingUp.current) return;
        if (error) {
          setLoading(false);
          return;
        }
        void adopt(data.session, true);
      },
      () => {
        if (active) setLoading(false);
      },
    );

    const { data: subscription } = auth.onAuthStateChange(
      (event: AuthChangeEvent, session: Session | null) => {
        // The first answer of the restore above covers the initial session.
        if (event === 'INITIAL_SESSION') return;
        if (!active || pendingFactor.current) return;
        if (event === 'PASSWORD_RECOVERY') setPasswordRecovery(true);
        if ((signingIn.current || signingUp.current) && session?.user) return;
        // Not awaited: the client waits for its listeners before it finishes its own work.
        void adopt(session, false);
      },
    );

    return () => {
      active = false;
      clearTimeout(timer);
      subscription.subscription.unsubscribe();
    };
  }, [auth, services]);

  const signIn = useCallback(
    async (email: string, password: string): Promise<boolean> => {
      signingIn.current = true;
      try {
        const { data, error } = await auth.signInWithPassword({ email, password });
        if (error) throw error;
        let challenge: PendingSecondFactor | null;
        try {
          challenge = await startSecondFactorChallenge(auth, data.session);
        } catch (checkError) {
          // Fails closed: a sign-in whose second-factor check cannot finish leaves no session.
          await endBackendSession(auth);
          throw checkError;
        }
        if (challenge) {
          pendingFactor.current = challenge;
          setMfaPending(true);
          return true;
        }
        setUser(data.user);
        const loaded = await loadProfileLogged(services, data.user.id);
        setProfile(loaded);
        if (loaded) void services.touchLastLogin(data.user.id).catch(() => undefined);
        setLoading(false);
        return false;
      } finally {
        signingIn.current = false;
      }
    },
    [auth, services],
  );

  const verifyMfaCode = useCallback(async (code: string) => {
    const pending = pendingFactor.current;
    if (!pending) throw new Error('No MFA challenge pending');
    await verifySecondFactorCode(pending, code);
    pendingFactor.current = null;
    // A full start, so the backend client picks up the raised session from storage.
    window.location.assign('/');
  }, []);

  const cancelMfa = useCallback(() => {
    const pending = pendingFactor.current;
    pendingFactor.current = null;
    setMfaPending(false);
    // The password-only session goes at once: were the window closed now, the next start
    // must not find it.
    localStorage.removeItem(sessionStorageKey);
    if (pending) void endPasswordOnlySession(auth, pending.accessToken);
  }, [auth]);

  const signUp = useCallback(async (details: SignUpDetails) => {
    signingUp.current = true;
    try {
      const account = await createAccount(details);
      setUser(account.user);
      setProfile(account.profile);
      setLoading(false);
    } finally {
      signingUp.current = false;
    }
  }, []);

  const signOut = useCallback(async () => {
    setUser(null);
    setProfile(null);
    pendingFactor.current = null;
    setMfaPending(false);
    setPasswordRecovery(false);
    await endBackendSession(auth);
  }, [auth]);

  const resetPassword = useCallback(
    async (email: string) => {
      const { error } = await auth.resetPasswordForEmail(email, {
        redirectTo: `${settings.siteOrigin}/reset-password`,
      });
      if (error) throw error;
    },
    [auth],
  );

  const setNewPassword = useCallback(
    async (password: string) => {
      const { error } = await auth.updateUser({ password });
      if (error) throw error;
      setPasswordRecovery(false);
    },
    [auth],
  );

  const refreshProfile = useCallback(async () => {
    if (!user) return;
    const loaded = await loadProfileLogged(services, user.id);
    if (loaded) setProfile(loaded);
  }, [services, user]);

  const value = useMemo<AuthState>(
    () => ({
      user,
      profile,
      loading,
      mfaPending,
      passwordRecovery,
      signIn,
      verifyMfaCode,
      cancelMfa,
      signUp,
      signOut,
      resetPassword,
      setNewPassword,
      refreshProfile,
    }),
    [
      user,
      profile,
      loading,
      mfaPending,
      passwordRecovery,
      signIn,
      verifyMfaCode,
      cancelMfa,
      signUp,
      signOut,
      resetPassword,
      setNewPassword,
      refreshProfile,
    ],
  );

  return (
    <AuthContext.Provider value={value}>
      <SessionScopeProvider uid={user?.id} orgId={profile?.orgId}>
        {children}
      </SessionScopeProvider>
    </AuthContext.Provider>
  );
}
