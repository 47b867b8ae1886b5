import type { DBSchema, IDBPObjectStore } from 'idb';
import {
  withCreatorAsOwner,
  withDatabase,
  type LocalDatabase,
  type UpgradeStore,
} from './local-database';
import { certificatePhotoPrefix, storagePath } from '../backend/common/storage-paths';

// Certificate PDFs and photos that are waiting for the backend. The PDF store doubles as the
// local copy of PDFs the backend already has, so a certificate can be opened offline. Each
// record belongs to the account that stored it: one account never counts, sees, uploads or
// removes another's records on a shared device.

export interface PendingPdfUpload {
  /** The certificate the PDF belongs to; one PDF per certificate. */
  certificateId: string;
  blob: Blob;
  fileName: string;
  /** The issuer; the upload path is under their id. */
  userId: string;
  /** The signed-in account that stored it. */
  ownerUid: string;
  /** Milliseconds since the epoch. */
  createdAt: number;
  /** False while still to be uploaded; true once the backend has it. */
  synced: boolean;
}

export interface PendingPhotoUpload {
  /** Given by the store. */
  id: number;
  certId: string;
  userId: string;
  /**
   * Where the photo goes in storage, chosen once when it is first stored: every retry uploads
   * to this same path, so an answer lost on the way back never adds a second photo.
   */
  path: string;
  /** The signed-in account that stored it. */
  ownerUid: string;
  blob: Blob;
  fileName: string;
  /** Milliseconds since the epoch. */
  createdAt: number;
}

/** A photo to store; without a path, one is chosen from its certificate, name and time. */
export type NewPendingPhoto = Omit<PendingPhotoUpload, 'id' | 'path'> & { path?: string };

/** The storage path of a certificate's photo, the same rule a direct upload follows. */
export function certificatePhotoPath(
  userId: string,
  certId: string,
  fileName: string,
  createdAt: number,
): string {
  return storagePath(certificatePhotoPrefix(userId, certId), fileName, createdAt);
}

// IndexedDB cannot index booleans, so the flag is kept as 0 or 1.
type StoredPdf = Omit<PendingPdfUpload, 'synced'> & { synced: number };

interface PdfSchema extends DBSchema {
  pdfs: {
    key: string;
    value: StoredPdf;
    indexes: { synced: number; ownerSynced: [string, number] };
  };
}

interface PhotoSchema extends DBSchema {
  photos: {
    key: number;
    value: PendingPhotoUpload;
    indexes: { certId: string; owner: string };
  };
}

const UNSYNCED = 0;
const SYNCED = 1;

const pdfDatabase: LocalDatabase<PdfSchema> = {
  name: 'dovrane-pdfs',
  version: 3,
  upgrade(db, oldVersion, _newVersion, transaction) {
    const store = db.objectStoreNames.contains('pdfs')
      ? transaction.objectStore('pdfs')
      : db.createObjectStore('pdfs', { keyPath: 'certificateId' });
    if (!store.indexNames.contains('synced')) store.createIndex('synced', 'synced');
    if (!store.indexNames.contains('ownerSynced')) {
      store.createIndex('ownerSynced', ['ownerUid', 'synced']);
    }
    if (oldVersion > 0 && oldVersion < 3) {
      // A failed rewrite aborts the upgrade, and opening then fails with its error.
      rewriteOlderPdfs(store).catch(() => undefined);
    }
  },
};

const photoDatabase: LocalDatabase<PhotoSchema> = {
  name: 'dovrane-photos',
  version: 3,
  upgrade(db, oldVersion, _newVersion, transaction) {
    const store = db.objectStoreNames.contains('photos')
      ? transaction.objectStore('photos')
      : db.createObjectStore('photos', { keyPath: 'id', autoIncrement: true });
    if (!store.indexNames.contains('certId')) store.createIndex('certId', 'certId');
    if (!store.indexNames.contains('owner')) store.createIndex('owner', 'ownerUid');
    if (oldVersion > 0 && oldVersion < 3) {
      rewriteOlderPhotos(store as unknown as UpgradeStore).catch(() => undefined);
    }
  },
};

/**
 * Photos stored before version 2 kept no owner, and before version 3 no path: each gets the
 * owner it names as its issuer and the path its fields give, fixed from now on.
 */
async function rewriteOlderPhotos(store: UpgradeStore): Promise<void> {
  let cursor = await store.openCursor();
  while (cursor) {
    const record = cursor.value as Omit<PendingPhotoUpload, 'path'> & { path?: unknown };
    // A record that names no issuer stays unowned and is never uploaded: it needs no path.
    const path =
      typeof record.path === 'string' || typeof record.userId !== 'string'
        ? {}
        : {
            path: certificatePhotoPath(
              record.userId,
              record.certId,
              record.fileName,
              record.createdAt,
            ),
          };
    await cursor.update({ ...record, ...withCreatorAsOwner(record), ...path });
    cursor = await cursor.continue();
  }
}

/**
 * Version 1 stored the flag as true/false, which left every record out of the index, and
 * versions before 3 kept no owner: such a record goes to the account it names as its issuer.
 */
