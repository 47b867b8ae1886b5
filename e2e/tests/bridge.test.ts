// The native HTTP bridge driven by the interface's own bridgeFetch and backendFetch, in the
// real program, against loopback test servers.
import { createHash, randomUUID } from 'node:crypto';

import { afterAll, beforeAll, describe, expect, test } from 'vitest';

import type { ResponseSummary } from '../fixtures/bridge-page/page-api';
import { invokeCommand } from '../harness/page-functions';
import { waitForText } from '../harness/screen';
import { backendPort } from '../harness/paths';
import { startTestServers, type TestServers } from '../harness/servers';
import { dovraneSuite } from '../harness/session';
import { waitFor } from '../harness/time-limit';

const app = dovraneSuite('bridge');
let servers: TestServers;
const backend = () => servers.backend;
const outside = () => servers.outside;

const scopeRefusal = (url: string) => `url not allowed on the configured scope: ${url}`;

// Six chunks with distinct contents, sent apart so they cross the bridge as separate reads.
const streamChunks = Array.from({ length: 6 }, (_, i) =>
  Buffer.from(Array.from({ length: 48 * 1024 }, (_, j) => (i * 31 + j * 7) & 0xff)),
);
const sha256 = (bytes: Buffer) => createHash('sha256').update(bytes).digest('hex');

// Five seconds apart per chunk would be too slow; the long body is spread over 30 s.
const slowBodyChunks = Array.from({ length: 10 }, (_, i) => Buffer.from(`slow chunk ${i};`));

function serveRoutes(servers: TestServers): void {
  const { backend, outside } = servers;
  backend.route('/stream', (_, response) => {
    response.writeHead(200, { 'content-type': 'application/octet-stream' });
    streamChunks.forEach((chunk, i) => backend.later(30 * i, () => response.write(chunk)));
    backend.later(30 * streamChunks.length, () => response.end());
  });
  backend.route('/no-content', (_, response) => response.writeHead(204).end());
  backend.route('/described', (_, response) => {
    response.statusMessage = 'Made For E2E';
    response.writeHead(201, {
      'content-type': 'text/plain',
      'x-e2e-answer': '42',
      'x-e2e-list': ['one', 'two'],
    });
    response.end('described');
  });
  backend.route('/redirect', (_, response) =>
    response.writeHead(302, { location: '/redirected?step=2' }).end(),
  );
  backend.route('/redirected', (_, response) => response.writeHead(200).end('arrived'));
  backend.route('/redirect-outside', (_, response) =>
    response.writeHead(302, { location: `${outside.origin}/caught` }).end(),
  );
  backend.route('/echo', (request, response, record) => {
    response.writeHead(200, { 'content-type': 'application/json' });
    response.end(
      JSON.stringify({
        method: request.method,
        contentType: request.headers['content-type'] ?? null,
        custom: request.headers['x-e2e-custom'] ?? null,
        body: record.body.toString('utf8'),
      }),
    );
  });
  backend.route('/held-body', (_, response) => {
    response.writeHead(200, { 'content-type': 'text/plain' });
    response.write('first part of a body that never ends;');
  });
  backend.route('/slow-head', (_, response) =>
    backend.later(16_000, () => {
      if (!response.destroyed) response.writeHead(200).end('too late');
    }),
  );
  backend.route('/slow-body', (_, response) =>
    backend.later(2_000, () => {
      response.writeHead(200, { 'content-type': 'text/plain' });
      slowBodyChunks.forEach((chunk, i) =>
        backend.later(3_000 * (i + 1), () => response.write(chunk)),
      );
      backend.later(3_000 * slowBodyChunks.length + 100, () => response.end());
    }),
  );
  outside.route('/caught', (_, response) => response.writeHead(200).end('out of scope'));
  backend.route('/drop', (_, response) => response.socket?.destroy());
  backend.route('/upload', (_, response) => response.writeHead(204).end());
}

/** Command names the page's recorded bridge fetch sent from `from` on. */
const commandsSince = (from: number) =>
  app().evaluate((start: number) => window.e2eBridge.commands.slice(start), [from]);
