import { randomBytes, randomUUID } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import {
  anonClient,
  anonKey,
  backendUrl,
  serviceClient,
  signUpUser,
  type TestUser,
} from '../harness/backend';

let owner: TestUser;
let other: TestUser;

beforeAll(async () => {
  owner = await signUpUser('tradesman', 'Owner One');
  other = await signUpUser('tradesman', 'Other Two');
});

async function addProperty(user: TestUser, address: string): Promise<string> {
  const { data, error } = await user.client
    .from('properties')
    .insert({ address, postcode: 'AB1 2CD', member_uids: [user.uid] })
    .select('id')
    .single();
  if (error) throw new Error(error.message);
  return (data as { id: string }).id;
}

async function addCertificate(
  user: TestUser,
  propertyId: string,
  created: string,
): Promise<string> {
  const { data, error } = await user.client
    .from('certificates')
    .insert({
      type_code: 'GS-01',
      type_name: 'Gas Safety Record',
      property_id: propertyId,
      issued_by_uid: user.uid,
      issued_by_name: 'Owner One',
      issue_date: '2026-12-01',
      expiry_date: '2027-12-01',
      form_data: { recordNumber: 'R1' },
      created_at: created,
    })
    .select('id')
    .single();
  if (error) throw new Error(error.message);
  return (data as { id: string }).id;
}

describe('table calls as the data layer makes them', () => {
  it('reads one profile row exactly, or reports PGRST116 when there is none', async () => {
    const one = await owner.client.from('users').select('*').eq('uid', owner.uid).single();
    expect(one.error).toBeNull();
    expect(one.data).toMatchObject({
      uid: owner.uid,
      display_name: 'Owner One',
      role: 'tradesman',
      trades: [],
    });

    const none = await owner.client.from('users').select('*').eq('uid', randomUUID()).single();
    expect(none.error?.code).toBe('PGRST116');
    const maybe = await owner.client
      .from('users')
      .select('*')
      .eq('uid', randomUUID())
      .maybeSingle();
    expect(maybe).toMatchObject({ data: null, error: null });
  });

  it('lists by array containment with order, and pages with an exact count', async () => {
    const property = await addProperty(owner, '1 Paging Street');
    for (let i = 0; i < 21; i += 1) {
      await addCertificate(owner, property, new Date(Date.UTC(2026, 0, 1 + i)).toISOString());
    }
    const listed = await owner.client
      .from('properties')
      .select('*')
      .contains('member_uids', [owner.uid])
      .order('created_at', { ascending: false });
    expect(listed.error).toBeNull();
    expect((listed.data ?? []).map((row) => row.address)).toContain('1 Paging Street');

    const page = await owner.client
      .from('certificates')
      .select('*', { count: 'exact' })
      .eq('issued_by_uid', owner.uid)
      .order('created_at', { ascending: false })
      .range(0, 19);
    expect(page.error).toBeNull();
    expect(page.count).toBe(21);
    expect(page.data).toHaveLength(20);
    expect(page.data?.[0]?.created_at).toMatch(/^2026-01-21/);

    const head = await owner.client
      .from('certificates')
      .select('*', { count: 'exact', head: true })
      .eq('issued_by_uid', owner.uid);
    expect([head.count, head.data]).toEqual([21, null]);

    const inList = await owner.client
      .from('certificates')
      .select('id')
      .in('property_id', [property, randomUUID()])
      .limit(1);
    expect(inList.data).toHaveLength(1);
  });

  it('filters with or(), ilike, is and not', async () => {
    await addProperty(owner, '7 Filter Road');
    const found = await owner.client
      .from('properties')
      .select('address')
      .or('address.ilike.*filter*,address.eq.nothing')
      .not('postcode', 'is', null)
      .contains('member_uids', [owner.uid]);
    expect(found.error).toBeNull();
    expect(found.data).toEqual([{ address: '7 Filter Road' }]);
  });

  it('upserts on a composite conflict target and updates, then deletes', async () => {
    const draft = {
      user_id: owner.uid,
      form_type: 'GB/GS-01',
      form_data: { step: 1 },
      updated_at: new Date().toISOString(),
    };
    expect(
      (await owner.client.from('form_drafts').upsert(draft, { onConflict: 'user_id,form_type' }))
        .error,
    ).toBeNull();
    expect(
      (
        await owner.client
          .from('form_drafts')
          .upsert({ ...draft, form_data: { step: 2 } }, { onConflict: 'user_id,form_type' })
      ).error,
    ).toBeNull();
    const read = await owner.client
      .from('form_drafts')
      .select('form_data')
      .eq('user_id', owner.uid)
      .eq('form_type', 'GB/GS-01')
      .maybeSingle();
    expect(read.data).toEqual({ form_data: { step: 2 } });

    const property = await addProperty(owner, '9 Update Lane');
    const updated = await owner.client
      .from('properties')
      .update({ notes: 'gate code 1234' })
      .eq('id', property)
      .select('notes')
      .single();
    expect(updated.data).toEqual({ notes: 'gate code 1234' });
    expect((await owner.client.from('properties').delete().eq('id', property)).error).toBeNull();
    const gone = await owner.client.from('properties').select('id').eq('id', property);
    expect(gone.data).toEqual([]);
  });

  it('inserts several rows in one call', async () => {
    const client = await owner.client
      .from('clients')
      .insert({ created_by_uid: owner.uid, name: 'Bulk Ltd' })
      .select('id')
      .single();
    const { data: number } = await owner.client.rpc('next_quote_number', {
      p_user_id: owner.uid,
      p_org_id: null,
    });
    const quote = await owner.client
      .from('quotes')
      .insert({
        created_by_uid: owner.uid,
        client_id: client.data?.id,
        quote_number: number,
        status: 'draft',
        subtotal: 0,
        vat_amount: 0,
        total: 0,
      })
      .select('id')
      .single();
    expect(quote.error).toBeNull();
    const items = [1, 2, 3].map((n) => ({
      quote_id: quote.data?.id,
      description: `Item ${n}`,
      quantity: 1,
      unit_price: 333,
      vat_rate: 20,
      line_total: 333,
      sort_order: n,
    }));
    expect((await owner.client.from('quote_items').insert(items)).error).toBeNull();
    const read = await owner.client
      .from('quote_items')
      .select('description')
      .eq('quote_id', quote.data?.id)
      .order('sort_order');
    expect(read.data?.map((row) => row.description)).toEqual(['Item 1', 'Item 2', 'Item 3']);
  });
});

