import { describe, expect, it } from 'vitest';
import type { FormData, PdfSection } from '../schema/types';
import { drawCertificate, renderCertificatePdf } from './certificate-pdf';
import type { CertificatePdfOptions } from './certificate-pdf-options';
import { checklistRows, drawItemTable, itemTableRows } from './certificate-sections';
import { colours, lineHeight, page, Pen, siteHost } from './pen';
import {
  bottomOf,
  isFooter,
  layoutSchema,
  operations,
  pagesWithOnlyAHeader,
  textOp,
  tinyPng,
} from '../../testing/pdf-fixtures';

function draw(
  sections: PdfSection[],
  data: FormData = {},
  options: CertificatePdfOptions = {},
  layout: Parameters<typeof layoutSchema>[0] = {},
): Pen {
  const pen = new Pen();
  drawCertificate(pen, layoutSchema({ ...layout, sections }), data, options);
  return pen;
}

const cover = (fields: { key: string; label: string }[], disclaimer?: string): PdfSection => ({
  kind: 'cover',
  title: 'Summary',
  fields,
  ...(disclaimer ? { disclaimer } : {}),
});

function band(pen: Pen) {
  return operations(pen, 'rect', 1).find((op) => op.x === 0 && op.y === 0)!;
}

describe('header band', () => {
  it.each([
    { name: 'plain', options: {}, height: 55, titleY: 18, contentY: 63 },
    {
      name: 'company name only',
      options: { companyName: 'Acme Gas' },
      height: 80,
      titleY: 42,
      contentY: 88,
    },
  ])('$name: band $height mm, title baseline $titleY, content from $contentY', (c) => {
    const pen = draw([cover([{ key: 'a', label: 'A' }])], { a: 'x' }, c.options);
    expect(band(pen)).toMatchObject({ width: 210, height: c.height, fill: colours.primary });
    expect(textOp(pen, 'Test Record')).toMatchObject({
      x: 15,
      y: c.titleY,
      size: 28,
      style: 'bold',
    });
    expect(operations(pen, 'rect', 1)[1]).toMatchObject({ x: 15, y: c.contentY, width: 180 });
  });

  it('places the logo and moves the company name beside it', () => {
    const pen = draw([], {}, { logoDataUrl: tinyPng, companyName: 'Acme Gas' });
    expect(operations(pen, 'image', 1)).toEqual([
      expect.objectContaining({ x: 15, y: 10, width: 18, height: 18 }),
    ]);
    expect(textOp(pen, 'Acme Gas')).toMatchObject({ x: 37, y: 20, size: 20 });
  });

  it('leaves out a logo the writer cannot read and still draws the rest', () => {
    const pen = draw([], {}, { logoDataUrl: 'data:image/png;base64,bm90IGFuIGltYWdl' });
    expect(operations(pen, 'image')).toEqual([]);
    expect(band(pen).height).toBe(80);
    expect(textOp(pen, 'Test Record')?.y).toBe(42);
  });

  it('prints reference, date and next due down the right column', () => {
    const pen = draw(
      [],
      { certRef: 'CP12-0042', inspectionDate: '2025-03-10', nextDue: '2026-03-10' },
      {},
      { certRefField: 'certRef', expiryDateField: 'nextDue' },
    );
    expect(textOp(pen, 'Ref: CP12-0042')).toMatchObject({
      x: 195,
      y: 18,
      size: 11,
      align: 'right',
    });
    expect(textOp(pen, 'Date: 10/03/2025')).toMatchObject({ x: 195, y: 25, size: 9 });
    expect(textOp(pen, 'Next due: 10/03/2026')).toMatchObject({ x: 195, y: 31 });
  });

  it('wraps a long subtitle inside a band that grows to hold it', () => {
    const subtitle =
      'Building Regulations Part G3 and the Water Supply (Water Fittings) Regulations 1999 — BS EN 12897, BS 6700 and BS EN 806';
    const title = 'Unvented Hot Water System Commissioning Certificate';
    const pen = draw([cover([{ key: 'a', label: 'A' }])], { a: 'x' }, {}, { title, subtitle });
    const titleLines = operations(pen, 'text', 1).filter((op) => op.size === 28);
    const subtitleLines = operations(pen, 'text', 1).filter((op) => op.size === 14);
    expect(titleLines.length).toBeGreaterThan(1);
    expect(subtitleLines.length).toBeGreaterThan(1);
    // First subtitle baseline 2 mm under the point the title lines reached.
    expect(subtitleLines[0]!.y).toBeCloseTo(18 + 10 * titleLines.length + 2);
    const height = band(pen).height;
    expect(height).toBeGreaterThan(55);
    for (const line of subtitleLines) expect(line.y).toBeLessThan(height - 2);
    expect(operations(pen, 'rect', 1)[1]!.y).toBeCloseTo(height + 8);
  });
});

