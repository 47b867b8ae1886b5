import type { OptionsByKey } from '../field-options';
import { formatFieldValue, getPath, optionLabel } from '../format-value';
import type {
  FormData,
  ItemDefaults,
  PdfChecklistSection,
  PdfCoverSection,
  PdfRepeatingSection,
  PdfTableSection,
} from '../schema/types';
import { hasContent, hasValue, itemsAt, makeAndModel } from './certificate-values';
import { colours, lineHeight, page, type Pen } from './pen';

const emptyValue = '—';
const noOptions: OptionsByKey = new Map();
const coverLabelX = 20;
const coverValueX = 70;
const coverValueWidth = 120;
// Baseline of a disclaimer that fits: the foot of the page, above the footer.
const disclaimerFoot = page.height - 25;

/** The cover fields that hold a value, each with its printed text. */
export function coverValues(
  section: PdfCoverSection,
  data: FormData,
  options: OptionsByKey = noOptions,
): { label: string; value: string }[] {
  return section.fields
    .map((field) => ({
      label: field.label,
      value: formatFieldValue(getPath(data, field.key), field.format, options.get(field.key)),
    }))
    .filter((field) => field.value !== emptyValue);
}

/** The shaded summary box, sized to its wrapped values, and the disclaimer at the page foot. */
export function drawCover(
  pen: Pen,
  section: PdfCoverSection,
  values: { label: string; value: string }[],
): void {
  const fields = values.map((field) => ({
    label: `${field.label}:`,
    lines: pen.wrap(field.value, coverValueWidth, { size: 8 }),
  }));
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
export function valueTableRows(
  section: PdfTableSection,
  data: FormData,
  options: OptionsByKey = noOptions,
): string[][] {
  return section.rows
    .map((row) => [
      row.label,
      formatFieldValue(getPath(data, row.key), row.format, options.get(row.key)),
    ])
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

/**
 * One row per item that records something (see `hasContent`), numbered as printed; none when
 * no item does, so an untouched group prints no table. `_index` and `_makeModel` are computed
 * columns. Content is judged on the whole item, so the tables a wide group is split into keep
 * the same rows.
 */
export function itemTableRows(
  section: PdfRepeatingSection,
  data: FormData,
  options: OptionsByKey = noOptions,
  defaults: ItemDefaults = {},
): string[][] {
  return itemsAt(data, section.key)
    .filter((item) => hasContent(item, defaults))
    .map((item, index) =>
      section.columns.map((column) => {
        if (column.key === '_index') return String(index + 1);
        if (column.key === '_makeModel') return makeAndModel(item);
        return formatFieldValue(getPath(item, column.key), column.format, options.get(column.key));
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

/**
 * Values as entered, unformatted: a checklist records exactly what was ticked, a choice by
 * its option's label ("N/V", not "NV") and anything else as written.
 */
export function checklistRows(
  section: PdfChecklistSection,
  data: FormData,
  options: OptionsByKey = noOptions,
): string[][] {
  return itemsAt(data, section.key).map((item) =>
    section.columns.map((column) => {
      const value = getPath(item, column.key);
      if (!hasValue(value)) return emptyValue;
      const choices = options.get(column.key);
      return (choices && optionLabel(value, choices)) ?? String(value);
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
