import { randomUUID } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { isAuthWeakPasswordError, type AuthError, type Session } from '@supabase/supabase-js';
import { describe, expect, it } from 'vitest';
import { anonClient, anonKey, backendUrl, dataDir, type Client } from '../harness/backend';
import { claimsOf, expectApiError } from '../harness/auth-checks';
import { totpCode } from '../harness/totp';

// The auth API as the interface uses it: the official client against the real backend.

const password = 'correct horse battery';
const siteOrigin = 'https://site.test';

function freshEmail(): string {
  return `auth-${randomUUID()}@example.com`;
}

async function signUp(
  email = freshEmail(),
): Promise<{ client: Client; session: Session; email: string }> {
  const client = anonClient();
  const { data, error } = await client.auth.signUp({
    email,
    password,
    options: { data: { display_name: 'Ann Example', app: 'dovrane' } },
  });
  if (error || !data.session) throw error ?? new Error('sign-up gave no session');
  return { client, session: data.session, email };
}

async function signIn(
  email: string,
  secret = password,
): Promise<{ client: Client; session: Session }> {
  const client = anonClient();
  const { data, error } = await client.auth.signInWithPassword({ email, password: secret });
  if (error || !data.session) throw error ?? new Error('sign-in gave no session');
  return { client, session: data.session };
}

/** Each exchange on a client of its own: the client remembers a failed refresh for a while. */
async function refresh(refreshToken: string) {
  return anonClient().auth.refreshSession({ refresh_token: refreshToken });
}

/** The text part of the newest e-mail written to the outbox for this address, if any. */
function mailTo(address: string): { subject: string; text: string; html: string } | undefined {
  const outbox = join(dataDir, 'outbox');
  const files = readdirSync(outbox)
    .filter((name) => name.endsWith('.eml'))
    .sort()
    .reverse();
  for (const name of files) {
    const raw = readFileSync(join(outbox, name), 'utf8');
    if (!raw.includes(`To: ${address}\r\n`)) continue;
    const subject = /^Subject: (.*)$/m.exec(raw)?.[1]?.trim() ?? '';
    const parts = [
      ...raw.matchAll(
        /Content-Type: (text\/\w+);[^\r\n]*\r\nContent-Transfer-Encoding: base64\r\n\r\n([A-Za-z0-9+/=\r\n]+)/g,
      ),
    ];
    const part = (type: string) => {
      const found = parts.find((match) => match[1] === type)?.[2] ?? '';
      return Buffer.from(found.replace(/\s/g, ''), 'base64').toString('utf8');
    };
    return { subject, text: part('text/plain'), html: part('text/html') };
  }
  return undefined;
}

describe('sign-up', () => {
  it('creates an account whose address waits for its link, and answers with a session the client stores', async () => {
    const email = freshEmail();
    const { client, session } = await signUp(`  ${email.toUpperCase()} `);
    expect(session.token_type).toBe('bearer');
    expect(session.expires_in).toBe(3600);
    expect(session.refresh_token).toBeTruthy();
    const { user } = session;
    expect(user.email).toBe(email);
    expect(user.email_confirmed_at).toBeUndefined();
    expect(user.user_metadata).toEqual({
      display_name: 'Ann Example',
      app: 'dovrane',
      email_verified: false,
    });
    expect(user.app_metadata).toEqual({ provider: 'email', providers: ['email'] });
    expect(user.identities).toHaveLength(1);
    expect(user.identities?.[0]?.identity_data?.['email']).toBe(email);
    expect(user.identities?.[0]?.identity_data?.['email_verified']).toBe(false);
    expect(user.is_anonymous).toBe(false);
    expect('factors' in user).toBe(false);

    const claims = claimsOf(session.access_token);
    expect(claims).toMatchObject({
      sub: user.id,
      aud: 'authenticated',
      role: 'authenticated',
      // Nobody has shown yet that the address is theirs.
      email: '',
      aal: 'aal1',
    });
    expect(claims.iss).toBe(`${backendUrl}/auth/v1`);
    expect(claims.exp - claims.iat).toBe(3600);
    expect(session.expires_at).toBe(claims.exp);
    expect(claims.amr.map((entry) => entry.method)).toEqual(['password']);
    expect(claims.user_metadata['display_name']).toBe('Ann Example');
    expect(claims.user_metadata['email_verified']).toBe(false);

    const current = await client.auth.getUser();
    expect(current.error).toBeNull();
    expect(current.data.user?.id).toBe(user.id);
  });

  it('refuses a registered e-mail, a malformed one and a short password as the client expects', async () => {
    const { email } = await signUp();
    const taken = await anonClient().auth.signUp({ email: email.toUpperCase(), password });
    expectApiError(taken.error, 422, 'user_already_exists', 'User already registered');

    const malformed = await anonClient().auth.signUp({ email: 'not-an-address', password });
    expectApiError(
      malformed.error,
      400,
      'validation_failed',
      'Unable to validate email address: invalid format',
    );

    const weak = await anonClient().auth.signUp({ email: freshEmail(), password: '12345' });
    expect(isAuthWeakPasswordError(weak.error)).toBe(true);
    expect(weak.error?.status).toBe(422);
    expect((weak.error as AuthError & { reasons: string[] }).reasons).toEqual(['length']);
  });
});

