import { randomUUID } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import { serviceClient } from '../../server/integration/harness/backend';
import { createAccount, type SignUpDetails } from '../src/auth/create-account';
import {
  createOrganisation,
  getOrganisation,
  getOrgJoinRequests,
} from '../src/backend/organisations/organisations';
import { getOrCreateReferralCode } from '../src/backend/referrals/referrals';
import { signedInUser, signInAs, uniqueName, type TestUser } from './accounts';
import { failRequests } from './network';

// The rows are read back with the service role, so what is checked is what the backend holds,
// not what the new user is allowed to see.
const admin = serviceClient();

function newcomer(changes: Partial<SignUpDetails> = {}): SignUpDetails {
  return {
    email: `newcomer-${randomUUID()}@example.com`,
    password: 'correct horse battery',
    displayName: 'Sam Newcomer',
    role: 'tradesman',
    country: 'IE',
    ...changes,
  };
}

async function rowsOf(table: string, column: string, value: string) {
  const { data, error } = await admin.from(table).select('*').eq(column, value);
  if (error) throw new Error(error.message);
  return data as Record<string, unknown>[];
}

describe('creating an account', () => {
  it.each([
    { trades: ['gas', 'electrical'], storedTrades: ['gas', 'electrical'] },
    { trades: undefined, storedTrades: [] },
  ])(
    'writes the profile row from the details given (trades $trades)',
    async ({ trades, storedTrades }) => {
      const details = newcomer({ trades });
      const account = await createAccount(details);

      expect(account.user.email).toBe(details.email);
      expect(account.user.user_metadata).toMatchObject({
        display_name: 'Sam Newcomer',
        app: 'dovrane',
      });
      expect(await rowsOf('users', 'uid', account.user.id)).toEqual([
        expect.objectContaining({
          uid: account.user.id,
          email: details.email,
          display_name: 'Sam Newcomer',
          role: 'tradesman',
          country: 'IE',
          trades: storedTrades,
          is_admin: false,
          org_id: null,
          referred_by: null,
        }),
      ]);
      // The provider shows this profile at once, without reading the row back.
      expect(account.profile).toEqual({
        uid: account.user.id,
        email: details.email,
        displayName: 'Sam Newcomer',
        role: 'tradesman',
        country: 'IE',
        ...(trades ? { trades } : {}),
        isAdmin: false,
        createdAt: expect.any(Date),
      });
    },
  );

  it('refuses an address that already has an account and leaves that account as it was', async () => {
    const first = newcomer();
    const existing = await createAccount(first);

    await expect(
      createAccount({ ...first, displayName: 'Someone Else', role: 'landlord', country: 'US' }),
    ).rejects.toThrow(/already registered|already exists/);

    expect(await rowsOf('users', 'email', first.email)).toEqual([
      expect.objectContaining({
        uid: existing.user.id,
        display_name: 'Sam Newcomer',
        role: 'tradesman',
        country: 'IE',
      }),
    ]);
  });
});

describe('asking to join an organisation at sign-up', () => {
  let owner: TestUser;
  let orgId: string;
  let orgName: string;

  beforeAll(async () => {
    owner = await signedInUser('tradesman', 'Org Owner');
    orgName = uniqueName('Newcomers Welcome Ltd');
    orgId = await createOrganisation(orgName, owner.uid);
  });

  it('sends the owner a request and makes the newcomer no member until it is approved', async () => {
    const details = newcomer();
    const account = await createAccount({ ...details, organisation: { id: orgId, name: orgName } });

    // Signed in as the newcomer: the organisation is still closed to them.
    await expect(getOrganisation(orgId)).resolves.toBeNull();
    expect(await rowsOf('users', 'uid', account.user.id)).toEqual([
      expect.objectContaining({ org_id: null }),
    ]);

    await signInAs(owner);
    expect(await getOrgJoinRequests(orgId)).toContainEqual(
      expect.objectContaining({
        userId: account.user.id,
        userName: 'Sam Newcomer',
        userEmail: details.email,
        status: 'pending',
      }),
    );
  });

  it('fails the sign-up when the request cannot be stored', async () => {
    const details = newcomer({ organisation: { id: randomUUID(), name: 'Nobody Ltd' } });
    await expect(createAccount(details)).rejects.toThrow();
    expect(await rowsOf('org_join_requests', 'user_email', details.email)).toEqual([]);
  });
});

describe('a referral code given at sign-up', () => {
  let referrer: TestUser;
  let code: string;

  beforeAll(async () => {
    referrer = await signedInUser('tradesman', 'Jo Referrer');
    code = (await getOrCreateReferralCode(referrer.uid, 'Jo Referrer')).code;
  });

  it('records the referral under the code in capitals and marks who referred the newcomer', async () => {
    const account = await createAccount(newcomer({ referralCode: `  ${code.toLowerCase()} ` }));

    expect(await rowsOf('referrals', 'referred_uid', account.user.id)).toEqual([
      expect.objectContaining({
        referrer_uid: referrer.uid,
        referral_code: code,
        status: 'pending',
      }),
    ]);
    expect(await rowsOf('users', 'uid', account.user.id)).toEqual([
      expect.objectContaining({ referred_by: referrer.uid }),
    ]);
  });

  it.each([
    { case: 'an unknown code', referralCode: 'NOPE-2345', failing: null },
    {
      case: 'its lookup cannot reach the backend',
      referralCode: 'known',
      failing: 'rpc/lookup_referral_code',
    },
    { case: 'the referral cannot be stored', referralCode: 'known', failing: 'referrals' },
  ])('never fails the sign-up: $case', async ({ referralCode, failing }) => {
    const restore = failing
      ? failRequests(({ url }) => url.pathname === `/rest/v1/${failing}`)
      : () => undefined;
    let uid: string;
    try {
      const given = referralCode === 'known' ? code : referralCode;
      uid = (await createAccount(newcomer({ referralCode: given }))).user.id;
    } finally {
      restore();
    }

    expect(await rowsOf('users', 'uid', uid)).toEqual([
      expect.objectContaining({ display_name: 'Sam Newcomer', referred_by: null }),
    ]);
    expect(await rowsOf('referrals', 'referred_uid', uid)).toEqual([]);
  });
});
