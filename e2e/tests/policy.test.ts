// The content security policy each answer of the asset scheme carries, and what the web view
// does with it, in the real program.
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

import { describe, expect, test } from 'vitest';

import { fetchAsset } from '../harness/page-functions';
import { bridgePageDir, fixtureAssets, interfaceDist } from '../harness/paths';
import { dovraneSuite } from '../harness/session';

const app = dovraneSuite('policy');

const policyHash = (text: string | Buffer) =>
  `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

/** The sources of one directive of a policy. */
function directive(policy: string | null, name: string): string[] {
  const found = (policy ?? '')
    .split(';')
    .map((d) => d.trim().split(/\s+/))
    .find(([n]) => n === name);
  return found ? found.slice(1) : [];
}

function filesUnder(dir: string): string[] {
  if (!existsSync(dir)) return [];
  return readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name));
}

/** Hashes of every script file the test build stores: the interface's and the fixtures'. */
function storedScriptHashes(): string[] {
  return [interfaceDist, fixtureAssets, bridgePageDir]
    .flatMap(filesUnder)
    .filter((file) => /\.m?js$/.test(file))
    .map((file) => policyHash(readFileSync(file)));
}

function cloakNonce(html: string): string | undefined {
  return /<style id="ssr-cloak" nonce="([^"]*)"/.exec(html)?.[1];
}

describe('the application page', () => {
  test('has no placeholder left, and its cloak nonce stands in the style-src of that answer', async () => {
    const page = await app().evaluate(fetchAsset, ['/index.html']);
    expect(page.body).not.toContain('__DOVRANE_');
    const nonce = cloakNonce(page.body);
    expect(nonce).toMatch(/^\S+$/);
    expect(directive(page.policy, 'style-src')).toContain(`'nonce-${nonce}'`);
  });

  test('gets a different nonce on every load', async () => {
    const first = await app().evaluate(fetchAsset, ['/index.html']);
    const second = await app().evaluate(fetchAsset, ['/']);
    expect(cloakNonce(first.body)).toBeDefined();
    expect(cloakNonce(second.body)).toBeDefined();
    expect(cloakNonce(first.body)).not.toBe(cloakNonce(second.body));
    expect(directive(second.policy, 'style-src')).not.toContain(
      `'nonce-${cloakNonce(first.body)}'`,
    );
  });

  test('blocks an inline script that carries no nonce', async () => {
    const outcome = await app().evaluate(
      () =>
        new Promise<{ directive: string | null; ran: boolean }>((resolve) => {
          const ran = () => document.documentElement.dataset.e2eInline === 'ran';
          document.addEventListener(
            'securitypolicyviolation',
            (event) => resolve({ directive: event.violatedDirective, ran: ran() }),
            { once: true },
          );
          const script = document.createElement('script');
          script.textContent = "document.documentElement.dataset.e2eInline = 'ran';";
          document.head.append(script);
          setTimeout(() => resolve({ directive: null, ran: ran() }), 5_000);
        }),
      [],
    );
    expect(outcome.ran).toBe(false);
    expect(outcome.directive).toMatch(/^script-src/);
  });
});

describe('a guide page', () => {
  const guideSource = readFileSync(join(fixtureAssets, 'guides/e2e-test-guide/index.html'), 'utf8');
  const inlineScripts = [
    ...guideSource.matchAll(/<script(?![^>]*\bsrc=)[^>]*>([\s\S]*?)<\/script>/g),
  ].map((match) => match[1] ?? '');

  test('admits its own inline scripts and every stored script file', async () => {
    expect(inlineScripts).toHaveLength(2);
    const guide = await app().evaluate(fetchAsset, ['/guides/e2e-test-guide/']);
    const scriptSources = directive(guide.policy, 'script-src');
    const expected = [...inlineScripts.map(policyHash), ...storedScriptHashes()];
    expect(expected.length).toBeGreaterThan(inlineScripts.length);
    for (const hash of expected) expect(scriptSources).toContain(hash);
  });

  test('runs its inline script in the window', async () => {
    await app().load('/guides/e2e-test-guide/');
    const ran = await app().evaluate(
      () => document.documentElement.dataset.inlineScript ?? null,
      [],
    );
    expect(ran).toBe('ran');
  });
});

describe('answers that are not pages', () => {
  const interfaceScript = readdirSync(join(interfaceDist, 'assets')).find((name) =>
    name.endsWith('.js'),
  );

  test.each([
    [`/assets/${interfaceScript}`, /^text\/javascript/],
    ['/favicon.svg', /^image\/svg\+xml/],
    ['/e2e/bridge/assets/index.js', /^text\/javascript/],
  ])('%s carries no policy header', async (path, contentType) => {
    const answer = await app().evaluate(fetchAsset, [path]);
    expect(answer.status).toBe(200);
    expect(answer.contentType).toMatch(contentType);
    expect(answer.policy).toBeNull();
  });

  test('while a page does', async () => {
    const answer = await app().evaluate(fetchAsset, ['/e2e/links.html']);
    expect(directive(answer.policy, 'default-src')).toEqual(["'self'"]);
  });
});
