import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import type { TestProject } from 'vitest/node';
import { freePort, quickAuthSettings } from './test-settings';

const root = resolve(import.meta.dirname, '../../..');
const script = join(root, 'scripts/local-backend.sh');

declare module 'vitest' {
  export interface ProvidedContext {
    backendUrl: string;
    anonKey: string;
    jwtSecret: string;
    dataDir: string;
    /** What a second backend process needs to serve the same database. */
    databaseUrl: string;
    backendBin: string;
  }
}

export default async function setup(project: TestProject) {
  const dataDir = mkdtempSync(join(tmpdir(), 'dovrane-it-'));
  const port = await freePort();
  const env = {
    ...process.env,
    DOVRANE_DATA_DIR: dataDir,
    DOVRANE_PORT: String(port),
    DOVRANE_PG_PORT: String(await freePort()),
    DOVRANE_PG_EPHEMERAL: '1',
    ...quickAuthSettings,
    DOVRANE_SITE_ORIGIN: 'https://site.test',
    // Small enough to test the size limit without moving tens of megabytes.
    DOVRANE_STORAGE_MAX_BYTES: String(2 * 1024 * 1024),
    DOVRANE_PUBLIC_URL: `http://127.0.0.1:${port}`,
  };
  const stop = () => {
    try {
      execFileSync(script, ['stop'], { env, stdio: 'inherit' });
    } finally {
      rmSync(dataDir, { recursive: true, force: true });
    }
  };
  try {
    execFileSync(script, ['start'], { env, stdio: 'inherit' });
  } catch (error) {
    stop();
    throw error;
  }
  const anonKey = execFileSync(script, ['anon-key'], { env, encoding: 'utf8' }).trim();
  const secret =
    /^JWT_SECRET=(.*)$/m.exec(readFileSync(join(dataDir, 'backend.env'), 'utf8'))?.[1] ?? '';
  project.provide('backendUrl', `http://127.0.0.1:${port}`);
  project.provide('anonKey', anonKey);
  project.provide('jwtSecret', secret);
  project.provide('dataDir', dataDir);
  const pgDir = execFileSync(script, ['pg-dir'], { env, encoding: 'utf8' }).trim();
  project.provide(
    'databaseUrl',
    `host=${pgDir} port=${env.DOVRANE_PG_PORT} dbname=dovrane user=authenticator`,
  );
  project.provide(
    'backendBin',
    process.env.DOVRANE_BACKEND_BIN ?? join(root, 'build/bin/dovrane-backend'),
  );
  return stop;
}
