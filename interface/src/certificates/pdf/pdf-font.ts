import type { jsPDF } from 'jspdf';
import { bold, coveredRanges, italic, regular } from 'virtual:pdf-font-subset';

// Documents print in an embedded subset of Liberation Sans (Helvetica's metrics): the standard
// PDF fonts stop at WinAnsi, and one character outside it garbles the whole line.
export const pdfFontFamily = 'LiberationSans';

/** Printed in place of a character the embedded font lacks. */
export const missingCharacter = '?';

function parseRanges(ranges: string): Set<number> {
  const covered = new Set<number>();
  for (const range of ranges.split(',')) {
    const [from, to = from] = range.split('-').map(Number);
    if (from === undefined || to === undefined) continue;
    for (let point = from; point <= to; point += 1) covered.add(point);
  }
  return covered;
}

let coveredCodePoints: Set<number> | undefined;

/** Whether the embedded font can draw the character. */
export function isPrintable(codePoint: number): boolean {
  coveredCodePoints ??= parseRanges(coveredRanges);
  return coveredCodePoints.has(codePoint);
}

/**
 * The text as the embedded font can draw it: each character it lacks becomes "?", so one
 * unknown sign costs one character rather than the line. Line breaks are kept.
 */
export function printableText(text: string): string {
  let result = '';
  // Composed form, so that "Ł" typed as L + combining stroke still finds its glyph.
  for (const character of text.normalize('NFC')) {
    const point = character.codePointAt(0) ?? 0;
    if (character === '\n' || isPrintable(point)) result += character;
    else if (character === '\t' || character === '\r') result += character === '\t' ? ' ' : '';
    else result += missingCharacter;
  }
  return result;
}

/** Adds the three embedded faces to a new document and makes the regular face current. */
export function registerPdfFont(doc: jsPDF): void {
  const faces = { normal: regular, bold, italic } as const;
  for (const [style, data] of Object.entries(faces)) {
    const file = `${pdfFontFamily}-${style}.ttf`;
    doc.addFileToVFS(file, data);
    doc.addFont(file, pdfFontFamily, style);
  }
  doc.setFont(pdfFontFamily, 'normal');
}