describe('password sign-in', () => {
  it('signs in whatever the case and spacing of the e-mail', async () => {
    const { email, session: first } = await signUp();
    const { session } = await signIn(`  ${email.toUpperCase()}  `);
    expect(session.user.id).toBe(first.user.id);
    expect(claimsOf(session.access_token).session_id).not.toBe(
      claimsOf(first.access_token).session_id,
    );
  });

  it('gives one answer for a wrong password and an unknown account', async () => {
    const { email } = await signUp();
    const wrong = await anonClient().auth.signInWithPassword({
      email,
      password: 'not the password',
    });
    const unknown = await anonClient().auth.signInWithPassword({ email: freshEmail(), password });
    for (const result of [wrong, unknown]) {
      expectApiError(result.error, 400, 'invalid_credentials', 'Invalid login credentials');
      expect(result.data.session).toBeNull();
    }
  });
});

describe('refresh tokens', () => {
  it('rotates, lets a racing tab have the current token, and keeps the session', async () => {
    const { session } = await signUp();
    const first = await refresh(session.refresh_token);
    expect(first.error).toBeNull();
    const rotated = first.data.session?.refresh_token ?? '';
    expect(rotated).not.toBe(session.refresh_token);
    expect(claimsOf(first.data.session?.access_token ?? '').session_id).toBe(
      claimsOf(session.access_token).session_id,
    );

    // A second tab presents the token the first tab just used.
    const racing = await refresh(session.refresh_token);
    expect(racing.error).toBeNull();
    expect(racing.data.session?.refresh_token).toBe(rotated);

    const unknown = await refresh('no-such-token');
    expectApiError(
      unknown.error,
      400,
      'refresh_token_not_found',
      'Invalid Refresh Token: Refresh Token Not Found',
    );
  });

  it('treats a used token presented after the grace window as stolen and ends the session', async () => {
    const { session } = await signUp();
    const first = await refresh(session.refresh_token);
    const rotated = first.data.session?.refresh_token ?? '';
    expect(rotated).not.toBe('');
    await new Promise((resolve) => setTimeout(resolve, 11_000));

    const replayed = await refresh(session.refresh_token);
    expectApiError(
      replayed.error,
      400,
      'refresh_token_already_used',
      'Invalid Refresh Token: Already Used',
    );
    // The whole session is gone: its newest token and its access token no longer work.
    const current = await refresh(rotated);
    expectApiError(current.error, 400, 'refresh_token_already_used');
    const user = await anonClient().auth.getUser(first.data.session?.access_token);
    expect(user.data.user).toBeNull();
    expect(user.error?.name).toBe('AuthSessionMissingError');
  });
});

