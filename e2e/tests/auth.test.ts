// Signing up and signing in, in the real window against a real backend and database.
import { describe, expect, test } from 'vitest';

import { BackendApi } from '../harness/backend-api';
import { mailedLink } from '../harness/mail';
import {
  headerLinks,
  signInThroughScreen,
  signOutThroughHeader,
  startSignedOut,
} from '../harness/flows';
import {
  click,
  element,
  path,
  type,
  visibleText,
  waitForPath,
  waitForText,
} from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { totpCode, totpStep } from '../harness/totp';

const backend = testBackendSuite();
const app = dovraneSuite('auth');
const api = () => new BackendApi(backend().url);

const tradeNavigation = [
  'Dashboard /',
  'Jobs /jobs',
  'Certificates /certificates',
  'Invoices /invoices',
  'Account /account',
];
const propertyNavigation = [
  'Dashboard /',
  'Portfolio /portfolio',
  'Properties /properties',
  'Search /search',
  'Account /account',
];

async function fillSignUp(name: string, email: string, password: string) {
  await type(app(), 'input[name="name"]', name);
  await type(app(), 'input[name="email"]', email);
  await type(app(), 'input[name="password"]', password);
}

describe('sign-up', () => {
  test('a 7-character password is refused before anything is sent', async () => {
    await startSignedOut(app(), '/signup');
    const email = api().newEmail('short');
    await fillSignUp('Short Password', email, 'seven77');
    const requestsBefore = backend().requests().length;
    await click(app(), 'Create account');

    await waitForText(app(), 'Password must be at least 8 characters.');
    await app().screenshot('sign-up-short-password');
    expect(await path(app())).toBe('/signup');
    expect(backend().requests().slice(requestsBefore)).toEqual([]);
    expect(await api().serviceSelect('users', `email=eq.${email}&select=uid`)).toEqual([]);
  });

  test('an e-mail address that already has an account is refused and writes no profile', async () => {
    const email = api().newEmail('taken');
    const existing = await api().createAccount({
      email,
      displayName: 'First Owner',
    });
    await startSignedOut(app(), '/signup');
    await fillSignUp('Second Comer', email, 'another good password');
    await click(app(), 'Create account');

    await waitForText(app(), 'An account with this email already exists. Please sign in instead.');
    await app().screenshot('sign-up-existing-email');
    expect(await path(app())).toBe('/signup');
    expect(await api().serviceSelect('users', `email=eq.${email}&select=uid,display_name`)).toEqual(
      [{ uid: existing.uid, display_name: 'First Owner' }],
    );
  });

  test.each([
    ['tradesman', '/signup', tradeNavigation],
    ['landlord', '/signup?role=landlord', propertyNavigation],
  ] as const)(
    'a new %s signs up, signs out and signs in again, with the navigation of that role',
    async (role, address, navigation) => {
      await startSignedOut(app(), address);
      const email = api().newEmail(role);
      const password = 'a long enough password';
      await fillSignUp(`New ${role}`, email, password);
      if (role === 'tradesman') await click(app(), 'Gas Engineer');
      await click(app(), 'Create account');

      await waitForPath(app(), '/');
      await waitForText(app(), `Welcome, New ${role}`);
      expect(await headerLinks(app())).toEqual(navigation);
      await app().screenshot(`signed-up-${role}`);
      const [profile] = await api().serviceSelect(
        'users',
        `email=eq.${email}&select=role,display_name,country,trades`,
      );
      expect(profile).toEqual({
        role,
        display_name: `New ${role}`,
        country: 'GB',
        trades: role === 'tradesman' ? ['gas'] : [],
      });

      await signOutThroughHeader(app());
      await signInThroughScreen(app(), email, password);
      await waitForPath(app(), '/');
      await waitForText(app(), `Welcome, New ${role}`);
      expect(await headerLinks(app())).toEqual(navigation);
      await app().screenshot(`signed-in-${role}`);
      await signOutThroughHeader(app());
    },
  );
});

