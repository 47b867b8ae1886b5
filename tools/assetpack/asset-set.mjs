// Reads the build directories into the stored asset set: each file's key, its stored bytes
// (HTML with nonce placeholders), its Brotli form, and the script hashes the policy needs.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { promisify } from 'node:util';
import { brotliCompress, constants } from 'node:zlib';

import { preparePage } from './html-page.mjs';

const compress = promisify(brotliCompress);

/**
 * @typedef {object} StoredAsset
 * @property {string} key the path from the build root, beginning with "/"
 * @property {Buffer} stored the bytes served, after nonce placeholders were added
 * @property {Buffer} compressed the stored bytes, Brotli-compressed
 * @property {string[]} inlineScriptHashes for an HTML page, its inline scripts' policy hashes
 *
 * @typedef {object} AssetSet
 * @property {StoredAsset[]} assets sorted by key, so the output never depends on directory order
 * @property {string[]} scriptHashes policy hashes of every stored script file, in key order
 */

/**
 * A policy hash source: "'sha256-" + standard Base64 of the digest + "'".
 *
 * @param {string | Uint8Array} content text is hashed as UTF-8
 */
export function policyHash(content) {
  return `'sha256-${createHash('sha256').update(content).digest('base64')}'`;
}

/** @param {string} key */
const extensionOf = (key) => {
  const name = key.slice(key.lastIndexOf('/') + 1);
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(dot + 1).toLowerCase() : '';
};
/** The server decides the same way which answers are pages with a policy. */
export const isHtmlKey = (/** @type {string} */ key) => extensionOf(key) === 'html';
export const isScriptKey = (/** @type {string} */ key) => ['js', 'mjs'].includes(extensionOf(key));

/**
 * Files of every directory, later directories overriding earlier ones at the same key.
 *
 * @param {string[]} directories
 * @returns {Map<string, string>} key → file path
 */
export function collectFiles(directories) {
  /** @type {Map<string, string>} */
  const files = new Map();
  for (const directory of directories) {
    for (const entry of readdirSync(directory, { recursive: true, withFileTypes: true })) {
      const path = join(entry.parentPath, entry.name);
      const isFile = entry.isFile() || (entry.isSymbolicLink() && statSync(path).isFile());
      if (!isFile) continue;
      const key = '/' + relative(directory, path).split(sep).join('/');
      if (key.includes('\0')) throw new Error(`file name with a NUL character: ${path}`);
      files.set(key, path);
    }
  }
  if (files.size === 0) throw new Error(`no files in ${directories.join(', ')}`);
  return files;
}

/**
 * @param {string} path
 * @returns {string}
 */
function readUtf8(path) {
  const bytes = readFileSync(path);
  try {
    // The BOM is kept so that the text maps back onto exactly these bytes.
    return new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes);
  } catch {
    throw new Error(`HTML file is not valid UTF-8: ${path}`);
  }
}

/**
 * @param {string[]} directories the build root first, then overlays
 * @returns {Promise<AssetSet>}
 */
export async function buildAssetSet(directories) {
  const files = collectFiles(directories);
  const keys = [...files.keys()].sort(byCodeUnits);
  const assets = await Promise.all(
    keys.map(async (key) => {
      const path = /** @type {string} */ (files.get(key));
      let stored;
      /** @type {string[]} */
      let inlineScriptHashes = [];
      if (isHtmlKey(key)) {
        const page = preparePage(readUtf8(path));
        stored = Buffer.from(page.html, 'utf8');
        inlineScriptHashes = page.inlineScripts.map((text) => policyHash(text));
      } else {
        stored = readFileSync(path);
      }
      const compressed = await compress(stored, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: 11,
          [constants.BROTLI_PARAM_SIZE_HINT]: stored.length,
        },
      });
      return { key, stored, compressed, inlineScriptHashes };
    }),
  );
  const scriptHashes = assets.filter((a) => isScriptKey(a.key)).map((a) => policyHash(a.stored));
  return { assets, scriptHashes };
}

/** Locale-independent ordering, so every machine writes the same table. */
function byCodeUnits(/** @type {string} */ a, /** @type {string} */ b) {
  return a < b ? -1 : a > b ? 1 : 0;
}
