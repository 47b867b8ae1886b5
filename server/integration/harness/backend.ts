import { createHmac, randomUUID } from 'node:crypto';
import { createClient, type SupabaseClient } from '@supabase/supabase-js';
import { inject } from 'vitest';
import { followLink, fragmentOf, takeVerifyLink } from './outbox';

// Clients of the throw-away backend, configured as the interface configures its own.

export const backendUrl = inject('backendUrl');
export const anonKey = inject('anonKey');
export const dataDir = inject('dataDir');

export type Client = SupabaseClient<any, 'dovrane'>; // eslint-disable-line @typescript-eslint/no-explicit-any -- rows are checked by the tests themselves

/** A signed-out client of the suite's backend, or of another one at `url`. */
export function anonClient(url = backendUrl): Client {
  return createClient(url, anonKey, {
    db: { schema: 'dovrane' },
    auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
  });
}

function base64url(text: string | Buffer): string {
  return Buffer.from(text).toString('base64url');
}

/** A token of the backend's own service role, for setting up what no user may write. */
export function serviceKey(): string {
  const now = Math.floor(Date.now() / 1000);
  const header = base64url(JSON.stringify({ alg: 'HS256', typ: 'JWT' }));
  const body = base64url(
    JSON.stringify({ role: 'service_role', iss: 'supabase', iat: now, exp: now + 3600 }),
  );
  const signature = createHmac('sha256', inject('jwtSecret'))
    .update(`${header}.${body}`)
    .digest('base64url');
  return `${header}.${body}.${signature}`;
}

export function serviceClient(): Client {
  return createClient(backendUrl, serviceKey(), {
    db: { schema: 'dovrane' },
    auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
  });
}

export interface TestUser {
  client: Client;
  uid: string;
  email: string;
  password: string;
}

/**
 * A new account, signed in, with its `users` row as sign-up writes it. Its address is
 * confirmed through the mailed link unless `confirmed` is false; invitations match only a
 * confirmed address.
 */
export async function signUpUser(
  role = 'tradesman',
  displayName = 'Test User',
  { confirmed = true } = {},
): Promise<TestUser> {
  const client = anonClient();
  const email = `user-${randomUUID()}@example.com`;
  const password = 'correct horse battery';
  const { data, error } = await client.auth.signUp({
    email,
    password,
    options: { data: { display_name: displayName, app: 'dovrane' } },
  });
  if (error || !data.user) throw error ?? new Error('no user');
  const uid = data.user.id;
  const profile = await client
    .from('users')
    .upsert(
      { uid, email, display_name: displayName, role, country: 'GB', trades: [] },
      { onConflict: 'uid' },
    );
  if (profile.error) throw new Error(profile.error.message);
  const user = { client, uid, email, password };
  if (confirmed) await confirmAddress(user);
  return user;
}

/**
 * Follows the confirmation link mailed to the user's address, then refreshes the user's
 * session so that its tokens carry the now confirmed address.
 */
export async function confirmAddress(user: TestUser): Promise<void> {
  const location = await followLink(takeVerifyLink(user.email, 'signup'));
  if (!fragmentOf(location).get('access_token'))
    throw new Error(`the confirmation link led to ${location}`);
  const refreshed = await user.client.auth.refreshSession();
  if (refreshed.error) throw refreshed.error;
}
