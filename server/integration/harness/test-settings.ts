import { createServer } from 'node:net';

// What every throw-away backend of the suites shares: a free port, and settings for a suite
// that signs in far more often than a person would.

export function freePort(): Promise<number> {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() =>
        typeof address === 'object' && address
          ? resolvePort(address.port)
          : reject(new Error('no port')),
      );
    });
  });
}

/** Cheap hashes keep hundreds of sign-ups quick; the production limits are benchmarked. */
export const quickAuthSettings = {
  DOVRANE_RATE_LIMIT_PER_MINUTE: '100000',
  DOVRANE_ARGON2_OPS_LIMIT: '1',
  DOVRANE_ARGON2_MEM_LIMIT: String(8 * 1024 * 1024),
} as const;
