import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { WorkerAnswer, WorkerRequest } from './worker-messages';

// The page's side of the worker: what it does when the worker answers, refuses or cannot start.
// The compression itself runs in the window (e2e/tests/photo-compression.test.ts); this
// jsdom page cannot decode images, so the page route answers an undecodable file unchanged.

type Behaviour = (request: WorkerRequest, worker: FakeWorker) => void;

let behaviour: Behaviour;
let started: Array<{ url: string; options: WorkerOptions | undefined }>;

class FakeWorker {
  onmessage: ((event: MessageEvent<WorkerAnswer>) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  terminated = false;
  constructor(url: URL | string, options?: WorkerOptions) {
    started.push({ url: String(url), options });
  }
  postMessage(request: WorkerRequest) {
    queueMicrotask(() => behaviour(request, this));
  }
  answer(answer: WorkerAnswer) {
    this.onmessage?.(new MessageEvent('message', { data: answer }));
  }
  fail(message: string) {
    this.onerror?.(new ErrorEvent('error', { message, cancelable: true }));
  }
  terminate() {
    this.terminated = true;
  }
}

const large = () => new File([new Uint8Array(600_000)], 'big.heic', { type: 'image/heic' });

async function freshModule() {
  vi.resetModules();
  return import('./compress-photo');
}

beforeEach(() => {
  started = [];
  vi.stubGlobal('Worker', FakeWorker);
});
afterEach(() => {
  vi.unstubAllGlobals();
});

describe('compressPhoto', () => {
  it('returns a small file itself without starting a worker', async () => {
    const { compressPhoto } = await freshModule();
    const small = new File([new Uint8Array(512_000)], 's.jpg', { type: 'image/jpeg' });
    expect(await compressPhoto(small)).toBe(small);
    expect(started).toEqual([]);
  });

  it("starts one module worker from the app's own files and returns what it answers", async () => {
    const { compressPhoto } = await freshModule();
    const reply = new Blob(['compressed'], { type: 'image/jpeg' });
    behaviour = (request, worker) =>
      worker.answer({ id: request.id, outcome: 'done', blob: reply });
    expect(await compressPhoto(large())).toBe(reply);
    expect(await compressPhoto(large())).toBe(reply);
    expect(started).toHaveLength(1);
    expect(started[0]!.options).toEqual({ type: 'module' });
    // A file of the page's own origin, never a blob: or data: address.
    const url = new URL(started[0]!.url);
    expect(url.origin).toBe(location.origin);
    expect(url.pathname).toMatch(/\/compress-photo\.worker\.ts$/);
  });

  it('does the work on the page when the worker cannot start, and from then on', async () => {
    const { compressPhoto } = await freshModule();
    behaviour = (_request, worker) => worker.fail('refused by the policy');
    const file = large();
    // This page cannot decode it either, so it comes back unchanged.
    expect(await compressPhoto(file)).toBe(file);
    expect(await compressPhoto(file)).toBe(file);
    expect(started).toHaveLength(1);
  });

  it('does the work on the page when the worker has no OffscreenCanvas', async () => {
    const { compressPhoto } = await freshModule();
    behaviour = (request, worker) => worker.answer({ id: request.id, outcome: 'unsupported' });
    const file = large();
    expect(await compressPhoto(file)).toBe(file);
  });

  it('rejects with the worker’s own message when compression fails there', async () => {
    const { compressPhoto } = await freshModule();
    behaviour = (request, worker) =>
      worker.answer({
        id: request.id,
        outcome: 'failed',
        message: 'The photo could not be compressed.',
      });
    await expect(compressPhoto(large())).rejects.toThrow('The photo could not be compressed.');
  });

  it('matches answers to their requests when several photos are in flight', async () => {
    const { compressPhoto } = await freshModule();
    const held: Array<[WorkerRequest, FakeWorker]> = [];
    behaviour = (request, worker) => held.push([request, worker]);
    const first = compressPhoto(large());
    const second = compressPhoto(large());
    await vi.waitFor(() => expect(held).toHaveLength(2));
    // Answered in the other order.
    for (const [request, worker] of [...held].reverse()) {
      worker.answer({ id: request.id, outcome: 'done', blob: new Blob([`answer ${request.id}`]) });
    }
    const texts = await Promise.all([first, second].map(async (p) => (await p).text()));
    expect(texts).toEqual([`answer ${held[0]![0].id}`, `answer ${held[1]![0].id}`]);
  });

  it('uses the page where there are no workers at all', async () => {
    vi.stubGlobal('Worker', undefined);
    const { compressPhoto } = await freshModule();
    const file = large();
    expect(await compressPhoto(file)).toBe(file);
    expect(started).toEqual([]);
  });
});
