import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createClient } from '@supabase/supabase-js';
import type { Client } from './backend';
import { freePort, quickAuthSettings } from './test-settings';

// A backend and cluster of a test file's own, for tests that kill or stop them and so must
// not disturb the backend the other files share.

const root = resolve(import.meta.dirname, '../../..');
export const localBackend = join(root, 'scripts/local-backend.sh');
export const pgCluster = join(root, 'scripts/pg-cluster.sh');

export interface PrivateBackend {
  url: string;
  anonKey: string;
  dataDir: string;
  env: NodeJS.ProcessEnv;
  client(token?: string): Client;
  /** A new account, signed in. */
  signUp(): Promise<{ client: Client; uid: string }>;
  stop(): void;
}

export async function startPrivateBackend(
  settings: Record<string, string> = {},
): Promise<PrivateBackend> {
  const dataDir = mkdtempSync(join(tmpdir(), 'dovrane-it-own-'));
  const port = await freePort();
  const env = {
    ...process.env,
    DOVRANE_DATA_DIR: dataDir,
    DOVRANE_PORT: String(port),
    DOVRANE_PG_PORT: String(await freePort()),
    DOVRANE_PG_EPHEMERAL: '1',
    ...quickAuthSettings,
    DOVRANE_PUBLIC_URL: `http://127.0.0.1:${port}`,
    ...settings,
  };
  const stop = () => {
    try {
      execFileSync(localBackend, ['stop'], { env, stdio: 'inherit' });
    } finally {
      rmSync(dataDir, { recursive: true, force: true });
    }
  };
  try {
    execFileSync(localBackend, ['start'], { env, stdio: 'inherit' });
  } catch (error) {
    stop();
    throw error;
  }
  const anonKey = execFileSync(localBackend, ['anon-key'], { env, encoding: 'utf8' }).trim();
  const url = `http://127.0.0.1:${port}`;
  const client = (token?: string): Client =>
    createClient(url, anonKey, {
      db: { schema: 'dovrane' },
      auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
      ...(token ? { global: { headers: { Authorization: `Bearer ${token}` } } } : {}),
    });
  const signUp = async () => {
    const anon = client();
    const email = `own-${Date.now()}-${Math.random().toString(16).slice(2)}@example.com`;
    const { data, error } = await anon.auth.signUp({ email, password: 'correct horse battery' });
    if (error || !data.user || !data.session) throw error ?? new Error('no session');
    const signedIn = client(data.session.access_token);
    const profile = await signedIn.from('users').upsert(
      {
        uid: data.user.id,
        email,
        display_name: 'Own',
        role: 'tradesman',
        country: 'GB',
        trades: [],
      },
      { onConflict: 'uid' },
    );
    if (profile.error) throw new Error(profile.error.message);
    return { client: signedIn, uid: data.user.id };
  };
  return { url, anonKey, dataDir, env, client, signUp, stop };
}

/** The process id in one of the data directory's pid files, or null. */
export function pidIn(dataDir: string, file: 'backend.pid' | 'supervisor.pid'): number | null {
  try {
    return Number(readFileSync(join(dataDir, file), 'utf8').trim()) || null;
  } catch {
    return null;
  }
}

export function isAlive(pid: number): boolean {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

/** Polls until `check` holds, failing with `what` after the deadline. */
export async function eventually(
  what: string,
  check: () => Promise<boolean> | boolean,
  seconds = 30,
): Promise<void> {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (await check()) return;
    await new Promise((resolveWait) => setTimeout(resolveWait, 200));
  }
  throw new Error(`timed out waiting until ${what}`);
}