const commandCount = () => app().evaluate(() => window.e2eBridge.commands.length, []);

const fetchSummary = (url: string, init?: RequestInit) =>
  app().evaluate(
    async (target: string, options: RequestInit | null) =>
      window.e2eBridge.summarize(
        await window.e2eBridge.recordedBridgeFetch(target, options ?? undefined),
      ),
    [url, init ?? null],
  );

beforeAll(async () => {
  servers = await startTestServers();
  serveRoutes(servers);
  await app().load('/e2e/bridge/');
  await waitFor(
    async () =>
      (await app().evaluate(() => typeof window.e2eBridge, [])) === 'object' ? true : undefined,
    10_000,
    'the bridge test page',
  );
  // The two slow exchanges take half a minute; they run while the other tests go on.
  await app().startJob(
    'slow-head',
    async (url: string) => window.e2eBridge.summarize(await window.e2eBridge.backendFetch(url)),
    [`${backend().origin}/slow-head`],
  );
  await app().startJob(
    'slow-body',
    async (url: string) => window.e2eBridge.summarize(await window.e2eBridge.backendFetch(url)),
    [`${backend().origin}/slow-body`],
  );
});

afterAll(async () => {
  await servers?.stop();
});

describe('responses', () => {
  test('a body streamed in several chunks arrives intact', async () => {
    const before = await commandCount();
    const summary = await fetchSummary(`${backend().origin}/stream`);
    const whole = Buffer.concat(streamChunks);
    expect(summary.status).toBe(200);
    expect(summary.bodyLength).toBe(whole.length);
    expect(summary.bodySha256).toBe(sha256(whole));
    const reads = (await commandsSince(before)).filter((c) => c === 'plugin:http|fetch_read_body');
    expect(reads.length).toBeGreaterThan(2); // more than one data chunk, then the end
  });

  test('a 204 answer has an empty body and no body read', async () => {
    const before = await commandCount();
    const summary = await fetchSummary(`${backend().origin}/no-content`);
    expect(summary.status).toBe(204);
    expect(summary.bodyLength).toBe(0);
    expect(await commandsSince(before)).toEqual(['plugin:http|fetch', 'plugin:http|fetch_send']);
  });

  test('status, status text and headers come through', async () => {
    const summary = await fetchSummary(`${backend().origin}/described`);
    expect(summary.status).toBe(201);
    expect(summary.statusText).toBe('Made For E2E');
    const headers = new Map(summary.headers);
    expect(headers.get('x-e2e-answer')).toBe('42');
    expect(headers.get('x-e2e-list')).toBe('one, two');
    expect(summary.bodyText).toBe('described');
    expect(summary.url).toBe(`${backend().origin}/described`);
  });

  test('the final address after a redirect comes through', async () => {
    const summary = await fetchSummary(`${backend().origin}/redirect`);
    expect(summary.status).toBe(200);
    expect(summary.bodyText).toBe('arrived');
    expect(summary.url).toBe(`${backend().origin}/redirected?step=2`);
  });

  test('a request body and its implied content type reach the server', async () => {
    const summary = await fetchSummary(`${backend().origin}/echo`, {
      method: 'POST',
      body: JSON.stringify({ certificate: 'CP12', items: [1, 2, 3] }),
      headers: { 'X-E2E-Custom': 'kept' },
    });
    expect(JSON.parse(summary.bodyText ?? '')).toEqual({
      method: 'POST',
      contentType: 'text/plain;charset=UTF-8',
      custom: 'kept',
      body: '{"certificate":"CP12","items":[1,2,3]}',
    });
  });
});

// Bytes made the same way in the page and here: large enough to go ahead of the call in parts.
const patternBytes = (length: number, seed: number) =>
  Uint8Array.from({ length }, (_, i) => (i * 131 + seed + (i >> 12)) & 0xff);
const largeBody = 9_000_001;

