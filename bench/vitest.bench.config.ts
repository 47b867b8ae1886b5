import { fileURLToPath } from 'node:url';

import { defineConfig } from 'vitest/config';

// Benchmarks that need the real program reuse the end-to-end harness; they are run by
// bench/run, never by the test suite.
export default defineConfig({
  root: fileURLToPath(new URL('..', import.meta.url)),
  test: {
    environment: 'node',
    include: ['bench/*.run.ts'],
    pool: 'forks',
    fileParallelism: false,
    hookTimeout: 120_000,
    teardownTimeout: 30_000,
  },
});
