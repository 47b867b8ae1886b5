import type { User } from '@supabase/supabase-js';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render, screen, waitFor } from '@testing-library/react';
import { Suspense } from 'react';
import { MemoryRouter, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { AuthContext, type AuthState } from '../auth/auth-context';
import { hasVerifiedTotpFactor } from '../auth/second-factor';
import type { UserProfile } from '../records/account';
import { AppRoutes } from './routes';

// The guards read only the authentication state and, for administrators, the factor listing;
// the backend behind both is the end-to-end tests' business.
vi.mock('../backend/backend-client', () => ({
  backend: {},
  sessionStorageKey: 'sb-test-auth-token',
}));
vi.mock('../auth/second-factor', () => ({ hasVerifiedTotpFactor: vi.fn() }));

type Factors = 'verified' | 'none' | 'listing fails';

interface Case {
  loading: boolean;
  user: boolean;
  mfaPending: boolean;
  passwordRecovery?: boolean;
  isAdmin: boolean;
  factors: Factors;
}

const signedOut: Case = {
  loading: false,
  user: false,
  mfaPending: false,
  isAdmin: false,
  factors: 'none',
};
const restoring: Case = { ...signedOut, loading: true };
const signedIn: Case = { ...signedOut, user: true };
// The provider keeps the user unset while a code is awaited; the guards hold either way.
const awaitingCode: Case = { ...signedOut, mfaPending: true };
const awaitingCodeWithUser: Case = { ...signedIn, mfaPending: true };
const admin = (factors: Factors): Case => ({ ...signedIn, isAdmin: true, factors });
// Opened from a reset link: signed in, the new password still to choose.
const recovering: Case = { ...signedIn, passwordRecovery: true };

function authState(c: Case): AuthState {
  const user = c.user ? ({ id: 'u1', email: 'pat@example.com' } as User) : null;
  const profile: UserProfile | null = c.user
    ? {
        uid: 'u1',
        email: 'pat@example.com',
        displayName: 'Pat',
        role: 'tradesman',
        isAdmin: c.isAdmin,
        createdAt: new Date(),
      }
    : null;
  const unused = () => Promise.reject(new Error('not used here'));
  return {
    user,
    profile,
    loading: c.loading,
    mfaPending: c.mfaPending,
    passwordRecovery: c.passwordRecovery ?? false,
    signIn: unused,
    verifyMfaCode: unused,
    cancelMfa: () => undefined,
    signUp: unused,
    signOut: unused,
    resetPassword: unused,
    setNewPassword: unused,
    refreshProfile: unused,
  };
}

function CurrentPath() {
  return <output aria-label="current path">{useLocation().pathname}</output>;
}

function renderAt(path: string, c: Case) {
  vi.mocked(hasVerifiedTotpFactor).mockImplementation(() =>
    c.factors === 'listing fails'
      ? Promise.reject(new Error('offline'))
      : Promise.resolve(c.factors === 'verified'),
  );
  render(
    <QueryClientProvider
      client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}
    >
      <MemoryRouter initialEntries={[path]}>
        <AuthContext.Provider value={authState(c)}>
          <Suspense fallback={<p>Loading screen</p>}>
            <AppRoutes />
          </Suspense>
        </AuthContext.Provider>
        <CurrentPath />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const currentPath = () => screen.getByLabelText('current path').textContent;

/** What the window shows, in the words of the route table. */
const outcomes = {
  splash: () => document.querySelector('.splash'),
  landing: () => screen.queryByText(/Compliance certificates for tradespeople/),
  dashboard: () => screen.queryByText('Welcome, Pat'),
  'sign-in screen': () => screen.queryByText('Sign in to your account'),
  'new password step': () => screen.queryByText('Set a new password'),
  'screen in the layout': () =>
    screen.queryByRole('navigation', { name: 'Main' }) && screen.queryByText('Page not found'),
  'MFA required': () =>
    screen.queryByText(
      'Admin access requires a verified TOTP factor. Set up two-factor authentication in your Account settings.',
    ),
  'MFA check failed': () =>
    screen.queryByText('Could not verify MFA status. Please try again or contact support.'),
};
type Outcome = keyof typeof outcomes;

beforeEach(() => {
  vi.mocked(hasVerifiedTotpFactor).mockReset();
});
afterEach(cleanup);

describe.each<[string, string, Case, Outcome, string]>([
  // "/": the home route's own logic
  ['home', '/', restoring, 'splash', '/'],
  ['home', '/', signedOut, 'landing', '/'],
  ['home', '/', awaitingCode, 'landing', '/'],
  ['home', '/', awaitingCodeWithUser, 'landing', '/'],
  ['home', '/', signedIn, 'dashboard', '/'],
  // signed-in screens
  ['signed-in', '/jobs', restoring, 'splash', '/jobs'],
  ['signed-in', '/jobs', signedOut, 'sign-in screen', '/login'],
  ['signed-in', '/jobs', awaitingCode, 'sign-in screen', '/login'],
  ['signed-in', '/jobs/', signedIn, 'screen in the layout', '/jobs/'],
  // public-only screens
  ['public-only', '/login', restoring, 'sign-in screen', '/login'],
  ['public-only', '/login', signedOut, 'sign-in screen', '/login'],
  ['public-only', '/login', awaitingCode, 'sign-in screen', '/login'],
  ['public-only', '/login', awaitingCodeWithUser, 'sign-in screen', '/login'],
  ['public-only', '/login', signedIn, 'dashboard', '/'],
  ['public-only', '/reset-password', signedIn, 'dashboard', '/'],
  ['public-only', '/reset-password', recovering, 'new password step', '/reset-password'],
  // administrator screens
  ['admin', '/admin/users', signedIn, 'dashboard', '/'],
  ['admin', '/admin/users', admin('verified'), 'screen in the layout', '/admin/users'],
  ['admin', '/admin/users', admin('none'), 'MFA required', '/admin/users'],
  ['admin', '/admin/users', admin('listing fails'), 'MFA check failed', '/admin/users'],
])('%s guard at %s', (_, path, c, outcome, finalPath) => {
  test(`${JSON.stringify(c)} → ${outcome} at ${finalPath}`, async () => {
    renderAt(path, c);
    await waitFor(() => expect(outcomes[outcome]()).toBeTruthy());
    expect(currentPath()).toBe(finalPath);
    for (const [other, shown] of Object.entries(outcomes)) {
      if (other !== outcome && other !== 'screen in the layout') expect(shown(), other).toBeFalsy();
    }
  });
});

describe('the administrator guard', () => {
  test('lists no factors while the session is being restored', async () => {
    renderAt('/admin/users', { ...admin('verified'), loading: true });
    // The signed-in guard above it shows the splash meanwhile.
    expect(outcomes.splash()).toBeTruthy();
    expect(hasVerifiedTotpFactor).not.toHaveBeenCalled();
  });

  test('shows nothing while the factors are being listed', async () => {
    vi.mocked(hasVerifiedTotpFactor).mockReturnValue(new Promise(() => undefined));
    render(
      <QueryClientProvider client={new QueryClient()}>
        <MemoryRouter initialEntries={['/admin/users']}>
          <AuthContext.Provider value={authState(admin('verified'))}>
            <Suspense fallback={null}>
              <AppRoutes />
            </Suspense>
          </AuthContext.Provider>
        </MemoryRouter>
      </QueryClientProvider>,
    );
    await waitFor(() => expect(hasVerifiedTotpFactor).toHaveBeenCalledTimes(1));
    expect(screen.getByRole('navigation', { name: 'Main' })).toBeTruthy();
    expect(screen.queryByText('Page not found')).toBeNull();
    expect(screen.queryByText('MFA required')).toBeNull();
  });
});