describe('continuation header', () => {
  it('heads a page started by a page break with title, meta line and rule', () => {
    const pen = draw(
      [
        { kind: 'page-break' },
        { kind: 'table', title: 'Record', rows: [{ key: 'certRef', label: 'Ref' }] },
      ],
      { certRef: 'R-1', inspectionDate: '2025-03-10' },
      { companyName: 'Acme Gas' },
      { certRefField: 'certRef' },
    );
    expect(textOp(pen, 'Test Record — Full Details')).toMatchObject({
      page: 2,
      x: 15,
      y: 19,
      size: 12,
    });
    expect(textOp(pen, 'Ref: R-1  |  Acme Gas  |  10/03/2025')).toMatchObject({
      page: 2,
      y: 24,
      size: 8,
    });
    expect(operations(pen, 'line', 2)).toEqual([
      expect.objectContaining({ x1: 15, x2: 195, y1: 28, y2: 28, colour: colours.ruleGrey }),
    ]);
    expect(operations(pen, 'cell', 2)[0]).toMatchObject({ section: 'head', y: 33 });
  });

  it('gives no page to a part that prints nothing, and a page to the next part that does', () => {
    const observations = {
      kind: 'repeating',
      key: 'observations',
      title: 'Observations',
      columns: [{ header: 'Observation', key: 'description' }],
    } as const;
    const remarks = {
      kind: 'table',
      title: 'Remarks',
      rows: [{ key: 'remarks', label: 'Remarks' }],
    } as const;
    const sections: PdfSection[] = [
      cover([{ key: 'remarks', label: 'Remarks' }]),
      { kind: 'page-break' },
      observations,
      { kind: 'page-break' },
      remarks,
    ];
    const clean = draw(sections, { observations: [{ description: '' }], remarks: 'None' });
    expect(clean.pageCount).toBe(2);
    expect(operations(clean, 'cell', 2).map((op) => op.text)).toContain('None');
    expect(pagesWithOnlyAHeader(clean, 'Test Record')).toEqual([]);

    const withObservation = draw(sections, { observations: [{ description: 'Loose lid' }] });
    expect(withObservation.pageCount).toBe(2);
    expect(operations(withObservation, 'cell', 2).map((op) => op.text)).toContain('Loose lid');
  });

  it('is never left alone on a page when a long item table follows it', () => {
    const items = Array.from({ length: 30 }, (_, i) => ({ location: `Room ${i + 1}` }));
    const pen = draw(
      [
        { kind: 'page-break' },
        {
          kind: 'repeating',
          key: 'items',
          title: 'Items',
          columns: [{ header: 'Location', key: 'location' }],
        },
      ],
      { items },
    );
    expect(pagesWithOnlyAHeader(pen, 'Test Record')).toEqual([]);
    const firstHead = operations(pen, 'cell').find((op) => op.section === 'head')!;
    expect(firstHead).toMatchObject({ page: 2, y: 33 });
  });

  it('heads the page a table moves to after a cover whose disclaimer sits at the foot', () => {
    const pen = draw(
      [
        cover([{ key: 'a', label: 'A' }], 'Keep this record.'),
        { kind: 'table', title: 'Details', rows: [{ key: 'a', label: 'A' }] },
      ],
      { a: 'x' },
    );
    expect(textOp(pen, 'Test Record — Full Details')).toMatchObject({ page: 2, y: 19 });
    expect(operations(pen, 'cell', 2)[0]).toMatchObject({
      section: 'head',
      text: 'Details',
      y: 33,
    });
  });
});

