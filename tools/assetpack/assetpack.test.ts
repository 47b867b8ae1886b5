import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  utimesSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync } from 'node:zlib';

import { afterEach, describe, expect, it } from 'vitest';

import { buildAssetSet } from './asset-set.mjs';
import { preparePage } from './html-page.mjs';

const toolDir = dirname(fileURLToPath(import.meta.url));

/** The policy source for a text, computed here rather than by the tool. */
const sha256Source = (text: string) =>
  `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const scratch: string[] = [];
afterEach(() => {
  for (const dir of scratch.splice(0)) rmSync(dir, { recursive: true, force: true });
});

function writeTree(files: Record<string, string | Buffer>): string {
  const root = mkdtempSync(join(tmpdir(), 'assetpack-'));
  scratch.push(root);
  for (const [path, content] of Object.entries(files)) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), content);
  }
  return root;
}

const guidePage = `<!doctype html>
<html><head>
<script type="application/ld+json">{"@type":"Article"}</script>
<script src="/assets/app-1.js"></script>
<script type="application/ld+json">{"@type":"BreadcrumbList"}</script>
<script>
  window.dataLayer = [];
</script>
</head><body></body></html>
`;

describe('preparePage', () => {
  it('adds nonce placeholders exactly where the policy needs them and changes nothing else', () => {
    const source = `<!doctype html>
<html><head>
<!-- a <style> in a comment -->
<style>a{}</style>
<style id="cloak" nonce="__DOVRANE_STYLE_NONCE__">b{}</style>
<STYLE media=print/>c{}</STYLE>
<script src="https://cdn.example.com/a.js"></script>
<script async src='http://cdn.example.com/b.js'></script>
<script type="module" src="./assets/app.js"></script>
<script src="//cdn.example.com/c.js"></script>
<script>document.write("<style>")</script>
</head><body><template><style>d{}</style></template>
<p title="<style>">&lt;style&gt; <svg><style>e{}</style></svg></p>
</body></html>
`;
    const expected = `<!doctype html>
