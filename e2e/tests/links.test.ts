// Links the page hands to the desktop's default handler, in the real program with a recording
// handler registered for web, mail and phone addresses.
import { Key } from 'selenium-webdriver';
import { By } from 'selenium-webdriver';
import { beforeEach, describe, expect, test } from 'vitest';

import { invokeCommand } from '../harness/page-functions';
import { appOrigin, dovraneSuite } from '../harness/session';
import { sleep, waitFor } from '../harness/time-limit';

const app = dovraneSuite('links');
const linksPage = `${appOrigin}/e2e/links.html`;

// A second launch would follow the first within moments; this long a quiet spell shows none came.
const quietSpellMs = 1_500;

/** Waits until `address` was opened, then for a quiet spell; returns what was opened since `from`. */
async function openedSince(from: number, address: string): Promise<string[]> {
  await waitFor(
    () => (app().handler.opened().slice(from).includes(address) ? true : undefined),
    10_000,
    `the default handler opening ${address}`,
  );
  await sleep(quietSpellMs);
  return app().handler.opened().slice(from);
}

async function expectStillOnLinksPage(): Promise<void> {
  expect(await app().currentUrl()).toBe(linksPage);
  expect(await app().driver.getAllWindowHandles()).toHaveLength(1);
}

beforeEach(async () => {
  if ((await app().currentUrl()) !== linksPage) await app().load('/e2e/links.html');
});

describe('links to the outside', () => {
  test('a plain click on a target="_blank" https link opens the handler once and the window stays', async () => {
    const from = app().handler.opened().length;
    await app().driver.findElement(By.id('blank-https')).click();
    expect(await openedSince(from, 'https://example.com/from-blank')).toEqual([
      'https://example.com/from-blank',
    ]);
    await expectStillOnLinksPage();
  });

  test('a Ctrl-click on an ordinary https link opens it', async () => {
    const from = app().handler.opened().length;
    const link = await app().driver.findElement(By.id('plain-https'));
    await app().driver.actions().keyDown(Key.CONTROL).click(link).keyUp(Key.CONTROL).perform();
    expect(await openedSince(from, 'https://example.com/plain')).toEqual([
      'https://example.com/plain',
    ]);
    await expectStillOnLinksPage();
  });

  test('a click inside a target="_blank" mailto link opens the mail handler', async () => {
    const from = app().handler.opened().length;
    await app().driver.findElement(By.id('mailto-label')).click();
    expect(await openedSince(from, 'mailto:office@example.com')).toEqual([
      'mailto:office@example.com',
    ]);
    await expectStillOnLinksPage();
    await app().screenshot('links-page');
  });
});

describe('links inside the interface', () => {
  test('stay in the window', async () => {
    const from = app().handler.opened().length;
    await app().driver.findElement(By.id('internal')).click();
    await waitFor(
      async () =>
        (await app().currentUrl()) === `${appOrigin}/e2e/links-target.html` ? true : undefined,
      10_000,
      'the window arriving at the linked page',
    );
    await app().waitForDocument();
    expect(await app().driver.findElement(By.id('arrived')).getText()).toBe(
      'Arrived inside the window',
    );
    await sleep(quietSpellMs);
    expect(app().handler.opened().slice(from)).toEqual([]);
  });
});

describe('the shell open command', () => {
  test.each(['file:///etc/passwd', 'smb://fileserver/share', 'javascript:alert(1)', 'https://'])(
    'refuses %s',
    async (target) => {
      const from = app().handler.opened().length;
      const outcome = await app().settle(invokeCommand, ['plugin:shell|open', { path: target }]);
      expect(outcome.ok).toBe(false);
      if (!outcome.ok) expect(outcome.error).toContain(target);
      await sleep(quietSpellMs);
      expect(app().handler.opened().slice(from)).toEqual([]);
    },
  );

  test('opens an address that matches its pattern', async () => {
    const from = app().handler.opened().length;
    const outcome = await app().settle(invokeCommand, [
      'plugin:shell|open',
      { path: 'tel:01234567890' },
    ]);
    expect(outcome).toEqual({ ok: true, value: null });
    expect(await openedSince(from, 'tel:01234567890')).toEqual(['tel:01234567890']);
  });
});
