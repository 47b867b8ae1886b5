import type { PendingDocument } from './intent-store';
import type { PendingPdfUpload, PendingPhotoUpload } from './photo-store';
import { createSyncManager, type SyncDependencies, type SyncStatus } from './sync-engine';

// A sync manager over in-memory pending stores, for the tests of the manager, the provider and
// the banner.

export type FakeWorld = ReturnType<typeof fakeWorld>;

/**
 * In-memory pending stores and item pushes that record what the drain asked of them. Without
 * a connection the world has its own switchable one.
 */
export function fakeWorld(connection?: SyncDependencies['connection']) {
  const pdfs = new Map<string, PendingPdfUpload>();
  const photos = new Map<number, PendingPhotoUpload>();
  const documents = new Map<string, PendingDocument>();
  const calls: string[] = [];
  const logs: string[] = [];
  /** Item name (as in `calls`) → what its push throws. */
  const failures = new Map<string, unknown>();
  /** Item name → a promise its push waits for first. */
  const gates = new Map<string, Promise<void>>();
  const restoredListeners = new Set<() => void>();
  let online = true;
  let brokenList: unknown;

  const byKey = <T>(map: Map<string | number, T>) =>
    [...map.entries()].sort(([a], [b]) => (a < b ? -1 : 1)).map(([, value]) => value);

  async function push(name: string): Promise<void> {
    calls.push(name);
    await gates.get(name);
    if (failures.has(name)) throw failures.get(name);
  }

  const deps: SyncDependencies = {
    connection: connection ?? {
      isOnline: () => online,
      onRestored(listener) {
        restoredListeners.add(listener);
        return () => restoredListeners.delete(listener);
      },
    },
    refreshSession: async () => calls.push('refresh session'),
    stores: {
      listUnsyncedPdfs: async () => byKey(pdfs).filter((pdf) => !pdf.synced),
      countUnsyncedPdfs: async () => [...pdfs.values()].filter((pdf) => !pdf.synced).length,
      deletePendingPdf: async (id) => void pdfs.delete(id),
      listPendingPhotos: async () => byKey(photos),
      countPendingPhotos: async () => photos.size,
      deletePendingPhoto: async (id) => void photos.delete(id),
      listIntents: async () => {
        if (brokenList) throw brokenList;
        return byKey(documents);
      },
      countIntents: async () => documents.size,
      clearIntents: async () => documents.clear(),
    },
    items: {
      async syncPendingPdf(record) {
        await push(`pdf ${record.certificateId}`);
        pdfs.set(record.certificateId, { ...record, synced: true });
      },
      async syncPendingPhoto(record) {
        await push(`photo ${record.id}`);
        photos.delete(record.id);
      },
      async syncIntent(record) {
        await push(`${record.type} ${record.localId}`);
        documents.delete(record.localId);
      },
    },
    logError: (message) => logs.push(message),
  };

  const manager = createSyncManager(deps);
  const states: SyncStatus[] = [];
  manager.subscribe((state) => states.push(state));

  return {
    manager,
    states,
    calls,
    logs,
    failures,
    gates,
    pdfs,
    photos,
    documents,
    addPdf(certificateId: string, synced = false) {
      pdfs.set(certificateId, {
        certificateId,
        synced,
        blob: new Blob(['%PDF']),
        fileName: 'c.pdf',
        userId: 'u1',
        createdAt: 1,
      });
    },
    addPhoto(id: number, certId = 'cert-a') {
      photos.set(id, {
        id,
        certId,
        blob: new Blob(['jpeg']),
        fileName: 'p.jpg',
        userId: 'u1',
        createdAt: 1,
      });
    },
    addDocument(localId: string, type: 'quote' | 'invoice' = 'quote') {
      const base = { localId, userId: 'u1', clientId: 'c1', items: [], createdAt: 1 };
      documents.set(
        localId,
        type === 'quote'
          ? { ...base, type }
          : { ...base, type, issueDate: '2025-01-01', dueDate: '2025-01-31' },
      );
    },
    setOnline(value: boolean) {
      online = value;
    },
    breakDocumentList(error: unknown) {
      brokenList = error;
    },
    restoreConnection() {
      for (const listener of [...restoredListeners]) listener();
    },
    listenerCount: () => restoredListeners.size,
  };
}

/** A promise and the function that fulfils it. */
export function deferred() {
  let release: () => void = () => undefined;
  const promise = new Promise<void>((resolve) => {
    release = resolve;
  });
  return { promise, release };
}

/** Lets every queued promise callback run. */
export const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