describe('procedures', () => {
  it('answers scalars, rows and nothing, as the contract says', async () => {
    const job = await owner.client.rpc('next_job_number', { p_user_id: owner.uid, p_org_id: null });
    expect(job.error).toBeNull();
    expect(typeof job.data).toBe('string');

    const org = await owner.client
      .from('organisations')
      .insert({ name: 'Acme Heating', created_by_uid: owner.uid, member_uids: [owner.uid] })
      .select('id')
      .single();
    expect(org.error).toBeNull();
    const search = await anonClient().rpc('search_organisations_public', { search_text: 'acme' });
    expect(search.data).toContainEqual({ id: org.data?.id, name: 'Acme Heating' });

    const property = await addProperty(owner, '3 Photo Close');
    const certificate = await addCertificate(owner, property, new Date().toISOString());
    const photo = {
      path: `certificates/${owner.uid}/photos/${certificate}/1_a.jpg`,
      name: 'a.jpg',
      uploadedAt: new Date().toISOString(),
    };
    const appended = await owner.client.rpc('dovrane_append_certificate_photo', {
      p_cert_id: certificate,
      p_photo: photo,
    });
    expect(appended).toMatchObject({ error: null, status: 204 });
    const read = await owner.client
      .from('certificates')
      .select('photos')
      .eq('id', certificate)
      .single();
    expect(read.data?.photos).toEqual([photo]);
  });

  it('reports unknown procedures and wrong arguments as errors', async () => {
    expect((await owner.client.rpc('pg_sleep', { seconds: 1 })).error?.code).toBe('PGRST202');
    expect((await owner.client.rpc('next_job_number', { p_org_id: null })).error?.code).toBe(
      'PGRST202',
    );
    expect(
      (await owner.client.rpc('next_job_number', { p_user_id: 'not-a-uuid' })).error?.code,
    ).toBe('22P02');
  });
});

describe('errors in the shape the client reads', () => {
  it('reports unique violations as 23505 (a taken referral code)', async () => {
    const code = `C${randomBytes(4).toString('hex').toUpperCase()}`;
    expect(
      (
        await owner.client
          .from('referral_codes')
          .insert({ user_id: owner.uid, code })
          .select()
          .single()
      ).error,
    ).toBeNull();
    const taken = await other.client
      .from('referral_codes')
      .insert({ user_id: other.uid, code })
      .select()
      .single();
    expect(taken.error?.code).toBe('23505');
    expect(taken.status).toBe(409);
  });

  it('refuses unknown tables and columns, and hostile values stay values', async () => {
    const table = await owner.client.from('secrets').select('*');
    expect([table.status, table.error?.code]).toEqual([404, 'PGRST205']);
    const column = await owner.client.from('properties').select('id,password');
    expect([column.status, column.error?.code]).toEqual([400, '42703']);
    const hostile = await owner.client
      .from('properties')
      .select('id')
      .eq('address', "x'); DELETE FROM dovrane.properties; --");
    expect(hostile).toMatchObject({ error: null, data: [] });
    const still = await owner.client
      .from('properties')
      .select('id', { count: 'exact', head: true });
    expect(still.count).toBeGreaterThan(0);
  });

  it('answers a profile other than dovrane with PGRST106', async () => {
    const response = await fetch(`${backendUrl}/rest/v1/users?select=uid`, {
      headers: { apikey: anonKey, 'Accept-Profile': 'public' },
    });
    expect(response.status).toBe(406);
    expect(await response.json()).toMatchObject({ code: 'PGRST106' });
  });

  it('refuses requests without a key and with a forged token', async () => {
    expect((await fetch(`${backendUrl}/rest/v1/users`)).status).toBe(401);
    const [header, , signature] = anonKey.split('.');
    const forged = `${header}.${Buffer.from(JSON.stringify({ role: 'service_role' })).toString('base64url')}.${signature}`;
    const response = await fetch(`${backendUrl}/rest/v1/users`, {
      headers: { apikey: anonKey, Authorization: `Bearer ${forged}` },
    });
    expect(response.status).toBe(401);
  });
});

