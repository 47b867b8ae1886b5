// The test backend's network, as the data layer's client sees it: every request is recorded
// with the signal that can abort it, a test can make chosen requests fail the way a lost
// connection does, and it can hold chosen requests back so that they are still on their way
// when it acts.

export interface SentRequest {
  method: string;
  url: URL;
  /** The signal the request was sent with, as it reached the network. */
  signal: AbortSignal;
}

type RequestMatcher = (request: SentRequest) => boolean;

const sent: SentRequest[] = [];
const failing = new Set<RequestMatcher>();
const holds = new Map<RequestMatcher, Promise<void>>();

/** Requests sent so far, oldest first. */
export function sentRequests(): readonly SentRequest[] {
  return sent;
}

/** Requests to one REST table or procedure path ("/rest/v1/clients"). */
export function requestsTo(method: string, path: string): SentRequest[] {
  return sent.filter((request) => request.method === method && request.url.pathname === path);
}

/** Makes every matching request fail until the returned function is called. */
export function failRequests(matcher: RequestMatcher): () => void {
  failing.add(matcher);
  return () => failing.delete(matcher);
}

/**
 * Holds every matching request back, before it leaves, until the returned function is called;
 * then each goes on as sent (a request aborted meanwhile then fails as fetch fails it).
 */
export function holdRequests(matcher: RequestMatcher): () => void {
  let release!: () => void;
  holds.set(
    matcher,
    new Promise<void>((resolve) => {
      release = resolve;
    }),
  );
  return () => {
    holds.delete(matcher);
    release();
  };
}

/** Stands in for the desktop program's bridge: a plain fetch, recorded, and failing on demand. */
export async function testNetworkFetch(
  input: RequestInfo | URL,
  init?: RequestInit,
): Promise<Response> {
  const request = new Request(input, init);
  const entry = { method: request.method, url: new URL(request.url), signal: request.signal };
  sent.push(entry);
  for (const matcher of failing) {
    if (matcher(entry)) throw new TypeError('fetch failed (connection taken away by the test)');
  }
  for (const [matcher, released] of holds) {
    if (matcher(entry)) await released;
  }
  return fetch(request);
}