describe('cover box', () => {
  it('grows with values that wrap and keeps its first baseline 8 mm down', () => {
    const long = 'A very long address line that keeps going, '.repeat(6);
    const pen = draw(
      [
        cover([
          { key: 'address', label: 'Address' },
          { key: 'name', label: 'Name' },
        ]),
      ],
      { address: long, name: 'Ann' },
    );
    const box = operations(pen, 'rect', 1)[1]!;
    const valueLines = operations(pen, 'text', 1).filter((op) => op.x === 70);
    const addressLines = valueLines.length - 1;
    expect(addressLines).toBeGreaterThan(1);
    expect(box).toMatchObject({ x: 15, y: 63, width: 180, radius: 3, fill: colours.panel });
    expect(box.height).toBe(12 + 5 * addressLines + 6);
    expect(textOp(pen, 'Address:')).toMatchObject({ x: 20, y: 71, style: 'bold' });
    expect(textOp(pen, 'Name:')!.y).toBe(71 + 5 * addressLines);
    expect(bottomOf(valueLines.at(-1)!)).toBeLessThan(box.y + box.height);
  });

  it('prints only the disclaimer, at the foot, when every field is empty', () => {
    const pen = draw([cover([{ key: 'a', label: 'A' }], 'Keep this record for two years.')]);
    expect(operations(pen, 'rect', 1)).toHaveLength(1);
    expect(textOp(pen, 'A:')).toBeUndefined();
    expect(textOp(pen, 'Keep this record for two years.')).toMatchObject({
      x: 15,
      y: 272,
      size: 7,
      style: 'italic',
      colour: colours.muted,
    });
  });

  it('keeps a long disclaimer above the footer line', () => {
    const pen = draw([cover([], 'This record must be kept. '.repeat(40))]);
    const lines = operations(pen, 'text').filter((op) => op.style === 'italic');
    expect(lines.length).toBeGreaterThan(3);
    expect(lines[1]!.y - lines[0]!.y).toBeCloseTo(lineHeight(7));
    expect(Math.max(...lines.map(bottomOf))).toBeLessThanOrEqual(277);
  });

  it('prints nothing at all for empty fields and no disclaimer', () => {
    const pen = draw([cover([{ key: 'a', label: 'A' }])], { a: '' });
    expect(operations(pen, 'rect', 1)).toHaveLength(1);
  });
});

describe('label/value table', () => {
  const section: PdfSection = {
    kind: 'table',
    title: 'Appliance',
    labelWidth: 60,
    rows: [
      { key: 'make', label: 'Make' },
      { key: 'flue', label: 'Flue', format: 'enum' },
      { key: 'checked', label: 'Checked', format: 'boolean' },
    ],
  };

  it('drops rows whose value prints "—" and sizes the label column', () => {
    const pen = draw([section], { make: 'Worcester', flue: '', checked: true });
    const cells = operations(pen, 'cell');
    expect(cells.filter((op) => op.section === 'body').map((op) => op.text)).toEqual([
      'Make',
      'Worcester',
      'Checked',
      'Yes',
    ]);
    expect(cells[0]).toMatchObject({
      section: 'head',
      text: 'Appliance',
      y: 63,
      x: 15,
      fontSize: 9,
    });
    expect(cells[0]!.width).toBeCloseTo(60);
    expect(cells[1]!.width).toBeCloseTo(120);
  });

  it('is left out, title and all, when every row is empty', () => {
    const pen = draw([section], { make: '', flue: '' });
    expect(operations(pen, 'cell')).toEqual([]);
    expect(pen.pageCount).toBe(1);
  });
});

