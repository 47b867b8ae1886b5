import { Link } from 'react-router';
import { usePageSEO } from '../ui/page-seo';

// Stands in for the public landing page until the public site is built.
export function LandingScreen() {
  usePageSEO({ path: '/' });
  return (
    <main className="landing">
      <h1>Dovrane</h1>
      <p>Compliance certificates for tradespeople, and for the landlords who keep them.</p>
      <div className="landing-actions">
        <Link className="button button-primary" to="/signup">
          Sign up
        </Link>
        <Link className="button button-secondary" to="/login">
          Sign in
        </Link>
      </div>
    </main>
  );
}
