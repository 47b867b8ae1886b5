// The backend client's fetch: the native bridge with a limit on the wait for the response head.

export const RESPONSE_HEAD_LIMIT_MS = 15_000;

type BridgeModule = typeof import('./bridge-fetch');
let bridgeModule: Promise<BridgeModule> | undefined;

// Loaded on first use and shared by every later call, including concurrent first calls.
function loadBridge(): Promise<BridgeModule> {
  bridgeModule ??= import('./bridge-fetch').catch((error: unknown) => {
    bridgeModule = undefined; // let the next request try again
    throw error;
  });
  return bridgeModule;
}

export async function backendFetch(
  input: RequestInfo | URL,
  init?: RequestInit,
): Promise<Response> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), RESPONSE_HEAD_LIMIT_MS);
  const signal = init?.signal
    ? AbortSignal.any([init.signal, controller.signal])
    : controller.signal;
  try {
    const { bridgeFetch } = await loadBridge();
    return await bridgeFetch(input, { ...init, signal });
  } finally {
    // The body is read without a limit; only the caller's own signal can still abort it.
    clearTimeout(timer);
  }
}
