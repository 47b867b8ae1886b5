import { useState, type FormEvent } from 'react';
import { Link, useNavigate } from 'react-router';
import { ErrorNotice } from '../ui/error-notice';
import { usePageSEO } from '../ui/page-seo';
import { AuthCard } from './auth-card';
import { EmailField, PasswordField } from './credential-fields';
import { useAuth } from './auth-context';
import { codeErrorMessage, signInErrorMessage } from './auth-messages';

export function LoginPage() {
  usePageSEO({ title: 'Sign In | Dovrane', path: '/login', noIndex: true });
  const { mfaPending } = useAuth();
  return (
    <AuthCard subtitle="Sign in to your account">
      {mfaPending ? <CodeStep /> : <PasswordStep />}
    </AuthCard>
  );
}

function PasswordStep() {
  const { signIn } = useAuth();
  const navigate = useNavigate();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  async function submit(event: FormEvent) {
    event.preventDefault();
    setError('');
    setBusy(true);
    try {
      const codeNeeded = await signIn(email, password);
      if (!codeNeeded) navigate('/');
    } catch (failure) {
      setError(signInErrorMessage(failure));
    } finally {
      setBusy(false);
    }
  }

  return (
    <form className="form" onSubmit={submit}>
      {error && <ErrorNotice message={error} />}
      <EmailField value={email} onChange={setEmail} />
      <PasswordField
        value={password}
        onChange={setPassword}
        autoComplete="current-password"
        placeholder="Your password"
      />
      <button type="submit" className="button button-primary" disabled={busy}>
        {busy ? 'Signing in...' : 'Sign in'}
      </button>
      <div className="auth-links">
        <Link to="/reset-password">Forgot password?</Link>
        <span>
          No account? <Link to="/signup">Sign up</Link>
        </span>
      </div>
    </form>
  );
}

function CodeStep() {
  const { verifyMfaCode, cancelMfa } = useAuth();
  const [code, setCode] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  async function submit(event: FormEvent) {
    event.preventDefault();
    setError('');
    setBusy(true);
    try {
      await verifyMfaCode(code);
    } catch (failure) {
      setError(codeErrorMessage(failure));
    } finally {
      setBusy(false);
    }
  }

  function back() {
    cancelMfa();
    setCode('');
    setError('');
  }

  return (
    <form className="form" onSubmit={submit}>
      <p>Enter the 6-digit code from your authenticator app.</p>
      {error && <ErrorNotice message={error} />}
      <label className="field">
        <span>Verification code</span>
        <input
          name="code"
          inputMode="numeric"
          autoComplete="one-time-code"
          placeholder="000000"
          value={code}
          onChange={(event) => setCode(event.target.value.replace(/\D/g, '').slice(0, 6))}
        />
      </label>
      <button type="submit" className="button button-primary" disabled={busy || code.length !== 6}>
        {busy ? 'Verifying...' : 'Verify'}
      </button>
      <button type="button" className="link-button" onClick={back}>
        Back to sign in
      </button>
    </form>
  );
}