describe('large request bodies', () => {
  test('a 9 MB body and a file in a form reach the server byte for byte', async () => {
    const requestsBefore = backend().requestsFor('/upload').length;
    const statuses = await app().evaluate(
      async (url: string, length: number) => {
        // The same pattern as patternBytes (page functions travel as source, without imports).
        const make = (n: number, seed: number) =>
          Uint8Array.from({ length: n }, (_, i) => (i * 131 + seed + (i >> 12)) & 0xff);
        const raw = await window.e2eBridge.recordedBridgeFetch(url, {
          method: 'PUT',
          body: make(length, 1) as Uint8Array<ArrayBuffer>,
        });
        const form = new FormData();
        form.append('cacheControl', '3600');
        const file = new File([make(length, 2) as Uint8Array<ArrayBuffer>], 'report.pdf', {
          type: 'application/pdf',
        });
        form.append('', file);
        const posted = await window.e2eBridge.recordedBridgeFetch(url, {
          method: 'POST',
          body: form,
        });
        return [raw.status, posted.status];
      },
      [`${backend().origin}/upload`, largeBody],
      60_000,
    );
    expect(statuses).toEqual([204, 204]);
    const [raw, posted] = backend().requestsFor('/upload').slice(requestsBefore);
    expect(sha256(raw!.body)).toBe(sha256(Buffer.from(patternBytes(largeBody, 1))));
    const form = await new Response(new Uint8Array(posted!.body), {
      headers: { 'content-type': String(posted!.headers['content-type']) },
    }).formData();
    expect(form.get('cacheControl')).toBe('3600');
    const file = form.get('') as File;
    expect(file.name).toBe('report.pdf');
    expect(sha256(Buffer.from(await file.arrayBuffer()))).toBe(
      sha256(Buffer.from(patternBytes(largeBody, 2))),
    );
  });

  test.each([
    ['without the key', 'PUT', {}, 403],
    ['with a made-up key', 'PUT', { 'X-Dovrane-Ipc-Key': '0'.repeat(32) }, 403],
    ['read instead of sent', 'GET', {}, 405],
  ])('bytes sent to the program %s are refused', async (_, method, headers, status) => {
    const answer = await app().evaluate(
      async (how: string, extra: Record<string, string>) => {
        const response = await fetch('/__ipc/bytes', {
          method: how,
          headers: extra,
          body: how === 'GET' ? undefined : new Uint8Array(1024),
        });
        return { status: response.status, text: await response.text() };
      },
      [method, headers],
    );
    expect(answer.status).toBe(status);
    expect(answer.text).not.toContain('token');
  });

  test('a call naming bytes it never sent ahead is refused before any request', async () => {
    const requestsBefore = backend().requests.length;
    const outcome = await app().settle(invokeCommand, [
      'plugin:http|fetch',
      {
        clientConfig: {
          method: 'POST',
          url: `${backend().origin}/upload`,
          data: { $dovraneStaged: ['0123456789abcdef0123456789abcdef'] },
        },
      },
    ]);
    expect(outcome).toEqual({
      ok: false,
      error:
        'invalid arguments for plugin:http|fetch: the staged bytes are unknown, already used or expired',
    });
    expect(backend().requests.length).toBe(requestsBefore);
  });
});

describe('cancellation', () => {
  test('a caller that aborted before the call gets "Request cancelled" and sends no command', async () => {
    const before = await commandCount();
    const requestsBefore = backend().requests.length;
    const outcome = await app().settle(
      async (url: string) => {
        const controller = new AbortController();
        controller.abort();
        return window.e2eBridge
          .recordedBridgeFetch(url, { signal: controller.signal })
          .then(() => 'answered');
      },
      [`${backend().origin}/described`],
    );
    expect(outcome).toEqual({ ok: false, error: 'Request cancelled' });
    expect(await commandsSince(before)).toEqual([]);
    expect(backend().requests.length).toBe(requestsBefore);
  });

  test('an abort in the middle of the body cancels the native body', async () => {
    const before = await commandCount();
    const outcome = await app().evaluate(
      async (url: string) => {
        const controller = new AbortController();
        const response = await window.e2eBridge.recordedBridgeFetch(url, {
          signal: controller.signal,
        });
        const reader = (response.body as ReadableStream<Uint8Array>).getReader();
        const first = await reader.read();
        controller.abort();
        const next = await reader.read().then(
          () => 'read on',
          (error: unknown) => (error instanceof Error ? error.message : String(error)),
        );
        return { firstText: new TextDecoder().decode(first.value), next };
      },
      [`${backend().origin}/held-body`],
    );
    expect(outcome.firstText).toContain('first part');
    expect(outcome.next).toBe('Request cancelled');
    expect(await commandsSince(before)).toContain('plugin:http|fetch_cancel_body');
    const [held] = backend().requestsFor('/held-body');
    await waitFor(
      () => (held?.abandoned ? true : undefined),
      10_000,
      'the server seeing the body cancelled',
    );
  });
});

