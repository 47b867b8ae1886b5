import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

import { defineConfig } from 'vitest/config';
import { BaseSequencer, type TestSpecification } from 'vitest/node';

/**
 * Files with a real test backend run after those with the stand-in servers. Both listen on
 * the one test port; the backend leaves connections it closed waiting on that port for a
 * while, and the stand-in servers cannot listen until they are gone.
 */
class StandInsFirst extends BaseSequencer {
  async sort(files: TestSpecification[]): Promise<TestSpecification[]> {
    const usesBackend = (file: TestSpecification) =>
      readFileSync(file.moduleId, 'utf8').includes('testBackendSuite(');
    const sorted = await super.sort(files);
    return [...sorted.filter((f) => !usesBackend(f)), ...sorted.filter(usesBackend)];
  }
}

// The files share one fixed backend port and the machine has few cores: one file at a time.
export default defineConfig({
  // Run from the repository root (scripts/test-e2e) or from e2e/, the files are the same.
  root: fileURLToPath(new URL('.', import.meta.url)),
  test: {
    environment: 'node',
    include: ['tests/**/*.test.ts'],
    pool: 'forks',
    fileParallelism: false,
    sequence: { sequencer: StandInsFirst },
    testTimeout: 60_000,
    hookTimeout: 90_000,
    teardownTimeout: 30_000,
  },
});