<html><head>
<!-- a <style> in a comment -->
<style nonce="__DOVRANE_STYLE_NONCE__">a{}</style>
<style id="cloak" nonce="__DOVRANE_STYLE_NONCE__">b{}</style>
<STYLE nonce="__DOVRANE_STYLE_NONCE__" media=print/>c{}</STYLE>
<script nonce="__DOVRANE_SCRIPT_NONCE__" src="https://cdn.example.com/a.js"></script>
<script nonce="__DOVRANE_SCRIPT_NONCE__" async src='http://cdn.example.com/b.js'></script>
<script type="module" src="./assets/app.js"></script>
<script src="//cdn.example.com/c.js"></script>
<script>document.write("<style>")</script>
</head><body><template><style nonce="__DOVRANE_STYLE_NONCE__">d{}</style></template>
<p title="<style>">&lt;style&gt; <svg><style nonce="__DOVRANE_STYLE_NONCE__">e{}</style></svg></p>
</body></html>
`;
    expect(preparePage(source).html).toBe(expected);
  });

  it('collects the text of every inline script in document order, structured data included', () => {
    const { inlineScripts } = preparePage(guidePage);
    expect(inlineScripts.map((text) => sha256Source(text))).toEqual([
      sha256Source('{"@type":"Article"}'),
      sha256Source('{"@type":"BreadcrumbList"}'),
      sha256Source('\n  window.dataLayer = [];\n'),
    ]);
  });

  it('hashes line breaks the way the browser reads them', () => {
    const { inlineScripts } = preparePage('<script>a();\r\nb();\rc();</script>');
    expect(inlineScripts).toEqual(['a();\nb();\nc();']);
  });
});

describe('buildAssetSet', () => {
  it('stores every file under its path, overlays winning, with the hash lists', async () => {
    const dist = writeTree({
      'index.html': '<!doctype html><style>x{}</style><script src="./assets/app-1.js"></script>',
      'assets/app-1.js': 'console.log(1);\n',
      'assets/chunk-2.mjs': 'export const two = 2;\n',
      'assets/index-3.css': 'body{}\n',
      'robots.txt': 'from the build\n',
    });
    const overlay = writeTree({
      'robots.txt': 'from the overlay\n',
      'guides/test-guide/index.html': guidePage,
    });

    const { assets, scriptHashes } = await buildAssetSet([dist, overlay]);

    expect(assets.map((a) => a.key)).toEqual([
      '/assets/app-1.js',
      '/assets/chunk-2.mjs',
      '/assets/index-3.css',
      '/guides/test-guide/index.html',
      '/index.html',
      '/robots.txt',
    ]);
    const byKey = new Map(assets.map((a) => [a.key, a]));
    for (const asset of assets) {
      expect(brotliDecompressSync(asset.compressed).equals(asset.stored)).toBe(true);
    }
    expect(byKey.get('/robots.txt')?.stored.toString()).toBe('from the overlay\n');
    expect(byKey.get('/index.html')?.stored.toString()).toBe(
      '<!doctype html><style nonce="__DOVRANE_STYLE_NONCE__">x{}</style><script src="./assets/app-1.js"></script>',
    );
    expect(scriptHashes).toEqual([
      sha256Source('console.log(1);\n'),
      sha256Source('export const two = 2;\n'),
    ]);
    expect(byKey.get('/guides/test-guide/index.html')?.inlineScriptHashes).toHaveLength(3);
    expect(byKey.get('/index.html')?.inlineScriptHashes).toEqual([]);
  });

  it('refuses an HTML file that is not UTF-8 rather than altering its bytes', async () => {
    const dist = writeTree({ 'index.html': Buffer.from([0x3c, 0x70, 0x3e, 0xff, 0xfe]) });
    await expect(buildAssetSet([dist])).rejects.toThrow(/not valid UTF-8/);
  });
});

describe('assetpack command', () => {
  const run = (outDir: string, ...dirs: string[]) =>
    execFileSync(process.execPath, [join(toolDir, 'assetpack.mjs'), '--out', outDir, ...dirs], {
      encoding: 'utf8',
      stdio: 'pipe', // a failure's message carries the tool's stderr
    });
  const outputs = ['asset_table.cpp', 'asset_blob.S', 'asset_blob.bin'];

  it('writes the same bytes for the same input, and rewrites only what changed', () => {
    const dist = writeTree({
      'index.html': '<!doctype html><style>x{}</style>',
      'assets/app-1.js': 'console.log(1);\n',
      'docs/read me.txt': 'a name with a space and "quotes"\n',
    });
    const overlay = writeTree({ 'guides/test-guide/index.html': guidePage });
    const [first, second] = [writeTree({}), writeTree({})];
    run(first, dist, overlay);
    run(second, dist, overlay);
    for (const file of outputs) {
      expect(readFileSync(join(first, file)).equals(readFileSync(join(second, file)))).toBe(true);
    }
    const source = readFileSync(join(first, 'asset_table.cpp'), 'utf8');
    expect(source).toContain(sha256Source('\n  window.dataLayer = [];\n'));
    expect(source).toContain('"/docs/read me.txt"');

    const longAgo = new Date('2001-01-01T00:00:00Z');
    for (const file of outputs) utimesSync(join(first, file), longAgo, longAgo);
    run(first, dist, overlay);
    for (const file of outputs) expect(statSync(join(first, file)).mtime).toEqual(longAgo);

    writeFileSync(join(dist, 'assets/app-1.js'), 'console.log(2);\n');
    run(first, dist, overlay);
    for (const file of outputs) expect(statSync(join(first, file)).mtime).not.toEqual(longAgo);
    expect(readdirSync(first).sort()).toEqual([...outputs, 'assetpack.stamp'].sort());
  });

  it('fails with a message when the build directory is empty', () => {
    const out = writeTree({});
    expect(() => run(out, writeTree({}))).toThrow(/assetpack: no files in/);
  });
});
