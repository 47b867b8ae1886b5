import { lazy, type ComponentType } from 'react';
import { Route, Routes } from 'react-router';
import { HomeRoute, PublicOnlyRoute, RequireAdmin, RequireSignedIn } from './guards';

const NotFoundPage = lazy(() =>
  import('./not-found-page').then((m) => ({ default: m.NotFoundPage })),
);
const LandingScreen = lazy(() =>
  import('./landing-screen').then((m) => ({ default: m.LandingScreen })),
);
const LoginPage = lazy(() => import('../auth/login-page').then((m) => ({ default: m.LoginPage })));
const SignUpPage = lazy(() =>
  import('../auth/sign-up-page').then((m) => ({ default: m.SignUpPage })),
);
const ResetPasswordPage = lazy(() =>
  import('../auth/reset-password-page').then((m) => ({ default: m.ResetPasswordPage })),
);
const CertificateFormScreen = lazy(() =>
  import('../certificates/form-screen/certificate-form-screen').then((m) => ({
    default: m.CertificateFormScreen,
  })),
);

const AddCertificatePage = lazy(() =>
  import('../certificates/add-screen/add-certificate-page').then((m) => ({
    default: m.AddCertificatePage,
  })),
);
const CertificatesPage = lazy(() =>
  import('../certificates/list-screen/certificates-page').then((m) => ({
    default: m.CertificatesPage,
  })),
);

const CertificateDetailPage = lazy(() =>
  import('../certificates/detail-screen/certificate-detail-page').then((m) => ({
    default: m.CertificateDetailPage,
  })),
);

const SharedCertificatePage = lazy(() =>
  import('../certificates/shared-screen/shared-certificate-page').then((m) => ({
    default: m.SharedCertificatePage,
  })),
);

type Guard = 'public' | 'public-only' | 'signed-in' | 'admin';

interface RouteEntry {
  path: string;
  guard: Guard;
  /** Absent until the screen is built; the address then shows the not-found screen. */
  screen?: ComponentType;
}

/** Every address of the interface ("/" and unmatched ones aside) with its guard. */
export const routeTable: readonly RouteEntry[] = [
  { path: '/shared/:token', guard: 'public', screen: SharedCertificatePage },
  { path: '/landing', guard: 'public-only', screen: LandingScreen },
  { path: '/login', guard: 'public-only', screen: LoginPage },
  { path: '/signup', guard: 'public-only', screen: SignUpPage },
  { path: '/reset-password', guard: 'public-only', screen: ResetPasswordPage },
  { path: '/terms', guard: 'public' },
  { path: '/privacy', guard: 'public' },
  { path: '/letting-agents', guard: 'public' },
  { path: '/guides', guard: 'public' },
  { path: '/guides/acs-portfolio', guard: 'public' },
  { path: '/guides/cp12-field-by-field', guard: 'public' },
  { path: '/guides/eicr-inspection-checklist', guard: 'public' },
  { path: '/guides/part-p-compliance', guard: 'public' },
  { path: '/guides/gas-tightness-testing', guard: 'public' },
  { path: '/guides/cp12-multiple-appliances', guard: 'public' },
  { path: '/browse-certificates', guard: 'public' },
  { path: '/certificate/:slug', guard: 'public' },
  { path: '/quote/:id', guard: 'public' },
  { path: '/downloads', guard: 'public' },
  { path: '/properties', guard: 'signed-in' },
  { path: '/properties/new', guard: 'signed-in' },
  { path: '/properties/:id', guard: 'signed-in' },
  { path: '/portfolio', guard: 'signed-in' },
  { path: '/certificates', guard: 'signed-in', screen: CertificatesPage },
  { path: '/certificates/new', guard: 'signed-in', screen: AddCertificatePage },
  { path: '/certificates/new/form', guard: 'signed-in', screen: CertificateFormScreen },
  { path: '/certificates/:id', guard: 'signed-in', screen: CertificateDetailPage },
  { path: '/jobs', guard: 'signed-in' },
  { path: '/jobs/new', guard: 'signed-in' },
  { path: '/jobs/:id', guard: 'signed-in' },
  { path: '/clients', guard: 'signed-in' },
  { path: '/clients/new', guard: 'signed-in' },
  { path: '/clients/:id', guard: 'signed-in' },
  { path: '/quotes/new', guard: 'signed-in' },
  { path: '/quotes/pending/:localId', guard: 'signed-in' },
  { path: '/quotes/:id', guard: 'signed-in' },
  { path: '/quotes/:id/edit', guard: 'signed-in' },
  { path: '/invoices', guard: 'signed-in' },
  { path: '/invoices/new', guard: 'signed-in' },
  { path: '/invoices/pending/:localId', guard: 'signed-in' },
  { path: '/invoices/:id', guard: 'signed-in' },
  { path: '/invoices/:id/edit', guard: 'signed-in' },
  { path: '/search', guard: 'signed-in' },
  { path: '/account', guard: 'signed-in' },
  { path: '/account/quickbooks/callback', guard: 'signed-in' },
  { path: '/account/xero/callback', guard: 'signed-in' },
  { path: '/account/stripe/callback', guard: 'signed-in' },
  { path: '/admin', guard: 'admin' },
  { path: '/admin/users', guard: 'admin' },
  { path: '/admin/organisations', guard: 'admin' },
  { path: '/admin/referrals', guard: 'admin' },
];

function routesOf(guard: Guard) {
  return routeTable
    .filter((entry) => entry.guard === guard)
    .map(({ path, screen: Screen = NotFoundPage }) => (
      <Route key={path} path={path} element={<Screen />} />
    ));
}

/** Paths match with or without a trailing "/", and static segments win over parameters. */
export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<HomeRoute />} />
      {routesOf('public')}
      <Route element={<PublicOnlyRoute />}>{routesOf('public-only')}</Route>
      <Route element={<RequireSignedIn />}>
        {routesOf('signed-in')}
        <Route element={<RequireAdmin />}>{routesOf('admin')}</Route>
      </Route>
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
