// @vitest-environment node
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { backendFetch } from './backend-fetch';
import type { Invoke } from './native-invoke';

/**
 * A native side whose head and body arrive after the given delays (fake time), and which
 * fails pending calls when the request is cancelled, as the program does.
 */
function slowServer(headDelayMs: number, bodyDelayMs: number) {
  const commands: string[] = [];
  let cancelRequest: ((reason: string) => void) | undefined;
  const invoke: Invoke = <T>(command: string): Promise<T> => {
    commands.push(command);
    switch (command) {
      case 'plugin:http|fetch':
        return Promise.resolve(1 as T);
      case 'plugin:http|fetch_send':
        return new Promise<T>((resolve, reject) => {
          cancelRequest = reject;
          setTimeout(
            () => resolve({ status: 200, statusText: 'OK', url: 'x', headers: [], rid: 2 } as T),
            headDelayMs,
          );
        });
      case 'plugin:http|fetch_read_body': {
        if (commands.filter((c) => c === command).length > 1) {
          return Promise.resolve(Uint8Array.from([1]) as T);
        }
        return new Promise<T>((resolve) =>
          setTimeout(() => resolve(Uint8Array.from([42, 0]) as T), bodyDelayMs),
        );
      }
      case 'plugin:http|fetch_cancel':
        cancelRequest?.('cancelled natively');
        return Promise.resolve(null as T);
      default:
        return Promise.resolve(null as T);
    }
  };
  return { invoke, commands };
}

describe('backendFetch', () => {
  // Module loading runs on real time; load the bridge before the clock is faked.
  beforeAll(() => import('./bridge-fetch'));
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    vi.useRealTimers();
    delete (globalThis as { window?: unknown }).window;
  });

  function install(invoke: Invoke) {
    (globalThis as { window?: unknown }).window = { __DOVRANE_INTERNALS__: { invoke } };
  }

  it('fails a request whose head has not arrived after 15 s', async () => {
    const server = slowServer(16_000, 0);
    install(server.invoke);
    const result = backendFetch('http://127.0.0.1:54321/rest/v1/jobs');
    const settled = vi.fn();
    result.then(settled, settled);
    await vi.advanceTimersByTimeAsync(14_999);
    expect(settled).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    await expect(result).rejects.toThrow('Request cancelled');
    expect(server.commands).toContain('plugin:http|fetch_cancel');
  });

  it('lets a body take longer than the limit once the head has arrived', async () => {
    const server = slowServer(2_000, 30_000);
    install(server.invoke);
    const result = backendFetch('http://127.0.0.1:54321/rest/v1/jobs');
    await vi.advanceTimersByTimeAsync(2_000);
    const response = await result;
    const body = response.arrayBuffer();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(Array.from(new Uint8Array(await body))).toEqual([42]);
    expect(server.commands).not.toContain('plugin:http|fetch_cancel');
  });

  it("still honours the caller's own signal", async () => {
    const server = slowServer(5_000, 0);
    install(server.invoke);
    const controller = new AbortController();
    const result = backendFetch('http://127.0.0.1:54321/rest/v1/jobs', {
      signal: controller.signal,
    });
    await vi.advanceTimersByTimeAsync(100);
    controller.abort();
    await expect(result).rejects.toThrow('Request cancelled');
    expect(server.commands).toContain('plugin:http|fetch_cancel');
  });

  it('shares one bridge load between concurrent first calls', async () => {
    const server = slowServer(10, 0);
    install(server.invoke);
    const both = Promise.all([
      backendFetch('http://127.0.0.1:54321/a'),
      backendFetch('http://127.0.0.1:54321/b'),
    ]);
    await vi.advanceTimersByTimeAsync(10);
    const responses = await both;
    expect(responses.map((r) => r.status)).toEqual([200, 200]);
  });
});