describe('the current user', () => {
  it('merges metadata, keeps a new e-mail pending, and refuses the same password', async () => {
    const { client, email } = await signUp();
    const merged = await client.auth.updateUser({
      data: { display_name: 'Ann Other', app: null, trade: 'gas', email_verified: true },
    });
    expect(merged.error).toBeNull();
    // Whether the address is confirmed is the backend's to say, whatever the metadata holds.
    expect(merged.data.user?.user_metadata).toEqual({
      display_name: 'Ann Other',
      trade: 'gas',
      email_verified: false,
    });

    const newEmail = freshEmail();
    const moved = await client.auth.updateUser({ email: ` ${newEmail.toUpperCase()}` });
    expect(moved.error).toBeNull();
    expect(moved.data.user?.email).toBe(email);
    expect(moved.data.user?.new_email).toBe(newEmail);
    expectApiError(
      (await anonClient().auth.signInWithPassword({ email: newEmail, password })).error,
      400,
      'invalid_credentials',
    );
    await signIn(email);

    const same = await client.auth.updateUser({ password });
    expectApiError(same.error, 422, 'same_password');
  });

  it('signs out every other session when the password changes', async () => {
    const { client, email } = await signUp();
    const other = await signIn(email);
    const changed = await client.auth.updateUser({ password: 'a brand new password' });
    expect(changed.error).toBeNull();

    const stillMine = await client.auth.getUser();
    expect(stillMine.error).toBeNull();
    const elsewhere = await anonClient().auth.getUser(other.session.access_token);
    expect(elsewhere.error?.name).toBe('AuthSessionMissingError');
    expectApiError(
      (await refresh(other.session.refresh_token)).error,
      400,
      'refresh_token_not_found',
    );
    await signIn(email, 'a brand new password');
  });
});

describe('sign-out', () => {
  it('ends this session only with the local scope, and all of them with the global one', async () => {
    const { client, email, session } = await signUp();
    const second = await signIn(email);
    const third = await signIn(email);

    expect((await client.auth.signOut({ scope: 'local' })).error).toBeNull();
    expectApiError((await refresh(session.refresh_token)).error, 400, 'refresh_token_not_found');
    expect((await second.client.auth.getUser()).error).toBeNull();

    expect((await second.client.auth.signOut({ scope: 'global' })).error).toBeNull();
    expectApiError(
      (await refresh(third.session.refresh_token)).error,
      400,
      'refresh_token_not_found',
    );
  });
});

describe('password reset', () => {
  it('mails a single-use link that opens a recovery session on the site', async () => {
    const { email } = await signUp();
    const sent = await anonClient().auth.resetPasswordForEmail(email, {
      redirectTo: `${siteOrigin}/reset-password`,
    });
    expect(sent.error).toBeNull();
    const mail = mailTo(email);
    expect(mail?.subject).toBe('Reset your Dovrane password');
    const link = /(http\S+\/auth\/v1\/verify\?\S+)/.exec(mail?.text ?? '')?.[1] ?? '';
    expect(link.startsWith(`${backendUrl}/auth/v1/verify?token=`)).toBe(true);
    expect(mail?.html).toContain(link.replaceAll('&', '&amp;'));

    const opened = await fetch(link, { redirect: 'manual' });
    expect(opened.status).toBe(303);
    const location = opened.headers.get('location') ?? '';
    expect(location.startsWith(`${siteOrigin}/reset-password#access_token=`)).toBe(true);
    const fragment = new URLSearchParams(location.slice(location.indexOf('#') + 1));
    expect(fragment.get('type')).toBe('recovery');
    expect(fragment.get('token_type')).toBe('bearer');
    expect(Number(fragment.get('expires_in'))).toBe(3600);
    const accessToken = fragment.get('access_token') ?? '';
    expect(claimsOf(accessToken)).toMatchObject({ aal: 'aal1', email });
    expect(claimsOf(accessToken).amr.map((entry) => entry.method)).toEqual(['recovery']);

    // The session from the link can set a new password.
    const client = anonClient();
    const taken = await client.auth.setSession({
      access_token: accessToken,
      refresh_token: fragment.get('refresh_token') ?? '',
    });
    expect(taken.error).toBeNull();
    expect((await client.auth.updateUser({ password: 'chosen after reset' })).error).toBeNull();
    await signIn(email, 'chosen after reset');

    const again = await fetch(link, { redirect: 'manual' });
    expect(again.headers.get('location')).toBe(
      `${siteOrigin}/reset-password#error=access_denied&error_code=otp_expired&error_description=Email+link+is+invalid+or+has+expired`,
    );
  });

  it('answers alike for unknown accounts and never leads off the site', async () => {
    const unknown = freshEmail();
    const answer = await anonClient().auth.resetPasswordForEmail(unknown, {
      redirectTo: `${siteOrigin}/reset-password`,
    });
    expect(answer.error).toBeNull();
    expect(mailTo(unknown)).toBeUndefined();

    const { email } = await signUp();
    const sent = await anonClient().auth.resetPasswordForEmail(email, {
      redirectTo: 'https://site.test.evil.example/steal',
    });
    expect(sent.error).toBeNull();
    const link = /(http\S+\/auth\/v1\/verify\?\S+)/.exec(mailTo(email)?.text ?? '')?.[1] ?? '';
    expect(new URL(link).searchParams.get('redirect_to')).toBe(`${siteOrigin}/reset-password`);
    // A link edited to point elsewhere is brought back to the site as well.
    const edited = new URL(link);
    edited.searchParams.set('redirect_to', 'https://evil.example/');
    const opened = await fetch(edited, { redirect: 'manual' });
    expect(
      opened.headers.get('location')?.startsWith(`${siteOrigin}/reset-password#access_token=`),
    ).toBe(true);

    const malformed = await anonClient().auth.resetPasswordForEmail('nobody', {});
    expectApiError(malformed.error, 400, 'validation_failed');
  });
});

