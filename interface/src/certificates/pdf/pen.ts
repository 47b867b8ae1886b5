import { jsPDF } from 'jspdf';
import { autoTable, type CellInput, type RowInput } from 'jspdf-autotable';
import { settings } from '../../backend/settings';
import { pdfFontFamily, printableText, registerPdfFont } from './pdf-font';

// The drawing layer every document (certificates, quotes, invoices, job reports) shares:
// A4 in millimetres, one font, the house colours and table style, the space rule and the
// footer. It keeps a record of what it drew so that layouts can be checked by position.

export const page = {
  width: 210,
  height: 297,
  margin: 15,
  contentWidth: 180,
  /** Blocks never start below the space rule's line; the footer lives under it. */
  contentBottom: 277,
  /** A table continuing across pages stops 14.1 mm above the page edge, still clear of the footer. */
  tableBottom: 297 - 14.1,
  footerBaseline: 289,
  /** Where content starts on a page without a header. */
  top: 15,
} as const;

export type Rgb = readonly [number, number, number];

export const colours = {
  primary: [26, 86, 219],
  text: [17, 24, 39],
  muted: [107, 114, 128],
  panel: [243, 244, 246],
  white: [255, 255, 255],
  ruleGrey: [220, 220, 220],
  boxFill: [250, 250, 250],
  black: [0, 0, 0],
} as const satisfies Record<string, Rgb>;

export type FontStyle = 'normal' | 'bold' | 'italic';

export interface TextStyle {
  size: number;
  style?: FontStyle;
  colour?: Rgb;
  align?: 'left' | 'center' | 'right';
}

/** The writer's line height: 1.15 × the font size, in millimetres. */
export function lineHeight(size: number): number {
  return (size * 1.15 * 25.4) / 72;
}

export type PenOperation =
  | { kind: 'page'; page: number }
  | {
      kind: 'text';
      page: number;
      x: number;
      y: number;
      text: string;
      size: number;
      style: FontStyle;
      colour: Rgb;
      align: 'left' | 'center' | 'right';
    }
  | {
      kind: 'rect';
      page: number;
      x: number;
      y: number;
      width: number;
      height: number;
      fill?: Rgb;
      border?: Rgb;
      radius: number;
    }
  | { kind: 'line'; page: number; x1: number; y1: number; x2: number; y2: number; colour: Rgb }
  | { kind: 'image'; page: number; x: number; y: number; width: number; height: number }
  | {
      kind: 'cell';
      page: number;
      section: 'head' | 'body';
      x: number;
      y: number;
      width: number;
      height: number;
      text: string;
      fontSize: number;
    };

export interface PenTable {
  startY: number;
  head: readonly RowInput[];
  body: readonly (readonly string[])[];
  /** Body text size in points. */
  fontSize: number;
  /** Header text size in points. */
  headFontSize: number;
  /** Cell padding in millimetres. */
  cellPadding: number;
  /** Width in millimetres per column; columns without one share what is left. */
  columnWidths: readonly (number | undefined)[];
  boldColumns?: readonly number[];
}

// Narrowest share a column without a stated width keeps, so a crowded table stays legible.
const minimumSharedWidth = 8;

/**
 * Column widths summing to the content width: stated widths as given, the rest shared
 * evenly; when the stated widths leave too little, all are scaled down together, and when
 * every width is stated they are scaled to the full width (narrow stated widths would
 * otherwise break words letter by letter beside empty page).
 */
export function resolveColumnWidths(
  widths: readonly (number | undefined)[],
  total: number = page.contentWidth,
): number[] {
  const stated = widths.reduce<number>((sum, width) => sum + (width ?? 0), 0);
  const shared = widths.filter((width) => width === undefined).length;
  const needed = stated + shared * minimumSharedWidth;
  let scale = needed > total ? (total - shared * minimumSharedWidth) / stated : 1;
  if (shared === 0 && stated > 0) scale = total / stated;
  const sharedWidth = shared === 0 ? 0 : (total - stated * scale) / shared;
  return widths.map((width) => (width === undefined ? sharedWidth : width * scale));
}

/** The host of the product's web address, as the document footer names it. */
export function siteHost(origin: string = settings.siteOrigin): string {
  try {
    return new URL(origin).host;
  } catch {
    return origin;
  }
}

export function footerText(pageNumber: number, pageCount: number): string {
  return `Generated with Dovrane • ${siteHost()} • Page ${pageNumber} of ${pageCount}`;
}

function printableCell(cell: CellInput): CellInput {
  if (typeof cell === 'string') return printableText(cell);
  if (cell !== null && typeof cell === 'object' && 'content' in cell) {
    return { ...cell, content: printableText(String(cell.content ?? '')) };
  }
  return cell;
}

export interface PenOptions {
  /** Images already converted for print, by the data URL they stand for. */
  printImages?: ReadonlyMap<string, string>;
  /**
   * Keeps `operations`, the record of what was drawn where that tests read; a document drawn
   * for a person leaves it off (one entry per table cell is work nobody reads).
   */
  record?: boolean;
}

