import { getPath } from '../format-value';
import type {
  FormData,
  PdfChecklistSection,
  PdfCoverSection,
  PdfRepeatingSection,
  PdfTableSection,
} from '../schema/types';
import { hasValue, itemsAt, makeAndModel, printedValue } from './certificate-values';
import { colours, lineHeight, page, type Pen } from './pen';

const emptyValue = '—';
const coverLabelX = 20;
const coverValueX = 70;
const coverValueWidth = 120;
// Baseline of a disclaimer that fits: the foot of the page, above the footer.
const disclaimerFoot = page.height - 25;

/** The shaded summary box, sized to its wrapped values, and the disclaimer at the page foot. */
export function drawCover(pen: Pen, section: PdfCoverSection, data: FormData): void {
  const fields = section.fields
    .map((field) => ({
      label: `${field.label}:`,
      lines: pen.wrap(printedValue(getPath(data, field.key), field.format), coverValueWidth, {
        size: 8,
      }),
    }))
    .filter((field) => field.lines.join('') !== emptyValue);
  if (fields.length === 0 && !section.disclaimer) return;

  if (fields.length > 0) {
    const advances = fields.map((field) => Math.max(5 * field.lines.length, 6));
    const height = 12 + advances.reduce((sum, advance) => sum + advance, 0);
    pen.ensureSpace(height + 10);
    const top = pen.y;
    pen.rect(page.margin, top, page.contentWidth, height, { fill: colours.panel, radius: 3 });
    let baseline = top + 8;
    fields.forEach((field, index) => {
      pen.text(field.label, coverLabelX, baseline, {
        size: 8,
        style: 'bold',
        colour: colours.muted,
      });
      pen.text(field.lines, coverValueX, baseline, { size: 8 });
      baseline += advances[index] ?? 6;
    });
    pen.y = top + height + 5;
  }

  if (section.disclaimer) {
    const style = { size: 7, style: 'italic', colour: colours.muted } as const;
    const lines = pen.wrap(section.disclaimer, page.contentWidth, style);
    const depth = (lines.length - 1) * lineHeight(7);
    pen.ensureSpace(5 + depth);
    // At the foot of the page, but never so low that a long one crosses the footer line.
    const foot = Math.min(disclaimerFoot, page.contentBottom - depth);
    const baseline = Math.max(pen.y + 5, foot);
    pen.text(lines, page.margin, baseline, style);
    pen.y = baseline + 3.5 * lines.length + 5;
  }
}

/** Rows of a label/value table, empty values left out; none means the table is left out. */
export function valueTableRows(section: PdfTableSection, data: FormData): string[][] {
  return section.rows
    .map((row) => [row.label, printedValue(getPath(data, row.key), row.format)])
    .filter(([, value]) => value !== emptyValue);
}

export function drawValueTable(pen: Pen, section: PdfTableSection, rows: string[][]): void {
  const labelWidth = section.labelWidth ?? 55;
  pen.ensureSpace(20 + 8 * rows.length);
  pen.table({
    startY: pen.y,
    head: [[section.title, '']],
    body: rows,
    fontSize: 8,
    headFontSize: 9,
    cellPadding: 2.5,
    columnWidths: [labelWidth, page.contentWidth - labelWidth],
    boldColumns: [0],
  });
  pen.y += 5;
}

/** One row per item; `_index` and `_makeModel` are computed columns. */
export function itemTableRows(section: PdfRepeatingSection, data: FormData): string[][] {
  return itemsAt(data, section.key).map((item, index) =>
    section.columns.map((column) => {
      if (column.key === '_index') return String(index + 1);
      if (column.key === '_makeModel') return makeAndModel(item);
      return printedValue(getPath(item, column.key), column.format);
    }),
  );
}

export function drawItemTable(pen: Pen, section: PdfRepeatingSection, rows: string[][]): void {
  // A table taller than what is left of the page starts on a fresh one.
  pen.ensureSpace(20 + 8 * rows.length);
  pen.table({
    startY: pen.y,
    head: [section.columns.map((column) => column.header)],
    body: rows,
    fontSize: 8,
    headFontSize: 9,
    cellPadding: 2,
    columnWidths: section.columns.map((column) => column.width),
  });
  pen.y += 5;
}

/** Raw values, unformatted: a checklist records exactly what was entered. */
export function checklistRows(section: PdfChecklistSection, data: FormData): string[][] {
  return itemsAt(data, section.key).map((item) =>
    section.columns.map((column) => {
      const value = getPath(item, column.key);
      return hasValue(value) ? String(value) : emptyValue;
    }),
  );
}

export function drawChecklist(pen: Pen, section: PdfChecklistSection, rows: string[][]): void {
  pen.ensureSpace(30);
  pen.table({
    startY: pen.y,
    head: [
      [
        {
          content: section.title,
          colSpan: section.columns.length,
          styles: { halign: 'center', fontSize: 10 },
        },
      ],
      section.columns.map((column) => column.header),
    ],
    body: rows,
    fontSize: 8,
    headFontSize: 9,
    cellPadding: 2,
    columnWidths: section.columns.map((column) => column.width),
  });
  pen.y += 5;
}
