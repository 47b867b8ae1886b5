import type { DBSchema, IDBPObjectStore } from 'idb';
import { withDatabase, type LocalDatabase } from './local-database';

// Certificate PDFs and photos that are waiting for the backend. The PDF store doubles as the
// local copy of PDFs the backend already has, so a certificate can be opened offline.

export interface PendingPdfUpload {
  /** The certificate the PDF belongs to; one PDF per certificate. */
  certificateId: string;
  blob: Blob;
  fileName: string;
  /** The issuer; the upload path is under their id. */
  userId: string;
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
  blob: Blob;
  fileName: string;
  /** Milliseconds since the epoch. */
  createdAt: number;
}

export type NewPendingPhoto = Omit<PendingPhotoUpload, 'id'>;

// IndexedDB cannot index booleans, so the flag is kept as 0 or 1.
type StoredPdf = Omit<PendingPdfUpload, 'synced'> & { synced: number };

interface PdfSchema extends DBSchema {
  pdfs: { key: string; value: StoredPdf; indexes: { synced: number } };
}

interface PhotoSchema extends DBSchema {
  photos: { key: number; value: PendingPhotoUpload; indexes: { certId: string } };
}

const UNSYNCED = 0;
const SYNCED = 1;

const pdfDatabase: LocalDatabase<PdfSchema> = {
  name: 'dovrane-pdfs',
  version: 2,
  upgrade(db, oldVersion, _newVersion, transaction) {
    const store = db.objectStoreNames.contains('pdfs')
      ? transaction.objectStore('pdfs')
      : db.createObjectStore('pdfs', { keyPath: 'certificateId' });
    if (!store.indexNames.contains('synced')) store.createIndex('synced', 'synced');
    if (oldVersion === 1) {
      // A failed rewrite aborts the upgrade, and opening then fails with its error.
      rewriteStoredBooleans(store).catch(() => undefined);
    }
  },
};

const photoDatabase: LocalDatabase<PhotoSchema> = {
  name: 'dovrane-photos',
  version: 1,
  upgrade(db) {
    if (db.objectStoreNames.contains('photos')) return;
    const store = db.createObjectStore('photos', { keyPath: 'id', autoIncrement: true });
    store.createIndex('certId', 'certId');
  },
};

// Version 1 stored the flag as true/false, which left every record out of the index.
async function rewriteStoredBooleans(
  store: IDBPObjectStore<PdfSchema, ArrayLike<'pdfs'>, 'pdfs', 'versionchange'>,
): Promise<void> {
  let cursor = await store.openCursor();
  while (cursor) {
    const synced: unknown = cursor.value.synced;
    if (typeof synced === 'boolean') {
      await cursor.update({ ...cursor.value, synced: synced ? SYNCED : UNSYNCED });
    }
    cursor = await cursor.continue();
  }
}

function toStored(record: PendingPdfUpload): StoredPdf {
  return { ...record, synced: record.synced ? SYNCED : UNSYNCED };
}

function fromStored(record: StoredPdf): PendingPdfUpload {
  return { ...record, synced: record.synced === SYNCED };
}

/** Stores the PDF, replacing any earlier one of the same certificate. */
export function putPendingPdf(record: PendingPdfUpload): Promise<void> {
  return withDatabase(pdfDatabase, async (db) => {
    const tx = db.transaction('pdfs', 'readwrite');
    await Promise.all([tx.store.put(toStored(record)), tx.done]);
  });
}

export function getPendingPdf(certificateId: string): Promise<PendingPdfUpload | undefined> {
  return withDatabase(pdfDatabase, async (db) => {
    const record = await db.get('pdfs', certificateId);
    return record && fromStored(record);
  });
}

export function deletePendingPdf(certificateId: string): Promise<void> {
  return withDatabase(pdfDatabase, async (db) => {
    const tx = db.transaction('pdfs', 'readwrite');
    await Promise.all([tx.store.delete(certificateId), tx.done]);
  });
}

/** The PDFs still to be uploaded, by ascending certificate id. */
export function listUnsyncedPdfs(): Promise<PendingPdfUpload[]> {
  return withDatabase(pdfDatabase, async (db) => {
    const records = await db.getAllFromIndex('pdfs', 'synced', UNSYNCED);
    return records.map(fromStored);
  });
}

export function countUnsyncedPdfs(): Promise<number> {
  return withDatabase(pdfDatabase, (db) => db.countFromIndex('pdfs', 'synced', UNSYNCED));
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

/** Stores a photo for a later upload and returns the id the store gave it. */
export function addPendingPhoto(record: NewPendingPhoto): Promise<number> {
  return withDatabase(photoDatabase, async (db) => {
    const tx = db.transaction('photos', 'readwrite');
    // The store generates the id; the record type requires one only once stored.
    const [id] = await Promise.all([tx.store.add(record as PendingPhotoUpload), tx.done]);
    return id;
  });
}

export function getPendingPhotosForCertificate(certId: string): Promise<PendingPhotoUpload[]> {
  return withDatabase(photoDatabase, (db) => db.getAllFromIndex('photos', 'certId', certId));
}

export function deletePendingPhoto(id: number): Promise<void> {
  return withDatabase(photoDatabase, async (db) => {
    const tx = db.transaction('photos', 'readwrite');
    await Promise.all([tx.store.delete(id), tx.done]);
  });
}

/** Every stored photo, by ascending id; an uploaded photo is deleted, so all are pending. */
export function listPendingPhotos(): Promise<PendingPhotoUpload[]> {
  return withDatabase(photoDatabase, (db) => db.getAll('photos'));
}

export function countPendingPhotos(): Promise<number> {
  return withDatabase(photoDatabase, (db) => db.count('photos'));
}
