import { randomUUID } from 'node:crypto';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { claimsOf, expectApiError } from '../harness/auth-checks';
import {
  anonClient,
  confirmAddress,
  signUpUser,
  type Client,
  type TestUser,
} from '../harness/backend';
import { startExtraBackend, type ExtraBackend } from '../harness/extra-backend';
import {
  followLink,
  fragmentOf,
  messagesTo,
  takeVerifyLink,
  verifyLinkIn,
} from '../harness/outbox';

// An address is an account's own only once a link mailed to it has been followed; invitations
// are matched against confirmed addresses only, and changing the address or the password needs
// proof beyond a long-lived session.

const siteOrigin = 'https://site.test';

function freshEmail(): string {
  return `owner-${randomUUID()}@example.com`;
}

async function accessToken(client: Client): Promise<string> {
  return (await client.auth.getSession()).data.session?.access_token ?? '';
}

/** A property of `owner` with an "owner" invitation to `email`. */
async function invite(
  owner: TestUser,
  email: string,
): Promise<{ propertyId: string; inviteId: string }> {
  const property = await owner.client
    .from('properties')
    .insert({ address: `1 ${randomUUID()} Road`, member_uids: [owner.uid] })
    .select('id')
    .single();
  expect(property.error).toBeNull();
  const propertyId = String(property.data?.id);
  const sent = await owner.client
    .from('property_invites')
    .insert({
      property_id: propertyId,
      property_address: '1 Invite Road',
      invited_by_uid: owner.uid,
      invited_by_name: 'Olive Owner',
      invited_email: email,
      role: 'owner',
    })
    .select('id')
    .single();
  expect(sent.error).toBeNull();
  return { propertyId, inviteId: String(sent.data?.id) };
}

/** Everything the invitation would give `user`, tried the way the interface does it. */
async function tryInvitation(user: TestUser, email: string, propertyId: string) {
  const invites = await user.client
    .from('property_invites')
    .select('id')
    .eq('invited_email', email)
    .eq('status', 'pending');
  const joined = await user.client.rpc('dovrane_add_property_member', {
    p_property_id: propertyId,
    p_user_id: user.uid,
    p_role: 'owner',
  });
  const property = await user.client.from('properties').select('id, owner_id').eq('id', propertyId);
  return { invites: invites.data ?? [], joinError: joined.error, property: property.data ?? [] };
}

