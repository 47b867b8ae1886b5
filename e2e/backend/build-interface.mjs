// Builds the interface for the end-to-end tests: the product's code and settings, with the
// backend endpoint on the test backend's loopback port and the test anon key. Asset addresses
// are absolute ("/assets/…"): relative ones resolve against a deep link's own folder, where the
// asset server answers with the application page instead of the script.
//
//   node e2e/backend/build-interface.mjs OUT_DIR PORT
import { spawnSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { testAnonKey } from './test-keys.mjs';

const [outDir, port] = process.argv.slice(2);
if (!outDir || !/^\d+$/.test(port ?? '')) {
  console.error('usage: build-interface.mjs OUT_DIR PORT');
  process.exit(2);
}

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const result = spawnSync(
  process.execPath,
  [
    join(repoRoot, 'node_modules', 'vite', 'bin', 'vite.js'),
    'build',
    '--outDir',
    resolve(outDir),
    '--emptyOutDir',
    '--logLevel',
    'warn',
  ],
  {
    cwd: join(repoRoot, 'interface'),
    env: {
      ...process.env,
      VITE_BACKEND_URL: `http://127.0.0.1:${port}`,
      VITE_BACKEND_ANON_KEY: testAnonKey(),
    },
    stdio: 'inherit',
  },
);
process.exit(result.status ?? 1);
