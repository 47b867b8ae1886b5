// Where the harness finds the program under test and puts what it keeps.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const e2eRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const repoRoot = resolve(e2eRoot, '..');

/** The test build of the program (same code, test servers as its backend, fixture pages). */
export const programBinary =
  process.env.DOVRANE_E2E_BINARY ?? join(repoRoot, 'build', 'release', 'e2e-bin', 'dovrane-e2e');

/** The build directory the binary came from: the generated fixture bundles live there too. */
export const buildDir = resolve(dirname(programBinary), '..');

/** The built bridge test page (an overlay of the test build's asset table). */
export const bridgePageDir = join(buildDir, 'e2e-bridge-page');

/** Screenshots and logs a person can look at after a run. */
export const artifactsDir = process.env.DOVRANE_E2E_ARTIFACTS ?? join(e2eRoot, 'artifacts');

/** The test backend's port; the test build admits exactly this origin. */
export const backendPort = Number(process.env.DOVRANE_E2E_BACKEND_PORT ?? 54329);

/** The interface as the test build stores it: built for the test backend. */
export const interfaceDist = join(buildDir, 'e2e-interface-dist');
export const fixtureAssets = join(e2eRoot, 'fixtures', 'assets');