describe('sign-up with a referral link and an organisation', () => {
  test('the referral banner shows, and the new account records the referral and asks to join', async () => {
    const referrer = await api().createAccount({
      email: api().newEmail('referrer'),
      displayName: 'Rita Referrer',
    });
    await api().insertAs(referrer, 'referral_codes', [
      { user_id: referrer.uid, code: 'RITAR-7K2P' },
    ]);
    const [organisation] = await api().insertAs(referrer, 'organisations', [
      {
        name: 'Acme Heating Ltd',
        created_by_uid: referrer.uid,
        member_uids: [referrer.uid],
      },
    ]);

    await startSignedOut(app(), '/signup?ref=%20ritar-7k2p%20');
    // The code's exact lookup gives a signed-out visitor the referrer's name and nothing else.
    await waitForText(app(), 'Referred by Rita Referrer');
    expect(await app().evaluate(() => localStorage.getItem('dovrane_referral_code'), [])).toBe(
      'ritar-7k2p',
    );
    const email = api().newEmail('referred');
    await fillSignUp('Newton Referred', email, 'a long enough password');
    await type(app(), 'input[name="organisation"]', 'Acme');
    await click(app(), 'Acme Heating Ltd');
    await waitForText(
      app(),
      'A request to join will be sent to the organisation admin for approval.',
    );
    await app().screenshot('sign-up-referred-with-organisation');
    await click(app(), 'Create account');
    await waitForText(app(), 'Welcome, Newton Referred');

    const [joined] = await api().serviceSelect('users', `email=eq.${email}&select=uid,referred_by`);
    expect(joined!.referred_by).toBe(referrer.uid);
    expect(
      await api().serviceSelect(
        'referrals',
        `referred_uid=eq.${String(joined!.uid)}&select=referrer_uid,referral_code,status`,
      ),
    ).toEqual([
      {
        referrer_uid: referrer.uid,
        referral_code: 'RITAR-7K2P',
        status: 'pending',
      },
    ]);
    expect(
      await api().serviceSelect(
        'org_join_requests',
        `user_id=eq.${String(joined!.uid)}&select=org_id,user_name,user_email,status`,
      ),
    ).toEqual([
      {
        org_id: organisation!.id,
        user_name: 'Newton Referred',
        user_email: email,
        status: 'pending',
      },
    ]);
    expect(
      await api().serviceSelect(
        'notifications',
        `user_id=eq.${referrer.uid}&select=type,title,link`,
      ),
    ).toEqual([
      {
        type: 'org_join_request',
        title: 'Newton Referred wants to join Acme Heating Ltd',
        link: '/account',
      },
    ]);
    expect(
      await app().evaluate(() => localStorage.getItem('dovrane_referral_code'), []),
    ).toBeNull();
    await signOutThroughHeader(app());
  });
});

describe('sign-out', () => {
  test('with the backend not answering, still ends on the sign-in screen, and stays signed out after a restart', async () => {
    const account = await api().createAccount({
      email: api().newEmail('leaving'),
      displayName: 'Lee Leaving',
    });
    await signInThroughScreen(app(), account.email, account.password);
    await waitForText(app(), 'Welcome, Lee Leaving');

    backend().pause();
    try {
      await click(app(), 'Sign out');
      await waitForPath(app(), '/login', 15_000);
      await waitForText(app(), 'Sign in to your account');
      await app().load('/');
      await waitForText(app(), 'Sign up');
      expect(await visibleText(app())).not.toContain('Welcome, Lee Leaving');
      expect(await app().evaluate(() => localStorage.getItem('sb-127-auth-token'), [])).toBeNull();
    } finally {
      backend().resume();
    }
  });
});

