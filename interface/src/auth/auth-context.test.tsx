import type { AuthChangeEvent, Session, User } from '@supabase/supabase-js';
import { act, cleanup, render } from '@testing-library/react';
import { useEffect } from 'react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import type { UserProfile } from '../records/account';
import { AuthProvider, useAuth, type AuthState } from './auth-context';
import type { AuthClient, AuthServices } from './auth-services';

// The provider against a stand-in for the authentication service whose every answer the test
// chooses, including never answering at all; time is the test's fake clock. The application's
// own client is the provider's default only, and unit tests have no backend key to build it.
vi.mock('../backend/backend-client', () => ({
  backend: {},
  sessionStorageKey: 'sb-test-auth-token',
}));

const never = () => new Promise<never>(() => undefined);

function token(claims: object): string {
  const encode = (value: object) => btoa(JSON.stringify(value)).replace(/=+$/, '');
  return `${encode({ alg: 'HS256' })}.${encode(claims)}.signature`;
}

function userWith(factor: 'verified' | 'none'): User {
  return {
    id: 'u1',
    email: 'pat@example.com',
    factors: factor === 'verified' ? [{ id: 'f1', factor_type: 'totp', status: 'verified' }] : [],
  } as unknown as User;
}

function sessionOf(aal: 'aal1' | 'aal2', factor: 'verified' | 'none'): Session {
  return {
    access_token: token({ sub: 'u1', aal }),
    user: userWith(factor),
  } as unknown as Session;
}

const profile: UserProfile = {
  uid: 'u1',
  email: 'pat@example.com',
  displayName: 'Pat',
  role: 'tradesman',
  isAdmin: false,
  createdAt: new Date('2025-01-01T00:00:00Z'),
};

type Listener = (event: AuthChangeEvent, session: Session | null) => void;

function fakeServices() {
  const listeners: Listener[] = [];
  const auth = {
    getSession: vi.fn(() =>
      Promise.resolve({ data: { session: null as Session | null }, error: null }),
    ),
    onAuthStateChange: vi.fn((listener: Listener) => {
      listeners.push(listener);
      return { data: { subscription: { unsubscribe: () => undefined } } };
    }),
    signInWithPassword: vi.fn(() =>
      Promise.resolve({
        data: { user: userWith('verified'), session: sessionOf('aal1', 'verified') },
        error: null,
      }),
    ),
    signOut: vi.fn(() => Promise.resolve({ error: null })),
    resetPasswordForEmail: vi.fn(),
    updateUser: vi.fn(),
    mfa: {
      getAuthenticatorAssuranceLevel: vi.fn(() =>
        Promise.resolve({ data: { currentLevel: 'aal1', nextLevel: 'aal2' }, error: null }),
      ),
      listFactors: vi.fn(() =>
        Promise.resolve({ data: { totp: [{ id: 'f1' }], all: [] }, error: null }),
      ),
      challenge: vi.fn(() => Promise.resolve({ data: { id: 'c1' }, error: null })),
    },
    admin: { signOut: vi.fn(() => Promise.resolve({ data: null, error: null })) },
  };
  const services = {
    auth: auth as unknown as AuthClient,
    loadUserProfile: vi.fn(() => Promise.resolve(profile)),
    touchLastLogin: vi.fn(() => Promise.resolve()),
  } satisfies AuthServices;
  /** Delivers a session change the way the backend client announces one. */
  const announce = (event: AuthChangeEvent, session: Session | null) =>
    act(async () => {
      for (const listener of listeners) listener(event, session);
      await vi.advanceTimersByTimeAsync(0);
    });
  return { auth, services, announce };
}

let latest: AuthState;

function Probe() {
  const state = useAuth();
  useEffect(() => {
    latest = state;
  });
  return null;
}

async function start(services: AuthServices) {
  render(
    <AuthProvider services={services}>
      <Probe />
    </AuthProvider>,
  );
  await act(() => vi.advanceTimersByTimeAsync(0));
}

