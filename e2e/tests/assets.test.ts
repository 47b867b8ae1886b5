// Which stored file answers which address of the asset scheme, in the real program.
import { describe, expect, test } from 'vitest';

import { fetchAsset } from '../harness/page-functions';
import { waitForPath, waitForText } from '../harness/screen';
import { appOrigin, dovraneSuite } from '../harness/session';

const app = dovraneSuite('assets');

const productTitle = 'Dovrane — Compliance Certificates for Tradesmen';

/** Nonces differ on every answer; everything else of a page must be the same bytes. */
const withoutNonces = (html: string) => html.replace(/nonce="[^"]*"/g, 'nonce=""');

describe('asset lookups', () => {
  test('the window starts on the asset root, which is the application page', async () => {
    expect(await app().currentUrl()).toBe(`${appOrigin}/`);
    const page = await app().evaluate(
      () => ({ title: document.title, roots: document.querySelectorAll('body > #root').length }),
      [],
    );
    expect(page).toEqual({ title: productTitle, roots: 1 });
  });

  test.each([
    ['/', '/index.html'],
    ['/certificates/0b6f3c1e-8d2a-4f7b-9c55-2e1d7a9b4c10', '/index.html'],
    ['/guides/e2e-test-guide', '/guides/e2e-test-guide/index.html'],
    ['/guides/e2e-test-guide/', '/guides/e2e-test-guide/index.html'],
  ])('%s is answered with %s', async (path, stored) => {
    const answered = await app().evaluate(fetchAsset, [path]);
    const expected = await app().evaluate(fetchAsset, [stored]);
    expect(answered.status).toBe(200);
    expect(answered.contentType).toMatch(/^text\/html/);
    expect(withoutNonces(answered.body)).toBe(withoutNonces(expected.body));
  });

  test('the guide addresses and the interface page are different pages', async () => {
    const guide = await app().evaluate(fetchAsset, ['/guides/e2e-test-guide']);
    const index = await app().evaluate(fetchAsset, ['/index.html']);
    expect(guide.body).toContain('<h1 id="guide-title">E2E test guide</h1>');
    expect(index.body).toContain(`<title>${productTitle}</title>`);
  });

  test('a deep link of the interface opens the application page, whose guard asks a visitor to sign in', async () => {
    await app().load('/certificates/0b6f3c1e-8d2a-4f7b-9c55-2e1d7a9b4c10');
    expect(await app().evaluate(() => document.querySelectorAll('body > #root').length, [])).toBe(
      1,
    );
    await waitForPath(app(), '/login');
    await waitForText(app(), 'Sign in to your account');
    expect(await app().evaluate(() => document.title, [])).toBe('Sign In | Dovrane');
    await app().screenshot('deep-link');
  });

  test('a guide address opens the guide page in the window', async () => {
    await app().load('/guides/e2e-test-guide/');
    const heading = await app().evaluate(
      () => document.getElementById('guide-title')?.textContent ?? null,
      [],
    );
    expect(heading).toBe('E2E test guide');
    await app().screenshot('guide-page');
  });
});
