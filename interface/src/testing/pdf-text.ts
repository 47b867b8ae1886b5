// A drawn PDF read back as text, one string per page, the way a reader's text layer sees it,
// and its first page kept as a picture.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { getDocument } from 'pdfjs-dist/legacy/build/pdf.mjs';

export async function pdfPageTexts(bytes: Uint8Array): Promise<string[]> {
  // pdf.js takes over the buffer it is given, so it reads a copy and the caller keeps the bytes.
  const pdf = await getDocument({ data: new Uint8Array(bytes), useSystemFonts: false }).promise;
  const texts: string[] = [];
  for (let number = 1; number <= pdf.numPages; number += 1) {
    const content = await (await pdf.getPage(number)).getTextContent();
    texts.push(content.items.map((item) => ('str' in item ? item.str : '')).join(' '));
  }
  await pdf.destroy();
  return texts;
}

/**
 * Draws the PDF's first two pages as PNGs ("{name}-1.png", "{name}-2.png") with poppler's
 * pdftoppm (installed with the build tools) into interface/test-artifacts, for a person to look
 * at; returns the first picture's bytes.
 */
export function keepFirstPagePictures(bytes: Uint8Array, name: string): Buffer {
  const folder = join(dirname(fileURLToPath(import.meta.url)), '../../test-artifacts');
  mkdirSync(folder, { recursive: true });
  const pdfPath = join(folder, `${name}.pdf`);
  writeFileSync(pdfPath, bytes);
  execFileSync('pdftoppm', [
    '-png',
    '-r',
    '100',
    '-f',
    '1',
    '-l',
    '2',
    pdfPath,
    join(folder, name),
  ]);
  return readFileSync(join(folder, `${name}-1.png`));
}
