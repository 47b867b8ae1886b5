import { describe, expect, it } from 'vitest';
import { deferred, fakeWorld, settle, type FakeWorld } from '../testing/fake-sync-world';

describe('drain', () => {
  it('pushes PDFs, then photos, then documents, each kind in key order, and recounts after each', async () => {
    const world = fakeWorld();
    world.addDocument('d2', 'invoice');
    world.addPhoto(7);
    world.addPdf('cert-b');
    world.addDocument('d1');
    world.addPdf('cert-a');
    world.addPdf('cert-kept', true);
    world.addPhoto(3);

    await world.manager.syncAll();

    expect(world.calls).toEqual([
      'refresh session',
      'pdf cert-a',
      'pdf cert-b',
      'photo 3',
      'photo 7',
      'quote d1',
      'invoice d2',
    ]);
    expect(world.states.map((state) => [state.status, state.pendingCount])).toEqual([
      ['idle', 0],
      ['syncing', 0],
      ['syncing', 6],
      ['syncing', 5],
      ['syncing', 4],
      ['syncing', 3],
      ['syncing', 2],
      ['syncing', 1],
      ['syncing', 0],
      ['idle', 0],
    ]);
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
    expect(world.pdfs.get('cert-a')!.synced).toBe(true);
  });

  it.each([
    {
      name: 'a PDF failing with an error keeps its message',
      arrange: (world: FakeWorld) => {
        world.addPdf('cert-a');
        world.failures.set('pdf cert-a', new Error('Upload timed out'));
      },
      lastError: 'Upload timed out',
      log: 'Failed to sync PDF for cert cert-a:',
    },
    {
      name: 'a photo failing leaves the general message',
      arrange: (world: FakeWorld) => {
        world.addPhoto(4, 'cert-b');
        world.failures.set('photo 4', new Error('Bucket not found'));
      },
      lastError: 'Some items failed to sync.',
      log: 'Failed to sync photo for cert cert-b:',
    },
    {
      name: 'a document failing with backend error data reads as unknown',
      arrange: (world: FakeWorld) => {
        world.addDocument('d1');
        world.failures.set('quote d1', { code: '23503', message: 'violates foreign key' });
      },
      lastError: 'Unknown error',
      log: 'Failed to sync quote intent d1:',
    },
  ])('$name', async ({ arrange, lastError, log }) => {
    const world = fakeWorld();
    arrange(world);
    world.addDocument('d9');

    await world.manager.syncAll();

    expect(world.manager.getState()).toEqual({ status: 'error', pendingCount: 1, lastError });
    expect(world.logs).toEqual([log]);
    // The failure did not stop the drain.
    expect(world.calls).toContain('quote d9');
    expect(world.documents.has('d9')).toBe(false);
  });

  it('keeps an earlier error text when only a photo fails later, and drops it once nothing is left', async () => {
    const world = fakeWorld();
    world.addPdf('cert-a');
    world.failures.set('pdf cert-a', new Error('Upload timed out'));
    await world.manager.syncAll();

    world.failures.delete('pdf cert-a');
    world.addPhoto(1);
    world.failures.set('photo 1', new Error('Bucket not found'));
    await world.manager.syncAll();
    expect(world.manager.getState()).toEqual({
      status: 'error',
      pendingCount: 1,
      lastError: 'Upload timed out',
    });

    world.failures.delete('photo 1');
    await world.manager.syncAll();
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
  });

  it('ends in error with the failure when the stores cannot be read, or idle when nothing is left', async () => {
    const world = fakeWorld();
    world.addPhoto(1);
    world.breakDocumentList(new Error('QuotaExceededError'));
    await world.manager.syncAll();
    expect(world.manager.getState()).toEqual({
      status: 'error',
      pendingCount: 1,
      lastError: 'QuotaExceededError',
    });
    expect(world.calls).toEqual(['refresh session']);

    world.photos.clear();
    await world.manager.syncAll();
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
  });

  it('runs one drain at a time: requests during a drain are dropped', async () => {
    const world = fakeWorld();
    world.addPdf('cert-a');
    world.addDocument('d1');
    const gate = deferred();
    world.gates.set('pdf cert-a', gate.promise);

    const first = world.manager.syncAll();
    const second = world.manager.syncAll();
    world.manager.triggerSync();
    world.restoreConnection();
    await second;
    gate.release();
    await first;

    expect(world.calls).toEqual(['refresh session', 'pdf cert-a', 'quote d1']);
    expect(world.manager.getState().status).toBe('idle');

    // Once it has ended, the next request drains again.
    world.addDocument('d2');
    await world.manager.syncAll();
    expect(world.calls.filter((call) => call === 'refresh session')).toHaveLength(2);
  });
});

