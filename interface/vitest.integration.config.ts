import { defineConfig } from 'vitest/config';

// The data layer against a real backend: one throw-away dovrane-backend on a private
// PostgreSQL cluster for the whole run (the server's own integration harness starts it).
// Files run one after another: they share that backend, and the machine's cores.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['integration/**/*.test.ts', 'integration/**/*.test.tsx'],
    globalSetup: ['../server/integration/harness/global-setup.ts'],
    setupFiles: ['./integration/point-at-test-backend.ts'],
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 120_000,
  },
});
