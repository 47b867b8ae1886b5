import type { User } from '@supabase/supabase-js';
import { QueryClient, QueryClientProvider, useQuery } from '@tanstack/react-query';
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AuthContext, type AuthState } from '../auth/auth-context';
import { deferred, fakeWorld, settle } from '../testing/fake-sync-world';
import { useSync, SyncProvider } from '../offline/sync-context';
import { AccountBoundary } from './account-boundary';

// The boundary over a real query cache and a real sync manager (with in-memory stores): what
// one account read or left pending must not reach the next account in the same window.

// Only the authentication state's shape is used here; the backend behind it is not.
vi.mock('../backend/backend-client', () => ({
  backend: {},
  sessionStorageKey: 'sb-test-auth-token',
}));

afterEach(cleanup);

const asUser = (id: string | null) =>
  ({ user: id ? ({ id } as User) : null, loading: false }) as AuthState;

/** Rows per account; a read of "c1" for u1 can be held back to answer after the switch. */
const held = deferred();
const rows: Record<string, string> = { u1: 'Mrs Patel (u1)', u2: 'Mr Okafor (u2)' };

function Screens({ uid }: { uid: string | null }) {
  const list = useQuery({
    queryKey: ['clients', uid ?? ''],
    queryFn: async () => (uid ? rows[uid] : 'nobody'),
  });
  // A detail reached by address: its key names no account, so only clearing keeps it apart.
  const detail = useQuery({
    queryKey: ['client', 'c1'],
    queryFn: async () => {
      if (uid === 'u1') await held.promise;
      return `detail for ${uid ?? 'nobody'}`;
    },
  });
  const { syncState } = useSync();
  return (
    <p>
      {list.data ?? 'loading'} | {detail.data ?? 'loading'} | pending {syncState.pendingCount}
    </p>
  );
}

function show(queryClient: QueryClient, uid: string | null, world: ReturnType<typeof fakeWorld>) {
  return (
    <QueryClientProvider client={queryClient}>
      <SyncProvider loadManager={async () => world.manager}>
        <AuthContext.Provider value={asUser(uid)}>
          <AccountBoundary>
            <Screens uid={uid} />
          </AccountBoundary>
        </AuthContext.Provider>
      </SyncProvider>
    </QueryClientProvider>
  );
}

describe('AccountBoundary', () => {
  it('drops the previous account’s cache, answers still on their way, and pending count', async () => {
    const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    const world = fakeWorld(undefined, null);
    world.setOnline(false);
    world.addDocument('d1', 'quote', 'u1');
    world.addDocument('d2', 'quote', 'u1');
    world.addDocument('d3', 'quote', 'u2');

    const view = render(show(queryClient, 'u1', world));
    await act(settle);
    expect(screen.getByText(/Mrs Patel \(u1\) \| loading \| pending 2/)).toBeTruthy();

    view.rerender(show(queryClient, 'u2', world));
    // u1's detail read answers only now, after the switch.
    held.release();
    await act(settle);
    await act(settle);

    expect(screen.getByText(/Mr Okafor \(u2\) \| detail for u2 \| pending 1/)).toBeTruthy();
    const cached = queryClient
      .getQueryCache()
      .getAll()
      .map((query) => JSON.stringify(query.state.data));
    expect(cached.join(' ')).not.toContain('u1');
  });

  it('clears on sign-out, and the signed-out screens count nothing pending', async () => {
    const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    const world = fakeWorld(undefined, null);
    world.setOnline(false);
    world.addDocument('d1', 'quote', 'u2');

    const view = render(show(queryClient, 'u2', world));
    await act(settle);
    expect(queryClient.getQueryData(['clients', 'u2'])).toBe('Mr Okafor (u2)');

    view.rerender(show(queryClient, null, world));
    await act(settle);
    expect(queryClient.getQueryData(['clients', 'u2'])).toBeUndefined();
    expect(queryClient.getQueryData(['client', 'c1'])).toBe('detail for nobody');
    expect(screen.getByText(/nobody \| detail for nobody \| pending 0/)).toBeTruthy();
  });
});
