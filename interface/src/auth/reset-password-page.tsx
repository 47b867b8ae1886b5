import { useState, type FormEvent } from 'react';
import { Link, useNavigate } from 'react-router';
import { getErrorMessage } from '../offline/error-utils';
import { ErrorNotice } from '../ui/error-notice';
import { usePageSEO } from '../ui/page-seo';
import { AuthCard } from './auth-card';
import { authLinkOutcome } from './auth-link';
import { EmailField, PasswordField } from './credential-fields';
import { useAuth } from './auth-context';
import { resetErrorMessage } from './auth-messages';
import { newPasswordProblem } from './new-password';

export function ResetPasswordPage() {
  usePageSEO({ title: 'Reset Password | Dovrane', path: '/reset-password', noIndex: true });
  const { user, passwordRecovery } = useAuth();
  if (user && passwordRecovery) {
    return (
      <AuthCard subtitle="Set a new password">
        <NewPasswordStep />
      </AuthCard>
    );
  }
  return (
    <AuthCard subtitle="Reset your password">
      <RequestLinkStep />
    </AuthCard>
  );
}

const linkExpired = 'This reset link is invalid or has expired. Please request a new one.';

function RequestLinkStep() {
  const { resetPassword } = useAuth();
  const [email, setEmail] = useState('');
  // A used or expired link comes back here with the reason in the address.
  const [error, setError] = useState(() =>
    authLinkOutcome(window.location.hash) === 'expired' ? linkExpired : '',
  );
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

  if (sent) {
    return (
      <div className="form">
        <p>Check your email for a password reset link.</p>
        <Link to="/login">Back to sign in</Link>
      </div>
    );
  }
  return (
    <form className="form" onSubmit={submit}>
      {error && <ErrorNotice message={error} />}
      <EmailField value={email} onChange={setEmail} />
      <button type="submit" className="button button-primary" disabled={busy}>
        {busy ? 'Sending...' : 'Send reset link'}
      </button>
      <Link to="/login">Back to sign in</Link>
    </form>
  );
}

function NewPasswordStep() {
  const { setNewPassword } = useAuth();
  const navigate = useNavigate();
  const [password, setPassword] = useState('');
  const [repeated, setRepeated] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  async function submit(event: FormEvent) {
    event.preventDefault();
    const problem = newPasswordProblem(password, repeated);
    if (problem) {
      setError(problem);
      return;
    }
    setError('');
    setBusy(true);
    try {
      await setNewPassword(password);
      navigate('/');
    } catch (failure) {
      setError(getErrorMessage(failure, 'Could not set the new password. Please try again.'));
    } finally {
      setBusy(false);
    }
  }

  return (
    <form className="form" onSubmit={submit}>
      <p>Choose a new password for your account.</p>
      {error && <ErrorNotice message={error} />}
      <PasswordField
        value={password}
        onChange={setPassword}
        autoComplete="new-password"
        placeholder="At least 8 characters"
        label="New password"
        name="new-password"
      />
      <PasswordField
        value={repeated}
        onChange={setRepeated}
        autoComplete="new-password"
        placeholder="The same password again"
        label="Confirm new password"
        name="confirm-password"
      />
      <button type="submit" className="button button-primary" disabled={busy}>
        {busy ? 'Saving...' : 'Set new password'}
      </button>
    </form>
  );
}
