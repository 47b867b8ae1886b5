import { describe, expect, it } from 'vitest';
import { claimsOf, expectApiError } from '../harness/auth-checks';
import { anonClient, signUpUser, type Client, type TestUser } from '../harness/backend';
import { startExtraBackend } from '../harness/extra-backend';
import { totpCode, wrongCode } from '../harness/totp';

// The second factor holds against someone who has only the password: wrong codes lock the
// factor (counted in the database), and a factor nobody verified cannot stand in for one.

interface Factor {
  id: string;
  secret: string;
}

/** Enrols a TOTP factor and verifies it with the current code: the session is then aal2. */
async function enrolVerified(client: Client): Promise<Factor> {
  const enrolled = await client.auth.mfa.enroll({ factorType: 'totp', issuer: 'Dovrane' });
  const factor = enrolled.data;
  if (!factor || factor.type !== 'totp') throw enrolled.error ?? new Error('no TOTP factor');
  const verified = await client.auth.mfa.challengeAndVerify({
    factorId: factor.id,
    code: totpCode(factor.totp.secret),
  });
  if (verified.error) throw verified.error;
  return { id: factor.id, secret: factor.totp.secret };
}

/** A new sign-in with the password alone, on the shared backend or another one. */
async function passwordOnly(user: TestUser, url?: string): Promise<Client> {
  const client = anonClient(url);
  const { error } = await client.auth.signInWithPassword({
    email: user.email,
    password: user.password,
  });
  if (error) throw error;
  return client;
}

async function verifyCode(client: Client, factor: Factor, code: string) {
  const challenge = await client.auth.mfa.challenge({ factorId: factor.id });
  if (challenge.error) throw challenge.error;
  return client.auth.mfa.verify({ factorId: factor.id, challengeId: challenge.data.id, code });
}

/** The code of the next time step: the current one was spent on the enrolment. */
const nextCode = (factor: Factor) => totpCode(factor.secret, Date.now() / 1000 + 30);

describe('wrong codes', () => {
  it('lock the factor at the fifth in a row, and the lock outlives a restart of the backend', async () => {
    const user = await signUpUser();
    const factor = await enrolVerified(user.client);
    const thief = await passwordOnly(user);
    for (let attempt = 1; attempt <= 4; attempt += 1) {
      expectApiError(
        (await verifyCode(thief, factor, wrongCode(factor.secret))).error,
        422,
        'mfa_verification_failed',
      );
    }
    const locking = await verifyCode(thief, factor, wrongCode(factor.secret));
    expectApiError(locking.error, 429, 'mfa_factor_locked');
    expect(locking.error?.message).toMatch(/locked\. Try again in 15 minutes\.$/);
    // Even the right code is refused while the lock lasts.
    expectApiError(
      (await verifyCode(thief, factor, nextCode(factor))).error,
      429,
      'mfa_factor_locked',
    );

    const restarted = await startExtraBackend();
    try {
      const later = await passwordOnly(user, restarted.url);
      const refused = await verifyCode(later, factor, nextCode(factor));
      expectApiError(refused.error, 429, 'mfa_factor_locked');
      expect((await later.auth.mfa.getAuthenticatorAssuranceLevel()).data?.currentLevel).toBe(
        'aal1',
      );
    } finally {
      await restarted.stop();
    }
  });

  it('are forgiven once a right code is accepted', async () => {
    const user = await signUpUser();
    const factor = await enrolVerified(user.client);
    const first = await passwordOnly(user);
    for (let attempt = 1; attempt <= 4; attempt += 1) {
      expectApiError(
        (await verifyCode(first, factor, wrongCode(factor.secret))).error,
        422,
        'mfa_verification_failed',
      );
    }
    const passed = await verifyCode(first, factor, nextCode(factor));
    expect(passed.error).toBeNull();
    expect(claimsOf(passed.data?.access_token ?? '').aal).toBe('aal2');

    // Four more wrong codes are the first four of a new run, not the sixth to ninth.
    const second = await passwordOnly(user);
    for (let attempt = 1; attempt <= 4; attempt += 1) {
      expectApiError(
        (await verifyCode(second, factor, wrongCode(factor.secret))).error,
        422,
        'mfa_verification_failed',
      );
    }
  });
});

describe('a factor nobody verified', () => {
  it('cannot raise a password-only session while a verified one exists', async () => {
    const user = await signUpUser();
    await enrolVerified(user.client);
    // A second authenticator, added from the raised session but never verified.
    const added = await user.client.auth.mfa.enroll({
      factorType: 'totp',
      friendlyName: 'spare phone',
    });
    if (!added.data || added.data.type !== 'totp') throw added.error ?? new Error('no TOTP factor');
    const spare: Factor = { id: added.data.id, secret: added.data.totp.secret };
    const spareChallenge = await user.client.auth.mfa.challenge({ factorId: spare.id });
    expect(spareChallenge.error).toBeNull();

    const thief = await passwordOnly(user);
    expectApiError(
      (await thief.auth.mfa.challenge({ factorId: spare.id })).error,
      422,
      'insufficient_aal',
    );
    const raised = await thief.auth.mfa.verify({
      factorId: spare.id,
      challengeId: spareChallenge.data?.id ?? '',
      code: totpCode(spare.secret),
    });
    expectApiError(raised.error, 422, 'insufficient_aal');
    expect((await thief.auth.mfa.getAuthenticatorAssuranceLevel()).data?.currentLevel).toBe('aal1');
    const listed = await user.client.auth.mfa.listFactors();
    expect(listed.data?.all.find((factor) => factor.id === spare.id)?.status).toBe('unverified');

    // From the raised session the spare one can still be verified.
    expect(
      (
        await user.client.auth.mfa.verify({
          factorId: spare.id,
          challengeId: spareChallenge.data?.id ?? '',
          code: totpCode(spare.secret),
        })
      ).error,
    ).toBeNull();
  });
});

describe('a password-only token of a user with a verified factor', () => {
  it('reads and writes nothing', async () => {
    const user = await signUpUser();
    await enrolVerified(user.client);
    const client = await user.client
      .from('clients')
      .insert({ created_by_uid: user.uid, name: 'Guarded Client' })
      .select('id')
      .single();
    expect(client.error).toBeNull();
    const property = await user.client
      .from('properties')
      .insert({ address: '2 Guarded Lane', member_uids: [user.uid] })
      .select('id')
      .single();
    expect(property.error).toBeNull();

    const thief = await passwordOnly(user);
    expect(claimsOf((await thief.auth.getSession()).data.session?.access_token ?? '').aal).toBe(
      'aal1',
    );
    for (const table of ['clients', 'properties', 'users']) {
      const read = await thief.from(table).select('*');
      expect({ table, rows: read.data ?? [] }).toEqual({ table, rows: [] });
    }
    const written = await thief
      .from('clients')
      .insert({ created_by_uid: user.uid, name: 'Planted Client' })
      .select('id');
    expect(written.data ?? []).toEqual([]);
    const renamed = await thief
      .from('clients')
      .update({ name: 'Renamed' })
      .eq('id', client.data?.id)
      .select('id');
    expect(renamed.data ?? []).toEqual([]);
    // The raised session still sees its rows unchanged.
    expect(
      (await user.client.from('clients').select('name').eq('created_by_uid', user.uid)).data,
    ).toEqual([{ name: 'Guarded Client' }]);
  });
});
