// The window's query cache, reached the way React's developer tools reach it: from the page's
// root element through React's bookkeeping to the cache provider's client. The tests read what
// is cached, and start reads the way a screen's data hook starts them (real requests, with the
// signed-in session), to see what survives a change of account.

export interface CacheRead {
  /** 'entries' lists the cache; 'read' caches one backend read under `key`. */
  action: 'entries' | 'read';
  key?: unknown[];
  /** The address to read, with the signed-in session's token. */
  url?: string;
  anonKey?: string;
  /** Holds the answer back this long, as a slow connection would. */
  delayMs?: number;
  /** Set to true on window once the held read has answered. */
  doneFlag?: string;
}

/** Page function: every cached entry as "key => data" text, or the result of one read. */
export const queryCache = async (request: CacheRead): Promise<string[]> => {
  interface Client {
    getQueryCache(): {
      getAll(): { queryKey: unknown; state: { data: unknown } }[];
    };
    fetchQuery(options: { queryKey: unknown[]; queryFn: () => Promise<unknown> }): Promise<unknown>;
  }
  interface Fiber {
    child: Fiber | null;
    sibling: Fiber | null;
    memoizedProps?: { client?: Partial<Client> } | null;
  }
  const root = document.getElementById('root') as (HTMLElement & Record<string, unknown>) | null;
  const containerKey = root && Object.keys(root).find((k) => k.startsWith('__reactContainer$'));
  if (!root || !containerKey) throw new Error('no React root in this page');
  let client: Client | undefined;
  const stack: (Fiber | null)[] = [root[containerKey] as Fiber];
  while (stack.length > 0 && !client) {
    const fiber = stack.pop();
    if (!fiber) continue;
    const candidate = fiber.memoizedProps?.client;
    if (candidate && typeof candidate.getQueryCache === 'function') client = candidate as Client;
    stack.push(fiber.sibling, fiber.child);
  }
  if (!client) throw new Error('no query cache provider in this page');

  if (request.action === 'read') {
    const { key = [], url = '', anonKey = '', delayMs = 0, doneFlag } = request;
    const stored = localStorage.getItem('sb-127-auth-token');
    const token = stored ? (JSON.parse(stored) as { access_token: string }).access_token : anonKey;
    const data = await client.fetchQuery({
      queryKey: key,
      queryFn: async () => {
        await new Promise((resolve) => setTimeout(resolve, delayMs));
        const response = await fetch(url, {
          headers: {
            apikey: anonKey,
            Authorization: `Bearer ${token}`,
            'Accept-Profile': 'dovrane',
          },
        });
        const body: unknown = await response.json();
        if (doneFlag) (window as unknown as Record<string, unknown>)[doneFlag] = true;
        return body;
      },
    });
    return [JSON.stringify(data)];
  }
  return client
    .getQueryCache()
    .getAll()
    .map(
      (query) => `${JSON.stringify(query.queryKey)} => ${JSON.stringify(query.state.data) ?? ''}`,
    );
};
