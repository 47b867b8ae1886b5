// The device's connection as the program sees it: the system's network monitor reports the
// network available while a default route exists. scripts/test-e2e gives the run a network
// namespace of its own whose only route is a default route over loopback, so taking that
// route away disconnects the program (and nothing else on the machine); loopback itself
// keeps working, so the test backend stays reachable for the test's own checks.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

/** True inside the run's own network namespace, where the routes may be changed. */
export const privateNetwork = process.env.DOVRANE_E2E_PRIVATE_NETWORK === '1';

async function defaultRoutes(): Promise<string> {
  const { stdout } = await run('ip', ['route', 'show', 'default']);
  return stdout.trim();
}

export async function takeConnectionAway(): Promise<void> {
  if (!privateNetwork)
    throw new Error("the connection is only switched inside the run's own network");
  const routes = await defaultRoutes();
  // Never a machine's real route: only the loopback stand-in that scripts/test-e2e made.
  if (routes !== 'default dev lo scope link') {
    throw new Error(`unexpected default route, not touching it: ${routes}`);
  }
  await run('ip', ['route', 'del', 'default', 'dev', 'lo']);
}

export async function giveConnectionBack(): Promise<void> {
  if (!privateNetwork)
    throw new Error("the connection is only switched inside the run's own network");
  await run('ip', ['route', 'replace', 'default', 'dev', 'lo']);
}
