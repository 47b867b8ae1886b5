// Functions the tests run inside the program's pages. Each is sent as source text, so it may
// use only what the page itself has.

export interface FetchedAsset {
  status: number;
  contentType: string | null;
  policy: string | null;
  body: string;
}

/** Fetches a path of the page's own origin through the web view. */
export const fetchAsset = async (path: string): Promise<FetchedAsset> => {
  const response = await fetch(path, { cache: 'no-store' });
  return {
    status: response.status,
    contentType: response.headers.get('content-type'),
    policy: response.headers.get('content-security-policy'),
    body: await response.text(),
  };
};

/** Calls a native command through the page's entry point; the result must survive JSON. */
export const invokeCommand = async (command: string, args?: unknown): Promise<unknown> => {
  const internals = window.__DOVRANE_INTERNALS__;
  if (!internals) throw new Error('no IPC entry point in this page');
  // Tests pass wrong argument shapes on purpose; the program must answer them, not the types.
  return internals.invoke(command, args as Record<string, unknown>);
};

/** Posts a message straight to the script message handler, past the entry point. */
export const postRawMessage = async (message: unknown): Promise<unknown> => {
  const handler = window.webkit?.messageHandlers?.dovrane;
  if (!handler) throw new Error('no dovrane message handler in this page');
  return handler.postMessage(message);
};
