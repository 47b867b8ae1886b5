// Page functions for the window's pending-document database and the sync banner, as the tests
// that take the connection away use them. Each is sent as source text, so it may use only what
// the page itself has.

/** A quote as the quote builder stores it while offline. */
export interface PendingQuote {
  localId: string;
  type: 'quote';
  userId: string;
  ownerUid: string;
  clientId: string;
  clientName: string;
  items: {
    description: string;
    quantity: number;
    unitPrice: number;
    vatRate: number;
  }[];
  createdAt: number;
  validUntil?: string;
}

/** Stores quotes in the pending-document database; answers how many were stored. */
export const storePendingQuotes = (records: PendingQuote[]) =>
  new Promise<number>((resolve, reject) => {
    // The window has opened (and upgraded) the database already; open it as it is.
    const opening = indexedDB.open('dovrane-intents');
    opening.onerror = () => reject(opening.error);
    opening.onblocked = () => reject(new Error('the pending-document database is held open'));
    opening.onsuccess = () => {
      const db = opening.result;
      const transaction = db.transaction('intents', 'readwrite');
      for (const record of records) transaction.objectStore('intents').put(record);
      transaction.oncomplete = () => {
        db.close();
        resolve(records.length);
      };
      transaction.onerror = () => reject(transaction.error);
    };
  });

/** The local ids of every pending document on the device, whoever owns them. */
export const pendingDocumentIds = () =>
  new Promise<string[]>((resolve, reject) => {
    const opening = indexedDB.open('dovrane-intents');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const reading = db.transaction('intents').objectStore('intents').getAllKeys();
      reading.onsuccess = () => {
        db.close();
        resolve(reading.result.map(String));
      };
      reading.onerror = () => reject(reading.error);
    };
  });

/** The sync banner's text, or null when no banner is shown. */
export const syncBannerText = () =>
  document.querySelector<HTMLElement>('.sync-banner')?.innerText.trim() ?? null;
