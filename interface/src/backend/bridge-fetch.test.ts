// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createBridgeFetch } from './bridge-fetch';
import type { Invoke } from './native-invoke';

interface Recorded {
  command: string;
  args: Record<string, unknown> | undefined;
}

/** A fake native side: answers each command from a handler table and records every call. */
function fakeNative(handlers: Record<string, (args: Record<string, unknown>) => unknown>) {
  const calls: Recorded[] = [];
  const invoke: Invoke = async <T>(command: string, args?: Record<string, unknown>) => {
    calls.push({ command, args });
    const handler = handlers[command];
    if (!handler) throw new Error(`unexpected command ${command}`);
    return (await handler(args ?? {})) as T;
  };
  const names = () => calls.map((c) => c.command);
  return { invoke, calls, names };
}

function head(status: number, extra: Partial<Record<string, unknown>> = {}) {
  return {
    status,
    statusText: status === 200 ? 'OK' : 'No Content',
    url: 'http://127.0.0.1:54321/rest/v1/jobs',
    headers: [['content-type', 'application/json']],
    rid: 7,
    ...extra,
  };
}

function bodyOf(chunks: number[][]) {
  const queue = chunks.map((c) => Uint8Array.from(c));
  return () => queue.shift() ?? Uint8Array.from([1]);
}

const url = 'http://127.0.0.1:54321/rest/v1/jobs';