async function rewriteOlderPdfs(
  store: IDBPObjectStore<PdfSchema, ArrayLike<'pdfs'>, 'pdfs', 'versionchange'>,
): Promise<void> {
  let cursor = await store.openCursor();
  while (cursor) {
    const record = cursor.value;
    const synced: unknown = record.synced;
    await cursor.update({
      ...record,
      ...withCreatorAsOwner(record),
      synced: typeof synced === 'boolean' ? (synced ? SYNCED : UNSYNCED) : record.synced,
    });
    cursor = await cursor.continue();
  }
}

function toStored(record: PendingPdfUpload): StoredPdf {
  return { ...record, synced: record.synced ? SYNCED : UNSYNCED };
}

function fromStored(record: StoredPdf): PendingPdfUpload {
  return { ...record, synced: record.synced === SYNCED };
}

/**
 * Stores the PDF, replacing any earlier one of the same certificate, unless that one is
 * another account's PDF still waiting to be uploaded: that work is never overwritten.
 */
export function putPendingPdf(record: PendingPdfUpload): Promise<void> {
  return withDatabase(pdfDatabase, async (db) => {
    const tx = db.transaction('pdfs', 'readwrite');
    const existing = await tx.store.get(record.certificateId);
    if (existing && existing.ownerUid !== record.ownerUid && existing.synced !== SYNCED) {
      tx.done.catch(() => undefined);
      tx.abort();
      throw new Error("Another account's PDF for this certificate is still waiting to upload");
    }
    await Promise.all([tx.store.put(toStored(record)), tx.done]);
  });
}

/** The certificate's stored PDF, when the given account stored it. */
export function getPendingPdf(
  certificateId: string,
  ownerUid: string,
): Promise<PendingPdfUpload | undefined> {
  return withDatabase(pdfDatabase, async (db) => {
    const record = await db.get('pdfs', certificateId);
    return record && record.ownerUid === ownerUid ? fromStored(record) : undefined;
  });
}

/** Removes the certificate's stored PDF, when the given account stored it. */
export function deletePendingPdf(certificateId: string, ownerUid: string): Promise<void> {
  return withDatabase(pdfDatabase, async (db) => {
    const tx = db.transaction('pdfs', 'readwrite');
    const record = await tx.store.get(certificateId);
    if (record?.ownerUid === ownerUid) await tx.store.delete(certificateId);
    await tx.done;
  });
}

/** The account's PDFs still to be uploaded, by ascending certificate id. */
export function listUnsyncedPdfs(ownerUid: string): Promise<PendingPdfUpload[]> {
  return withDatabase(pdfDatabase, async (db) => {
    const records = await db.getAllFromIndex('pdfs', 'ownerSynced', [ownerUid, UNSYNCED]);
    return records.map(fromStored);
  });
}

export function countUnsyncedPdfs(ownerUid: string): Promise<number> {
  return withDatabase(pdfDatabase, (db) =>
    db.countFromIndex('pdfs', 'ownerSynced', [ownerUid, UNSYNCED]),
  );
}

/**
 * Keeps the PDF as the local copy of an uploaded one. Reading and writing in one transaction
 * means a newer PDF stored in between is never overwritten by this older record.
 */
export function markPdfSynced(certificateId: string): Promise<void> {
  return withDatabase(pdfDatabase, async (db) => {
    const tx = db.transaction('pdfs', 'readwrite');
    const record = await tx.store.get(certificateId);
    if (record) await tx.store.put({ ...record, synced: SYNCED });
    await tx.done;
  });
}

/**
 * Stores a photo for a later upload and returns the id the store gave it. A caller whose
 * direct upload failed passes the path it tried, so a retry cannot store the photo twice.
 */
export function addPendingPhoto(record: NewPendingPhoto): Promise<number> {
  const stored = {
    ...record,
    path:
      record.path ??
      certificatePhotoPath(record.userId, record.certId, record.fileName, record.createdAt),
  };
  return withDatabase(photoDatabase, async (db) => {
    const tx = db.transaction('photos', 'readwrite');
    // The store generates the id; the record type requires one only once stored.
    const [id] = await Promise.all([tx.store.add(stored as PendingPhotoUpload), tx.done]);
    return id;
  });
}

/** The account's pending photos of one certificate. */
export async function getPendingPhotosForCertificate(
  certId: string,
  ownerUid: string,
): Promise<PendingPhotoUpload[]> {
  const photos = await withDatabase(photoDatabase, (db) =>
    db.getAllFromIndex('photos', 'certId', certId),
  );
  return photos.filter((photo) => photo.ownerUid === ownerUid);
}

export function deletePendingPhoto(id: number): Promise<void> {
  return withDatabase(photoDatabase, async (db) => {
    const tx = db.transaction('photos', 'readwrite');
    await Promise.all([tx.store.delete(id), tx.done]);
  });
}

/** The account's photos, by ascending id; an uploaded photo is deleted, so all are pending. */
export function listPendingPhotos(ownerUid: string): Promise<PendingPhotoUpload[]> {
  return withDatabase(photoDatabase, (db) => db.getAllFromIndex('photos', 'owner', ownerUid));
}

export function countPendingPhotos(ownerUid: string): Promise<number> {
  return withDatabase(photoDatabase, (db) => db.countFromIndex('photos', 'owner', ownerUid));
}
