// Two accounts taking turns in one window, against a real backend: what one account read,
// had on its way, or left pending must never reach the next account signed in.
import { randomUUID } from 'node:crypto';

import { describe, expect, test } from 'vitest';

import { testAnonKey } from '../backend/test-keys.mjs';
import { BackendApi, type Account } from '../harness/backend-api';
import { signInThroughScreen, signOutThroughHeader } from '../harness/flows';
import { giveConnectionBack, privateNetwork, takeConnectionAway } from '../harness/network';
import {
  pendingDocumentIds,
  storePendingQuotes,
  syncBannerText,
} from '../harness/pending-documents';
import { queryCache } from '../harness/query-cache';
import { click, type, visibleText, waitForPath, waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { sleep, waitFor } from '../harness/time-limit';

const backend = testBackendSuite();
const app = dovraneSuite('account-isolation');
const api = () => new BackendApi(backend().url);

/** Signs in on the sign-in screen already showing, without reloading the window. */
async function signInHere(account: Account, name: string): Promise<void> {
  await waitForPath(app(), '/login');
  await type(app(), 'input[name="email"]', account.email);
  await type(app(), 'input[name="password"]', account.password);
  await click(app(), 'Sign in');
  await waitForText(app(), `Welcome, ${name}`);
}

const cacheEntries = () => app().evaluate(queryCache, [{ action: 'entries' }]);

/** Whatever of `marks` the window still holds in its cache or shows on screen. */
async function leftovers(marks: string[]): Promise<string[]> {
  const held = [...(await cacheEntries()), await visibleText(app())].join('\n');
  return marks.filter((mark) => held.includes(mark));
}

const bannerText = () => app().evaluate(syncBannerText, []);

/** Two fresh accounts that take turns in the window. */
async function twoAccounts(): Promise<{ alice: Account; bob: Account }> {
  const alice = await api().createAccount({
    email: api().newEmail('alice'),
    displayName: 'Alice Ash',
  });
  const bob = await api().createAccount({ email: api().newEmail('bob'), displayName: 'Bob Birch' });
  return { alice, bob };
}

describe('one window, two accounts', () => {
  test('nothing A read or was still reading reaches B after A signs out', async () => {
    const { alice, bob } = await twoAccounts();
    const clientName = `Ash Lettings ${randomUUID().slice(0, 6)}`;
    const noticeTitle = `Boiler due at Ash Court ${randomUUID().slice(0, 6)}`;
    const [client] = await api().insertAs(alice, 'clients', [
      { created_by_uid: alice.uid, name: clientName },
    ]);
    const clientId = String(client!.id);
    await api().serviceInsert('notifications', [
      { user_id: alice.uid, type: 'reminder', title: noticeTitle },
    ]);
    const marks = [clientName, noticeTitle, alice.uid, 'Alice Ash'];

    await signInThroughScreen(app(), alice.email, alice.password);
    await waitForText(app(), 'Welcome, Alice Ash');
    // A's notifications through the bell, and a client's page as reached by its address.
    await click(app(), 'Notifications (1 unread)');
    await waitForText(app(), noticeTitle);
    const detailUrl = `${backend().url}/rest/v1/clients?id=eq.${clientId}&select=*`;
    const read = await app().evaluate(queryCache, [
      {
        action: 'read',
        key: ['client', clientId],
        url: detailUrl,
        anonKey: testAnonKey(),
      },
    ]);
    expect(read.join()).toContain(clientName);
    // And one read still on its way when A leaves.
    await app().startJob('held-read', queryCache, [
      {
        action: 'read',
        key: ['jobsForClient', clientId],
        url: detailUrl,
        anonKey: testAnonKey(),
        delayMs: 3_000,
        doneFlag: '__e2eHeldReadDone',
      },
    ]);
    await app().screenshot('alice-signed-in');
    expect(await leftovers(marks)).toEqual(marks);

    await signOutThroughHeader(app());
    expect(await leftovers(marks)).toEqual([]);

    await signInHere(bob, 'Bob Birch');
    await waitFor(
      async () =>
        (await app().evaluate(
          () => (window as unknown as Record<string, unknown>).__e2eHeldReadDone === true,
          [],
        ))
          ? true
          : undefined,
      20_000,
      "A's held read answering",
    );
    await click(app(), 'Notifications');
    await waitForText(app(), 'No notifications yet.');
    await app().screenshot('bob-after-alice');
    expect(await leftovers(marks)).toEqual([]);
    // B's own reads are cached as usual.
    expect((await cacheEntries()).join('\n')).toContain(bob.uid);
    await signOutThroughHeader(app());
  });

  test.skipIf(!privateNetwork)(
    "A's pending work is neither counted, shown nor sent for B, and waits for A",
    async () => {
      const { alice, bob } = await twoAccounts();
      const [client] = await api().insertAs(alice, 'clients', [
        { created_by_uid: alice.uid, name: 'Mrs Patel' },
      ]);
      const localId = randomUUID();
      await signInThroughScreen(app(), bob.email, bob.password);
      await waitForText(app(), 'Welcome, Bob Birch');
      await signOutThroughHeader(app());

      try {
        await takeConnectionAway();
        await waitForText(app(), "You're offline.");
        await app().evaluate(storePendingQuotes, [
          [
            {
              localId,
              type: 'quote',
              userId: alice.uid,
              ownerUid: alice.uid,
              clientId: String(client!.id),
              clientName: 'Mrs Patel',
              items: [
                {
                  description: 'Boiler service',
                  quantity: 1,
                  unitPrice: 8000,
                  vatRate: 20,
                },
              ],
              createdAt: Date.now(),
            },
          ],
        ]);
        // The backend stays reachable over loopback, so both can sign in while "offline".
        await signInHere(alice, 'Alice Ash');
        await waitForText(app(), "You're offline. 1 certificate pending sync.");
        await app().screenshot('alice-offline-one-pending');

        await signOutThroughHeader(app());
        expect(await bannerText()).toBe("You're offline.");
        await signInHere(bob, 'Bob Birch');
        await sleep(1_000); // a recount for B would land by now
        expect(await bannerText()).toBe("You're offline.");
      } finally {
        await giveConnectionBack();
      }
      // Back online B's drain runs and finds nothing of its own: A's quote stays on the device.
      await waitFor(
        async () => ((await bannerText()) === null ? true : undefined),
        30_000,
        'the banner to go',
      );
      await app().screenshot('bob-online-nothing-pending');
      expect(await app().evaluate(pendingDocumentIds, [])).toEqual([localId]);
      expect(
        await api().serviceSelect('quotes', `created_by_uid=eq.${alice.uid}&select=id`),
      ).toEqual([]);

      await signOutThroughHeader(app());
      await signInHere(alice, 'Alice Ash');
      const created = await waitFor(
        async () => {
          const rows = await api().serviceSelect(
            'quotes',
            `created_by_uid=eq.${alice.uid}&select=id,total`,
          );
          return rows.length > 0 ? rows : undefined;
        },
        60_000,
        "A's quote to be created",
      );
      expect(created.map((row) => row.total)).toEqual([9600]);
      await waitFor(
        async () =>
          (await app().evaluate(pendingDocumentIds, [])).length === 0 ? true : undefined,
        30_000,
        'the pending quote to go',
      );
    },
  );
});
