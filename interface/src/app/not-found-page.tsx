import { Shield } from 'lucide-react';
import { Link } from 'react-router';
import { CenteredNotice } from '../ui/centered-notice';
import { usePageSEO } from '../ui/page-seo';

export function NotFoundPage() {
  usePageSEO({ title: 'Page Not Found | Dovrane', noIndex: true });
  return (
    <CenteredNotice
      icon={<Shield className="notice-icon" aria-hidden="true" />}
      heading="Page not found"
    >
      <p>The page you&apos;re looking for doesn&apos;t exist or has been moved.</p>
      <Link className="button button-primary" to="/">
        Back to home
      </Link>
    </CenteredNotice>
  );
}
