import { useState, type FormEvent } from 'react';
import { Link } from 'react-router';
import { ErrorNotice } from '../ui/error-notice';
import { usePageSEO } from '../ui/page-seo';
import { AuthCard } from './auth-card';
import { EmailField } from './credential-fields';
import { useAuth } from './auth-context';
import { resetErrorMessage } from './auth-messages';

export function ResetPasswordPage() {
  usePageSEO({ title: 'Reset Password | Dovrane', path: '/reset-password', noIndex: true });
  const { resetPassword } = useAuth();
  const [email, setEmail] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  const [sent, setSent] = useState(false);

  async function submit(event: FormEvent) {
    event.preventDefault();
    setError('');
    setBusy(true);
    try {
      await resetPassword(email);
      setSent(true);
    } catch (failure) {
      setError(resetErrorMessage(failure));
    } finally {
      setBusy(false);
    }
  }

  return (
    <AuthCard subtitle="Reset your password">
      {sent ? (
        <div className="form">
          <p>Check your email for a password reset link.</p>
          <Link to="/login">Back to sign in</Link>
        </div>
      ) : (
        <form className="form" onSubmit={submit}>
          {error && <ErrorNotice message={error} />}
          <EmailField value={email} onChange={setEmail} />
          <button type="submit" className="button button-primary" disabled={busy}>
            {busy ? 'Sending...' : 'Send reset link'}
          </button>
          <Link to="/login">Back to sign in</Link>
        </form>
      )}
    </AuthCard>
  );
}