export class Pen {
  readonly doc: jsPDF;
  readonly operations: PenOperation[] = [];
  /** Top of the next content, in millimetres from the top of the current page. */
  y: number = page.top;
  private bodyTop: { page: number; y: number } = { page: 1, y: page.top };

  private readonly printImages: ReadonlyMap<string, string>;
  private readonly record: boolean;

  constructor({ printImages = new Map(), record = true }: PenOptions = {}) {
    this.printImages = printImages;
    this.record = record;
    this.doc = new jsPDF({ unit: 'mm', format: 'a4', orientation: 'portrait', compress: true });
    registerPdfFont(this.doc);
  }

  /** Keeps one drawing operation in the record, when this pen keeps one. */
  private note(operation: PenOperation): void {
    if (this.record) this.operations.push(operation);
  }

  get pageCount(): number {
    return this.doc.getNumberOfPages();
  }

  get pageNumber(): number {
    return this.doc.getCurrentPageInfo().pageNumber;
  }

  /** Marks where the content of the current page starts (after a header). */
  startBody(y: number): void {
    this.y = y;
    this.bodyTop = { page: this.pageNumber, y };
  }

  /** True while nothing has been drawn below the current page's header. */
  get atBodyTop(): boolean {
    return this.bodyTop.page === this.pageNumber && this.y <= this.bodyTop.y;
  }

  addPage(): void {
    this.doc.addPage();
    this.note({ kind: 'page', page: this.pageNumber });
    this.startBody(page.top);
  }

  /**
   * The space rule: a block of `need` mm fits when it ends above the footer line, else it
   * starts a new page. At the top of a page body it stays: a new page would gain nothing
   * and leave the header alone on this one. Returns whether a page was added.
   */
  ensureSpace(need = 40): boolean {
    if (this.y + need <= page.contentBottom || this.atBodyTop) return false;
    this.addPage();
    return true;
  }

  private applyStyle({ size, style = 'normal', colour = colours.text }: TextStyle): void {
    this.doc.setFont(pdfFontFamily, style);
    this.doc.setFontSize(size);
    this.doc.setTextColor(colour[0], colour[1], colour[2]);
  }

  /** The text broken into lines no wider than `width` mm in the given style. */
  wrap(text: string, width: number, style: TextStyle): string[] {
    this.applyStyle(style);
    return this.doc.splitTextToSize(printableText(text), width) as string[];
  }

  /** Draws a line or lines (the writer's line height apart) with the first baseline at y. */
  text(text: string | readonly string[], x: number, y: number, style: TextStyle): void {
    const lines = (typeof text === 'string' ? [text] : text).map(printableText);
    this.applyStyle(style);
    const align = style.align ?? 'left';
    this.doc.text(lines, x, y, { align });
    const current = this.pageNumber;
    lines.forEach((line, index) =>
      this.note({
        kind: 'text',
        page: current,
        x,
        y: y + index * lineHeight(style.size),
        text: line,
        size: style.size,
        style: style.style ?? 'normal',
        colour: style.colour ?? colours.text,
        align,
      }),
    );
  }

  /**
   * Wrapped text from the cursor that continues on new pages when it reaches the footer
   * line; the cursor ends below the last line.
   */
  paragraph(text: string, style: TextStyle & { x?: number; width?: number }): void {
    const x = style.x ?? page.margin;
    const lines = this.wrap(text, style.width ?? page.contentWidth, style);
    const step = lineHeight(style.size);
    // The first baseline sits one cap height (about 0.7 × the size) below the cursor.
    let baseline = this.y + (style.size * 0.7 * 25.4) / 72;
    for (const line of lines) {
      if (baseline > page.contentBottom) {
        this.addPage();
        baseline = this.y + (style.size * 0.7 * 25.4) / 72;
      }
      this.text(line, x, baseline, style);
      baseline += step;
    }
    this.y = baseline - step + lineHeight(style.size) * 0.4;
  }

  rect(
    x: number,
    y: number,
    width: number,
    height: number,
    { fill, border, radius = 0 }: { fill?: Rgb; border?: Rgb; radius?: number },
  ): void {
    if (fill) this.doc.setFillColor(fill[0], fill[1], fill[2]);
    if (border) this.doc.setDrawColor(border[0], border[1], border[2]);
    const mode = fill && border ? 'FD' : fill ? 'F' : 'S';
    if (radius > 0) this.doc.roundedRect(x, y, width, height, radius, radius, mode);
    else this.doc.rect(x, y, width, height, mode);
    this.note({
      kind: 'rect',
      page: this.pageNumber,
      x,
      y,
      width,
      height,
      ...(fill ? { fill } : {}),
      ...(border ? { border } : {}),
      radius,
    });
  }

