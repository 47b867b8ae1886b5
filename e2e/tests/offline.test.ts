// Pending work and the connection, in the real window against a real backend. The connection
// is taken away and given back the way the system's network monitor sees it (see
// harness/network.ts); the backend itself stays reachable over loopback for the checks.
import { randomUUID } from 'node:crypto';

import { describe, expect, test } from 'vitest';

import { BackendApi } from '../harness/backend-api';
import { signInThroughScreen } from '../harness/flows';
import { giveConnectionBack, privateNetwork, takeConnectionAway } from '../harness/network';
import {
  pendingDocumentIds,
  storePendingQuotes,
  syncBannerText,
  type PendingQuote,
} from '../harness/pending-documents';
import { waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { waitFor } from '../harness/time-limit';

const backend = testBackendSuite();
const app = dovraneSuite('offline');
const api = () => new BackendApi(backend().url);

const bannerText = () => app().evaluate(syncBannerText, []);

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
      items: [
        {
          description: `Boiler service ${n}`,
          quantity: 1,
          unitPrice: 8000,
          vatRate: 20,
        },
      ],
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

    // Online and idle shows no banner even before the drain starts, so wait for both.
    await waitFor(
      async () =>
        (await bannerText()) === null && (await app().evaluate(pendingDocumentIds, [])).length === 0
          ? true
          : undefined,
      60_000,
      'the pending documents to be created and the banner to go',
    );
    await app().screenshot('back-online-synced');
    expect(await app().evaluate(pendingDocumentIds, [])).toEqual([]);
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
