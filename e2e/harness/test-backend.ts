// A real local backend for a suite: dovrane-backend on a private, throw-away PostgreSQL
// cluster, listening on the one port the test build admits and signing with the test secret
// that the test build's anon key was made with.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdtempSync, readdirSync, readFileSync, realpathSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

import { afterAll, beforeAll } from 'vitest';

import { testJwtSecret } from '../backend/test-keys.mjs';
import { backendPort, repoRoot } from './paths';
import { sleep, withTimeout } from './time-limit';

const run = promisify(execFile);
const script = join(repoRoot, 'scripts', 'local-backend.sh');
export const backendBinary =
  process.env.DOVRANE_BACKEND_BIN ?? join(repoRoot, 'build', 'bin', 'dovrane-backend');

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const address = probe.address();
      probe.close(() =>
        typeof address === 'object' && address
          ? resolve(address.port)
          : reject(new Error('no port')),
      );
    });
  });
}

/**
 * Where scripts/local-backend.sh put the cluster of a data directory once it has started:
 * inside it, unless the database user could not enter it (as root), when the cluster lives
 * under /var/lib/dovrane instead.
 */
function clusterDir(dataDir: string): string {
  const inside = join(dataDir, 'pg');
  if (existsSync(inside)) return inside;
  const hash = createHash('sha256').update(realpathSync(dataDir)).digest('hex').slice(0, 12);
  return `/var/lib/dovrane/pg-${hash}`;
}

function backendPid(dataDir: string): number {
  return Number(readFileSync(join(dataDir, 'backend.pid'), 'utf8').trim());
}

export interface TestBackend {
  /** The backend endpoint, as the test build of the interface knows it. */
  url: string;
  dataDir: string;
  /** The requests the backend has answered so far, one "METHOD /path STATUS" line each. */
  requests(): string[];
  /** The raw e-mails the backend has written to its outbox (it has no mail server here). */
  outbox(): string[];
  /**
   * Freezes the backend process: connections are still accepted, but nothing is answered,
   * as with a server that has stopped responding. resume() lets it go on.
   */
  pause(): void;
  resume(): void;
  /** Gives an existing account the administrator flag, the way an operator does. */
  makeAdmin(email: string): Promise<void>;
  stop(): Promise<void>;
}

/**
 * Starts the backend. Connections an earlier suite's server closed can hold the fixed port for
 * up to a minute (the kernel's TIME_WAIT), during which the backend cannot listen on it; the
 * start is then tried again until the port is free.
 */
async function startListening(env: NodeJS.ProcessEnv): Promise<void> {
  const deadline = Date.now() + 75_000;
  for (;;) {
    try {
      await withTimeout(run(script, ['start'], { env }), 120_000, 'starting the test backend');
      return;
    } catch (error) {
      const stderr = (error as { stderr?: string }).stderr ?? '';
      if (!stderr.includes('cannot listen') || Date.now() > deadline) throw error;
      await sleep(2_000);
    }
  }
}

export async function startTestBackend(): Promise<TestBackend> {
  if (!existsSync(backendBinary)) {
    throw new Error(
      `the backend is missing: ${backendBinary} (build the dovrane-backend target first)`,
    );
  }
  const dataDir = mkdtempSync(join(tmpdir(), 'dovrane-e2e-backend-'));
  const url = `http://127.0.0.1:${backendPort}`;
  const pgPort = await freePort();
  const env: NodeJS.ProcessEnv = {
    ...process.env,
    DOVRANE_DATA_DIR: dataDir,
    DOVRANE_PORT: String(backendPort),
    DOVRANE_PG_PORT: String(pgPort),
    DOVRANE_PG_EPHEMERAL: '1',
    DOVRANE_BACKEND_BIN: backendBinary,
    DOVRANE_JWT_SECRET: testJwtSecret,
    // The tests sign in far more often than a person would.
    DOVRANE_RATE_LIMIT_PER_MINUTE: '100000',
    // Cheap password hashes keep sign-ups quick; the production limits are benchmarked.
    DOVRANE_ARGON2_OPS_LIMIT: '1',
    DOVRANE_ARGON2_MEM_LIMIT: String(8 * 1024 * 1024),
    DOVRANE_SITE_ORIGIN: 'https://site.test',
    DOVRANE_PUBLIC_URL: url,
  };
  const stop = async () => {
    const pgDir = clusterDir(dataDir);
    try {
      await withTimeout(run(script, ['stop'], { env }), 60_000, 'stopping the test backend');
    } finally {
      rmSync(dataDir, { recursive: true, force: true });
      if (!pgDir.startsWith(dataDir)) rmSync(pgDir, { recursive: true, force: true });
    }
  };

  try {
    await startListening(env);
  } catch (error) {
    await stop().catch(() => undefined);
    const output = error as { stderr?: string };
    throw new Error(`the test backend did not start: ${String(error)}\n${output.stderr ?? ''}`);
  }
  const pgDir = clusterDir(dataDir);

  return {
    url,
    dataDir,
    requests() {
      const log = join(dataDir, 'backend.log');
      if (!existsSync(log)) return [];
      return readFileSync(log, 'utf8')
        .split('\n')
        .filter((line) => /^[A-Z]+ \/\S* \d{3}$/.test(line));
    },
    outbox() {
      const dir = join(dataDir, 'outbox');
      if (!existsSync(dir)) return [];
      return readdirSync(dir)
        .filter((name) => name.endsWith('.eml'))
        .map((name) => readFileSync(join(dir, name), 'utf8'));
    },
    pause() {
      process.kill(backendPid(dataDir), 'SIGSTOP');
    },
    resume() {
      process.kill(backendPid(dataDir), 'SIGCONT');
    },
    async makeAdmin(email: string) {
      await withTimeout(
        run(backendBinary, ['make-admin', `--email=${email}`], {
          env: {
            ...env,
            DOVRANE_DATABASE_URL: `host=${pgDir} port=${pgPort} dbname=dovrane user=authenticator`,
            DOVRANE_ADMIN_DATABASE_URL: `host=${pgDir} port=${pgPort} dbname=dovrane user=postgres`,
          },
        }),
        30_000,
        `making ${email} an administrator`,
      );
    },
    stop,
  };
}

/**
 * Starts a test backend before the file's tests and stops it after them. Register it before
 * dovraneSuite(), so the backend is there when the window first loads.
 */
export function testBackendSuite(): () => TestBackend {
  let backend: TestBackend | undefined;
  beforeAll(async () => {
    backend = await startTestBackend();
  }, 150_000);
  afterAll(async () => {
    await backend?.stop();
  });
  return () => {
    if (!backend) throw new Error('the test backend is not running');
    return backend;
  };
}