describe('confirming the sign-up address', () => {
  it('counts the address only after its link is followed, once', async () => {
    const user = await signUpUser('landlord', 'Una Confirmed', { confirmed: false });
    const before = await user.client.auth.getUser();
    expect(before.data.user?.email_confirmed_at).toBeUndefined();
    expect(before.data.user?.user_metadata['email_verified']).toBe(false);
    expect(claimsOf(await accessToken(user.client)).email).toBe('');

    const [mail] = messagesTo(user.email);
    expect(mail?.headers.subject).toBe('Confirm your Dovrane e-mail address');
    const link = verifyLinkIn(mail!, 'signup') ?? '';
    expect(new URL(link).searchParams.get('redirect_to')).toBe(`${siteOrigin}/`);
    expect(mail?.html).toContain(link.replaceAll('&', '&amp;'));

    // A link edited to lead elsewhere still leads to the site.
    const edited = new URL(link);
    edited.searchParams.set('redirect_to', 'https://site.test.evil.example/');
    const location = await followLink(edited.toString());
    expect(location.startsWith(`${siteOrigin}/#access_token=`)).toBe(true);
    expect(fragmentOf(location).get('type')).toBe('signup');
    expect(claimsOf(fragmentOf(location).get('access_token') ?? '').email).toBe(user.email);

    expect((await user.client.auth.refreshSession()).error).toBeNull();
    const after = await user.client.auth.getUser();
    expect(after.data.user?.email_confirmed_at).toBeTruthy();
    expect(after.data.user?.user_metadata['email_verified']).toBe(true);
    expect(after.data.user?.identities?.[0]?.identity_data?.['email_verified']).toBe(true);
    expect(claimsOf(await accessToken(user.client)).email).toBe(user.email);

    expect(fragmentOf(await followLink(link)).get('error_code')).toBe('otp_expired');
    expect(
      fragmentOf(await followLink(link.replace(/token=[^&]+/, 'token=forged'))).get('error_code'),
    ).toBe('otp_expired');
  });

  it('gives an invited address claimed by a stranger’s sign-up nothing, until its owner proves it', async () => {
    const owner = await signUpUser('tradesman', 'Olive Owner');
    const invitedEmail = freshEmail();
    const { propertyId, inviteId } = await invite(owner, invitedEmail);

    // Someone without the mailbox signs up with the invited address first.
    const intruder = anonClient();
    const signedUp = await intruder.auth.signUp({
      email: invitedEmail,
      password: 'the intruder password',
    });
    expect(signedUp.error).toBeNull();
    const intruderUser: TestUser = {
      client: intruder,
      uid: signedUp.data.user?.id ?? '',
      email: invitedEmail,
      password: 'the intruder password',
    };
    // The profile row, as the sign-up screen writes it.
    expect(
      (
        await intruder.from('users').upsert({
          uid: intruderUser.uid,
          email: invitedEmail,
          display_name: 'Ivan Intruder',
          role: 'landlord',
          country: 'GB',
          trades: [],
        })
      ).error,
    ).toBeNull();
    const tried = await tryInvitation(intruderUser, invitedEmail, propertyId);
    expect(tried.invites).toEqual([]);
    expect(tried.joinError).not.toBeNull();
    expect(tried.property).toEqual([]);
    const accepted = await intruder
      .from('property_invites')
      .update({ status: 'accepted' })
      .eq('id', inviteId)
      .select('id');
    expect(accepted.data ?? []).toEqual([]);
    expect(
      (await owner.client.from('property_invites').select('status').eq('id', inviteId).single())
        .data,
    ).toEqual({ status: 'pending' });

    // The mailbox's owner takes the account over with a reset link, choosing a new password.
    expect(
      (
        await anonClient().auth.resetPasswordForEmail(invitedEmail, {
          redirectTo: `${siteOrigin}/reset-password`,
        })
      ).error,
    ).toBeNull();
    const recovery = fragmentOf(await followLink(takeVerifyLink(invitedEmail, 'recovery')));
    const rightful = anonClient();
    expect(
      (
        await rightful.auth.setSession({
          access_token: recovery.get('access_token') ?? '',
          refresh_token: recovery.get('refresh_token') ?? '',
        })
      ).error,
    ).toBeNull();
    expect(
      (await rightful.auth.updateUser({ password: 'the rightful password' })).error,
    ).toBeNull();

    // The intruder is out, and the password they chose no longer works.
    expectApiError((await intruder.auth.refreshSession()).error, 400, 'refresh_token_not_found');
    expectApiError(
      (
        await anonClient().auth.signInWithPassword({
          email: invitedEmail,
          password: 'the intruder password',
        })
      ).error,
      400,
      'invalid_credentials',
    );

    const rightfulUser: TestUser = {
      client: rightful,
      uid: intruderUser.uid,
      email: invitedEmail,
      password: 'the rightful password',
    };
    const granted = await tryInvitation(rightfulUser, invitedEmail, propertyId);
    expect(granted.invites).toEqual([{ id: inviteId }]);
    expect(granted.joinError).toBeNull();
    expect(granted.property).toEqual([{ id: propertyId, owner_id: rightfulUser.uid }]);
  });

  it('lets the holder who signed up accept an invitation once the link is followed', async () => {
    const owner = await signUpUser('tradesman', 'Olive Owner');
    const newcomer = await signUpUser('landlord', 'Nell Newcomer', { confirmed: false });
    const { propertyId } = await invite(owner, newcomer.email);

    const waiting = await tryInvitation(newcomer, newcomer.email, propertyId);
    expect(waiting.invites).toEqual([]);
    expect(waiting.joinError).not.toBeNull();

    await confirmAddress(newcomer);
    const granted = await tryInvitation(newcomer, newcomer.email, propertyId);
    expect(granted.invites).toHaveLength(1);
    expect(granted.joinError).toBeNull();
    expect(granted.property).toEqual([{ id: propertyId, owner_id: newcomer.uid }]);
  });
});