describe('the URL scope', () => {
  test.each([
    ['another host', 'http://evil.example/'],
    ['the backend port on another host name', `http://localhost:${backendPort}/`],
    ['the backend address over https', `https://127.0.0.1:${backendPort}/`],
  ])('refuses %s through bridgeFetch before any connection', async (_, url) => {
    const seen = { backend: backend().connections.length, outside: outside().connections.length };
    const outcome = await app().settle(
      async (target: string) => window.e2eBridge.recordedBridgeFetch(target).then(() => 'answered'),
      [url],
    );
    expect(outcome).toEqual({ ok: false, error: scopeRefusal(new URL(url).href) });
    expect(backend().connections.length).toBe(seen.backend);
    expect(outside().connections.length).toBe(seen.outside);
  });

  test('refuses a loopback server outside the scope, which sees no connection', async () => {
    const url = `${outside().origin}/caught`;
    const outcome = await app().settle(
      async (target: string) => window.e2eBridge.recordedBridgeFetch(target).then(() => 'answered'),
      [url],
    );
    expect(outcome).toEqual({ ok: false, error: scopeRefusal(url) });
    expect(outside().connections).toEqual([]);
  });

  // Addresses the page's own URL parser would reject or rewrite, sent to the command as is.
  test.each([
    `http://127.0.0.1:${backendPort}@evil.example/`,
    `http://127.0.0.1:${backendPort}\\@evil.example/`,
    `http://evil.example#@127.0.0.1:${backendPort}/`,
    `http://evil.example\\.127.0.0.1:${backendPort}/`,
    `http://127.0.0.1:${backendPort}.evil.example/`,
    `http://0x7f.0.0.1:${backendPort}/`,
    'file:///etc/passwd',
    'not a url',
  ])('refuses the address %s given straight to the command', async (url) => {
    const seen = backend().connections.length;
    const outcome = await app().settle(invokeCommand, [
      'plugin:http|fetch',
      { clientConfig: { method: 'GET', url, headers: [], data: null } },
    ]);
    expect(outcome).toEqual({ ok: false, error: scopeRefusal(url) });
    expect(backend().connections.length).toBe(seen);
    expect(outside().connections).toEqual([]);
  });

  test('refuses a redirect out of the scope, and the target sees no connection', async () => {
    const outcome = await app().settle(
      async (target: string) => window.e2eBridge.recordedBridgeFetch(target).then(() => 'answered'),
      [`${backend().origin}/redirect-outside`],
    );
    // Like fetch, a redirect that cannot be followed fails the exchange as a network failure.
    expect(outcome).toEqual({
      ok: false,
      error: `Failed to fetch: ${scopeRefusal(`${outside().origin}/caught`)}`,
    });
    expect(outside().connections).toEqual([]);
  });
});

describe('the response-head time limit of backendFetch', () => {
  test('a server that answers after 16 s fails the call first', async () => {
    const outcome = await app().jobOutcome<ResponseSummary>('slow-head', 40_000);
    expect(outcome).toEqual({ ok: false, error: 'Request cancelled' });
    // The server never got to answer: the program had dropped the request before.
    const [request] = backend().requestsFor('/slow-head');
    await waitFor(
      () => (request?.abandoned ? true : undefined),
      10_000,
      'the server seeing the request dropped',
    );
    expect(request?.finished).toBe(false);
  });

  test('a head after 2 s with a body taking 30 s more completes', async () => {
    const outcome = await app().jobOutcome<ResponseSummary>('slow-body', 60_000);
    expect(outcome.ok).toBe(true);
    if (!outcome.ok) return;
    expect(outcome.value.status).toBe(200);
    expect(outcome.value.bodyText).toBe(Buffer.concat(slowBodyChunks).toString());
  });
});

