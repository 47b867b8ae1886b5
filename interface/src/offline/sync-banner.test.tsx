import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { isDeviceOnline, onConnectionRestored } from './connection';
import { deferred, fakeWorld, settle, type FakeWorld } from '../testing/fake-sync-world';
import { CLEAR_PENDING_QUESTION, SyncBanner } from './sync-banner';
import { SyncProvider } from './sync-context';

// The provider and the banner over a real sync manager whose stores are in memory; the
// connection is the web view's flag and events, switched here as the platform would.

let online = true;

function setConnection(value: boolean) {
  online = value;
  act(() => {
    window.dispatchEvent(new Event(value ? 'online' : 'offline'));
  });
}

beforeEach(() => {
  online = true;
  Object.defineProperty(window.navigator, 'onLine', { configurable: true, get: () => online });
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function newWorld(): FakeWorld {
  return fakeWorld({ isOnline: isDeviceOnline, onRestored: onConnectionRestored });
}

async function show(world: FakeWorld, queryClient = new QueryClient()) {
  render(
    <QueryClientProvider client={queryClient}>
      <SyncProvider loadManager={async () => world.manager}>
        <SyncBanner />
      </SyncProvider>
    </QueryClientProvider>,
  );
  await act(settle);
  return queryClient;
}

function bannerText(): string {
  return document.querySelector('.sync-banner')?.textContent ?? '';
}

describe('SyncBanner', () => {
  it('shows a drain started at once with two pending photos, then disappears', async () => {
    const world = newWorld();
    world.addPhoto(1);
    world.addPhoto(2);
    const gate = deferred();
    world.gates.set('photo 1', gate.promise);

    await show(world);
    expect(bannerText()).toBe('Syncing 2 items...');

    await act(async () => {
      gate.release();
      await settle();
    });
    expect(document.querySelector('.sync-banner')).toBeNull();
  });

  it('reports a failed item with its message, and Retry drains again', async () => {
    const world = newWorld();
    world.addPdf('cert-a');
    world.failures.set('pdf cert-a', new Error('Upload timed out'));

    await show(world);
    expect(bannerText()).toContain('Sync failed for 1 item.');
    expect(screen.getByText('Upload timed out')).toBeTruthy();

    world.failures.delete('pdf cert-a');
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Retry' }));
      await settle();
    });
    expect(world.calls.filter((call) => call === 'pdf cert-a')).toHaveLength(2);
    expect(document.querySelector('.sync-banner')).toBeNull();
  });

  it.each([
    ['TypeError: Failed to fetch', 'Network error. Check your connection and try again.'],
    [
      'NetworkError when attempting to fetch resource.',
      'Network error. Check your connection and try again.',
    ],
    ['Bucket not found', 'Bucket not found'],
  ])('shows the failure "%s" as "%s"', async (message, shown) => {
    const world = newWorld();
    world.addDocument('d1');
    world.addDocument('d2');
    world.failures.set('quote d1', new Error(message));
    world.failures.set('quote d2', new Error(message));

    await show(world);
    expect(bannerText()).toContain('Sync failed for 2 items.');
    expect(document.querySelector('.sync-banner-detail')?.textContent).toBe(shown);
  });

  it.each([
    [3, "You're offline. 3 certificates pending sync."],
    [1, "You're offline. 1 certificate pending sync."],
    [0, "You're offline."],
  ])('offline with %i pending documents shows "%s"', async (count, text) => {
    online = false;
    const world = newWorld();
    for (let index = 0; index < count; index += 1) world.addDocument(`d${index}`);

    await show(world);
    expect(bannerText()).toBe(text);
    expect(world.calls).toEqual([]);
  });

  it('drains when the connection comes back and then disappears', async () => {
    const world = newWorld();
    await show(world);
    expect(document.querySelector('.sync-banner')).toBeNull();

    setConnection(false);
    world.addDocument('d1');
    world.addDocument('d2');
    world.addDocument('d3');
    await act(() => world.manager.refreshPendingCount());
    expect(bannerText()).toBe("You're offline. 3 certificates pending sync.");
    expect(world.calls).toEqual([]);

    setConnection(true);
    await act(settle);
    expect(world.calls).toEqual(['refresh session', 'quote d1', 'quote d2', 'quote d3']);
    expect(document.querySelector('.sync-banner')).toBeNull();
  });

  it('clears stuck items only after the question is confirmed', async () => {
    const world = newWorld();
    world.addPdf('cert-a');
    world.addPdf('cert-kept', true);
    world.addPhoto(1);
    world.addDocument('d1');
    world.failures.set('pdf cert-a', new Error('Upload timed out'));
    world.failures.set('photo 1', new Error('Upload timed out'));
    world.failures.set('quote d1', new Error('Upload timed out'));
    await show(world);
    expect(bannerText()).toContain('Sync failed for 3 items.');

    const confirm = vi
      .spyOn(window, 'confirm')
      .mockReturnValueOnce(false)
      .mockReturnValueOnce(true);
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
      await settle();
    });
    expect(confirm).toHaveBeenLastCalledWith(CLEAR_PENDING_QUESTION);
    expect(world.documents.size).toBe(1);

    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
      await settle();
    });
    expect(document.querySelector('.sync-banner')).toBeNull();
    expect([...world.pdfs.keys()]).toEqual(['cert-kept']);
    expect(world.photos.size + world.documents.size).toBe(0);
  });

  it('is dismissed without losing the pending count', async () => {
    const world = newWorld();
    world.addDocument('d1');
    world.failures.set('quote d1', new Error('Upload timed out'));
    await show(world);

    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Dismiss' }));
    });
    expect(document.querySelector('.sync-banner')).toBeNull();
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 1 });
  });
});

describe('SyncProvider', () => {
  function cachedLists(queryClient: QueryClient) {
    for (const key of [
      ['quotesForJob', 'job-1'],
      ['invoices', 'u1', ''],
      ['jobs', 'u1', ''],
    ]) {
      queryClient.setQueryData(key, []);
    }
    return (key: string[]) => queryClient.getQueryState(key)?.isInvalidated;
  }

  it('refreshes quote and invoice lists after a drain that ends idle', async () => {
    const world = newWorld();
    world.addDocument('d1');
    const queryClient = new QueryClient();
    const isInvalidated = cachedLists(queryClient);

    await show(world, queryClient);

    expect(isInvalidated(['quotesForJob', 'job-1'])).toBe(true);
    expect(isInvalidated(['invoices', 'u1', ''])).toBe(true);
    expect(isInvalidated(['jobs', 'u1', ''])).toBe(false);
  });

  it('refreshes nothing after a drain that ends in error', async () => {
    const world = newWorld();
    world.addDocument('d1');
    world.failures.set('quote d1', new Error('Upload timed out'));
    const queryClient = new QueryClient();
    const isInvalidated = cachedLists(queryClient);

    await show(world, queryClient);

    expect(world.manager.getState().status).toBe('error');
    expect(isInvalidated(['quotesForJob', 'job-1'])).toBe(false);
  });
});
