// Reading and using the interface's screens the way a person does: by what they show, through
// real key presses and clicks sent by WebDriver.
import { By, Key, type WebElement } from 'selenium-webdriver';

import type { DovraneSession } from './session';
import { waitFor, withTimeout } from './time-limit';

const defaultWaitMs = 20_000;

/** An XPath string literal for any text (XPath 1.0 has no escapes). */
function xpathLiteral(text: string): string {
  if (!text.includes("'")) return `'${text}'`;
  if (!text.includes('"')) return `"${text}"`;
  return `concat('${text.split("'").join(`', "'", '`)}')`;
}

export async function path(app: DovraneSession): Promise<string> {
  return new URL(await app.currentUrl()).pathname;
}

export async function waitForPath(
  app: DovraneSession,
  expected: string,
  ms = defaultWaitMs,
): Promise<void> {
  await waitFor(
    async () => ((await path(app)) === expected ? true : undefined),
    ms,
    `the address ${expected}`,
    100,
  );
}

/** The text the window shows (hidden elements excluded). */
export async function visibleText(app: DovraneSession): Promise<string> {
  return app.evaluate(() => document.body.innerText, []);
}

export async function waitForText(
  app: DovraneSession,
  text: string,
  ms = defaultWaitMs,
): Promise<void> {
  await waitFor(
    async () => ((await visibleText(app)).includes(text) ? true : undefined),
    ms,
    `the text "${text}"`,
    100,
  );
}

/** The first visible element matching the CSS selector, once there is one. */
export async function element(
  app: DovraneSession,
  css: string,
  ms = defaultWaitMs,
): Promise<WebElement> {
  return waitFor(
    async () => {
      for (const found of await app.driver.findElements(By.css(css))) {
        if (await found.isDisplayed().catch(() => false)) return found;
      }
      return undefined;
    },
    ms,
    `an element ${css}`,
    100,
  );
}

/** A visible button by its text or its accessible label. */
export async function button(
  app: DovraneSession,
  name: string,
  ms = defaultWaitMs,
): Promise<WebElement> {
  const literal = xpathLiteral(name);
  const xpath = `//button[normalize-space(.)=${literal} or @aria-label=${literal}] | //a[normalize-space(.)=${literal}]`;
  return waitFor(
    async () => {
      for (const found of await app.driver.findElements(By.xpath(xpath))) {
        if (await found.isDisplayed().catch(() => false)) return found;
      }
      return undefined;
    },
    ms,
    `a button "${name}"`,
    100,
  );
}

export async function click(app: DovraneSession, name: string): Promise<void> {
  const target = await button(app, name);
  await withTimeout(target.click(), 10_000, `clicking "${name}"`);
}

/** Replaces the content of a field with `text`, typed key by key. */
export async function type(app: DovraneSession, css: string, text: string): Promise<void> {
  const field = await element(app, css);
  await withTimeout(field.clear(), 10_000, `clearing ${css}`);
  await withTimeout(field.sendKeys(text), 10_000, `typing into ${css}`);
}

export async function pressEscape(app: DovraneSession): Promise<void> {
  await withTimeout(app.driver.actions().sendKeys(Key.ESCAPE).perform(), 10_000, 'pressing Escape');
}

/** The visible texts of the elements matching the CSS selector. */
export async function textsOf(app: DovraneSession, css: string): Promise<string[]> {
  return app.evaluate(
    (selector: string) =>
      Array.from(document.querySelectorAll<HTMLElement>(selector)).map((e) => e.innerText.trim()),
    [css],
  );
}
