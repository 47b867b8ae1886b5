import { getErrorMessage } from './error-utils';
import type { PendingDocument } from './intent-store';
import type { PendingPdfUpload, PendingPhotoUpload } from './photo-store';

// The drain of the pending stores and the small state it publishes. Everything it touches
// comes in through `SyncDependencies`, so the one instance of the running interface
// (sync-manager.ts) and the tests differ only in what they pass here. Pending work belongs to
// the account that stored it: the manager counts, drains and clears only the signed-in
// account's, and nothing at all while nobody is signed in.

export interface SyncStatus {
  status: 'idle' | 'syncing' | 'error';
  /** Unsynced PDFs + pending photos + pending documents, as last counted. */
  pendingCount: number;
  /** The last error a drain recorded; kept until a drain leaves nothing behind. */
  lastError?: string;
}

export interface SyncDependencies {
  connection: {
    isOnline(): boolean;
    /** Calls the listener on every connection-restored event; returns the unsubscribe. */
    onRestored(listener: () => void): () => void;
  };
  /** Renews the session so that uploads carry a fresh access token. */
  refreshSession(): Promise<unknown>;
  /** Each takes the account whose records it reads or removes. */
  stores: {
    listUnsyncedPdfs(owner: string): Promise<PendingPdfUpload[]>;
    countUnsyncedPdfs(owner: string): Promise<number>;
    deletePendingPdf(certificateId: string, owner: string): Promise<void>;
    listPendingPhotos(owner: string): Promise<PendingPhotoUpload[]>;
    countPendingPhotos(owner: string): Promise<number>;
    deletePendingPhoto(id: number): Promise<void>;
    listIntents(owner: string): Promise<PendingDocument[]>;
    countIntents(owner: string): Promise<number>;
    clearIntents(owner: string): Promise<void>;
  };
  /** Each pushes one item to the backend and settles its store entry, or throws. */
  items: {
    syncPendingPdf(record: PendingPdfUpload): Promise<void>;
    syncPendingPhoto(record: PendingPhotoUpload): Promise<void>;
    syncIntent(record: PendingDocument): Promise<void>;
  };
  /** The developer console. */
  logError(message: string, error: unknown): void;
  /** The account signed in when the manager is made; the running interface tells it later. */
  account?: string | null;
}

export interface SyncManager {
  subscribe(callback: (state: SyncStatus) => void): () => void;
  getState(): SyncStatus;
  refreshPendingCount(): Promise<void>;
  triggerSync(): void;
  clearError(): void;
  clearAllPending(): Promise<void>;
  startAutoSync(): () => void;
  /**
   * The signed-in account changed (to nobody when signed out): its own pending work is
   * counted and, when there is some and the device is online, drained.
   */
  setAccount(uid: string | null): void;
  /** One drain; a call while another runs returns at once. */
  syncAll(): Promise<void>;
}

const ITEM_FALLBACK = 'Unknown error';
const DRAIN_FALLBACK = 'Sync failed.';
const ITEMS_LEFT_MESSAGE = 'Some items failed to sync.';

