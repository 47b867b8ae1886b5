// Benchmark (c): a 20 MB response body through the native HTTP bridge (the interface's own
// backendFetch) against the web view's own fetch of the same body from the same loopback
// server, alternating, in the real program. Prints the ratio of medians; asserts only that
// every transfer delivered the whole body.
import { randomBytes } from 'node:crypto';

import { afterAll, beforeAll, expect, test } from 'vitest';

import { startTestServers, type TestServers } from '../e2e/harness/servers';
import { dovraneSuite } from '../e2e/harness/session';
import { waitFor } from '../e2e/harness/time-limit';

const bodySize = 20 * 1024 * 1024;
const rounds = Number(process.env.BENCH_ROUNDS ?? 5);
const app = dovraneSuite('bench-bridge');
let servers: TestServers;

beforeAll(async () => {
  servers = await startTestServers();
  const body = randomBytes(bodySize);
  servers.backend.route('/twenty-megabytes', (_, response) => {
    // The web view's fetch comes from the asset origin, so it needs the CORS header.
    response.writeHead(200, {
      'content-type': 'application/octet-stream',
      'content-length': String(body.length),
      'access-control-allow-origin': '*',
      'cache-control': 'no-store',
    });
    response.end(body);
  });
  await app().load('/e2e/bridge/');
  await waitFor(
    async () =>
      (await app().evaluate(() => typeof window.e2eBridge, [])) === 'object' ? true : undefined,
    10_000,
    'the bridge test page',
  );
});

afterAll(async () => {
  await servers?.stop();
});

/** Milliseconds for one whole-body transfer in the page, by the named route. */
const timeTransfer = (url: string, through: 'bridge' | 'webview') =>
  app().evaluate(
    async (target: string, way: string, expected: number) => {
      const start = performance.now();
      const response =
        way === 'bridge'
          ? await window.e2eBridge.backendFetch(target)
          : await fetch(target, { cache: 'no-store' });
      const length = (await response.arrayBuffer()).byteLength;
      if (length !== expected) throw new Error(`received ${length} of ${expected} bytes`);
      return performance.now() - start;
    },
    [url, through, bodySize],
    180_000,
  );

const median = (values: number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;

test('a 20 MB body through the bridge and through the web view', async () => {
  const url = `${servers.backend.origin}/twenty-megabytes`;
  await timeTransfer(url, 'bridge'); // warm-up of both paths
  await timeTransfer(url, 'webview');
  const bridge: number[] = [];
  const webview: number[] = [];
  for (let i = 0; i < rounds; i++) {
    bridge.push(await timeTransfer(url, 'bridge'));
    webview.push(await timeTransfer(url, 'webview'));
  }
  expect(bridge).toHaveLength(rounds);
  console.log(
    `(c) 20 MB body: bridge ${median(bridge).toFixed(0)} ms, web view fetch ${median(webview).toFixed(0)} ms (medians of ${rounds})`,
  );
  console.log(
    `(c) ratio bridge / web view: ${(median(bridge) / median(webview)).toFixed(3)} (target <= 2)`,
  );
}, 600_000);