  /** A line in the writer's default width (0.2 mm). */
  line(x1: number, y1: number, x2: number, y2: number, colour: Rgb): void {
    this.doc.setDrawColor(colour[0], colour[1], colour[2]);
    this.doc.setLineWidth(0.2);
    this.doc.line(x1, y1, x2, y2);
    this.note({ kind: 'line', page: this.pageNumber, x1, y1, x2, y2, colour });
  }

  /** Places an image stretched to the box; an image the writer cannot read is left out. */
  image(given: string, x: number, y: number, width: number, height: number): boolean {
    const dataUrl = this.printImages.get(given) ?? given;
    try {
      if (isPngDataUrl(dataUrl)) {
        // The writer decodes a PNG fully as it embeds it and throws on a broken one, so a
        // second decode just to read its size would double the cost of every signature.
        this.doc.addImage(dataUrl, 'PNG', x, y, width, height);
      } else {
        // Reading the size first: the writer embeds an unreadable JPEG as it is, which
        // breaks the page in viewers.
        const properties = this.doc.getImageProperties(dataUrl);
        if (!(properties.width > 0 && properties.height > 0)) return false;
        this.doc.addImage(dataUrl, properties.fileType, x, y, width, height);
      }
    } catch {
      return false;
    }
    this.note({ kind: 'image', page: this.pageNumber, x, y, width, height });
    return true;
  }

  /** A table in the house style from y; the cursor moves to its bottom. */
  table(table: PenTable): void {
    const widths = resolveColumnWidths(table.columnWidths);
    const bold = new Set(table.boldColumns ?? []);
    autoTable(this.doc, {
      startY: table.startY,
      head: table.head.map((row) => (row as CellInput[]).map(printableCell)),
      body: table.body.map((row) => row.map(printableText)),
      theme: 'grid',
      // Rows split across pages; continued tables keep clear of the footer line.
      margin: {
        top: 14.1,
        bottom: page.height - page.tableBottom,
        left: page.margin,
        right: page.margin,
      },
      tableWidth: page.contentWidth,
      showHead: 'everyPage',
      rowPageBreak: 'auto',
      styles: {
        font: pdfFontFamily,
        fontStyle: 'normal',
        fontSize: table.fontSize,
        cellPadding: table.cellPadding,
        textColor: 80,
        fillColor: 255,
        lineColor: 200,
        lineWidth: 0.1,
        halign: 'left',
        valign: 'top',
        overflow: 'linebreak',
      },
      headStyles: {
        fillColor: [...colours.primary],
        textColor: 255,
        fontStyle: 'bold',
        fontSize: table.headFontSize,
        lineWidth: 0,
      },
      columnStyles: Object.fromEntries(
        widths.map((width, index) => [
          index,
          { cellWidth: width, ...(bold.has(index) ? { fontStyle: 'bold' as const } : {}) },
        ]),
      ),
      didDrawCell: (data) => {
        if (!this.record || data.section === 'foot') return;
        this.note({
          kind: 'cell',
          page: this.pageNumber,
          section: data.section,
          x: data.cell.x,
          y: data.cell.y,
          width: data.cell.width,
          height: data.cell.height,
          text: data.cell.text.join('\n'),
          fontSize: data.cell.styles.fontSize,
        });
      },
    });
    this.y = (this.doc as jsPDF & { lastAutoTable: { finalY: number } }).lastAutoTable.finalY;
  }

  /** The footer line on every page, drawn once the page count is known. */
  drawFooters(): void {
    const total = this.pageCount;
    for (let pageNumber = 1; pageNumber <= total; pageNumber += 1) {
      this.doc.setPage(pageNumber);
      this.text(footerText(pageNumber, total), page.width / 2, page.footerBaseline, {
        size: 7,
        colour: colours.muted,
        align: 'center',
      });
    }
    this.doc.setTextColor(0, 0, 0);
  }

  output(): Uint8Array {
    return new Uint8Array(this.doc.output('arraybuffer'));
  }
}

/** A base64 data URL whose bytes begin with the PNG signature, whatever type it claims. */
function isPngDataUrl(dataUrl: string): boolean {
  const comma = dataUrl.indexOf(',');
  return (
    dataUrl.startsWith('data:') &&
    dataUrl.slice(0, comma).endsWith(';base64') &&
    dataUrl.startsWith('iVBORw0KGgo', comma + 1)
  );
}

/**
 * The same rows through a bare table call, without the house style: the baseline the
 * rendering benchmarks compare against.
 */
export function drawBareTable(rows: readonly (readonly string[])[]): Uint8Array {
  // Same writer settings and font as a document, so the difference is the layout's own work.
  const doc = new jsPDF({ unit: 'mm', format: 'a4', compress: true });
  registerPdfFont(doc);
  autoTable(doc, { body: rows.map((row) => [...row]), styles: { font: pdfFontFamily } });
  return new Uint8Array(doc.output('arraybuffer'));
}
