// Prepares one stored HTML page: nonce placeholders go into the start tags the security
// policy must admit, and the inline scripts are collected so their hashes can join the policy.
import { parse } from 'parse5';

export const SCRIPT_NONCE_PLACEHOLDER = '__DOVRANE_SCRIPT_NONCE__';
export const STYLE_NONCE_PLACEHOLDER = '__DOVRANE_STYLE_NONCE__';

/**
 * @typedef {object} PreparedPage
 * @property {string} html the page with its nonce attributes added, otherwise unchanged
 * @property {string[]} inlineScripts the text of each inline script, in document order
 */

/**
 * @typedef {import('parse5').DefaultTreeAdapterTypes.Node} Node
 * @typedef {import('parse5').DefaultTreeAdapterTypes.Element} Element
 */

/**
 * The source is edited at the parser's offsets instead of being re-serialised, so every byte
 * the build wrote stays as it was apart from the inserted attributes.
 *
 * @param {string} source the page's text
 * @returns {PreparedPage}
 */
export function preparePage(source) {
  const document = parse(source, { sourceCodeLocationInfo: true });
  /** @type {{ offset: number, text: string }[]} */
  const insertions = [];
  /** @type {string[]} */
  const inlineScripts = [];

  for (const element of elementsOf(document)) {
    const location = element.sourceCodeLocation;
    const startTag = location?.startTag;
    if (!location || !startTag) continue; // elements the parser implied have no source text
    // Right after the tag name is the one place an attribute can go without meeting an
    // unquoted value or a self-closing slash.
    const afterName = startTag.startOffset + 1 + element.tagName.length;
    const attribute = (/** @type {string} */ name) => element.attrs.find((a) => a.name === name);

    if (element.tagName === 'style' && !attribute('nonce')) {
      insertions.push({ offset: afterName, text: ` nonce="${STYLE_NONCE_PLACEHOLDER}"` });
    }
    if (element.tagName !== 'script') continue;
    const src = attribute('src');
    if (src) {
      if (src.value.startsWith('http') && !attribute('nonce')) {
        insertions.push({ offset: afterName, text: ` nonce="${SCRIPT_NONCE_PLACEHOLDER}"` });
      }
    } else if (location.endTag) {
      // The parser reads "\r\n" and "\r" as "\n" before a script sees its text, and the
      // browser hashes what the script sees. (An unclosed script never runs, so it is skipped.)
      const raw = source.slice(startTag.endOffset, location.endTag.startOffset);
      inlineScripts.push(raw.replace(/\r\n?/g, '\n'));
    }
  }

  insertions.sort((a, b) => a.offset - b.offset);
  let html = '';
  let copied = 0;
  for (const { offset, text } of insertions) {
    html += source.slice(copied, offset) + text;
    copied = offset;
  }
  html += source.slice(copied);
  return { html, inlineScripts };
}

/**
 * Every element in document order, including the contents of template elements.
 *
 * @param {Node} node
 * @returns {Generator<Element>}
 */
function* elementsOf(node) {
  if ('tagName' in node) yield node;
  if ('childNodes' in node) for (const child of node.childNodes) yield* elementsOf(child);
  if ('content' in node) yield* elementsOf(node.content);
}
