import { beforeAll, describe, expect, it } from 'vitest';
import { anonClient, signUpUser, type TestUser } from '../harness/backend';

let alice: TestUser;
let bob: TestUser;
const ownProperty = new Map<string, string>();

beforeAll(async () => {
  alice = await signUpUser('landlord', 'Alice');
  bob = await signUpUser('landlord', 'Bob');
  for (const user of [alice, bob]) {
    for (let i = 0; i < 5; i += 1) {
      const { data } = await user.client
        .from('properties')
        .insert({ address: `${i} ${user.uid}`, member_uids: [user.uid] })
        .select('id')
        .single();
      ownProperty.set(user.uid, (data as { id: string }).id);
    }
  }
});

type Check = (user: TestUser, other: TestUser) => Promise<string | null>;

// Each request either shows the caller only their own rows or it is a fault.
const checks: Check[] = [
  async (user) => {
    const { data, error } = await user.client.from('properties').select('address, member_uids');
    if (error) return error.message;
    return (data ?? []).every(
      (row) =>
        (row.member_uids as string[]).includes(user.uid) && String(row.address).endsWith(user.uid),
    ) && data?.length === 5
      ? null
      : `properties list of ${user.uid} shows ${JSON.stringify(data)}`;
  },
  async (user, other) => {
    const { data, error } = await user.client
      .from('properties')
      .select('id')
      .eq('id', ownProperty.get(other.uid) ?? '');
    if (error) return error.message;
    return data?.length === 0 ? null : `${user.uid} read another user's property`;
  },
  async (user) => {
    const { data, error } = await user.client
      .from('users')
      .select('uid, display_name')
      .eq('uid', user.uid)
      .single();
    if (error) return error.message;
    return data?.uid === user.uid
      ? null
      : `profile of ${user.uid} came back as ${JSON.stringify(data)}`;
  },
  async (user) => {
    const { data, error } = await user.client
      .from('clients')
      .insert({ created_by_uid: user.uid, name: `client of ${user.uid}` })
      .select('created_by_uid')
      .single();
    if (error) return error.message;
    return data?.created_by_uid === user.uid ? null : 'insert answered with another row';
  },
  async (user) => {
    const { data, error } = await user.client.from('clients').select('name');
    if (error) return error.message;
    return (data ?? []).every((row) => String(row.name) === `client of ${user.uid}`)
      ? null
      : `clients of ${user.uid} include others`;
  },
  async (user, other) => {
    const { error, count } = await user.client
      .from('properties')
      .update({ notes: 'touched' }, { count: 'exact' })
      .eq('id', ownProperty.get(other.uid) ?? '');
    if (error) return error.message;
    return count === 0 ? null : `${user.uid} updated another user's property`;
  },
];

describe('two users over the shared connection pool', () => {
  it('never see each other’s rows across 10 000 mixed requests', async () => {
    const total = 10_000;
    const concurrency = 16;
    const faults: string[] = [];
    let next = 0;
    async function worker() {
      while (next < total) {
        const n = next;
        next += 1;
        const [user, other] = n % 2 === 0 ? [alice, bob] : [bob, alice];
        const check = checks[n % checks.length];
        const fault = check ? await check(user, other) : 'no check';
        if (fault) faults.push(fault);
      }
    }
    await Promise.all(Array.from({ length: concurrency }, worker));
    expect(faults.slice(0, 5)).toEqual([]);
    expect(faults).toHaveLength(0);
  }, 600_000);
});

