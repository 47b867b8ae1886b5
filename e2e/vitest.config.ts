import { fileURLToPath } from 'node:url';

import { defineConfig } from 'vitest/config';

// The files share one fixed backend port and the machine has few cores: one file at a time.
export default defineConfig({
  // Run from the repository root (scripts/test-e2e) or from e2e/, the files are the same.
  root: fileURLToPath(new URL('.', import.meta.url)),
  test: {
    environment: 'node',
    include: ['tests/**/*.test.ts'],
    pool: 'forks',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 90_000,
    teardownTimeout: 30_000,
  },
});