describe('item table', () => {
  const section = {
    kind: 'repeating',
    key: 'alarms',
    title: 'Alarms',
    columns: [
      { header: '#', key: '_index', width: 10 },
      { header: 'Make /\nModel', key: '_makeModel' },
      { header: 'Result', key: 'result', format: 'enum' },
    ],
  } as const;

  it('computes the index and make/model columns and formats the rest', () => {
    const rows = itemTableRows(section, {
      alarms: [
        { manufacturer: 'Aico', model: 'Ei3016', result: 'pass', location: '' },
        { alarmMake: 'FireAngel', alarmModel: '', result: 'na' },
        { manufacturer: 'Kidde', result: '' },
      ],
    });
    expect(rows).toEqual([
      ['1', 'Aico Ei3016', 'Pass'],
      ['2', 'FireAngel', 'N/A'],
      ['3', 'Kidde', '—'],
    ]);
  });

  it('prints the label of the option a value names, and older values by their code', () => {
    const options = new Map([['result', [{ value: 'pass', label: 'Pass (BS 5839-6)' }]]]);
    const rows = itemTableRows(
      section,
      { alarms: [{ result: 'pass' }, { result: 'not_tested' }] },
      options,
    );
    expect(rows.map((row) => row[2])).toEqual(['Pass (BS 5839-6)', 'Not Tested']);
  });

  it('leaves out items that record nothing but their presets, numbering the rest as printed', () => {
    const defaults = { manufacturer: '', result: 'pass', tested: false };
    const rows = itemTableRows(
      section,
      {
        alarms: [
          { manufacturer: '  ', result: 'pass', tested: false },
          { manufacturer: '', result: 'fail' },
          { manufacturer: 'Aico', result: 'pass' },
          {},
        ],
      },
      new Map(),
      defaults,
    );
    expect(rows).toEqual([
      ['1', '—', 'Fail'],
      ['2', 'Aico', 'Pass'],
    ]);
    const untouched = { alarms: [{ ...defaults }, { ...defaults }] };
    expect(itemTableRows(section, untouched, new Map(), defaults)).toEqual([]);
  });

  it('moves 30 items at 150 mm to a fresh page and repeats the header row on each page', () => {
    const pen = new Pen();
    pen.y = 150;
    const items = Array.from({ length: 30 }, (_, i) => ({
      manufacturer: `Make ${i}\nSeries ${i}`,
      result: 'pass',
    }));
    drawItemTable(pen, section, itemTableRows(section, { alarms: items }));
    const cells = operations(pen, 'cell');
    const heads = cells.filter((op) => op.section === 'head' && op.text === '#');
    expect(cells.filter((op) => op.page === 1)).toEqual([]);
    expect(heads[0]).toMatchObject({ page: 2, y: 15 });
    const bodyPages = new Set(cells.filter((op) => op.section === 'body').map((op) => op.page));
    expect(bodyPages.size).toBeGreaterThan(1);
    expect(new Set(heads.map((op) => op.page))).toEqual(bodyPages);
    expect(heads.find((op) => op.page === 3)!.y).toBeCloseTo(14.1);
    expect(Math.max(...cells.map(bottomOf))).toBeLessThanOrEqual(page.tableBottom);
  });

  it('prints nothing for an empty or missing list', () => {
    expect(operations(draw([section], { alarms: [] }), 'cell')).toEqual([]);
    expect(operations(draw([section], {}), 'cell')).toEqual([]);
  });
});

describe('checklist table', () => {
  it('spans the title over all columns and prints raw values', () => {
    const pen = draw(
      [
        {
          kind: 'checklist',
          key: 'schedule',
          title: 'Inspection Schedule',
          columns: [
            { header: 'Item', key: 'code', width: 20 },
            { header: 'Outcome', key: 'outcome' },
          ],
        },
      ],
      { schedule: [{ code: '1.1', outcome: 'pass' }, { code: '1.2' }] },
    );
    const cells = operations(pen, 'cell');
    expect(cells[0]).toMatchObject({ section: 'head', text: 'Inspection Schedule', fontSize: 10 });
    expect(cells[0]!.width).toBeCloseTo(180);
    expect(cells.filter((op) => op.section === 'body').map((op) => op.text)).toEqual([
      '1.1',
      'pass',
      '1.2',
      '—',
    ]);
  });

  it('prints a choice by its label and a value no option names as written', () => {
    const section = {
      kind: 'checklist',
      key: 'schedule',
      title: 'Inspection Schedule',
      columns: [{ header: 'Outcome', key: 'outcome' }],
    } as const;
    const options = new Map([['outcome', [{ value: 'NV', label: 'N/V' }]]]);
    const data = { schedule: [{ outcome: 'NV' }, { outcome: 'not_checked' }] };
    expect(checklistRows(section, data, options)).toEqual([['N/V'], ['not_checked']]);
  });
});

