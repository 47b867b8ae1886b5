import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { queryKeys } from '../backend/query-keys';
import type { SyncManager, SyncStatus } from './sync-engine';
import { SyncProvider } from './sync-context';

/** A manager whose state the test moves by hand. */
function manualManager() {
  let listener: ((state: SyncStatus) => void) | undefined;
  let state: SyncStatus = { status: 'idle', pendingCount: 0 };
  const manager: SyncManager = {
    subscribe(callback) {
      listener = callback;
      return () => (listener = undefined);
    },
    getState: () => state,
    refreshPendingCount: async () => undefined,
    triggerSync: () => undefined,
    clearError: () => undefined,
    clearAllPending: async () => undefined,
    startAutoSync: () => () => undefined,
    setAccount: () => undefined,
    syncAll: async () => undefined,
  };
  const move = (status: SyncStatus['status']) => {
    state = { status, pendingCount: 0 };
    listener?.(state);
  };
  return { manager, move };
}

describe('SyncProvider after a drain', () => {
  it.each([
    { path: ['syncing', 'idle'] as const, refreshed: true },
    { path: ['syncing', 'error'] as const, refreshed: false },
  ])('$path: certificate lists and the open certificate stale: $refreshed', async (c) => {
    const queryClient = new QueryClient();
    const lists = queryKeys.certificates('user-1');
    const single = queryKeys.certificate('cert-1');
    queryClient.setQueryData(lists, []);
    queryClient.setQueryData(single, { id: 'cert-1' });
    const { manager, move } = manualManager();
    render(
      <QueryClientProvider client={queryClient}>
        <SyncProvider loadManager={async () => manager}>
          <p>screen</p>
        </SyncProvider>
      </QueryClientProvider>,
    );
    await act(async () => undefined);
    act(() => c.path.forEach(move));
    expect(queryClient.getQueryState(lists)?.isInvalidated).toBe(c.refreshed);
    expect(queryClient.getQueryState(single)?.isInvalidated).toBe(c.refreshed);
  });
});