export function createSyncManager(deps: SyncDependencies): SyncManager {
  const { connection, stores, items } = deps;
  let state: SyncStatus = { status: 'idle', pendingCount: 0 };
  const subscribers: Array<(state: SyncStatus) => void> = [];
  let running = false;
  let account: string | null = deps.account ?? null;

  function publish(change: Partial<SyncStatus>): void {
    state = { ...state, ...change };
    // A field set to undefined is dropped, so "no error" reads the same however it was reached.
    if (state.lastError === undefined) delete state.lastError;
    for (const callback of [...subscribers]) callback(state);
  }

  async function countPending(): Promise<number> {
    const owner = account;
    if (!owner) return 0;
    const counts = await Promise.all([
      stores.countUnsyncedPdfs(owner),
      stores.countPendingPhotos(owner),
      stores.countIntents(owner),
    ]);
    return counts.reduce((sum, count) => sum + count, 0);
  }

  async function publishCount(): Promise<void> {
    publish({ pendingCount: await countPending() });
  }

  async function drainItems(owner: string): Promise<void> {
    const pdfs = await stores.listUnsyncedPdfs(owner);
    const photos = await stores.listPendingPhotos(owner);
    const documents = await stores.listIntents(owner);
    publish({ pendingCount: pdfs.length + photos.length + documents.length });
    // Another account signing in mid-drain stops it: the rest would go out under its session.
    const stillSignedIn = () => account === owner;

    for (const pdf of pdfs) {
      if (!stillSignedIn()) return;
      try {
        await items.syncPendingPdf(pdf);
      } catch (error) {
        deps.logError(`Failed to sync PDF for cert ${pdf.certificateId}:`, error);
        publish({ lastError: getErrorMessage(error, ITEM_FALLBACK) });
        continue;
      }
      await publishCount();
    }
    for (const photo of photos) {
      if (!stillSignedIn()) return;
      try {
        await items.syncPendingPhoto(photo);
      } catch (error) {
        // A photo's own message is not kept: the banner then falls back to the general one.
        deps.logError(`Failed to sync photo for cert ${photo.certId}:`, error);
        continue;
      }
      await publishCount();
    }
    for (const document of documents) {
      if (!stillSignedIn()) return;
      try {
        await items.syncIntent(document);
      } catch (error) {
        deps.logError(`Failed to sync ${document.type} intent ${document.localId}:`, error);
        publish({ lastError: getErrorMessage(error, ITEM_FALLBACK) });
        continue;
      }
      await publishCount();
    }
  }

  async function syncAll(): Promise<void> {
    // Checked and set before the first await, so two requests in the same instant run one drain.
    const owner = account;
    if (running || !owner) return;
    running = true;
    let handedOver = false;
    publish({ status: 'syncing' });
    try {
      await deps.refreshSession();
      await drainItems(owner);
      if (account !== owner) {
        // The drain stopped for another account: its own work is counted and drained afresh.
        handedOver = true;
        return;
      }
      const left = await countPending();
      publish(
        left > 0
          ? {
              status: 'error',
              pendingCount: left,
              lastError: state.lastError ?? ITEMS_LEFT_MESSAGE,
            }
          : { status: 'idle', pendingCount: 0, lastError: undefined },
      );
    } catch (error) {
      const left = await countPending().catch(() => 0);
      publish(
        left > 0
          ? {
              status: 'error',
              pendingCount: left,
              lastError: getErrorMessage(error, DRAIN_FALLBACK),
            }
          : { status: 'idle', pendingCount: 0, lastError: undefined },
      );
    } finally {
      running = false;
      if (handedOver) {
        publish({ status: 'idle', lastError: undefined });
        void countAndDrain();
      }
    }
  }

  function startDrainIfOnline(): void {
    if (connection.isOnline()) void syncAll();
  }

  async function refreshPendingCount(): Promise<void> {
    try {
      await publishCount();
    } catch (error) {
      deps.logError('Failed to count pending items:', error);
    }
  }

  async function clearAllPending(): Promise<void> {
    const owner = account;
    if (!owner) return;
    try {
      for (const pdf of await stores.listUnsyncedPdfs(owner)) {
        await stores.deletePendingPdf(pdf.certificateId, owner);
      }
      for (const photo of await stores.listPendingPhotos(owner)) {
        await stores.deletePendingPhoto(photo.id);
      }
      await stores.clearIntents(owner);
    } catch (error) {
      // Whatever could not be removed is still pending, and the count says so.
      deps.logError('Failed to clear pending items:', error);
      await refreshPendingCount();
      return;
    }
    publish({ status: 'idle', pendingCount: 0, lastError: undefined });
  }

  async function countAndDrain(): Promise<void> {
    await refreshPendingCount();
    if (state.pendingCount > 0) startDrainIfOnline();
  }

  return {
    subscribe(callback) {
      subscribers.push(callback);
      callback(state);
      return () => {
        const index = subscribers.indexOf(callback);
        if (index >= 0) subscribers.splice(index, 1);
      };
    },
    getState: () => state,
    refreshPendingCount,
    triggerSync: startDrainIfOnline,
    clearError() {
      if (state.status === 'error') publish({ status: 'idle', lastError: undefined });
    },
    clearAllPending,
    startAutoSync() {
      const stopListening = connection.onRestored(startDrainIfOnline);
      void countAndDrain();
      return stopListening;
    },
    setAccount(uid) {
      if (uid === account) return;
      account = uid;
      // The previous account's failure is not the new one's to see.
      if (state.status === 'error') publish({ status: 'idle', lastError: undefined });
      void countAndDrain();
    },
    syncAll,
  };
}