describe('signature boxes', () => {
  const signature = (n: number) => ({
    label: `Signer ${n}`,
    signatureKey: `sig${n}`,
    nameKey: `name${n}`,
    dateKey: `date${n}`,
    additionalInfo: [{ key: `reg${n}`, label: 'Reg' }],
  });
  const data = {
    sig1: tinyPng,
    sig2: tinyPng,
    sig3: tinyPng,
    name1: 'Ann Smith',
    date1: '2025-03-10',
    reg1: '123456',
    reg2: '654321',
  };

  it('gives three signatures three full-width boxes, each with its details', () => {
    const pen = draw(
      [{ kind: 'signatures', title: 'Declaration', signatures: [1, 2, 3].map(signature) }],
      data,
    );
    const boxes = operations(pen, 'rect').filter((op) => op.height === 35);
    expect(boxes).toHaveLength(3);
    for (const box of boxes)
      expect(box).toMatchObject({ x: 15, width: 180, radius: 2, border: colours.ruleGrey });
    expect(boxes[1]!.y - boxes[0]!.y).toBe(40);
    const first = boxes[0]!;
    expect(textOp(pen, 'Declaration')).toMatchObject({ x: 15, y: first.y - 5, size: 10 });
    expect(textOp(pen, 'Reg: 123456')).toMatchObject({ x: 55, y: first.y + 5, size: 7 });
    expect(textOp(pen, 'Ann Smith  —  10/03/2025')).toMatchObject({ x: 18, y: first.y + 32 });
    expect(operations(pen, 'image')).toHaveLength(3);
    expect(operations(pen, 'image')[0]).toMatchObject({
      x: 18,
      y: first.y + 7,
      width: 50,
      height: 17,
    });
  });

  it('puts two signatures side by side without additional info', () => {
    const pen = draw(
      [{ kind: 'signatures', title: 'Declaration', signatures: [1, 2].map(signature) }],
      data,
    );
    const boxes = operations(pen, 'rect').filter((op) => op.height === 35);
    expect(boxes.map((box) => [box.x, box.width, box.y])).toEqual([
      [15, 85, boxes[0]!.y],
      [110, 85, boxes[0]!.y],
    ]);
    expect(operations(pen, 'text').filter((op) => op.text.startsWith('Reg:'))).toEqual([]);
  });

  it('leaves a box empty for a value that is not a data URL, and says so for an unreadable one', () => {
    const section: PdfSection = { kind: 'signatures', title: 'Sign', signatures: [signature(1)] };
    const plain = draw([section], { sig1: 'https://example.com/sig.png' });
    expect(operations(plain, 'image')).toEqual([]);
    expect(textOp(plain, '[Signature captured digitally]')).toBeUndefined();

    const broken = draw([section], { sig1: 'data:image/png;base64,AAAA' });
    expect(operations(broken, 'image')).toEqual([]);
    expect(textOp(broken, '[Signature captured digitally]')).toBeDefined();
  });
});

describe('footer and bytes', () => {
  it('numbers every page and keeps content above the footer line', async () => {
    const items = Array.from({ length: 60 }, (_, i) => ({ location: `Room ${i}` }));
    const pen = draw(
      [
        cover([{ key: 'a', label: 'A' }], 'Disclaimer.'),
        {
          kind: 'repeating',
          key: 'items',
          title: 'Items',
          columns: [{ header: 'Location', key: 'location' }],
        },
      ],
      { a: 'x', items },
    );
    const total = pen.pageCount;
    expect(total).toBeGreaterThanOrEqual(3);
    const footers = pen.operations.filter(isFooter);
    expect(footers.map((op) => op.kind === 'text' && [op.page, op.text, op.x, op.y])).toEqual(
      Array.from({ length: total }, (_, i) => [
        i + 1,
        `Generated with Dovrane • ${siteHost()} • Page ${i + 1} of ${total}`,
        105,
        289,
      ]),
    );
    const content = pen.operations.filter((op) => !isFooter(op));
    expect(Math.max(...content.map(bottomOf))).toBeLessThanOrEqual(page.tableBottom);

    const bytes = await renderCertificatePdf(layoutSchema({ sections: [] }), {}, {});
    expect(new TextDecoder().decode(bytes.slice(0, 5))).toBe('%PDF-');
  });
});