describe('bridgeFetch', () => {
  it('streams chunks until the end flag and drops the flag bytes', async () => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(200),
      'plugin:http|fetch_read_body': bodyOf([[7, 8, 0], [9, 0], [1]]),
    });
    const response = await createBridgeFetch(native.invoke)(url);
    expect(Array.from(new Uint8Array(await response.arrayBuffer()))).toEqual([7, 8, 9]);
    expect(response.status).toBe(200);
    expect(response.statusText).toBe('OK');
    expect(response.url).toBe(url);
    expect(response.headers.get('content-type')).toBe('application/json');
    expect(native.calls[1]?.args).toEqual({ rid: 3 });
    expect(native.calls[2]?.args).toEqual({ rid: 7 });
  });

  it('accepts body chunks delivered as lists of byte values', async () => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(200),
      'plugin:http|fetch_read_body': (() => {
        const results = [[104, 105, 0], [1]];
        return () => results.shift();
      })(),
    });
    const response = await createBridgeFetch(native.invoke)(url);
    expect(await response.text()).toBe('hi');
  });

  it.each([101, 103, 204, 205, 304])('reads no body for status %i', async (status) => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(status),
      'plugin:http|fetch_read_body': () => Uint8Array.from([1]),
    });
    const send = createBridgeFetch(native.invoke)(url);
    // Responses outside 200-599 cannot be built by the platform; those fail, the rest have no body.
    if (status < 200) {
      await expect(send).rejects.toThrow();
    } else {
      const response = await send;
      expect(response.body).toBeNull();
      expect(await response.text()).toBe('');
    }
    expect(native.names()).not.toContain('plugin:http|fetch_read_body');
  });

  it('sends no command when the caller aborted before the call', async () => {
    const native = fakeNative({});
    const controller = new AbortController();
    controller.abort();
    await expect(
      createBridgeFetch(native.invoke)(url, { signal: controller.signal }),
    ).rejects.toThrow('Request cancelled');
    expect(native.calls).toEqual([]);
  });

  it('cancels the native request when the abort comes while it is being created', async () => {
    const controller = new AbortController();
    const native = fakeNative({
      'plugin:http|fetch': () => {
        controller.abort();
        return 3;
      },
      'plugin:http|fetch_cancel': () => null,
    });
    await expect(
      createBridgeFetch(native.invoke)(url, { signal: controller.signal }),
    ).rejects.toThrow('Request cancelled');
    expect(native.names()).toEqual(['plugin:http|fetch', 'plugin:http|fetch_cancel']);
    expect(native.calls[1]?.args).toEqual({ rid: 3 });
  });

  it('cancels the native request and fails at once when aborted while waiting for the head', async () => {
    const controller = new AbortController();
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => {
        setTimeout(() => controller.abort(), 0);
        return new Promise(() => undefined); // the head never comes
      },
      'plugin:http|fetch_cancel': () => null,
    });
    await expect(
      createBridgeFetch(native.invoke)(url, { signal: controller.signal }),
    ).rejects.toThrow('Request cancelled');
    expect(native.names()).toContain('plugin:http|fetch_cancel');
  });

  it('errors the body and cancels the native body on an abort mid-body', async () => {
    const controller = new AbortController();
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(200),
      'plugin:http|fetch_read_body': (() => {
        let n = 0;
        return () => (n++ === 0 ? Uint8Array.from([5, 0]) : new Promise(() => undefined));
      })(),
      'plugin:http|fetch_cancel_body': () => null,
    });
    const response = await createBridgeFetch(native.invoke)(url, { signal: controller.signal });
    const reader = response.body!.getReader();
    expect(Array.from((await reader.read()).value ?? [])).toEqual([5]);
    const pending = reader.read();
    controller.abort();
    await expect(pending).rejects.toThrow('Request cancelled');
    expect(native.calls.at(-1)).toEqual({
      command: 'plugin:http|fetch_cancel_body',
      args: { rid: 7 },
    });
  });

  it('keeps received chunks and then fails the reader when a body read fails', async () => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(200),
      'plugin:http|fetch_read_body': (() => {
        let n = 0;
        return () => {
          if (n++ === 0) return Uint8Array.from([1, 2, 0]);
          throw new Error('connection reset');
        };
      })(),
      'plugin:http|fetch_cancel_body': () => null,
    });
    const response = await createBridgeFetch(native.invoke)(url);
    const reader = response.body!.getReader();
    expect(Array.from((await reader.read()).value ?? [])).toEqual([1, 2]);
    await expect(reader.read()).rejects.toThrow('connection reset');
    expect(native.names()).toContain('plugin:http|fetch_cancel_body');
  });

  it('cancels the native body when the reader cancels the stream', async () => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(200),
      'plugin:http|fetch_read_body': () => Uint8Array.from([4, 0]),
      'plugin:http|fetch_cancel_body': () => null,
    });
    const response = await createBridgeFetch(native.invoke)(url);
    await response.body!.cancel();
    expect(native.names()).toContain('plugin:http|fetch_cancel_body');
  });

  it.each([
    ['the head', 'plugin:http|fetch_send'],
    ['the body', 'plugin:http|fetch_read_body'],
  ])(
    'fails like fetch, with a TypeError naming the native reason, when %s cannot be fetched',
    async (_, failing) => {
      const reason = 'Could not connect to 127.0.0.1: Connection refused';
      const native = fakeNative({
        'plugin:http|fetch': () => 3,
        'plugin:http|fetch_send': () => head(200),
        'plugin:http|fetch_read_body': () => Uint8Array.from([1]),
        'plugin:http|fetch_cancel_body': () => null,
        [failing]: () => {
          throw reason;
        },
      });
      const failure = await createBridgeFetch(native.invoke)(url)
        .then((response) => response.text())
        .catch((error: unknown) => error);
      expect(failure).toBeInstanceOf(TypeError);
      expect((failure as TypeError).message).toBe(`Failed to fetch: ${reason}`);
      expect((failure as TypeError).cause).toBe(reason);
    },
  );

  it('fails an aborted request with an AbortError, as fetch does', async () => {
    const controller = new AbortController();
    controller.abort();
    const failure = await createBridgeFetch(fakeNative({}).invoke)(url, {
      signal: controller.signal,
    }).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(DOMException);
    expect((failure as DOMException).name).toBe('AbortError');
    expect((failure as DOMException).message).toBe('Request cancelled');
  });

  it('passes a command error through unchanged', async () => {
    const native = fakeNative({
      'plugin:http|fetch': () => {
        throw 'url not allowed on the configured scope: https://evil.example/';
      },
    });
    await expect(createBridgeFetch(native.invoke)('https://evil.example/')).rejects.toBe(
      'url not allowed on the configured scope: https://evil.example/',
    );
  });

  it('sends the method, URL, body bytes and merged headers', async () => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(204),
    });
    await createBridgeFetch(native.invoke)(
      new Request(url, { headers: { prefer: 'return=minimal', apikey: 'from-request' } }),
      { method: 'POST', body: '{"a":1}', headers: { apikey: 'anon', 'X-Count': '3' } },
    );
    const config = native.calls[0]?.args?.clientConfig as Record<string, unknown>;
    expect(config.method).toBe('POST');
    expect(config.url).toBe(url);
    expect(Array.from(config.data as Uint8Array)).toEqual(Array.from(Buffer.from('{"a":1}')));
    const headers = new Map(config.headers as [string, string][]);
    expect(headers.get('apikey')).toBe('anon');
    expect(headers.get('x-count')).toBe('3');
    expect(headers.get('content-type')).toBe('text/plain;charset=UTF-8');
    expect('maxRedirections' in config).toBe(false);
  });

  it.each([
    ['no explicit type', undefined, 'text/plain;charset=UTF-8'],
    ['an explicit type', { 'Content-Type': 'application/json' }, 'application/json'],
  ])('content type with %s', async (_label, headers, expected) => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(204),
    });
    await createBridgeFetch(native.invoke)(url, { method: 'POST', body: '{}', headers });
    const config = native.calls[0]?.args?.clientConfig as { headers: [string, string][] };
    expect(config.headers.filter(([n]) => n === 'content-type')).toEqual([
      ['content-type', expected],
    ]);
  });

  it('hands a Blob body over as it is, for the program to take without the page reading it', async () => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(204),
    });
    const file = new File([Uint8Array.from([1, 2, 3])], 'a.pdf', { type: 'application/pdf' });
    await createBridgeFetch(native.invoke)(url, { method: 'PUT', body: file });
    const config = native.calls[0]?.args?.clientConfig as Record<string, unknown>;
    expect(config.data).toBe(file);
    expect(new Map(config.headers as [string, string][]).get('content-type')).toBe(
      'application/pdf',
    );
  });

  it('sends null data for an empty body and forwards bridge options only when set', async () => {
    const native = fakeNative({
      'plugin:http|fetch': () => 3,
      'plugin:http|fetch_send': () => head(204),
    });
    await createBridgeFetch(native.invoke)(url, { maxRedirections: 2 });
    const config = native.calls[0]?.args?.clientConfig as Record<string, unknown>;
    expect(config.data).toBeNull();
    expect(config.maxRedirections).toBe(2);
    expect('proxy' in config).toBe(false);
  });
});
