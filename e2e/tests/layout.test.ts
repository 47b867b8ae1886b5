// The signed-in layout in the real window against a real backend: the administrator's
// navigation and guard, the notification bell, the feedback dialog and the not-found screen.
import { By } from 'selenium-webdriver';
import { describe, expect, test } from 'vitest';

import { BackendApi, type Account } from '../harness/backend-api';
import {
  bottomBarLinks,
  headerLinks,
  signInThroughScreen,
  signOutThroughHeader,
} from '../harness/flows';
import { click, path, type, visibleText, waitForPath, waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { waitFor } from '../harness/time-limit';

const backend = testBackendSuite();
const app = dovraneSuite('layout');
const api = () => new BackendApi(backend().url);

async function signedIn(label: string, displayName: string): Promise<Account> {
  const account = await api().createAccount({ email: api().newEmail(label), displayName });
  await signInThroughScreen(app(), account.email, account.password);
  await waitForText(app(), `Welcome, ${displayName}`);
  return account;
}

/** The notification bell's accessible label and the text of its badge, if any. */
async function bell(): Promise<{ label: string | null; badge: string | null }> {
  return app().evaluate(() => {
    const header = document.querySelector('header');
    const button = header?.querySelector('.notification-bell > button');
    return {
      label: button?.getAttribute('aria-label') ?? null,
      badge: button?.querySelector('.badge')?.textContent ?? null,
    };
  }, []);
}

describe('an administrator', () => {
  test('sees "Admin" in the header but not in the bottom bar', async () => {
    const account = await api().createAccount({
      email: api().newEmail('admin'),
      displayName: 'Ada Admin',
    });
    await backend().makeAdmin(account.email);
    await signInThroughScreen(app(), account.email, account.password);
    await waitForText(app(), 'Welcome, Ada Admin');

    expect(await headerLinks(app())).toEqual([
      'Dashboard /',
      'Jobs /jobs',
      'Certificates /certificates',
      'Invoices /invoices',
      'Account /account',
      'Admin /admin',
    ]);
    expect(await bottomBarLinks(app())).toEqual([
      'Dashboard /',
      'Jobs /jobs',
      'Certificates /certificates',
      'Invoices /invoices',
      'Account /account',
    ]);
  });

  test('without a verified authenticator factor sees "MFA required" on "/admin/users"', async () => {
    await app().load('/admin/users');
    await waitForText(app(), 'MFA required');
    expect(await visibleText(app())).toContain(
      'Admin access requires a verified TOTP factor. Set up two-factor authentication in your Account settings.',
    );
    expect(await path(app())).toBe('/admin/users');
    await app().screenshot('admin-mfa-required');
    await signOutThroughHeader(app());
  });

  test('a user who is not an administrator is sent home from "/admin/users"', async () => {
    await signedIn('plain', 'Plain User');
    await app().load('/admin/users');
    await waitForPath(app(), '/');
    await waitForText(app(), 'Welcome, Plain User');
    expect(await visibleText(app())).not.toContain('MFA required');
    await signOutThroughHeader(app());
  });
});

describe('the notification bell', () => {
  test('12 unread notifications read "9+" on the badge and "(12 unread)" in the label; marking them read clears both', async () => {
    const account = await api().createAccount({
      email: api().newEmail('bell'),
      displayName: 'Bell Ringer',
    });
    await api().serviceInsert(
      'notifications',
      Array.from({ length: 12 }, (_, i) => ({
        user_id: account.uid,
        type: 'test',
        title: `Notice ${i + 1}`,
        body: `Body of notice ${i + 1}`,
        link: '/account',
      })),
    );
    await signInThroughScreen(app(), account.email, account.password);
    await waitForText(app(), 'Welcome, Bell Ringer');

    const unread = await waitFor(
      async () => {
        const state = await bell();
        return state.badge ? state : undefined;
      },
      20_000,
      'the unread badge',
    );
    expect(unread).toEqual({ label: 'Notifications (12 unread)', badge: '9+' });
    await app().screenshot('bell-unread');

    await click(app(), 'Notifications (12 unread)');
    await waitForText(app(), 'Notice 12');
    const panel = await visibleText(app());
    expect(panel).toContain('Mark all read');
    expect(panel).toContain('just now');
    await app().screenshot('bell-panel');

    await click(app(), 'Mark all read');
    const cleared = await waitFor(
      async () => {
        const state = await bell();
        return state.badge === null ? state : undefined;
      },
      20_000,
      'the badge to clear',
    );
    expect(cleared.label).toBe('Notifications');
    const stillUnread = await api().serviceSelect(
      'notifications',
      `user_id=eq.${account.uid}&read=eq.false&select=id`,
    );
    expect(stillUnread).toEqual([]);
    await signOutThroughHeader(app());
  });
});

describe('the feedback dialog', () => {
  test('a 9-character message cannot be sent; a sent one is stored and the dialog closes by itself', async () => {
    const account = await signedIn('feedback', 'Fay Feedback');
    await click(app(), 'Send feedback');
    await waitForText(app(), 'Overall satisfaction');
    const send = async () =>
      (
        await app().driver.findElements(
          By.xpath('//div[@role="dialog"]//button[normalize-space(.)="Send feedback"]'),
        )
      )[0]!;

    await type(app(), 'textarea[name="message"]', '  too short  ');
    expect(await (await send()).isEnabled()).toBe(false);
    await app().screenshot('feedback-too-short');

    await click(app(), 'Bug report');
    await click(app(), '4 stars');
    await type(app(), 'textarea[name="message"]', '  The sign-out button is hard to find.  ');
    expect(await (await send()).isEnabled()).toBe(true);
    await (await send()).click();

    await waitForText(app(), 'Your feedback has been received.');
    expect(await visibleText(app())).toContain('Thanks!');
    await app().screenshot('feedback-sent');
    await waitFor(
      async () =>
        (await app().driver.findElements(By.css('div[role="dialog"]'))).length === 0
          ? true
          : undefined,
      10_000,
      'the dialog to close',
    );

    const rows = await api().serviceSelect(
      'feedback',
      `user_id=eq.${account.uid}&select=user_email,user_name,category,message,rating,page_url`,
    );
    expect(rows).toEqual([
      {
        user_email: account.email,
        user_name: 'Fay Feedback',
        category: 'bug',
        message: 'The sign-out button is hard to find.',
        rating: 4,
        page_url: 'dovrane://localhost/',
      },
    ]);
  });
});

describe('the not-found screen', () => {
  test('shows for an address that matches no route, without the layout, also when signed in', async () => {
    await signedIn('lost', 'Lost User');
    await app().load('/no/such/screen');
    await waitForText(app(), 'Page not found');
    expect(await visibleText(app())).toContain('Back to home');
    expect(await app().driver.findElements(By.css('header'))).toEqual([]);
    await app().screenshot('not-found-signed-in');

    await click(app(), 'Back to home');
    await waitForText(app(), 'Welcome, Lost User');
  });
});
