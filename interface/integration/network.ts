// The test backend's network, as the data layer's client sees it: every request is recorded,
// and a test can make chosen requests fail the way a lost connection does.

export interface SentRequest {
  method: string;
  url: URL;
}

type RequestMatcher = (request: SentRequest) => boolean;

const sent: SentRequest[] = [];
const failing = new Set<RequestMatcher>();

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

/** Stands in for the desktop program's bridge: a plain fetch, recorded, and failing on demand. */
export async function testNetworkFetch(
  input: RequestInfo | URL,
  init?: RequestInit,
): Promise<Response> {
  const request = new Request(input, init);
  const entry = { method: request.method, url: new URL(request.url) };
  sent.push(entry);
  for (const matcher of failing) {
    if (matcher(entry)) throw new TypeError('fetch failed (connection taken away by the test)');
  }
  return fetch(request);
}
