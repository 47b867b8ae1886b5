import { lazy, useEffect, useState } from 'react';
import { Navigate, Outlet } from 'react-router';
import { useAuth } from '../auth/auth-context';
import { hasVerifiedTotpFactor } from '../auth/second-factor';
import { CenteredNotice } from '../ui/centered-notice';
import { Splash } from '../ui/splash';
import { AppLayout } from './app-layout';

const LandingScreen = lazy(() =>
  import('./landing-screen').then((m) => ({ default: m.LandingScreen })),
);
const WelcomeScreen = lazy(() =>
  import('./welcome-screen').then((m) => ({ default: m.WelcomeScreen })),
);

/** "/": the public landing page for visitors, the dashboard for signed-in users. */
export function HomeRoute() {
  const { loading, user, mfaPending } = useAuth();
  if (loading) return <Splash />;
  if (!user || mfaPending) return <LandingScreen />;
  return (
    <AppLayout>
      <WelcomeScreen />
    </AppLayout>
  );
}

/** Signed-in screens, inside the layout; visitors go to the sign-in screen. */
export function RequireSignedIn() {
  const { loading, user } = useAuth();
  if (loading) return <Splash />;
  // Replacing the entry keeps the back button from returning to a screen they cannot see.
  if (!user) return <Navigate to="/login" replace />;
  return <AppLayout />;
}

/**
 * Sign-in, sign-up and reset: a signed-in user has no business there, except one who came
 * from a reset link and still has to choose the new password.
 */
export function PublicOnlyRoute() {
  const { loading, user, mfaPending, passwordRecovery } = useAuth();
  if (!loading && user && !mfaPending && !passwordRecovery) return <Navigate to="/" />;
  return <Outlet />;
}

type FactorCheck = 'checking' | 'enrolled' | 'not-enrolled' | 'error';

/** Administrator screens, only with a verified authenticator factor on the account. */
export function RequireAdmin() {
  const { loading, profile } = useAuth();
  const isAdmin = profile?.isAdmin === true;
  const [check, setCheck] = useState<FactorCheck>('checking');

  useEffect(() => {
    if (loading || !isAdmin) return;
    let current = true;
    hasVerifiedTotpFactor().then(
      (enrolled) => {
        if (current) setCheck(enrolled ? 'enrolled' : 'not-enrolled');
      },
      () => {
        if (current) setCheck('error');
      },
    );
    return () => {
      current = false;
    };
  }, [loading, isAdmin]);

  if (loading) return null;
  if (!isAdmin) return <Navigate to="/" replace />;
  if (check === 'checking') return null;
  if (check === 'enrolled') return <Outlet />;
  return (
    <CenteredNotice heading="MFA required">
      <p>
        {check === 'not-enrolled'
          ? 'Admin access requires a verified TOTP factor. Set up two-factor authentication in your Account settings.'
          : 'Could not verify MFA status. Please try again or contact support.'}
      </p>
    </CenteredNotice>
  );
}