describe('password reset', () => {
  test('the mailed link leads to choosing a new password; then only the new one signs in', async () => {
    const account = await api().createAccount({
      email: api().newEmail('forgetful'),
      displayName: 'Rhea Reset',
    });
    await startSignedOut(app());
    await click(app(), 'Forgot password?');
    await waitForPath(app(), '/reset-password');
    await waitForText(app(), 'Reset your password');
    await type(app(), 'input[name="email"]', account.email);
    await click(app(), 'Send reset link');
    await waitForText(app(), 'Check your email for a password reset link.');
    await app().screenshot('reset-sent');

    // The link leads to the web site; its session comes along in the address's fragment,
    // which this window receives as the site's page would.
    const opened = await fetch(mailedLink(backend().outbox(), account.email, 'recovery'), {
      redirect: 'manual',
    });
    const location = opened.headers.get('location') ?? '';
    expect(location).toMatch(/^https:\/\/site\.test\/reset-password#access_token=/);
    // A link opens a fresh page, not a jump within the one showing the request form.
    await app().load('/login');
    await app().load(`/reset-password${location.slice(location.indexOf('#'))}`);
    await waitForText(app(), 'Set a new password');
    expect(await path(app())).toBe('/reset-password');
    await app().screenshot('reset-new-password');

    const chosen = 'a password chosen after the reset';
    await type(app(), 'input[name="new-password"]', chosen);
    await type(app(), 'input[name="confirm-password"]', `${chosen}!`);
    await click(app(), 'Set new password');
    await waitForText(app(), 'The two passwords do not match.');
    await type(app(), 'input[name="confirm-password"]', chosen);
    await click(app(), 'Set new password');
    await waitForPath(app(), '/');
    await waitForText(app(), 'Welcome, Rhea Reset');
    await signOutThroughHeader(app());

    await signInThroughScreen(app(), account.email, account.password);
    await waitForText(app(), 'Invalid email or password.');
    await signInThroughScreen(app(), account.email, chosen);
    await waitForText(app(), 'Welcome, Rhea Reset');
    await signOutThroughHeader(app());
  });

  test('a used link comes back to the request form with the reason', async () => {
    await startSignedOut(app());
    await app().load(
      '/reset-password#error=access_denied&error_code=otp_expired&error_description=Email+link+is+invalid+or+has+expired',
    );
    await waitForText(
      app(),
      'This reset link is invalid or has expired. Please request a new one.',
    );
    expect(await visibleText(app())).toContain('Send reset link');
  });
});

describe('sign-in', () => {
  test('wrong credentials are named as such', async () => {
    const account = await api().createAccount({
      email: api().newEmail('wrong'),
    });
    await signInThroughScreen(app(), account.email, 'not the password');
    await waitForText(app(), 'Invalid email or password.');
    expect(await path(app())).toBe('/login');
  });

  test('an account with an authenticator asks for its code; a wrong code is refused, the right one signs in', async () => {
    const account = await api().createAccount({
      email: api().newEmail('totp'),
      displayName: 'Code Keeper',
    });
    const secret = await api().enrolVerifiedTotp(account);

    await signInThroughScreen(app(), account.email, account.password);
    await waitForText(app(), 'Enter the 6-digit code from your authenticator app.');
    expect(await path(app())).toBe('/login');
    await app().screenshot('code-step');

    await click(app(), 'Back to sign in');
    await element(app(), 'input[name="password"]');
    // The password-only session is gone at once, not merely forgotten by the screen.
    expect(await app().evaluate(() => localStorage.getItem('sb-127-auth-token'), [])).toBeNull();
    await type(app(), 'input[name="email"]', account.email);
    await type(app(), 'input[name="password"]', account.password);
    await click(app(), 'Sign in');
    await waitForText(app(), 'Enter the 6-digit code from your authenticator app.');

    const right = totpCode(secret, totpStep(Date.now()));
    const wrong = right === '000000' ? '111111' : '000000';
    await type(app(), 'input[name="code"]', wrong);
    await click(app(), 'Verify');
    await waitForText(app(), 'Invalid verification code. Please try again.');
    expect(await visibleText(app())).toContain(
      'Enter the 6-digit code from your authenticator app.',
    );
    await app().screenshot('code-step-wrong-code');

    const lastLogin = () =>
      api().serviceSelect('users', `uid=eq.${account.uid}&select=last_login_at`);
    expect(await lastLogin()).toEqual([{ last_login_at: null }]);

    await type(app(), 'input[name="code"]', totpCode(secret, totpStep(Date.now())));
    await click(app(), 'Verify');
    await waitForPath(app(), '/');
    await waitForText(app(), 'Welcome, Code Keeper');
    expect(await headerLinks(app())).toEqual(tradeNavigation);
    await app().screenshot('signed-in-with-code');
    // The reload restored the raised session from storage, which records the sign-in.
    const [touched] = await lastLogin();
    expect(touched!.last_login_at).not.toBeNull();
    await signOutThroughHeader(app());
  });
});
