// A connection that fails under the bridge, followed through the real backend client to the
// text a screen or the sync banner shows.
import { createClient } from '@supabase/supabase-js';
import { describe, expect, it } from 'vitest';
import { createBridgeFetch } from '../backend/bridge-fetch';
import type { Invoke } from '../backend/native-invoke';
import { getErrorMessage, NETWORK_ERROR_MESSAGE } from './error-utils';

const refused = 'Could not connect to 127.0.0.1: Connection refused';

/** The native side of a backend that is not listening: every send fails. */
const unreachable: Invoke = async <T>(command: string): Promise<T> => {
  if (command === 'plugin:http|fetch') return 1 as T;
  if (command === 'plugin:http|fetch_send') throw refused;
  return null as T;
};

const client = createClient('http://127.0.0.1:54321', 'anon.key.here', {
  db: { schema: 'dovrane' },
  global: { fetch: createBridgeFetch(unreachable) },
  auth: { persistSession: false, autoRefreshToken: false },
});

describe('a connection failure through the bridge', () => {
  it('reads as the network sentence from a table read', async () => {
    const { error } = await client.from('quotes').select('id').retry(false);
    expect(error?.message).toContain('Failed to fetch');
    expect(getErrorMessage(error, 'Could not load quotes.')).toBe(NETWORK_ERROR_MESSAGE);
  });

  it('reads as the network sentence from a storage upload', async () => {
    const { error } = await client.storage
      .from('dovrane')
      .upload('u/cert.pdf', new Blob(['%PDF'], { type: 'application/pdf' }));
    expect(getErrorMessage(error, 'Upload failed.')).toBe(NETWORK_ERROR_MESSAGE);
  });

  it('reads as the network sentence from a sign-in', async () => {
    const { error } = await client.auth.signInWithPassword({ email: 'a@b.test', password: 'x' });
    expect(getErrorMessage(error)).toBe(NETWORK_ERROR_MESSAGE);
  });

  it('keeps an abort apart from a network failure', async () => {
    const controller = new AbortController();
    controller.abort();
    const failure = await createBridgeFetch(unreachable)('http://127.0.0.1:54321/x', {
      signal: controller.signal,
    }).catch((error: unknown) => error);
    expect(getErrorMessage(failure)).toBe('Request cancelled');
  });
});