/** How a bridge fetch failed, as the page sees it: the error's kind and text. */
const failureOf = (url: string) =>
  app().evaluate(
    async (target: string) =>
      window.e2eBridge.recordedBridgeFetch(target).then(
        () => null,
        (error: unknown) => ({
          name: error instanceof Error ? error.name : typeof error,
          message: error instanceof Error ? error.message : String(error),
        }),
      ),
    [url],
  );

// Last in the file: these take the stand-in backend away for good.
describe('a connection that fails', () => {
  test('a connection the server drops fails like fetch, with a TypeError', async () => {
    const failure = await failureOf(`${backend().origin}/drop`);
    expect(failure?.name).toBe('TypeError');
    expect(failure?.message).toMatch(/^Failed to fetch: \S/);
  });

  test('a refused connection fails like fetch, and the window calls it a network error', async () => {
    await backend().stop();
    const failure = await failureOf(`${backend().origin}/described`);
    expect(failure?.name).toBe('TypeError');
    expect(failure?.message).toMatch(/^Failed to fetch: .*refused/i);

    // The interface itself, signed in, with a pending quote and no backend listening: the
    // drain fails through the real bridge and the banner says what went wrong.
    const uid = randomUUID();
    await app().load('/login');
    await app().evaluate(storeSignedInSession, [uid]);
    await app().evaluate(storePendingQuoteOf, [uid]);
    await app().load('/');
    await waitForText(app(), 'Sync failed for 1 item.', 90_000);
    await waitForText(app(), 'Network error. Check your connection and try again.');
    await app().screenshot('network-error-banner');
  }, 150_000);
});

/**
 * A session as the sign-in leaves it in local storage. Nothing checks its token's signature on
 * the device; the backend never sees it here, as nothing is listening.
 */
const storeSignedInSession = (uid: string) => {
  const now = Math.floor(Date.now() / 1000);
  const part = (value: unknown) =>
    btoa(JSON.stringify(value)).replace(/=+$/, '').replace(/\+/g, '-').replace(/\//g, '_');
  const claims = {
    sub: uid,
    role: 'authenticated',
    aal: 'aal1',
    amr: [{ method: 'password', timestamp: now }],
    session_id: uid,
    email: 'nobody@example.com',
    iat: now,
    exp: now + 3600,
  };
  const user = {
    id: uid,
    aud: 'authenticated',
    role: 'authenticated',
    email: 'nobody@example.com',
    app_metadata: {},
    user_metadata: {},
    created_at: new Date().toISOString(),
  };
  localStorage.setItem(
    'sb-127-auth-token',
    JSON.stringify({
      access_token: `${part({ alg: 'HS256', typ: 'JWT' })}.${part(claims)}.c2ln`,
      refresh_token: 'refresh',
      token_type: 'bearer',
      expires_in: 3600,
      expires_at: now + 3600,
      user,
    }),
  );
};

/** One quote waiting in the window's pending-document store, as the builder leaves it. */
const storePendingQuoteOf = (uid: string) =>
  new Promise<void>((resolve, reject) => {
    const opening = indexedDB.open('dovrane-intents');
    opening.onupgradeneeded = () => {
      const store = opening.result.createObjectStore('intents', {
        keyPath: 'localId',
      });
      store.createIndex('type', 'type');
      store.createIndex('owner', 'ownerUid');
    };
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const transaction = db.transaction('intents', 'readwrite');
      transaction.objectStore('intents').put({
        localId: crypto.randomUUID(),
        type: 'quote',
        userId: uid,
        ownerUid: uid,
        clientId: crypto.randomUUID(),
        items: [
          {
            description: 'Boiler service',
            quantity: 1,
            unitPrice: 8000,
            vatRate: 20,
          },
        ],
        createdAt: Date.now(),
      });
      transaction.oncomplete = () => {
        db.close();
        resolve();
      };
      transaction.onerror = () => reject(transaction.error);
    };
  });
