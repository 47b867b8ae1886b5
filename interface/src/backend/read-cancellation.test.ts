// A read stopped by its caller, followed through the application's own backend client, its
// fetch with the response-head limit and the bridge, down to the native command that drops the
// request. Only the desktop program's side is played by the test.
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Invoke } from './native-invoke';

// The client is built when its module loads; unit tests have no backend key of their own.
vi.stubEnv('VITE_BACKEND_ANON_KEY', 'unit-test-anon-key');

type Phase = 'head' | 'body';

/** A native side that never finishes the given phase, and fails it when it is cancelled. */
function stalledNative(stalls: Phase) {
  const commands: string[] = [];
  const pending: ((reason: string) => void)[] = [];
  const stall = <T>() => new Promise<T>((_resolve, reject) => pending.push(reject));
  const invoke: Invoke = <T>(command: string): Promise<T> => {
    commands.push(command);
    switch (command) {
      case 'plugin:http|fetch':
        return Promise.resolve(1 as T);
      case 'plugin:http|fetch_send':
        if (stalls === 'head') return stall<T>();
        return Promise.resolve({
          status: 200,
          statusText: 'OK',
          url: 'http://127.0.0.1:54321/rest/v1/clients',
          headers: [['content-type', 'application/json']],
          rid: 2,
        } as T);
      case 'plugin:http|fetch_read_body':
        return stall<T>();
      case 'plugin:http|fetch_cancel':
      case 'plugin:http|fetch_cancel_body':
        for (const reject of pending.splice(0)) reject('cancelled natively');
        return Promise.resolve(null as T);
      default:
        return Promise.reject(new Error(`unexpected command ${command}`));
    }
  };
  return { invoke, commands };
}

describe('a read whose caller aborts it', () => {
  let getClient: typeof import('./clients/clients').getClient;
  beforeAll(async () => {
    ({ getClient } = await import('./clients/clients'));
  });
  afterEach(() => {
    delete window.__DOVRANE_INTERNALS__;
  });

  it.each<[Phase, string, string]>([
    ['head', 'plugin:http|fetch_send', 'plugin:http|fetch_cancel'],
    ['body', 'plugin:http|fetch_read_body', 'plugin:http|fetch_cancel_body'],
  ])(
    'while waiting for the %s fails with the abort and cancels it natively',
    async (stalls, waitingOn, cancelCommand) => {
      const native = stalledNative(stalls);
      window.__DOVRANE_INTERNALS__ = { invoke: native.invoke };
      const controller = new AbortController();
      const read = getClient('c1', controller.signal);
      await vi.waitFor(() => expect(native.commands).toContain(waitingOn));

      controller.abort();
      await expect(read).rejects.toMatchObject({ name: 'AbortError' });
      expect(native.commands).toContain(cancelCommand);
    },
  );
});
