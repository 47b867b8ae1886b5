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
import { backend, sessionStorageKey } from '../backend/backend-client';
import { loadUserProfile, touchLastLogin } from '../backend/data/users';
import { createOrgJoinRequest } from '../backend/data/organisations';
import { settings } from '../backend/settings';
import type { UserProfile } from '../records/account';
import type { CountryCode, UserRole } from '../records/enums';
import { saveNewProfile, setReferredBy } from './profile-writes';
import { sessionLacksSecondFactor } from './assurance';
import { authLinkOutcome } from './auth-link';
import {
  endPasswordOnlySession,
  startSecondFactorChallenge,
  verifySecondFactorCode,
  type PendingSecondFactor,
} from './second-factor';
import { withTimeout } from './time-limit';

export interface OrganisationChoice {
  id: string;
  name: string;
}

export interface SignUpDetails {
  email: string;
  password: string;
  displayName: string;
  role: UserRole;
  country: CountryCode;
  /** The organisation the new user asks to join. */
  organisation?: OrganisationChoice;
  trades?: string[];
  referralCode?: string;
}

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

async function loadProfileLogged(uid: string): Promise<UserProfile | null> {
  try {
    return await loadUserProfile(uid);
  } catch (error) {
    console.error('Failed to load profile:', error);
    return null;
  }
}

/**
 * Ends the backend session. When the backend cannot be told in time, the stored session is
 * dropped all the same: a signed-out user must not come back signed in at the next start.
 */
async function endBackendSession(): Promise<void> {
  try {
    const { error } = await withTimeout(backend.auth.signOut(), signOutLimitMs, 'signOut timeout');
    if (error) throw error;
  } catch {
    localStorage.removeItem(sessionStorageKey);
  }
}

/** Records who referred a new user; referral trouble never fails a sign-up. */
async function recordReferral(code: string, uid: string): Promise<void> {
  try {
    const { lookupReferralCode, createReferral } = await import('../backend/data/referrals');
    const found = await lookupReferralCode(code);
    if (!found.valid || !found.referrerUid) return;
    await createReferral(found.referrerUid, uid, code.trim().toUpperCase());
    await setReferredBy(uid, found.referrerUid);
  } catch {
    // best effort
  }
}

export function AuthProvider({ children }: { children: ReactNode }) {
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
        await endBackendSession();
        current = null;
      }
      if (!active) return;
      const nextUser = current?.user ?? null;
      setUser(nextUser);
      if (nextUser) {
        const loaded = await loadProfileLogged(nextUser.id);
        if (!active) return;
        setProfile(loaded);
        if (loaded && touch) void touchLastLogin(nextUser.id).catch(() => undefined);
      } else {
        setProfile(null);
      }
      setLoading(false);
    }

    const timer = setTimeout(() => {
      if (active) setLoading(false);
    }, restoreLimitMs);

    backend.auth.getSession().then(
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

    const { data: subscription } = backend.auth.onAuthStateChange(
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
  }, []);

  const signIn = useCallback(async (email: string, password: string): Promise<boolean> => {
    signingIn.current = true;
    try {
      const { data, error } = await backend.auth.signInWithPassword({ email, password });
      if (error) throw error;
      let challenge: PendingSecondFactor | null;
      try {
        challenge = await startSecondFactorChallenge(data.session);
      } catch (checkError) {
        // Fails closed: a sign-in whose second-factor check cannot finish leaves no session.
        await endBackendSession();
        throw checkError;
      }
      if (challenge) {
        pendingFactor.current = challenge;
        setMfaPending(true);
        return true;
      }
      setUser(data.user);
      const loaded = await loadProfileLogged(data.user.id);
      setProfile(loaded);
      if (loaded) void touchLastLogin(data.user.id).catch(() => undefined);
      setLoading(false);
      return false;
    } finally {
      signingIn.current = false;
    }
  }, []);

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
    if (pending) void endPasswordOnlySession(pending.accessToken);
  }, []);

  const signUp = useCallback(async (details: SignUpDetails) => {
    signingUp.current = true;
    try {
      const { data, error } = await backend.auth.signUp({
        email: details.email,
        password: details.password,
        options: { data: { display_name: details.displayName, app: 'dovrane' } },
      });
      if (error) throw error;
      const newUser = data.user;
      if (!newUser) throw new Error('Sign-up succeeded but no user was returned');
      if (newUser.identities?.length === 0) {
        throw new Error('An account with this email already exists. Please sign in instead.');
      }
      const trades = details.trades ?? [];
      await saveNewProfile({
        uid: newUser.id,
        email: details.email,
        displayName: details.displayName,
        role: details.role,
        country: details.country,
        trades,
      });
      if (details.organisation) {
        await createOrgJoinRequest(
          details.organisation.id,
          newUser.id,
          details.displayName,
          details.email,
        );
      }
      if (details.referralCode) await recordReferral(details.referralCode, newUser.id);
      setUser(newUser);
      setProfile({
        uid: newUser.id,
        email: details.email,
        displayName: details.displayName,
        role: details.role,
        country: details.country,
        ...(trades.length > 0 ? { trades } : {}),
        isAdmin: false,
        createdAt: new Date(),
      });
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
    await endBackendSession();
  }, []);

  const resetPassword = useCallback(async (email: string) => {
    const { error } = await backend.auth.resetPasswordForEmail(email, {
      redirectTo: `${settings.siteOrigin}/reset-password`,
    });
    if (error) throw error;
  }, []);

  const setNewPassword = useCallback(async (password: string) => {
    const { error } = await backend.auth.updateUser({ password });
    if (error) throw error;
    setPasswordRecovery(false);
  }, []);

  const refreshProfile = useCallback(async () => {
    if (!user) return;
    const loaded = await loadProfileLogged(user.id);
    if (loaded) setProfile(loaded);
  }, [user]);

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

  return <AuthContext.Provider value={value}>{children}</AuthContext.Provider>;
}
