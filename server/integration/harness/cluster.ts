import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, realpathSync } from 'node:fs';
import { join } from 'node:path';

// The private PostgreSQL cluster behind a test backend, reached as its superuser over the
// cluster's own socket: for what a test must do to the database server itself.

const psql = '/usr/lib/postgresql/15/bin/psql';

/** The cluster's directory: inside the data directory, or where local-backend.sh put it as root. */
export function clusterDir(dataDir: string): string {
  const inside = join(dataDir, 'pg');
  if (existsSync(join(inside, 'data'))) return inside;
  const hash = createHash('sha256').update(realpathSync(dataDir)).digest('hex').slice(0, 12);
  return `/var/lib/dovrane/pg-${hash}`;
}

/** The postmaster's process id and socket number, from its pid file; null when it is down. */
export function postmaster(dataDir: string): { pid: number; port: number } | null {
  try {
    const [pid = '', , , port = ''] = readFileSync(
      join(clusterDir(dataDir), 'data', 'postmaster.pid'),
      'utf8',
    ).split('\n');
    return { pid: Number(pid), port: Number(port) };
  } catch {
    return null; // not running, or stopping while it was read
  }
}

/** Runs SQL as the superuser in the `dovrane` database; the output is unaligned rows. */
export function adminSql(dataDir: string, sql: string): string {
  const server = postmaster(dataDir);
  if (!server) throw new Error('the database server is not running');
  return execFileSync(
    psql,
    [
      '-h',
      clusterDir(dataDir),
      '-p',
      String(server.port),
      '-U',
      'postgres',
      '-d',
      'dovrane',
      '-v',
      'ON_ERROR_STOP=1',
      '-qtAc',
      sql,
    ],
    {
      encoding: 'utf8',
    },
  ).trim();
}
