// The route table and its guards for a visitor, in the real window. No backend answers on the
// test port here, so a stored session cannot be restored and the session check runs to its
// own time limit: long enough to see what the window shows meanwhile.
import { describe, expect, test } from 'vitest';

import { path, visibleText, waitForPath, waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { waitFor, withTimeout } from '../harness/time-limit';

const app = dovraneSuite('routes');

/** A stored session whose access token has expired, so starting up must renew it first. */
const storeExpiredSession = () => {
  const now = Math.floor(Date.now() / 1000);
  localStorage.setItem(
    'sb-127-auth-token',
    JSON.stringify({
      access_token: 'expired.access.token',
      refresh_token: 'stale-refresh-token',
      token_type: 'bearer',
      expires_in: 3600,
      expires_at: now - 600,
      user: { id: '00000000-0000-4000-8000-000000000001', email: 'gone@example.com' },
    }),
  );
};

describe('a visitor', () => {
  test('opening "/jobs" sees the splash, then the sign-in screen, and back does not return to "/jobs"', async () => {
    await app().load('/');
    await app().evaluate(storeExpiredSession, []);
    await app().load('/jobs');

    const splash = await waitFor(
      async () =>
        app().evaluate(() => {
          const shown = document.querySelector<HTMLElement>('.splash');
          return shown ? shown.innerText : undefined;
        }, []),
      10_000,
      'the splash',
    );
    expect(splash).toContain('Dovrane');
    expect(splash).toContain('Loading...');
    expect(await path(app())).toBe('/jobs');
    await app().screenshot('splash');

    await waitForPath(app(), '/login');
    await waitForText(app(), 'Sign in to your account');
    await app().screenshot('sign-in-after-guard');

    await withTimeout(app().driver.navigate().back(), 15_000, 'going back');
    await app().waitForDocument();
    expect(await path(app())).not.toBe('/jobs');
  });

  test('an address that matches no route shows the not-found screen', async () => {
    await app().load('/no/such/screen');
    await waitForText(app(), 'Page not found');
    const text = await visibleText(app());
    expect(text).toContain("The page you're looking for doesn't exist or has been moved.");
    expect(text).toContain('Back to home');
    expect(await app().evaluate(() => document.title, [])).toBe('Page Not Found | Dovrane');
    expect(
      await app().evaluate(
        () => document.querySelector('meta[name="robots"]')?.getAttribute('content') ?? null,
        [],
      ),
    ).toBe('noindex');
    await app().screenshot('not-found');
  });

  test('the home address shows the public landing screen with its sign-in and sign-up links', async () => {
    await app().evaluate(() => localStorage.clear(), []);
    await app().load('/');
    await waitForText(app(), 'Sign up');
    const links = await app().evaluate(
      () => Array.from(document.querySelectorAll('main a')).map((a) => a.getAttribute('href')),
      [],
    );
    expect(links).toEqual(expect.arrayContaining(['/signup', '/login']));
    await app().screenshot('landing');
  });
});