describe('TOTP second factor', () => {
  it('enrols, verifies to aal2, and asks for the second factor at the next sign-in', async () => {
    const { client, email } = await signUp();
    const enrolled = await client.auth.mfa.enroll({ factorType: 'totp', issuer: 'Dovrane' });
    expect(enrolled.error).toBeNull();
    const factor = enrolled.data;
    if (!factor || factor.type !== 'totp') throw new Error('no TOTP factor');
    expect(factor.totp.secret).toMatch(/^[A-Z2-7]{32}$/);
    expect(factor.totp.uri).toBe(
      `otpauth://totp/Dovrane:${email}?secret=${factor.totp.secret}&issuer=Dovrane`,
    );
    expect(factor.totp.qr_code.startsWith('data:image/svg+xml;utf-8,<svg')).toBe(true);
    expect(factor.totp.qr_code).toContain('<rect');

    const challenge = await client.auth.mfa.challenge({ factorId: factor.id });
    expect(challenge.error).toBeNull();
    const expiresIn = (challenge.data?.expires_at ?? 0) - Math.floor(Date.now() / 1000);
    expect(expiresIn).toBeGreaterThan(240);
    expect(expiresIn).toBeLessThanOrEqual(300);
    const challengeId = challenge.data?.id ?? '';

    const code = totpCode(factor.totp.secret);
    const wrong = await client.auth.mfa.verify({
      factorId: factor.id,
      challengeId,
      code: code === '000000' ? '111111' : '000000',
    });
    expectApiError(wrong.error, 422, 'mfa_verification_failed', 'Invalid TOTP code entered');

    const verified = await client.auth.mfa.verify({ factorId: factor.id, challengeId, code });
    expect(verified.error).toBeNull();
    expect(claimsOf(verified.data?.access_token ?? '').aal).toBe('aal2');
    expect(
      claimsOf(verified.data?.access_token ?? '')
        .amr.map((entry) => entry.method)
        .sort(),
    ).toEqual(['password', 'totp']);
    const level = await client.auth.mfa.getAuthenticatorAssuranceLevel();
    expect(level.data).toMatchObject({ currentLevel: 'aal2', nextLevel: 'aal2' });
    const factors = await client.auth.mfa.listFactors();
    expect(factors.data?.totp.map((entry) => [entry.id, entry.status])).toEqual([
      [factor.id, 'verified'],
    ]);

    // A refreshed session keeps its level.
    const refreshed = await refresh(verified.data?.refresh_token ?? '');
    expect(claimsOf(refreshed.data.session?.access_token ?? '').aal).toBe('aal2');

    // A password-only sign-in now needs the code; the code already used is refused.
    const later = await signIn(email);
    const laterLevel = await later.client.auth.mfa.getAuthenticatorAssuranceLevel();
    expect(laterLevel.data).toMatchObject({ currentLevel: 'aal1', nextLevel: 'aal2' });
    const second = await later.client.auth.mfa.challenge({ factorId: factor.id });
    const replayed = await later.client.auth.mfa.verify({
      factorId: factor.id,
      challengeId: second.data?.id ?? '',
      code,
    });
    expectApiError(replayed.error, 422, 'mfa_verification_failed');
    const next = totpCode(factor.totp.secret, Date.now() / 1000 + 30);
    const passed = await later.client.auth.mfa.verify({
      factorId: factor.id,
      challengeId: second.data?.id ?? '',
      code: next,
    });
    expect(passed.error).toBeNull();
    expect(claimsOf(passed.data?.access_token ?? '').aal).toBe('aal2');
  });

  it('checks the code the way the sign-in screen sends it, with the password session token', async () => {
    const { client, email } = await signUp();
    const enrolled = await client.auth.mfa.enroll({ factorType: 'totp', issuer: 'Dovrane' });
    const factor = enrolled.data;
    if (!factor || factor.type !== 'totp') throw new Error('no TOTP factor');
    const challenge = await client.auth.mfa.challenge({ factorId: factor.id });
    const response = await fetch(`${backendUrl}/auth/v1/factors/${factor.id}/verify`, {
      method: 'POST',
      headers: {
        Authorization: `Bearer ${(await client.auth.getSession()).data.session?.access_token ?? ''}`,
        'Content-Type': 'application/json',
        apikey: anonKey,
      },
      body: JSON.stringify({
        challenge_id: challenge.data?.id,
        code: totpCode(factor.totp.secret),
      }),
    });
    expect(response.status).toBe(200);
    const body = (await response.json()) as Session;
    expect(body.token_type).toBe('bearer');
    expect(body.expires_in).toBe(3600);
    expect(body.expires_at).toBe(claimsOf(body.access_token).exp);
    expect(body.refresh_token).toBeTruthy();
    expect(body.user.email).toBe(email);
    expect(body.user.factors?.[0]?.status).toBe('verified');
  });

  it('keeps a password-only session from changing the factors or the password', async () => {
    const { client, email } = await signUp();
    const enrolled = await client.auth.mfa.enroll({ factorType: 'totp', issuer: 'Dovrane' });
    const factor = enrolled.data;
    if (!factor || factor.type !== 'totp') throw new Error('no TOTP factor');
    await client.auth.mfa.challengeAndVerify({
      factorId: factor.id,
      code: totpCode(factor.totp.secret),
    });

    const passwordOnly = await signIn(email);
    expectApiError(
      (await passwordOnly.client.auth.mfa.enroll({ factorType: 'totp' })).error,
      422,
      'insufficient_aal',
    );
    expectApiError(
      (await passwordOnly.client.auth.mfa.unenroll({ factorId: factor.id })).error,
      422,
      'insufficient_aal',
    );
    expectApiError(
      (await passwordOnly.client.auth.updateUser({ password: 'taken over' })).error,
      401,
      'insufficient_aal',
    );

    // Another account cannot even challenge the factor.
    const stranger = await signUp();
    expectApiError(
      (await stranger.client.auth.mfa.challenge({ factorId: factor.id })).error,
      404,
      'mfa_factor_not_found',
    );

    // With the second factor passed, removal works and the user lists no factors.
    const removed = await client.auth.mfa.unenroll({ factorId: factor.id });
    expect(removed.error).toBeNull();
    expect(removed.data).toEqual({ id: factor.id });
    const user = await client.auth.getUser();
    expect(user.data.user && 'factors' in user.data.user).toBe(false);
  });
});
