import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import {
  eventually,
  isAlive,
  localBackend,
  pidIn,
  startPrivateBackend,
  type PrivateBackend,
} from '../harness/private-backend';

// The backend runs under local-backend.sh's supervisor: a backend that dies is started
// again, and `stop` ends both, leaving nothing behind.

let backend: PrivateBackend;

beforeAll(async () => {
  backend = await startPrivateBackend();
});

afterAll(() => backend?.stop());

async function answers(): Promise<boolean> {
  try {
    const response = await fetch(`${backend.url}/rest/v1/users?select=uid&limit=1`, {
      headers: { apikey: backend.anonKey, 'Accept-Profile': 'dovrane' },
    });
    return response.status < 500;
  } catch {
    return false;
  }
}

describe('the supervised backend', () => {
  it('is started again after it is killed, and answers the next request', async () => {
    const first = pidIn(backend.dataDir, 'backend.pid');
    expect(first).not.toBeNull();
    expect(await answers()).toBe(true);
    process.kill(first ?? 0, 'SIGKILL');
    await eventually('a new backend answers', async () => {
      const now = pidIn(backend.dataDir, 'backend.pid');
      return now !== null && now !== first && (await answers());
    });
    const { error } = await backend
      .client()
      .auth.signUp({ email: `after-${Date.now()}@example.com`, password: 'correct horse battery' });
    expect(error).toBeNull();
  });

  it('stops the supervisor and the backend together', async () => {
    const supervisor = pidIn(backend.dataDir, 'supervisor.pid');
    const child = pidIn(backend.dataDir, 'backend.pid');
    expect(supervisor && isAlive(supervisor)).toBe(true);
    expect(child && isAlive(child)).toBe(true);
    execFileSync(localBackend, ['stop'], { env: backend.env, stdio: 'inherit' });
    expect(isAlive(supervisor ?? 0)).toBe(false);
    expect(isAlive(child ?? 0)).toBe(false);
    expect(await answers()).toBe(false);
    // Started again for afterAll's stop, which must also be harmless.
    execFileSync(localBackend, ['start'], { env: backend.env, stdio: 'inherit' });
    expect(await answers()).toBe(true);
  });
});
