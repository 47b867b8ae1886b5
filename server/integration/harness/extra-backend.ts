import { spawn } from 'node:child_process';
import { connect } from 'node:net';
import { inject } from 'vitest';
import { freePort, quickAuthSettings } from './test-settings';

// A second dovrane-backend process on the suite's database and data directory, with settings
// of its own: for what must survive a restart, and for limits too tight for the shared one.

export interface ExtraBackend {
  url: string;
  stop(): Promise<void>;
}

function listening(port: number): Promise<boolean> {
  return new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}

/** Starts the backend with `settings` (names without the DOVRANE_ prefix) over the suite's own. */
export async function startExtraBackend(
  settings: Record<string, string> = {},
): Promise<ExtraBackend> {
  const port = await freePort();
  const url = `http://127.0.0.1:${port}`;
  const env: NodeJS.ProcessEnv = {
    ...process.env,
    DOVRANE_DATA_DIR: inject('dataDir'),
    DOVRANE_DATABASE_URL: inject('databaseUrl'),
    DOVRANE_PORT: String(port),
    DOVRANE_PUBLIC_URL: url,
    DOVRANE_SITE_ORIGIN: 'https://site.test',
    ...quickAuthSettings,
  };
  for (const [name, value] of Object.entries(settings)) env[`DOVRANE_${name}`] = value;
  const child = spawn(inject('backendBin'), ['serve'], {
    env,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let log = '';
  child.stderr.on('data', (chunk: Buffer) => (log += chunk.toString('utf8')));
  const exited = new Promise<void>((resolve) => child.once('exit', () => resolve()));
  for (let attempt = 0; !(await listening(port)); attempt += 1) {
    if (child.exitCode !== null || attempt > 100) {
      child.kill('SIGKILL');
      throw new Error(`the extra backend did not start:\n${log}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return {
    url,
    async stop() {
      if (child.exitCode === null) child.kill('SIGTERM');
      await exited;
    },
  };
}