function elapse(ms: number) {
  return act(() => vi.advanceTimersByTimeAsync(ms));
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('the session restore at start', () => {
  test('ends loading after 8 seconds, signed out, when the restore never answers', async () => {
    const { auth, services } = fakeServices();
    auth.getSession.mockImplementation(never);
    await start(services);

    await elapse(7999);
    expect(latest.loading).toBe(true);
    await elapse(1);
    expect(latest.loading).toBe(false);
    expect(latest.user).toBeNull();
    expect(latest.profile).toBeNull();
  });

  test.each([
    { restored: 'password only, a verified factor', aal: 'aal1', factor: 'verified', kept: false },
    { restored: 'code given, a verified factor', aal: 'aal2', factor: 'verified', kept: true },
    { restored: 'password only, no factor', aal: 'aal1', factor: 'none', kept: true },
  ] as const)('a restored session ($restored) is kept: $kept', async ({ aal, factor, kept }) => {
    const { auth, services } = fakeServices();
    auth.getSession.mockResolvedValue({ data: { session: sessionOf(aal, factor) }, error: null });
    await start(services);

    expect(latest.loading).toBe(false);
    expect(latest.user?.id ?? null).toBe(kept ? 'u1' : null);
    expect(latest.profile).toEqual(kept ? profile : null);
    expect(auth.signOut).toHaveBeenCalledTimes(kept ? 0 : 1);
    expect(services.touchLastLogin).toHaveBeenCalledTimes(kept ? 1 : 0);
  });

  test('a session change that lacks its second factor is signed out, not adopted', async () => {
    const { auth, services, announce } = fakeServices();
    await start(services);

    await announce('SIGNED_IN', sessionOf('aal1', 'verified'));
    expect(latest.user).toBeNull();
    expect(auth.signOut).toHaveBeenCalledTimes(1);

    await announce('SIGNED_IN', sessionOf('aal2', 'verified'));
    expect(latest.user?.id).toBe('u1');
  });
});

describe('sign-in with a second factor', () => {
  async function signInOutcome(services: AuthServices, stepMs: number) {
    await start(services);
    let outcome: unknown;
    let settled = false;
    act(() => {
      latest.signIn('pat@example.com', 'correct horse battery').then(
        (mfaRequired) => {
          outcome = { mfaRequired };
          settled = true;
        },
        (error: Error) => {
          outcome = error.message;
          settled = true;
        },
      );
    });
    await elapse(stepMs);
    return { outcome: () => outcome, settled: () => settled };
  }

  test.each([
    {
      step: 'the level check',
      hangs: 'getAuthenticatorAssuranceLevel',
      error: 'MFA check timeout',
    },
    { step: 'the factor listing', hangs: 'listFactors', error: 'MFA list timeout' },
    { step: 'the challenge', hangs: 'challenge', error: 'MFA challenge timeout' },
  ] as const)(
    'fails closed when $step never answers: no user, no code step, the session ended',
    async ({ hangs, error }) => {
      const { auth, services } = fakeServices();
      auth.mfa[hangs].mockImplementation(never);
      const attempt = await signInOutcome(services, 2999);
      expect(attempt.settled()).toBe(false);

      await elapse(1);
      expect(attempt.outcome()).toBe(error);
      expect(latest.user).toBeNull();
      expect(latest.mfaPending).toBe(false);
      expect(auth.signOut).toHaveBeenCalledTimes(1);
      expect(services.loadUserProfile).not.toHaveBeenCalled();
    },
  );

  test('fails closed when the challenge is refused', async () => {
    const { auth, services } = fakeServices();
    auth.mfa.challenge.mockResolvedValue({ data: null, error: new Error('refused') } as never);
    const attempt = await signInOutcome(services, 0);

    expect(attempt.outcome()).toBe('Failed to start MFA challenge');
    expect(latest.user).toBeNull();
    expect(latest.mfaPending).toBe(false);
    expect(auth.signOut).toHaveBeenCalledTimes(1);
  });

  test('each step has its own limit: three slow answers still lead to the code step', async () => {
    const { auth, services } = fakeServices();
    const slowly = <T,>(value: T) =>
      new Promise<T>((resolve) => setTimeout(() => resolve(value), 2500));
    auth.mfa.getAuthenticatorAssuranceLevel.mockImplementation(() =>
      slowly({ data: { currentLevel: 'aal1', nextLevel: 'aal2' }, error: null }),
    );
    auth.mfa.listFactors.mockImplementation(() =>
      slowly({ data: { totp: [{ id: 'f1' }], all: [] }, error: null }),
    );
    auth.mfa.challenge.mockImplementation(() => slowly({ data: { id: 'c1' }, error: null }));
    const attempt = await signInOutcome(services, 7500);

    expect(attempt.outcome()).toEqual({ mfaRequired: true });
    expect(latest.mfaPending).toBe(true);
    expect(latest.user).toBeNull();
    expect(auth.signOut).not.toHaveBeenCalled();
  });

  test('an account without a second factor is signed in at once with its profile', async () => {
    const { auth, services } = fakeServices();
    auth.mfa.getAuthenticatorAssuranceLevel.mockResolvedValue({
      data: { currentLevel: 'aal1', nextLevel: 'aal1' },
      error: null,
    } as never);
    const attempt = await signInOutcome(services, 0);

    expect(attempt.outcome()).toEqual({ mfaRequired: false });
    expect(latest.user?.id).toBe('u1');
    expect(latest.profile).toEqual(profile);
    expect(latest.mfaPending).toBe(false);
    expect(auth.mfa.listFactors).not.toHaveBeenCalled();
  });
});