describe('a signed-out viewer', () => {
  it('opens a live share link and counts its access, reads and answers a quote, and reads no table', async () => {
    const property = await addProperty(owner, '5 Share Street');
    const certificate = await addCertificate(owner, property, new Date().toISOString());
    const live = randomBytes(24).toString('hex');
    const expired = randomBytes(24).toString('hex');
    const links = [
      { id: live, expires_at: new Date(Date.now() + 86_400_000).toISOString() },
      { id: expired, expires_at: new Date(Date.now() - 60_000).toISOString() },
    ].map((link) => ({
      ...link,
      certificate_id: certificate,
      created_by_uid: owner.uid,
      certificate: { typeName: 'Gas Safety Record' },
      property_address: '5 Share Street',
    }));
    expect((await owner.client.from('share_links').insert(links)).error).toBeNull();

    const viewer = anonClient();
    const opened = await viewer.rpc('get_share_link', { p_token: live });
    expect(opened.data).toEqual([expect.objectContaining({ id: live, access_count: 1 })]);
    expect(
      (await viewer.rpc('dovrane_increment_share_link_access', { p_token: live })).error,
    ).toBeNull();
    expect(
      (await owner.client.from('share_links').select('access_count').eq('id', live).single()).data,
    ).toEqual({ access_count: 1 });
    expect((await viewer.rpc('get_share_link', { p_token: expired })).data).toEqual([]);
    expect(
      (await viewer.rpc('dovrane_increment_share_link_access', { p_token: expired })).error,
    ).not.toBeNull();
    expect((await viewer.from('share_links').select('*').eq('id', live)).error?.code).toBe('42501');

    const client = await owner.client
      .from('clients')
      .insert({ created_by_uid: owner.uid, name: 'Viewer Co', email: 'v@example.com' })
      .select('id')
      .single();
    const quote = await owner.client
      .from('quotes')
      .insert({
        created_by_uid: owner.uid,
        client_id: client.data?.id,
        quote_number: 'Q-VIEW',
        status: 'sent',
        subtotal: 100,
        vat_amount: 20,
        total: 120,
      })
      .select('id')
      .single();
    expect(
      (await viewer.rpc('get_public_quote', { p_quote_id: quote.data?.id })).data,
    ).toMatchObject({ quote: { quote_number: 'Q-VIEW' }, items: [] });
    expect((await viewer.from('quotes').select('*').eq('id', quote.data?.id)).error?.code).toBe(
      '42501',
    );
    expect(
      (await viewer.rpc('respond_to_quote', { p_quote_id: quote.data?.id, p_accept: true })).error,
    ).toBeNull();
    expect(
      (await owner.client.from('quotes').select('status').eq('id', quote.data?.id).single()).data,
    ).toEqual({ status: 'accepted' });

    const denied = await viewer.from('properties').select('*');
    expect([denied.status, denied.error?.code]).toEqual([401, '42501']);
    expect((await viewer.from('certificates').select('*')).error?.code).toBe('42501');
    expect(
      (await viewer.from('properties').insert({ address: 'x', member_uids: [] })).error?.code,
    ).toBe('42501');
  });
});

describe('accounting connections', () => {
  it('no longer shows a connection once it is disconnected', async () => {
    const service = serviceClient();
    const inserted = await service
      .from('qb_connections')
      .insert({ user_uid: owner.uid, realm_id: 'realm-1', company_name: 'Books' })
      .select('id')
      .single();
    expect(inserted.error).toBeNull();
    const visible = () =>
      owner.client
        .from('qb_connections')
        .select(
          'id, user_uid, org_id, realm_id, company_name, is_sandbox, connected_at, disconnected_at, created_at, updated_at',
        )
        .is('disconnected_at', null)
        .limit(1);
    expect((await visible()).data).toHaveLength(1);
    expect(
      (await other.client.from('qb_connections').select('id').is('disconnected_at', null)).data,
    ).toEqual([]);
    await service
      .from('qb_connections')
      .update({ disconnected_at: new Date().toISOString() })
      .eq('id', inserted.data?.id);
    expect((await visible()).data).toEqual([]);
  });
});
