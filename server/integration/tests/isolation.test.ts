import { beforeAll, describe, expect, it } from 'vitest';
import { signUpUser, type TestUser } from '../harness/backend';

let alice: TestUser;
let bob: TestUser;
const ownProperty = new Map<string, string>();

beforeAll(async () => {
  alice = await signUpUser('landlord', 'Alice');
  bob = await signUpUser('landlord', 'Bob');
  for (const user of [alice, bob]) {
    for (let i = 0; i < 5; i += 1) {
      const { data } = await user.client.from('properties').insert({ address: `${i} ${user.uid}`, member_uids: [user.uid] }).select('id').single();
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
    return (data ?? []).every((row) => (row.member_uids as string[]).includes(user.uid) && String(row.address).endsWith(user.uid)) && data?.length === 5
      ? null
      : `properties list of ${user.uid} shows ${JSON.stringify(data)}`;
  },
  async (user, other) => {
    const { data, error } = await user.client.from('properties').select('id').eq('id', ownProperty.get(other.uid) ?? '');
    if (error) return error.message;
    return data?.length === 0 ? null : `${user.uid} read another user's property`;
  },
  async (user) => {
    const { data, error } = await user.client.from('users').select('uid, display_name').eq('uid', user.uid).single();
    if (error) return error.message;
    return data?.uid === user.uid ? null : `profile of ${user.uid} came back as ${JSON.stringify(data)}`;
  },
  async (user) => {
    const { data, error } = await user.client.from('clients').insert({ created_by_uid: user.uid, name: `client of ${user.uid}` }).select('created_by_uid').single();
    if (error) return error.message;
    return data?.created_by_uid === user.uid ? null : 'insert answered with another row';
  },
  async (user) => {
    const { data, error } = await user.client.from('clients').select('name');
    if (error) return error.message;
    return (data ?? []).every((row) => String(row.name) === `client of ${user.uid}`) ? null : `clients of ${user.uid} include others`;
  },
  async (user, other) => {
    const { error, count } = await user.client.from('properties').update({ notes: 'touched' }, { count: 'exact' }).eq('id', ownProperty.get(other.uid) ?? '');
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
