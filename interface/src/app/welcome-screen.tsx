import { useAuth } from '../auth/auth-context';
import { usePageSEO } from '../ui/page-seo';

// Stands in for the dashboard until it is built.
export function WelcomeScreen() {
  usePageSEO({ title: 'Dashboard | Dovrane', path: '/' });
  const { profile, user } = useAuth();
  const name = profile?.displayName ?? user?.email ?? '';
  return (
    <section className="welcome">
      <h1>Welcome{name ? `, ${name}` : ''}</h1>
      <p>Your dashboard will appear here.</p>
    </section>
  );
}
