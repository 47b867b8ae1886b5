import type { DBSchema } from 'idb';
import type { LineItemValues } from '../records/line-item';
import { withDatabase, type LocalDatabase } from './local-database';

// Quotes and invoices made while offline, kept until the sync manager creates them.

interface PendingDocumentBase {
  /** A random UUID; also the address of the document's pending screen. */
  localId: string;
  /** Becomes the document's creator. */
  userId: string;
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
  intents: { key: string; value: PendingDocument; indexes: { type: PendingDocumentType } };
}

const intentDatabase: LocalDatabase<IntentSchema> = {
  name: 'dovrane-intents',
  version: 1,
  upgrade(db) {
    if (db.objectStoreNames.contains('intents')) return;
    const store = db.createObjectStore('intents', { keyPath: 'localId' });
    store.createIndex('type', 'type');
  },
};

/** Stores the document, replacing an earlier one with the same local id. */
export function putIntent(record: PendingDocument): Promise<void> {
  return withDatabase(intentDatabase, async (db) => {
    const tx = db.transaction('intents', 'readwrite');
    await Promise.all([tx.store.put(record), tx.done]);
  });
}

export function getIntent(localId: string): Promise<PendingDocument | undefined> {
  return withDatabase(intentDatabase, (db) => db.get('intents', localId));
}

export function deleteIntent(localId: string): Promise<void> {
  return withDatabase(intentDatabase, async (db) => {
    const tx = db.transaction('intents', 'readwrite');
    await Promise.all([tx.store.delete(localId), tx.done]);
  });
}

/** Every pending document, or those of one type; by ascending local id. */
export function listIntents(type?: PendingDocumentType): Promise<PendingDocument[]> {
  return withDatabase(intentDatabase, (db) =>
    type ? db.getAllFromIndex('intents', 'type', type) : db.getAll('intents'),
  );
}

export function countIntents(): Promise<number> {
  return withDatabase(intentDatabase, (db) => db.count('intents'));
}

export function clearIntents(): Promise<void> {
  return withDatabase(intentDatabase, async (db) => {
    const tx = db.transaction('intents', 'readwrite');
    await Promise.all([tx.store.clear(), tx.done]);
  });
}
