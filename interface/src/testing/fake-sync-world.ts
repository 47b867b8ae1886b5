import type { PendingDocument } from '../offline/intent-store';
import type { PendingPdfUpload, PendingPhotoUpload } from '../offline/photo-store';
import { createSyncManager, type SyncDependencies, type SyncStatus } from '../offline/sync-engine';

// A sync manager over in-memory pending stores, for the tests of the manager, the provider and
// the banner.

export type FakeWorld = ReturnType<typeof fakeWorld>;

/**
 * In-memory pending stores and item pushes that record what the drain asked of them. Without
 * a connection the world has its own switchable one. `items` replaces pushes, for tests that
 * run the real push of one kind against a stand-in backend.
 */
export function fakeWorld(
  connection?: SyncDependencies['connection'],
  account: string | null = 'u1',
  items: Partial<SyncDependencies['items']> = {},
) {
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
      listUnsyncedPdfs: async (owner) =>
        byKey(pdfs).filter((pdf) => !pdf.synced && pdf.ownerUid === owner),
      countUnsyncedPdfs: async (owner) =>
        [...pdfs.values()].filter((pdf) => !pdf.synced && pdf.ownerUid === owner).length,
      deletePendingPdf: async (id, owner) => {
        if (pdfs.get(id)?.ownerUid === owner) pdfs.delete(id);
      },
      listPendingPhotos: async (owner) => byKey(photos).filter((p) => p.ownerUid === owner),
      countPendingPhotos: async (owner) =>
        [...photos.values()].filter((p) => p.ownerUid === owner).length,
      deletePendingPhoto: async (id) => void photos.delete(id),
      listIntents: async (owner) => {
        if (brokenList) throw brokenList;
        return byKey(documents).filter((d) => d.ownerUid === owner);
      },
      countIntents: async (owner) =>
        [...documents.values()].filter((d) => d.ownerUid === owner).length,
      clearIntents: async (owner) => {
        for (const [id, d] of documents) if (d.ownerUid === owner) documents.delete(id);
      },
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
      ...items,
    },
    logError: (message) => logs.push(message),
    account,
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
    addPdf(certificateId: string, synced = false, owner = 'u1') {
      pdfs.set(certificateId, {
        certificateId,
        synced,
        blob: new Blob(['%PDF']),
        fileName: 'c.pdf',
        userId: owner,
        ownerUid: owner,
        createdAt: 1,
      });
    },
    addPhoto(id: number, certId = 'cert-a', owner = 'u1') {
      photos.set(id, {
        id,
        certId,
        blob: new Blob(['jpeg']),
        fileName: 'p.jpg',
        userId: owner,
        ownerUid: owner,
        createdAt: 1,
        path: `certificates/${owner}/photos/${certId}/${id}_p.jpg`,
      });
    },
    addDocument(localId: string, type: 'quote' | 'invoice' = 'quote', owner = 'u1') {
      const base = {
        localId,
        userId: owner,
        ownerUid: owner,
        clientId: 'c1',
        items: [],
        createdAt: 1,
      };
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