describe('actions', () => {
  it('starts a drain at start only when online with pending work, and on each restored event', async () => {
    const world = fakeWorld();
    world.addPhoto(1);
    world.addPhoto(2);
    world.setOnline(false);
    const stop = world.manager.startAutoSync();
    await settle();
    expect(world.calls).toEqual([]);
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 2 });

    world.setOnline(true);
    world.restoreConnection();
    world.restoreConnection();
    await settle();
    expect(world.calls).toEqual(['refresh session', 'photo 1', 'photo 2']);

    stop();
    expect(world.listenerCount()).toBe(0);
  });

  it('starts a drain at once when it starts online with pending work', async () => {
    const world = fakeWorld();
    world.addPhoto(1);
    world.addPhoto(2);
    world.manager.startAutoSync();
    await settle();
    expect(world.states.map((state) => [state.status, state.pendingCount])).toContainEqual([
      'syncing',
      2,
    ]);
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
  });

  it('does not drain on request while the device reports no connection', async () => {
    const world = fakeWorld();
    world.addDocument('d1');
    world.setOnline(false);
    world.manager.triggerSync();
    await settle();
    expect(world.calls).toEqual([]);
  });

  it('clears pending work but keeps local copies of uploaded PDFs', async () => {
    const world = fakeWorld();
    world.addPdf('cert-a');
    world.addPdf('cert-kept', true);
    world.addPhoto(1);
    world.addDocument('d1');
    world.failures.set('pdf cert-a', new Error('Upload timed out'));
    world.failures.set('photo 1', new Error('Upload timed out'));
    world.failures.set('quote d1', new Error('Upload timed out'));
    await world.manager.syncAll();
    expect(world.manager.getState().pendingCount).toBe(3);

    await world.manager.clearAllPending();

    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
    expect([...world.pdfs.keys()]).toEqual(['cert-kept']);
    expect(world.photos.size).toBe(0);
    expect(world.documents.size).toBe(0);
  });

  it('clears an error only while in error, keeping the count', async () => {
    const world = fakeWorld();
    world.addPdf('cert-a');
    world.failures.set('pdf cert-a', new Error('Upload timed out'));
    world.manager.clearError();
    expect(world.states).toHaveLength(1);

    await world.manager.syncAll();
    world.manager.clearError();
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 1 });
  });

  it('calls a new subscriber at once, then on every change, until it unsubscribes', async () => {
    const world = fakeWorld();
    const seen: number[] = [];
    const unsubscribe = world.manager.subscribe((state) => seen.push(state.pendingCount));
    world.addPhoto(1);
    await world.manager.refreshPendingCount();
    unsubscribe();
    world.addPhoto(2);
    await world.manager.refreshPendingCount();
    expect(seen).toEqual([0, 1]);
    expect(world.manager.getState().pendingCount).toBe(2);
  });
});

describe('whose work', () => {
  function twoAccounts(account: string | null) {
    const world = fakeWorld(undefined, account);
    world.addPdf('cert-a', false, 'u1');
    world.addPdf('cert-b', false, 'u2');
    world.addPhoto(1, 'cert-a', 'u1');
    world.addPhoto(2, 'cert-b', 'u2');
    world.addDocument('d1', 'quote', 'u1');
    world.addDocument('d2', 'invoice', 'u2');
    return world;
  }

  it('counts and drains only the signed-in account’s work', async () => {
    const world = twoAccounts('u1');
    await world.manager.refreshPendingCount();
    expect(world.manager.getState().pendingCount).toBe(3);
    await world.manager.syncAll();
    expect(world.calls).toEqual(['refresh session', 'pdf cert-a', 'photo 1', 'quote d1']);
    expect(world.manager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
    expect([...world.documents.keys()]).toEqual(['d2']);
  });

  it('counts nothing and drains nothing while signed out', async () => {
    const world = twoAccounts(null);
    world.manager.startAutoSync();
    await settle();
    await world.manager.syncAll();
    world.restoreConnection();
    await settle();
    expect(world.calls).toEqual([]);
    expect(world.manager.getState().pendingCount).toBe(0);
  });

  it('clears only the signed-in account’s work', async () => {
    const world = twoAccounts('u2');
    await world.manager.clearAllPending();
    expect([...world.pdfs.keys()]).toEqual(['cert-a']);
    expect([...world.photos.keys()]).toEqual([1]);
    expect([...world.documents.keys()]).toEqual(['d1']);
  });

  it('a sign-in recounts for the new account and drains its work', async () => {
    const world = twoAccounts(null);
    world.manager.setAccount('u2');
    await waitForIdleAfterDrain(world);
    expect(world.calls).toEqual(['refresh session', 'pdf cert-b', 'photo 2', 'invoice d2']);
    world.manager.setAccount(null);
    await settle();
    expect(world.manager.getState().pendingCount).toBe(0);
  });

  it('stops a drain when another account signs in, and drains the new account’s instead', async () => {
    const world = twoAccounts('u1');
    const gate = deferred();
    world.gates.set('pdf cert-a', gate.promise);
    const first = world.manager.syncAll();
    await settle();
    world.manager.setAccount('u2');
    gate.release();
    await first;
    await waitForIdleAfterDrain(world);
    // Nothing more of u1's went out under u2's session.
    expect(world.calls).toEqual([
      'refresh session',
      'pdf cert-a',
      'refresh session',
      'pdf cert-b',
      'photo 2',
      'invoice d2',
    ]);
    expect(world.photos.has(1)).toBe(true);
    expect(world.documents.has('d1')).toBe(true);
  });
});

async function waitForIdleAfterDrain(world: FakeWorld) {
  for (let i = 0; i < 50; i += 1) {
    await settle();
    const { status } = world.manager.getState();
    if (status === 'idle' && world.calls.length > 0 && world.states.at(-1)?.status === 'idle') {
      return;
    }
  }
  throw new Error('the drain did not finish');
}