// What the public anon key and a freshly made account can reach of another business.
describe('the anon key and a fresh account against a business', () => {
  let owner: TestUser;
  let stranger: TestUser;
  const anon = anonClient();
  const ids = { org: '', quote: '', pdf: '', token: '', code: '' };

  beforeAll(async () => {
    owner = await signUpUser('tradesman', 'Business Owner');
    stranger = await signUpUser('tradesman', 'Fresh Stranger');
    const db = owner.client;
    const org = await db
      .from('organisations')
      .insert({
        name: `Isolated Ltd ${owner.uid}`,
        created_by_uid: owner.uid,
        member_uids: [owner.uid],
      })
      .select('id')
      .single();
    ids.org = (org.data as { id: string }).id;
    await db.from('users').update({ org_id: ids.org }).eq('uid', owner.uid);
    const client = await db
      .from('clients')
      .insert({ created_by_uid: owner.uid, org_id: ids.org, name: 'Private Client' })
      .select('id')
      .single();
    const quote = await db
      .from('quotes')
      .insert({
        created_by_uid: owner.uid,
        org_id: ids.org,
        client_id: (client.data as { id: string }).id,
        quote_number: 'QUO-0001',
        status: 'sent',
        subtotal: 999,
        vat_amount: 200,
        total: 1199,
      })
      .select('id')
      .single();
    ids.quote = (quote.data as { id: string }).id;
    await db.from('quote_items').insert({
      quote_id: ids.quote,
      description: 'Socket',
      quantity: 3,
      unit_price: 333,
      vat_rate: 20,
      line_total: 999,
      sort_order: 0,
    });
    const property = await db
      .from('properties')
      .insert({ address: '1 Private Road', member_uids: [owner.uid] })
      .select('id')
      .single();
    ids.pdf = `certificates/${owner.uid}/1000_private.pdf`;
    const uploaded = await db.storage
      .from('dovrane')
      .upload(ids.pdf, new Blob(['%PDF-private'], { type: 'application/pdf' }));
    if (uploaded.error) throw uploaded.error;
    const cert = await db
      .from('certificates')
      .insert({
        type_code: 'EL-01',
        type_name: 'EICR',
        property_id: (property.data as { id: string }).id,
        issued_by_uid: owner.uid,
        issued_by_name: 'Owner',
        issue_date: '2025-06-01',
        pdf_url: ids.pdf,
      })
      .select('id')
      .single();
    ids.token = 'b'.repeat(40) + owner.uid.replace(/-/g, '').slice(0, 8);
    const link = await db.from('share_links').insert({
      id: ids.token,
      certificate_id: (cert.data as { id: string }).id,
      created_by_uid: owner.uid,
      expires_at: new Date(Date.now() + 86_400_000).toISOString(),
      certificate: { typeName: 'EICR' },
    });
    if (link.error) throw new Error(link.error.message);
    ids.code = `OWNER-${owner.uid.slice(0, 4).toUpperCase()}`;
    await db.from('referral_codes').insert({ user_id: owner.uid, code: ids.code });
  });

  const tables = [
    'share_links',
    'quotes',
    'quote_items',
    'referral_codes',
    'users',
    'organisations',
  ];

  it.each(tables)('the anon key lists nothing of %s', async (table) => {
    const { data } = await anon.from(table).select('*');
    expect(data ?? []).toEqual([]);
  });

  it.each(tables)('a fresh account lists nothing of the business’s %s', async (table) => {
    const { data } = await stranger.client.from(table).select('*');
    const others = (data ?? []).filter((row) => row.uid !== stranger.uid);
    expect(others).toEqual([]);
  });

  it('refuses a fresh account that adds itself to the organisation by its id', async () => {
    const { error } = await stranger.client.rpc('dovrane_add_org_member', {
      p_org_id: ids.org,
      p_user_id: stranger.uid,
    });
    expect(error?.code).toBe('42501');
    const { data } = await owner.client
      .from('organisations')
      .select('member_uids')
      .eq('id', ids.org)
      .single();
    expect((data as { member_uids: string[] }).member_uids).toEqual([owner.uid]);
  });

  it('opens a share link by its token for the anon key, counting the view, and signs its PDF', async () => {
    const { data, error } = await anon.rpc('get_share_link', { p_token: ids.token });
    expect(error).toBeNull();
    expect(data).toEqual([
      expect.objectContaining({ id: ids.token, access_count: 1, pdf_path: ids.pdf }),
    ]);
    const signed = await anon.storage.from('dovrane').createSignedUrl(ids.pdf, 60);
    expect(signed.error).toBeNull();
    expect(await (await fetch(signed.data!.signedUrl)).text()).toBe('%PDF-private');
    const unknown = await anon.rpc('get_share_link', { p_token: '0'.repeat(48) });
    expect(unknown.data).toEqual([]);
  });

  it('signs no file of the business that no live link names', async () => {
    const other = `certificates/${owner.uid}/2000_unshared.pdf`;
    await owner.client.storage
      .from('dovrane')
      .upload(other, new Blob(['%PDF-unshared'], { type: 'application/pdf' }));
    for (const client of [anon, stranger.client]) {
      const signed = await client.storage.from('dovrane').createSignedUrl(other, 60);
      expect(signed.data).toBeNull();
    }
  });

  it('shows one quote by its id on the public page, and resolves one exact referral code', async () => {
    const { data } = await anon.rpc('get_public_quote', { p_quote_id: ids.quote });
    expect(data).toMatchObject({
      quote: { id: ids.quote, status: 'sent', total: 1199 },
      items: [{ description: 'Socket' }],
      org_name: `Isolated Ltd ${owner.uid}`,
    });
    const code = await anon.rpc('lookup_referral_code', { p_code: ids.code.toLowerCase() });
    expect(code.data).toEqual([{ referrer_uid: owner.uid, referrer_name: 'Business Owner' }]);
    const partial = await anon.rpc('lookup_referral_code', { p_code: 'OWNER-' });
    expect(partial.data).toEqual([]);
  });
});
