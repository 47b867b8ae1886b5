// fetch over the desktop program's native HTTP bridge: the request leaves through five
// native commands and the body comes back as a pull stream of chunks.
import { encodeMultipartForm } from './multipart-body';
import { invoke as nativeInvoke, type Invoke } from './native-invoke';

/** Options only the bridge understands; the program itself never sets them. */
export interface BridgeOptions {
  maxRedirections?: number;
  connectTimeout?: number;
  proxy?: unknown;
  danger?: unknown;
}

export type BridgeRequestInit = RequestInit & BridgeOptions;

interface FetchSendResult {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  rid: number;
}

const statusesWithoutBody = new Set([101, 103, 204, 205, 304]);
const BODY_END = 1;

export const CANCELLED_MESSAGE = 'Request cancelled';
/** The platform fetch's own words for a network failure, which the screens recognise. */
export const NETWORK_FAILURE_TEXT = 'Failed to fetch';

/** An abort, named as fetch names one so that the backend client neither retries nor logs it. */
function cancelled(): DOMException {
  return new DOMException(CANCELLED_MESSAGE, 'AbortError');
}

/**
 * A failure of the exchange on its way (no connection, a dropped connection, a refused
 * redirect), raised as fetch raises one: a TypeError whose text says "Failed to fetch", so
 * that the backend client and the screens recognise it as the network failure it is. The
 * native reason stays in the text and as the cause, for the console.
 */
function networkFailure(reason: unknown): TypeError {
  const text = typeof reason === 'string' ? reason : reason instanceof Error ? reason.message : '';
  return new TypeError(text ? `${NETWORK_FAILURE_TEXT}: ${text}` : NETWORK_FAILURE_TEXT, {
    cause: reason,
  });
}

/** Result bytes of a body read, as a byte array whatever form the channel delivered. */
function toBytes(value: unknown): Uint8Array {
  if (value instanceof Uint8Array) return value;
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  if (Array.isArray(value)) return Uint8Array.from(value as number[]);
  throw new Error('The native body read returned no bytes');
}

/** Settles like `work`, or fails with "Request cancelled" as soon as the signal aborts. */
function untilAborted<T>(work: Promise<T>, signal: AbortSignal | null | undefined): Promise<T> {
  if (!signal) return work;
  return new Promise<T>((resolve, reject) => {
    const onAbort = () => reject(cancelled());
    if (signal.aborted) {
      onAbort();
      return;
    }
    signal.addEventListener('abort', onAbort, { once: true });
    work.then(resolve, reject).finally(() => signal.removeEventListener('abort', onAbort));
  });
}

function bodyStream(
  invoke: Invoke,
  bodyRid: number,
  signal: AbortSignal | null | undefined,
): ReadableStream<Uint8Array> {
  let finished = false;
  let onAbort: (() => void) | undefined;
  const cancelBody = () => {
    void invoke('plugin:http|fetch_cancel_body', { rid: bodyRid }).catch(() => undefined);
  };
  const finish = () => {
    finished = true;
    if (onAbort) signal?.removeEventListener('abort', onAbort);
  };
  return new ReadableStream<Uint8Array>({
    start(controller) {
      if (!signal) return;
      onAbort = () => {
        if (finished) return;
        finish();
        controller.error(cancelled());
        cancelBody();
      };
      if (signal.aborted) onAbort();
      else signal.addEventListener('abort', onAbort, { once: true });
    },
    async pull(controller) {
      if (finished) return;
      let bytes: Uint8Array;
      try {
        bytes = toBytes(await invoke('plugin:http|fetch_read_body', { rid: bodyRid }));
        if (bytes.length === 0) throw new Error('The native body read returned no flag byte');
      } catch (error) {
        if (finished) return;
        finish();
        controller.error(networkFailure(error));
        cancelBody();
        return;
      }
      if (finished) return;
      if (bytes[bytes.length - 1] === BODY_END) {
        finish();
        controller.close();
        return;
      }
      controller.enqueue(bytes.subarray(0, bytes.length - 1));
    },
    cancel() {
      if (finished) return;
      finish();
      cancelBody();
    },
  });
}

/** Builds a bridge fetch over the given command function (the page's IPC entry by default). */
export function createBridgeFetch(invoke: Invoke = nativeInvoke) {
  return async function bridgeFetch(
    input: RequestInfo | URL,
    init?: BridgeRequestInit,
  ): Promise<Response> {
    const signal = init?.signal;
    if (signal?.aborted) throw cancelled();

    const { maxRedirections, connectTimeout, proxy, danger, ...requestInit } = init ?? {};
    const bridgeOptions: BridgeOptions = { maxRedirections, connectTimeout, proxy, danger };
    const bridgeConfig = Object.fromEntries(
      Object.entries(bridgeOptions).filter(([, value]) => value !== undefined),
    );

    // A form or a Blob (a document, a photo) goes to the program as a Blob, which the page
    // never reads or copies; any other body is read as bytes.
    const form =
      requestInit.body instanceof FormData ? encodeMultipartForm(requestInit.body) : undefined;
    const blobBody = form ? form.body : requestInit.body instanceof Blob ? requestInit.body : null;
    const request = new Request(input, blobBody ? { ...requestInit, body: blobBody } : requestInit);
    const data = blobBody ?? new Uint8Array(await request.arrayBuffer());
    const bodySize = data instanceof Blob ? data.size : data.byteLength;

    // Explicit headers win; the built request contributes what it implies (e.g. the body's type).
    const headers = new Headers(init?.headers);
    if (form) headers.set('content-type', form.contentType);
    request.headers.forEach((value, name) => {
      if (!headers.has(name)) headers.set(name, value);
    });
    const headerPairs: [string, string][] = [];
    headers.forEach((value, name) => headerPairs.push([name, String(value)]));

    if (signal?.aborted) throw cancelled();

    const rid = await invoke<number>('plugin:http|fetch', {
      clientConfig: {
        method: request.method,
        url: request.url,
        headers: headerPairs,
        data: bodySize > 0 ? data : null,
        ...bridgeConfig,
      },
    });

    const cancelRequest = () => {
      void invoke('plugin:http|fetch_cancel', { rid }).catch(() => undefined);
    };
    if (signal?.aborted) {
      cancelRequest();
      throw cancelled();
    }
    signal?.addEventListener('abort', cancelRequest, { once: true });

    let head: FetchSendResult;
    try {
      head = await untilAborted(invoke<FetchSendResult>('plugin:http|fetch_send', { rid }), signal);
    } catch (error) {
      // The native side fails a cancelled send in its own words; the caller asked to cancel.
      if (signal?.aborted) throw cancelled();
      throw networkFailure(error);
    } finally {
      signal?.removeEventListener('abort', cancelRequest);
    }

    const body = statusesWithoutBody.has(head.status) ? null : bodyStream(invoke, head.rid, signal);
    const response = new Response(body, {
      status: head.status,
      statusText: head.statusText,
      headers: head.headers,
    });
    Object.defineProperty(response, 'url', { value: head.url });
    return response;
  };
}

export const bridgeFetch = createBridgeFetch();
