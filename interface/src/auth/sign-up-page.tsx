import { useEffect, useState, type FormEvent } from 'react';
import { Link, useNavigate, useSearchParams } from 'react-router';
import { countryOptionLabel, defaultCountry, supportedCountries } from '../certificates/catalogue';
import { TradeSelector } from '../certificates/trade-selector';
import {
  countryCodes,
  userRoleLabels,
  userRoles,
  type CountryCode,
  type UserRole,
} from '../records/enums';
import { ErrorNotice } from '../ui/error-notice';
import { usePageSEO } from '../ui/page-seo';
import { AuthCard } from './auth-card';
import { EmailField, PasswordField } from './credential-fields';
import { useAuth } from './auth-context';
import type { OrganisationChoice } from './create-account';
import { signUpErrorMessage } from './auth-messages';
import { OrganisationSearch } from './organisation-search';

/** A referral code from a sign-up link, kept until a sign-up in this web view succeeds. */
export const referralCodeKey = 'dovrane_referral_code';

const minimumPasswordLength = 8;

function roleFrom(value: string | null): UserRole {
  return userRoles.find((role) => role === value) ?? 'tradesman';
}

function isCountryCode(value: string): value is CountryCode {
  return (countryCodes as readonly string[]).includes(value);
}

/** Stores the link's referral code and resolves its owner's name for the banner. */
function useReferral(ref: string | null): string | null {
  const [referrerName, setReferrerName] = useState<string | null>(null);
  useEffect(() => {
    const code = ref?.trim() ?? '';
    if (code === '') return;
    localStorage.setItem(referralCodeKey, code);
    let current = true;
    import('../backend/referrals/referrals')
      .then(({ lookupReferralCode }) => lookupReferralCode(code))
      .then(
        (found) => {
          if (current && found.valid && found.referrerName) setReferrerName(found.referrerName);
        },
        () => undefined,
      );
    return () => {
      current = false;
    };
  }, [ref]);
  return referrerName;
}

export function SignUpPage() {
  usePageSEO({ title: 'Sign Up | Dovrane', path: '/signup', noIndex: true });
  const { signUp } = useAuth();
  const navigate = useNavigate();
  const [params] = useSearchParams();
  const referrerName = useReferral(params.get('ref'));

  const [name, setName] = useState('');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [role, setRole] = useState<UserRole>(() => roleFrom(params.get('role')));
  const [country, setCountry] = useState<CountryCode>(defaultCountry);
  const [trades, setTrades] = useState<string[]>([]);
  const [organisation, setOrganisation] = useState<OrganisationChoice | null>(null);
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);

  async function submit(event: FormEvent) {
    event.preventDefault();
    setError('');
    if (password.length < minimumPasswordLength) {
      setError('Password must be at least 8 characters.');
      return;
    }
    const referralCode = localStorage.getItem(referralCodeKey);
    setBusy(true);
    try {
      await signUp({
        email,
        password,
        displayName: name,
        role,
        country,
        ...(organisation ? { organisation } : {}),
        ...(role === 'tradesman' ? { trades } : {}),
        ...(referralCode ? { referralCode } : {}),
      });
      localStorage.removeItem(referralCodeKey);
      navigate('/');
    } catch (failure) {
      setError(signUpErrorMessage(failure));
    } finally {
      setBusy(false);
    }
  }

  return (
    <AuthCard subtitle="Create your account">
      {referrerName && (
        <p className="referral-banner">
          Referred by <strong>{referrerName}</strong>
        </p>
      )}
      <form className="form" onSubmit={submit}>
        {error && <ErrorNotice message={error} />}
        <label className="field">
          <span>Full name</span>
          <input
            name="name"
            autoComplete="name"
            placeholder="Jane Smith"
            required
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </label>
        <EmailField value={email} onChange={setEmail} />
        <PasswordField
          value={password}
          onChange={setPassword}
          autoComplete="new-password"
          placeholder="At least 8 characters"
        />
        <label className="field">
          <span>I am a...</span>
          <select
            name="role"
            value={role}
            onChange={(event) => setRole(roleFrom(event.target.value))}
          >
            {userRoles.map((value) => (
              <option key={value} value={value}>
                {userRoleLabels[value]}
              </option>
            ))}
          </select>
        </label>
        <label className="field">
          <span>Country</span>
          <select
            name="country"
            value={country}
            onChange={(event) => {
              if (isCountryCode(event.target.value)) setCountry(event.target.value);
            }}
          >
            {supportedCountries.map((option) => (
              <option key={option.code} value={option.code}>
                {countryOptionLabel(option)}
              </option>
            ))}
          </select>
        </label>
        {role === 'tradesman' && (
          <div className="field">
            <span>Your trade(s)</span>
            <p className="hint">
              Select all that apply — helps us show relevant certificates first.
            </p>
            <div className="trade-choices">
              <TradeSelector country={country} selected={trades} onChange={setTrades} />
            </div>
          </div>
        )}
        <div className="field">
          <span>
            Organisation <span className="muted">(optional)</span>
          </span>
          <p className="hint">If your company is already on Dovrane, search for them here.</p>
          <OrganisationSearch chosen={organisation} onChoose={setOrganisation} />
        </div>
        <button type="submit" className="button button-primary" disabled={busy}>
          {busy ? 'Creating account...' : 'Create account'}
        </button>
        <p className="auth-links">
          <span>
            Already have an account? <Link to="/login">Sign in</Link>
          </span>
        </p>
        <p className="fine-print">
          By creating an account you agree to our <Link to="/terms/">Terms</Link> and{' '}
          <Link to="/privacy/">Privacy Policy</Link>.
        </p>
      </form>
    </AuthCard>
  );
}
