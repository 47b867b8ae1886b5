// Benchmark (i): a 25 MB certificate document uploaded by the interface's own certificate file
// upload (the storage client over the native HTTP bridge) against the same storage call over
// the web view's own fetch, both into the real local backend's storage endpoint, in turn, in
// the real program. Nothing here asserts a duration; the checks only make sure each upload
// stored the whole file.
import { createHash } from 'node:crypto';

import { beforeAll, expect, test } from 'vitest';

import type { UploadBreakdown, UploadTiming } from '../e2e/fixtures/upload-bench/page-api';
import { BackendApi } from '../e2e/harness/backend-api';
import { signInThroughScreen } from '../e2e/harness/flows';
import { waitForText } from '../e2e/harness/screen';
import { dovraneSuite } from '../e2e/harness/session';
import { testBackendSuite } from '../e2e/harness/test-backend';
import { sleep, waitFor } from '../e2e/harness/time-limit';
import { inTurn, median, ms, percentile, verdict } from './rounds';

const backend = testBackendSuite();
const app = dovraneSuite('bench-certificate-upload');
const api = () => new BackendApi(backend().url);

// 25 MB, just under the private bucket's 25 MiB limit on a document.
const fileBytes = 25_000_000;
// The product's own limit on the wait for a certificate file upload (UPLOAD_LIMIT_MS).
const productUploadLimitMs = 10_000;
// A whole-file transfer swings with the machine's load: more rounds, taken in turn.
const rounds = Math.max(Number(process.env.BENCH_ROUNDS ?? 5), 9);
const breakdownRounds = 3;
const benchName = 'Upload Bench';

// The window's first page reads the local stores as it starts; leaving it before that is done
// can leave them stuck.
beforeAll(async () => {
  await sleep(3_000);
});

const upload = (way: 'bridge' | 'webview') =>
  app().evaluate(
    (through: string) =>
      through === 'bridge'
        ? window.e2eUploadBench.uploadThroughBridge()
        : window.e2eUploadBench.uploadThroughWebView(),
    [way],
    180_000,
  );

const removeStored = (paths: string[]) =>
  app().evaluate((stored: string[]) => window.e2eUploadBench.remove(stored), [paths], 60_000);

/** The stored file is the one sent, byte for byte. */
async function expectStored(timing: UploadTiming, sha256: string): Promise<void> {
  const stored = await api().downloadObject('dovrane', timing.path);
  expect(stored.length).toBe(fileBytes);
  expect(createHash('sha256').update(stored).digest('hex')).toBe(sha256);
}

test('(i) a 25 MB certificate document uploaded through the bridge and through the web view', async () => {
  const account = await api().createAccount({
    email: api().newEmail('upload-bench'),
    displayName: benchName,
  });
  await signInThroughScreen(app(), account.email, account.password);
  await waitForText(app(), `Welcome, ${benchName}`);
  await sleep(1_000);
  await app().load('/e2e/upload-bench/');
  await waitFor(
    async () =>
      (await app().evaluate(() => typeof window.e2eUploadBench, [])) === 'object'
        ? true
        : undefined,
    15_000,
    'the upload benchmark page',
  );
  expect(await app().evaluate(() => window.e2eUploadBench.signedInUid(), [])).toBe(account.uid);
  const made = await app().evaluate(
    (n: number) => window.e2eUploadBench.makeFile(n),
    [fileBytes],
    60_000,
  );
  expect(made.bytes).toBe(fileBytes);

  // Warm-up of both paths, each checked to have stored the whole file.
  for (const way of ['bridge', 'webview'] as const) {
    const first = await upload(way);
    await expectStored(first, made.sha256);
    await removeStored([first.path]);
  }

  const bridge: number[] = [];
  const webview: number[] = [];
  for (let i = 0; i < rounds; i++) {
    const [through, direct] = await inTurn(
      i,
      () => upload('bridge'),
      () => upload('webview'),
    );
    bridge.push(through.ms);
    webview.push(direct.ms);
    await removeStored([through.path, direct.path]);
  }
  expect(bridge).toHaveLength(rounds);

  // Where a bridge upload's time goes: each native command of the bridge timed on its own.
  const breakdowns: UploadBreakdown[] = [];
  const fileReads: number[] = [];
  for (let i = 0; i < breakdownRounds; i++) {
    const timing = await app().evaluate(() => window.e2eUploadBench.bridgeBreakdown(), [], 180_000);
    breakdowns.push(timing);
    await removeStored([timing.path]);
    fileReads.push(await app().evaluate(() => window.e2eUploadBench.timeFileRead(), [], 60_000));
  }
  const part = (pick: (b: UploadBreakdown) => number) => ms(median(breakdowns.map(pick)));

  const ratio = median(bridge) / median(webview);
  console.log(
    `(i) 25 MB document upload into the local backend's storage: bridge median ${ms(median(bridge))}, p95 ${ms(percentile(bridge, 95))}; web view fetch median ${ms(median(webview))}, p95 ${ms(percentile(webview, 95))} (${rounds} rounds in turn)`,
  );
  console.log(`(i) bridge rounds: ${bridge.map((t) => t.toFixed(0)).join(', ')} ms`);
  console.log(`(i) web view rounds: ${webview.map((t) => t.toFixed(0)).join(', ')} ms`);
  console.log(
    `(i) ratio bridge / web view: ${ratio.toFixed(3)} (target <= 3: ${verdict(ratio <= 3)})`,
  );
  console.log(
    `(i) where a bridge upload's time goes (medians of ${breakdownRounds}): whole ${part((b) => b.ms)}; handing the body to the program (plugin:http|fetch: reading the file and sending it ahead in parts) ${part((b) => b.handOverMs)}; sending and the answer's head (fetch_send) ${part((b) => b.sendMs)}; reading the answer ${part((b) => b.readMs)}; the rest in the page (storage client, form) ${part((b) => b.inPageMs)}; for comparison, reading the whole file at once with arrayBuffer() ${ms(median(fileReads))}`,
  );
  console.log(
    `(i) slowest bridge upload ${ms(Math.max(...bridge))} against the product's ${productUploadLimitMs / 1000} s upload limit: ${verdict(Math.max(...bridge) <= productUploadLimitMs)}`,
  );
}, 900_000);
