import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { adminSql, clusterDir, postmaster } from '../harness/cluster';
import {
  eventually,
  pgCluster,
  startPrivateBackend,
  type PrivateBackend,
} from '../harness/private-backend';

// The database server fails under the backend: connections are ended, a server process is
// killed, the whole server stops at once. The request in flight is answered 503, and once
// the server is back the next request succeeds.

let backend: PrivateBackend;
let user: Awaited<ReturnType<PrivateBackend['signUp']>>;

beforeAll(async () => {
  backend = await startPrivateBackend({
    DOVRANE_STATEMENT_TIMEOUT_MS: '6000',
    DOVRANE_ANON_STATEMENT_TIMEOUT_MS: '1000',
    DOVRANE_MAX_ROWS: '5',
  });
  // A slow call for this test database only: the product has none, by design.
  adminSql(
    backend.dataDir,
    `CREATE FUNCTION dovrane.test_sleep(p_seconds double precision) RETURNS boolean LANGUAGE sql AS 'SELECT true FROM pg_sleep(p_seconds)';
     GRANT EXECUTE ON FUNCTION dovrane.test_sleep(double precision) TO anon, authenticated;`,
  );
  user = await backend.signUp();
});

afterAll(() => backend?.stop());

function restartDatabase() {
  execFileSync(
    pgCluster,
    ['start', clusterDir(backend.dataDir), String(backend.env.DOVRANE_PG_PORT), '--ephemeral'],
    { env: backend.env, stdio: 'inherit' },
  );
}

async function readsProfile(): Promise<number> {
  const { status } = await user.client.from('users').select('uid').eq('uid', user.uid);
  return status;
}

/** Starts a slow call, does `fault` to the database server while it runs, and returns its status. */
async function statusWhen(fault: () => void): Promise<number> {
  // Query builders send nothing until they are awaited: then() starts this one now.
  const call = user.client.rpc('test_sleep', { p_seconds: 4 }).then(({ status }) => status);
  await eventually(
    'the call is running in the database',
    () =>
      adminSql(
        backend.dataDir,
        "SELECT count(*) FROM pg_stat_activity WHERE query LIKE '%test_sleep%' AND state = 'active' AND pid <> pg_backend_pid()",
      ) !== '0',
    10,
  );
  fault();
  return call;
}

describe('a database server that fails mid-request', () => {
  it('answers 503 when its connections are ended, and serves the next request', async () => {
    expect(await readsProfile()).toBe(200);
    const status = await statusWhen(() =>
      adminSql(
        backend.dataDir,
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'authenticator'",
      ),
    );
    expect(status).toBe(503);
    expect(await readsProfile()).toBe(200);
  });

  it('answers 503 when the server process behind the request is killed, and recovers', async () => {
    const status = await statusWhen(() => {
      const pid = adminSql(
        backend.dataDir,
        "SELECT pid FROM pg_stat_activity WHERE query LIKE '%test_sleep%' AND state = 'active' AND pid <> pg_backend_pid() LIMIT 1",
      );
      process.kill(Number(pid), 'SIGKILL');
    });
    expect(status).toBe(503);
    // The server restarts all its processes after one is killed; meanwhile requests fail.
    await eventually('requests succeed again', async () => (await readsProfile()) === 200);
  });

  it('answers 503 while the server is stopped at once, and serves again after it starts', async () => {
    const status = await statusWhen(() => {
      const server = postmaster(backend.dataDir);
      if (!server) throw new Error('no server');
      process.kill(server.pid, 'SIGQUIT');
    });
    try {
      expect(status).toBe(503);
      await eventually('the server has stopped', () => postmaster(backend.dataDir) === null);
      expect(await readsProfile()).toBe(503);
    } finally {
      restartDatabase();
    }
    expect(await readsProfile()).toBe(200);
  });
});

describe('bounds on one request', () => {
  it('cancels a slow statement sooner for the anonymous role than for a signed-in user', async () => {
    const cases = [
      { who: 'anonymous', client: backend.client(), status: 504 },
      { who: 'signed in', client: user.client, status: 200 },
    ];
    for (const { who, client, status } of cases) {
      const result = await client.rpc('test_sleep', { p_seconds: 2 });
      expect([who, result.status]).toEqual([who, status]);
    }
  });

  it('cuts a long read off at the row cap and says so in Content-Range', async () => {
    const rows = Array.from({ length: 8 }, (_, index) => ({
      created_by_uid: user.uid,
      name: `Client ${index}`,
    }));
    expect((await user.client.from('clients').insert(rows)).error).toBeNull();
    const all = await user.client
      .from('clients')
      .select('name', { count: 'exact' })
      .eq('created_by_uid', user.uid);
    expect(all.data).toHaveLength(5);
    expect(all.count).toBe(8);
    const page = await user.client
      .from('clients')
      .select('name')
      .eq('created_by_uid', user.uid)
      .range(5, 7);
    expect(page.data).toHaveLength(3);
  });
});