describe('changing the address', () => {
  it('takes effect only when the link sent to the new address is followed', async () => {
    const owner = await signUpUser('tradesman', 'Olive Owner');
    const user = await signUpUser('landlord', 'Moe Mover');
    const newEmail = freshEmail();
    const { propertyId } = await invite(owner, newEmail);

    const asked = await user.client.auth.updateUser(
      { email: newEmail },
      { emailRedirectTo: `${siteOrigin}/account` },
    );
    expect(asked.error).toBeNull();
    expect(asked.data.user?.email).toBe(user.email);
    expect(asked.data.user?.new_email).toBe(newEmail);
    expect((await user.client.auth.refreshSession()).error).toBeNull();
    expect(claimsOf(await accessToken(user.client)).email).toBe(user.email);
    expect((await tryInvitation(user, newEmail, propertyId)).invites).toEqual([]);
    expectApiError(
      (await anonClient().auth.signInWithPassword({ email: newEmail, password: user.password }))
        .error,
      400,
      'invalid_credentials',
    );
    // The link goes to the new address only.
    expect(
      messagesTo(user.email).filter((message) => verifyLinkIn(message, 'email_change')),
    ).toEqual([]);
    const [mail] = messagesTo(newEmail);
    expect(mail?.headers.subject).toBe('Confirm your new Dovrane e-mail address');

    const location = await followLink(takeVerifyLink(newEmail, 'email_change'));
    expect(location.startsWith(`${siteOrigin}/account#access_token=`)).toBe(true);
    expect(fragmentOf(location).get('type')).toBe('email_change');
    expect((await user.client.auth.refreshSession()).error).toBeNull();
    const moved = await user.client.auth.getUser();
    expect(moved.data.user?.email).toBe(newEmail);
    expect(moved.data.user && 'new_email' in moved.data.user).toBe(false);
    expect(claimsOf(await accessToken(user.client)).email).toBe(newEmail);
    expect((await tryInvitation(user, newEmail, propertyId)).joinError).toBeNull();
    expect(
      (await anonClient().auth.signInWithPassword({ email: newEmail, password: user.password }))
        .error,
    ).toBeNull();
    expectApiError(
      (await anonClient().auth.signInWithPassword({ email: user.email, password: user.password }))
        .error,
      400,
      'invalid_credentials',
    );
  });

  it('refuses a link whose address another account took meanwhile, and voids links mailed to the old address', async () => {
    const user = await signUpUser('landlord', 'Pat Pending', { confirmed: false });
    const wanted = freshEmail();
    expect((await user.client.auth.updateUser({ email: wanted })).error).toBeNull();
    const link = takeVerifyLink(wanted, 'email_change');
    const other = await anonClient().auth.signUp({ email: wanted, password: 'somebody else' });
    expect(other.error).toBeNull();
    expect(fragmentOf(await followLink(link)).get('error_code')).toBe('email_exists');
    expect((await user.client.auth.getUser()).data.user?.email).toBe(user.email);

    const elsewhere = freshEmail();
    expect((await user.client.auth.updateUser({ email: elsewhere })).error).toBeNull();
    expect(
      fragmentOf(await followLink(takeVerifyLink(elsewhere, 'email_change'))).get('access_token'),
    ).toBeTruthy();
    // The sign-up link went to the old address: it must not confirm the new one.
    expect(
      fragmentOf(await followLink(takeVerifyLink(user.email, 'signup'))).get('error_code'),
    ).toBe('otp_expired');
    expect((await user.client.auth.getUser()).data.user?.email).toBe(elsewhere);
  });
});

