// Pending work and the connection, in the real window against a real backend. The connection
// is taken away and given back the way the system's network monitor sees it (see
// harness/network.ts); the backend itself stays reachable over loopback for the checks.
import { randomUUID } from 'node:crypto';

import { describe, expect, test } from 'vitest';

import { BackendApi } from '../harness/backend-api';
import { signInThroughScreen } from '../harness/flows';
import { giveConnectionBack, privateNetwork, takeConnectionAway } from '../harness/network';
import { waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { waitFor } from '../harness/time-limit';

const backend = testBackendSuite();
const app = dovraneSuite('offline');
const api = () => new BackendApi(backend().url);

interface PendingQuote {
  localId: string;
  type: 'quote';
  userId: string;
  ownerUid: string;
  clientId: string;
  clientName: string;
  items: { description: string; quantity: number; unitPrice: number; vatRate: number }[];
  createdAt: number;
  validUntil: string;
}

/** Stores quotes in the window's pending-document database, as the quote builder does offline. */
const storePendingQuotes = (records: PendingQuote[]) =>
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

const countPendingQuotes = () =>
  new Promise<number>((resolve, reject) => {
    const opening = indexedDB.open('dovrane-intents');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const counting = db.transaction('intents').objectStore('intents').count();
      counting.onsuccess = () => {
        db.close();
        resolve(counting.result);
      };
      counting.onerror = () => reject(counting.error);
    };
  });

/** The sync banner's text, or null when no banner is shown. */
const bannerText = () =>
  app().evaluate(
    () => document.querySelector<HTMLElement>('.sync-banner')?.innerText.trim() ?? null,
    [],
  );

describe.skipIf(!privateNetwork)('pending work and the connection', () => {
  test('offline with three pending documents the banner counts them; back online they are created and the banner goes', async () => {
    const account = await api().createAccount({
      email: api().newEmail('offline'),
      displayName: 'Off Grid',
    });
    const [client] = await api().insertAs(account, 'clients', [
      { created_by_uid: account.uid, name: 'Mrs Patel' },
    ]);
    await signInThroughScreen(app(), account.email, account.password);
    await waitForText(app(), 'Welcome, Off Grid');

    // Three quotes the quote builder could not send wait in the window's pending-document store.
    const quotes: PendingQuote[] = [1, 2, 3].map((n) => ({
      localId: randomUUID(),
      type: 'quote',
      userId: account.uid,
      ownerUid: account.uid,
      clientId: String(client!.id),
      clientName: 'Mrs Patel',
      items: [{ description: `Boiler service ${n}`, quantity: 1, unitPrice: 8000, vatRate: 20 }],
      createdAt: Date.now(),
      validUntil: '2030-01-31',
    }));
    expect(await app().evaluate(storePendingQuotes, [quotes])).toBe(3);

    try {
      await takeConnectionAway();
      await waitForText(app(), "You're offline.");
      // The builder asks for a recount after storing; a start counts the same way, and one
      // without a connection leaves the pending work where it is.
      await app().load('/');
      await waitForText(app(), 'Welcome, Off Grid');
      await waitForText(app(), "You're offline. 3 certificates pending sync.");
      expect(await bannerText()).toBe("You're offline. 3 certificates pending sync.");
      await app().screenshot('offline-three-pending');
      expect(
        await api().serviceSelect('quotes', `created_by_uid=eq.${account.uid}&select=id`),
      ).toEqual([]);
    } finally {
      await giveConnectionBack();
    }

    await waitFor(
      async () => ((await bannerText()) === null ? true : undefined),
      60_000,
      'the banner to go',
    );
    await app().screenshot('back-online-synced');
    expect(await app().evaluate(countPendingQuotes, [])).toBe(0);
    const created = await api().serviceSelect(
      'quotes',
      `created_by_uid=eq.${account.uid}&select=id,status,total&order=created_at`,
    );
    expect(created.map(({ status, total }) => ({ status, total }))).toEqual([
      { status: 'draft', total: 9600 },
      { status: 'draft', total: 9600 },
      { status: 'draft', total: 9600 },
    ]);
    const items = await api().serviceSelect(
      'quote_items',
      `quote_id=in.(${created.map((quote) => String(quote.id)).join(',')})&select=description,line_total`,
    );
    expect(items.map((item) => item.description).sort()).toEqual([
      'Boiler service 1',
      'Boiler service 2',
      'Boiler service 3',
    ]);
  });
});
