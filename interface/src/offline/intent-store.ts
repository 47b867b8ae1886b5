import type { DBSchema } from 'idb';
import type { LineItemValues } from '../records/line-item';
import {
  adoptByCreator,
  withDatabase,
  type LocalDatabase,
  type UpgradeStore,
} from './local-database';

// Quotes and invoices made while offline, kept until the sync manager creates them. Each
// belongs to the account that stored it, and only that account sees, creates or clears it.

interface PendingDocumentBase {
  /** A random UUID; also the address of the document's pending screen. */
  localId: string;
  /** Becomes the document's creator. */
  userId: string;
  /** The signed-in account that stored it. */
  ownerUid: string;
  orgId?: string;
  jobId?: string;
  clientId: string;
  /** Shown on the pending screen. */
  clientName?: string;
  items: LineItemValues[];
  notes?: string;
  terms?: string;
  /** Milliseconds since the epoch. */
  createdAt: number;
}

export interface PendingQuote extends PendingDocumentBase {
  type: 'quote';
  /** Year-month-day, as entered. */
  validUntil?: string;
}

export interface PendingInvoice extends PendingDocumentBase {
  type: 'invoice';
  /** The quote the invoice was raised from. */
  quoteId?: string;
  /** Year-month-day, as entered. */
  issueDate: string;
  dueDate: string;
  paymentTerms?: string;
}

export type PendingDocument = PendingQuote | PendingInvoice;

export type PendingDocumentType = PendingDocument['type'];

interface IntentSchema extends DBSchema {
  intents: {
    key: string;
    value: PendingDocument;
    indexes: { type: PendingDocumentType; owner: string };
  };
}

const intentDatabase: LocalDatabase<IntentSchema> = {
  name: 'dovrane-intents',
  version: 2,
  upgrade(db, oldVersion, _newVersion, transaction) {
    const store = db.objectStoreNames.contains('intents')
      ? transaction.objectStore('intents')
      : db.createObjectStore('intents', { keyPath: 'localId' });
    if (!store.indexNames.contains('type')) store.createIndex('type', 'type');
    if (!store.indexNames.contains('owner')) store.createIndex('owner', 'ownerUid');
    if (oldVersion === 1) adoptByCreator(store as unknown as UpgradeStore).catch(() => undefined);
  },
};

/** Stores the document, replacing an earlier one with the same local id. */
export function putIntent(record: PendingDocument): Promise<void> {
  return withDatabase(intentDatabase, async (db) => {
    const tx = db.transaction('intents', 'readwrite');
    await Promise.all([tx.store.put(record), tx.done]);
  });
}

/** The pending document, when the given account stored it. */
export async function getIntent(
  localId: string,
  ownerUid: string,
): Promise<PendingDocument | undefined> {
  const record = await withDatabase(intentDatabase, (db) => db.get('intents', localId));
  return record?.ownerUid === ownerUid ? record : undefined;
}

export function deleteIntent(localId: string): Promise<void> {
  return withDatabase(intentDatabase, async (db) => {
    const tx = db.transaction('intents', 'readwrite');
    await Promise.all([tx.store.delete(localId), tx.done]);
  });
}

/** The account's pending documents, or those of one type; by ascending local id. */
export async function listIntents(
  ownerUid: string,
  type?: PendingDocumentType,
): Promise<PendingDocument[]> {
  const records = await withDatabase(intentDatabase, (db) =>
    db.getAllFromIndex('intents', 'owner', ownerUid),
  );
  return type ? records.filter((record) => record.type === type) : records;
}

export function countIntents(ownerUid: string): Promise<number> {
  return withDatabase(intentDatabase, (db) => db.countFromIndex('intents', 'owner', ownerUid));
}

/** Removes the account's pending documents; other accounts' stay. */
export function clearIntents(ownerUid: string): Promise<void> {
  return withDatabase(intentDatabase, async (db) => {
    const tx = db.transaction('intents', 'readwrite');
    let cursor = await tx.store.index('owner').openCursor(ownerUid);
    while (cursor) {
      await cursor.delete();
      cursor = await cursor.continue();
    }
    await tx.done;
  });
}
