import { getErrorMessage } from './error-utils';
import type { PendingDocument } from './intent-store';
import type { PendingPdfUpload, PendingPhotoUpload } from './photo-store';

// The drain of the pending stores and the small state it publishes. Everything it touches
// comes in through `SyncDependencies`, so the one instance of the running interface
// (sync-manager.ts) and the tests differ only in what they pass here.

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
  stores: {
    listUnsyncedPdfs(): Promise<PendingPdfUpload[]>;
    countUnsyncedPdfs(): Promise<number>;
    deletePendingPdf(certificateId: string): Promise<void>;
    listPendingPhotos(): Promise<PendingPhotoUpload[]>;
    countPendingPhotos(): Promise<number>;
    deletePendingPhoto(id: number): Promise<void>;
    listIntents(): Promise<PendingDocument[]>;
    countIntents(): Promise<number>;
    clearIntents(): Promise<void>;
  };
  /** Each pushes one item to the backend and settles its store entry, or throws. */
  items: {
    syncPendingPdf(record: PendingPdfUpload): Promise<void>;
    syncPendingPhoto(record: PendingPhotoUpload): Promise<void>;
    syncIntent(record: PendingDocument): Promise<void>;
  };
  /** The developer console. */
  logError(message: string, error: unknown): void;
}

export interface SyncManager {
  subscribe(callback: (state: SyncStatus) => void): () => void;
  getState(): SyncStatus;
  refreshPendingCount(): Promise<void>;
  triggerSync(): void;
  clearError(): void;
  clearAllPending(): Promise<void>;
  startAutoSync(): () => void;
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

  function publish(change: Partial<SyncStatus>): void {
    state = { ...state, ...change };
    // A field set to undefined is dropped, so "no error" reads the same however it was reached.
    if (state.lastError === undefined) delete state.lastError;
    for (const callback of [...subscribers]) callback(state);
  }

  async function countPending(): Promise<number> {
    const counts = await Promise.all([
      stores.countUnsyncedPdfs(),
      stores.countPendingPhotos(),
      stores.countIntents(),
    ]);
    return counts.reduce((sum, count) => sum + count, 0);
  }

  async function publishCount(): Promise<void> {
    publish({ pendingCount: await countPending() });
  }

  async function drainItems(): Promise<void> {
    const pdfs = await stores.listUnsyncedPdfs();
    const photos = await stores.listPendingPhotos();
    const documents = await stores.listIntents();
    publish({ pendingCount: pdfs.length + photos.length + documents.length });

    for (const pdf of pdfs) {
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
    if (running) return;
    running = true;
    publish({ status: 'syncing' });
    try {
      await deps.refreshSession();
      await drainItems();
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
    try {
      for (const pdf of await stores.listUnsyncedPdfs()) {
        await stores.deletePendingPdf(pdf.certificateId);
      }
      for (const photo of await stores.listPendingPhotos()) {
        await stores.deletePendingPhoto(photo.id);
      }
      await stores.clearIntents();
    } catch (error) {
      // Whatever could not be removed is still pending, and the count says so.
      deps.logError('Failed to clear pending items:', error);
      await refreshPendingCount();
      return;
    }
    publish({ status: 'idle', pendingCount: 0, lastError: undefined });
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
      void (async () => {
        await refreshPendingCount();
        if (state.pendingCount > 0) startDrainIfOnline();
      })();
      return stopListening;
    },
    syncAll,
  };
}
