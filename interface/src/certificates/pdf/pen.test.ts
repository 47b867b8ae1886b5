import { describe, expect, it } from 'vitest';
import { drawBareTable, lineHeight, Pen, resolveColumnWidths, siteHost } from './pen';
import { formatDocumentDate, formatMoney } from './pen-format';
import { bottomOf, operations } from '../../testing/pdf-fixtures';

describe('space rule', () => {
  it.each([
    { y: 150, need: 40, added: false },
    { y: 237, need: 40, added: false },
    { y: 238, need: 40, added: true },
    { y: 100, need: 178, added: true },
  ])('a block of $need mm at $y mm: new page $added', ({ y, need, added }) => {
    const pen = new Pen();
    pen.startBody(63);
    pen.y = y;
    expect(pen.ensureSpace(need)).toBe(added);
    expect(pen.pageCount).toBe(added ? 2 : 1);
    expect(pen.y).toBe(added ? 15 : y);
  });

  it('stays at the top of a page body however tall the block', () => {
    const pen = new Pen();
    pen.addPage();
    expect(pen.ensureSpace(300)).toBe(false);
    pen.startBody(33);
    expect(pen.ensureSpace(260)).toBe(false);
    expect(pen.pageCount).toBe(2);
    pen.y = 34;
    expect(pen.ensureSpace(260)).toBe(true);
  });
});

describe('wrapped text', () => {
  it('continues on new pages and never passes the footer line', () => {
    const pen = new Pen();
    pen.y = 200;
    pen.paragraph('Every word of a long note must be printed. '.repeat(120), { size: 10 });
    const lines = operations(pen, 'text');
    expect(pen.pageCount).toBeGreaterThan(1);
    expect(Math.max(...lines.map(bottomOf))).toBeLessThanOrEqual(277);
    expect(lines[1]!.y - lines[0]!.y).toBeCloseTo(lineHeight(10));
    const second = lines.find((op) => op.page === 2)!;
    expect(second.y).toBeGreaterThan(15);
    expect(second.y).toBeLessThan(20);
    const printed = lines
      .map((op) => op.text)
      .join(' ')
      .replace(/\s+/g, ' ');
    expect(printed.match(/printed\./g)).toHaveLength(120);
  });
});

describe('column widths', () => {
  it.each([
    { widths: [20, undefined, undefined], result: [20, 80, 80] },
    { widths: [55, 125], result: [55, 125] },
    { widths: [undefined, undefined, undefined, undefined], result: [45, 45, 45, 45] },
    // Stated widths that leave no room are scaled so the shared column keeps 8 mm.
    { widths: [100, 100, undefined], result: [86, 86, 8] },
    // Every width stated: scaled in proportion to the full width, whether short or over.
    { widths: [12, 10, 8], result: [72, 60, 48] },
    { widths: [100, 100], result: [90, 90] },
  ])('$widths → $result', ({ widths, result }) => {
    const resolved = resolveColumnWidths(widths);
    resolved.forEach((width, index) => expect(width).toBeCloseTo(result[index]!));
    expect(resolved.reduce((a, b) => a + b, 0)).toBeCloseTo(180);
  });
});

describe('images', () => {
  const onePixelPng =
    'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==';

  it('ignores an image the writer cannot read', () => {
    const pen = new Pen();
    expect(pen.image('data:image/jpeg;base64,AAAA', 15, 15, 10, 10)).toBe(false);
    expect(pen.image('not a data url', 15, 15, 10, 10)).toBe(false);
    expect(operations(pen, 'image')).toEqual([]);
  });

  it('embeds a PNG once and leaves out one cut short, still writing a whole document', () => {
    // One transparent pixel, and the same file cut inside its header.
    const pixel =
      'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==';
    const whole = `data:image/png;base64,${pixel}`;
    const cut = `data:image/png;base64,${pixel.slice(0, 40)}`;
    const pen = new Pen();
    expect(pen.image(cut, 15, 15, 10, 10)).toBe(false);
    expect(pen.image(whole, 15, 30, 10, 10)).toBe(true);
    expect(operations(pen, 'image')).toHaveLength(1);
    const text = new TextDecoder('latin1').decode(pen.output());
    expect(text.match(/\/Subtype\s*\/Image/g)).toHaveLength(2); // the picture and its alpha mask
  });

  it('draws the print copy it was given in place of the stored image', () => {
    const pixel = 'data:image/png;base64,' + onePixelPng;
    const stored = 'data:image/png;base64,AAAA';
    const pen = new Pen({ printImages: new Map([[stored, pixel]]) });
    expect(pen.image(stored, 15, 15, 10, 10)).toBe(true);
    expect(new Pen().image(stored, 15, 15, 10, 10)).toBe(false);
  });
});

describe('values and footer', () => {
  it.each([
    [0, '£0.00'],
    [1250, '£12.50'],
    [123456789, '£1234567.89'],
    [-505, '-£5.05'],
  ])('%d pence prints as %s', (pence, text) => {
    expect(formatMoney(pence)).toBe(text);
  });

  it('prints dates as the calendar day and names the site by its host', () => {
    expect(formatDocumentDate('2025-03-10')).toBe('10/03/2025');
    expect(formatDocumentDate('')).toBe('—');
    expect(siteHost('https://certs.example.com:8443/path')).toBe('certs.example.com:8443');
    expect(siteHost('not a url')).toBe('not a url');
  });

  it('numbers every page once all pages exist', () => {
    const pen = new Pen();
    pen.addPage();
    pen.addPage();
    pen.drawFooters();
    const footers = operations(pen, 'text').map((op) => [op.page, op.text.split(' • ')[2], op.y]);
    expect(footers).toEqual([
      [1, 'Page 1 of 3', 289],
      [2, 'Page 2 of 3', 289],
      [3, 'Page 3 of 3', 289],
    ]);
  });

  it('draws a bare table into a PDF for the benchmarks', () => {
    const bytes = drawBareTable([['a', 'b']]);
    expect(new TextDecoder().decode(bytes.slice(0, 5))).toBe('%PDF-');
  });
});
