import { defineConfig } from 'vitest/config';

// One throw-away backend (private cluster + dovrane-backend) for the whole run; test files
// run one after another because they share it and some of them count rows.
export default defineConfig({
  test: {
    include: ['tests/**/*.test.ts'],
    globalSetup: ['harness/global-setup.ts'],
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 120_000,
  },
});