describe('proof for changing the password or the address', () => {
  // This backend counts a sign-in as recent for one second only, so an old session is quick to make.
  let strict: ExtraBackend;
  beforeAll(async () => {
    strict = await startExtraBackend({ REAUTHENTICATION_SECONDS: '1' });
  });
  afterAll(async () => {
    await strict?.stop();
  });

  async function oldSession(user: TestUser): Promise<Client> {
    const client = anonClient(strict.url);
    const { error } = await client.auth.signInWithPassword({
      email: user.email,
      password: user.password,
    });
    expect(error).toBeNull();
    await new Promise((resolve) => setTimeout(resolve, 2_100));
    return client;
  }

  it('asks an old session for the current password, and takes the right one', async () => {
    const user = await signUpUser('landlord', 'Stan Stale');
    const client = await oldSession(user);
    expectApiError(
      (await client.auth.updateUser({ password: 'taken over by a thief' })).error,
      400,
      'reauthentication_needed',
    );
    expectApiError(
      (await client.auth.updateUser({ email: freshEmail() })).error,
      400,
      'reauthentication_needed',
    );
    expectApiError(
      (
        await client.auth.updateUser({
          password: 'taken over by a thief',
          current_password: 'a guess',
        })
      ).error,
      400,
      'reauthentication_not_valid',
    );
    expectApiError(
      (await client.auth.updateUser({ password: 'taken over by a thief', nonce: '123456' })).error,
      400,
      'reauthentication_not_valid',
    );
    // What proves nothing about the holder may still change.
    expect(
      (await client.auth.updateUser({ data: { display_name: 'Stan Still' } })).error,
    ).toBeNull();
    expectApiError(
      (
        await anonClient().auth.signInWithPassword({
          email: user.email,
          password: 'taken over by a thief',
        })
      ).error,
      400,
      'invalid_credentials',
    );

    expect(
      (
        await client.auth.updateUser({
          password: 'changed by the holder',
          current_password: user.password,
        })
      ).error,
    ).toBeNull();
    expect(
      (
        await anonClient().auth.signInWithPassword({
          email: user.email,
          password: 'changed by the holder',
        })
      ).error,
    ).toBeNull();
  });

  it('lets a session from a reset link choose the password after the short window', async () => {
    const user = await signUpUser('landlord', 'Rita Reset');
    const client = anonClient(strict.url);
    expect(
      (
        await client.auth.resetPasswordForEmail(user.email, {
          redirectTo: `${siteOrigin}/reset-password`,
        })
      ).error,
    ).toBeNull();
    const link = takeVerifyLink(user.email, 'recovery');
    expect(link.startsWith(`${strict.url}/auth/v1/verify?`)).toBe(true);
    const recovery = fragmentOf(await followLink(link));
    expect(
      (
        await client.auth.setSession({
          access_token: recovery.get('access_token') ?? '',
          refresh_token: recovery.get('refresh_token') ?? '',
        })
      ).error,
    ).toBeNull();
    await new Promise((resolve) => setTimeout(resolve, 2_100));
    expect((await client.auth.updateUser({ password: 'chosen from the link' })).error).toBeNull();
    expect(
      (
        await anonClient().auth.signInWithPassword({
          email: user.email,
          password: 'chosen from the link',
        })
      ).error,
    ).toBeNull();
  });
});

describe('sign-up limits', () => {
  it('refuses sign-ups beyond the limit, for one address and from one client', async () => {
    const limited = await startExtraBackend({ RATE_LIMIT_PER_MINUTE: '3' });
    try {
      const client = anonClient(limited.url);
      const email = freshEmail();
      expect((await client.auth.signUp({ email, password: 'first of many' })).error).toBeNull();
      for (let attempt = 0; attempt < 2; attempt += 1) {
        expectApiError(
          (await anonClient(limited.url).auth.signUp({ email, password: 'again and again' })).error,
          422,
          'user_already_exists',
        );
      }
      expectApiError(
        (await anonClient(limited.url).auth.signUp({ email, password: 'again and again' })).error,
        429,
        'over_request_rate_limit',
      );
      // The same client trying other addresses is held back as well.
      expectApiError(
        (
          await anonClient(limited.url).auth.signUp({
            email: freshEmail(),
            password: 'another address',
          })
        ).error,
        429,
        'over_request_rate_limit',
      );
      // The shared backend with its generous limit still answers the same address.
      expectApiError(
        (await anonClient().auth.signUp({ email, password: 'again and again' })).error,
        422,
        'user_already_exists',
      );
    } finally {
      await limited.stop();
    }
  });
});
