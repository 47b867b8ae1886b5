// Saving files from the real window: the interface's saveFile hands a Blob to the web view,
// the program saves it into the download folder under a safe name that never replaces a file,
// and the page learns whether the file was really saved. Also what a PDF in a frame shows.
import { randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

import { beforeAll, describe, expect, test } from 'vitest';

import { dovraneSuite, type PageOutcome } from '../harness/session';
import { waitFor } from '../harness/time-limit';

const app = dovraneSuite('downloads');

/** Saves bytes through the interface's saveFile in the page; settles as the page saw it. */
const save = (
  bytes: Buffer,
  fileName: string,
  type = 'application/pdf',
): Promise<PageOutcome<string>> =>
  app().settle(
    async (base64: string, name: string, blobType: string) => {
      const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      await window.e2eBridge.saveFile(new Blob([data], { type: blobType }), name);
      return 'saved';
    },
    [bytes.toString('base64'), fileName, type],
    70_000,
  );

const savedFiles = () => (existsSync(app().downloadDir) ? readdirSync(app().downloadDir) : []);
const saved = (name: string) => readFileSync(join(app().downloadDir, name));

async function openTestPage() {
  await app().load('/e2e/bridge/');
  await waitFor(
    async () =>
      (await app().evaluate(() => typeof window.e2eBridge, [])) === 'object' ? true : undefined,
    10_000,
    'the bridge test page',
  );
}

describe('saving files from the window', () => {
  beforeAll(openTestPage);

  test('the file lands in the download folder with exactly its bytes, never over another', async () => {
    const first = randomBytes(70_000);
    const second = randomBytes(1_000);
    expect(await save(first, 'GS-01-2026-12-17.pdf')).toEqual({ ok: true, value: 'saved' });
    expect(savedFiles()).toEqual(['GS-01-2026-12-17.pdf']);
    expect(saved('GS-01-2026-12-17.pdf').equals(first)).toBe(true);

    expect(await save(second, 'GS-01-2026-12-17.pdf')).toEqual({ ok: true, value: 'saved' });
    expect(savedFiles().toSorted()).toEqual(['GS-01-2026-12-17 (1).pdf', 'GS-01-2026-12-17.pdf']);
    expect(saved('GS-01-2026-12-17 (1).pdf').equals(second)).toBe(true);
    expect(saved('GS-01-2026-12-17.pdf').equals(first)).toBe(true);
  });

  test('saves started together get a name each', async () => {
    const contents = [randomBytes(5_000), randomBytes(6_000), randomBytes(7_000)];
    const outcome = await app().settle(
      async (texts: string[]) => {
        const blobs = texts.map(
          (base64) => new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]),
        );
        await Promise.all(blobs.map((blob) => window.e2eBridge.saveFile(blob, 'together.pdf')));
        return 'saved';
      },
      [contents.map((bytes) => bytes.toString('base64'))],
      70_000,
    );
    expect(outcome).toEqual({ ok: true, value: 'saved' });
    const names = savedFiles().filter((name) => name.startsWith('together'));
    expect(names.toSorted()).toEqual(['together (1).pdf', 'together (2).pdf', 'together.pdf']);
    const found = names.map((name) => saved(name).toString('hex')).toSorted();
    expect(found).toEqual(contents.map((bytes) => bytes.toString('hex')).toSorted());
  }, 90_000);

  test('hostile names are saved as plain names inside the folder', async () => {
    const home = dirname(app().downloadDir);
    const cases: [string, string][] = [
      ['../../escape.pdf', 'escape.pdf'],
      ['..', 'download'],
      ['.profile', 'profile'],
      // The page drops the line break; the web view itself turns the override into "_".
      ['in\nvoice\u202Efdp.exe', 'invoice_fdp.exe'],
      ['what?<x>|.pdf', 'what__x__.pdf'],
    ];
    for (const [hostile] of cases) {
      // Of no known type, so the web view adds no extension of its own.
      const outcome = await save(Buffer.from(hostile), hostile, 'application/octet-stream');
      expect(outcome).toEqual({ ok: true, value: 'saved' });
    }
    for (const [hostile, name] of cases) {
      expect(saved(name).toString()).toBe(hostile);
    }
    expect(existsSync(join(home, 'escape.pdf'))).toBe(false);
    expect(existsSync(join(dirname(home), 'escape.pdf'))).toBe(false);
    expect(existsSync(join(home, '.profile'))).toBe(false);
  });

  test('a download from an address the page does not own is refused', async () => {
    const before = savedFiles();
    // A data: address is not one of the window's own, whatever name the link asks for.
    await app().evaluate(() => {
      const link = document.createElement('a');
      link.href = 'data:application/octet-stream;base64,ZXZpbA==';
      link.download = 'dropped.bin';
      document.body.append(link);
      link.click();
      link.remove();
    }, []);
    // Downloads are taken in order, so once a later save is reported the refused one is over.
    expect(await save(Buffer.from('after'), 'after.txt')).toEqual({ ok: true, value: 'saved' });
    expect(savedFiles().toSorted()).toEqual([...before, 'after.txt'].toSorted());
  });

  test('when the folder cannot be written, the save fails with the reason', async () => {
    const folder = app().downloadDir;
    const kept = new Map(savedFiles().map((name) => [name, saved(name)]));
    // A file in the folder's place stops even root, which permission bits would not.
    rmSync(folder, { recursive: true });
    writeFileSync(folder, 'not a folder');
    try {
      const outcome = await save(Buffer.from('lost?'), 'blocked.pdf');
      expect(outcome).toEqual({
        ok: false,
        error: `The file could not be saved: the download folder ${folder} cannot be used (Not a directory)`,
      });
      await app().screenshot('save-failed');
    } finally {
      rmSync(folder);
      mkdirSync(folder);
      for (const [name, bytes] of kept) writeFileSync(join(folder, name), bytes);
    }
    // The next save works again, and the failed one left nothing behind.
    expect(await save(Buffer.from('again'), 'blocked.pdf')).toEqual({ ok: true, value: 'saved' });
    expect(saved('blocked.pdf').toString()).toBe('again');
  });
});

/** A one-page PDF with a line of large text, its cross-reference table exact. */
function onePagePdf(text: string): Buffer {
  const content = `BT /F1 36 Tf 60 700 Td (${text}) Tj ET`;
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>',
    `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  let body = '%PDF-1.4\n';
  const offsets: number[] = [];
  objects.forEach((object, index) => {
    offsets.push(body.length);
    body += `${index + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = body.length;
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const offset of offsets) body += `${String(offset).padStart(10, '0')} 00000 n \n`;
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body, 'latin1');
}

interface FrameLook {
  /** the frame's document as the page can read it (null when the sandbox hides it) */
  contentType: string | null;
  viewer: string | null;
}

/** Shows the PDF in a frame of the interface's own page, as a Blob with an object URL. */
const showPdfInFrame = (base64: string, sandbox: string | null): void => {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const frame = document.createElement('iframe');
  frame.title = 'PDF preview';
  if (sandbox !== null) frame.setAttribute('sandbox', sandbox);
  // Sized by attributes: the page policy admits no inline style.
  frame.width = '800';
  frame.height = '500';
  frame.src = URL.createObjectURL(new Blob([bytes], { type: 'application/pdf' }));
  document.body.append(frame);
};

/** The frame's document as the page can read it (nothing when the sandbox hides it). */
const frameLook = (): FrameLook => {
  let doc: Document | null = null;
  try {
    doc = document.querySelector<HTMLIFrameElement>('iframe[title="PDF preview"]')!.contentDocument;
  } catch {
    doc = null;
  }
  return {
    contentType: doc?.contentType ?? null,
    viewer: doc?.querySelector('iframe')?.getAttribute('src') ?? null,
  };
};

/** The share of white pixels where the frame stands in a PNG picture of the window. */
const whiteShare = async (pngBase64: string): Promise<number> => {
  const png = Uint8Array.from(atob(pngBase64), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([png], { type: 'image/png' }));
  const box = document
    .querySelector<HTMLIFrameElement>('iframe[title="PDF preview"]')!
    .getBoundingClientRect();
  const scale = bitmap.width / window.innerWidth;
  const [x, y] = [Math.round(box.left * scale), Math.round(box.top * scale)];
  const [width, height] = [Math.round(box.width * scale), Math.round(box.height * scale)];
  const canvas = new OffscreenCanvas(width, height);
  const context = canvas.getContext('2d');
  if (!context) throw new Error('no 2D canvas');
  context.drawImage(bitmap, -x, -y);
  const { data } = context.getImageData(0, 0, width, height);
  // Paper white; the viewer's toolbar (249) and its grey background (212) stay below.
  let white = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i]! >= 252 && data[i + 1]! >= 252 && data[i + 2]! >= 252) white += 1;
  }
  return white / (width * height);
};

/** Frames the PDF in a fresh copy of the interface's page (whose policy is in force). */
async function framePdf(sandbox: string | null) {
  await app().load('/');
  const pdf = onePagePdf('Dovrane frame test');
  await app().evaluate(showPdfInFrame, [pdf.toString('base64'), sandbox]);
  return {
    look: () => app().evaluate(frameLook, []),
    white: async () => app().evaluate(whiteShare, [await app().driver.takeScreenshot()]),
  };
}

describe('a PDF in a frame of the window', () => {
  test('an unsandboxed frame shows the PDF in the built-in viewer, without a download', async () => {
    const before = savedFiles();
    const frame = await framePdf(null);
    const look = await waitFor(
      async () => {
        const seen = await frame.look();
        return seen.viewer ? seen : undefined;
      },
      20_000,
      'the PDF viewer in the frame',
    );
    expect(look.contentType).toBe('application/pdf');
    expect(look.viewer).toMatch(/^webkit-pdfjs-viewer:\/\//);
    // Once drawn, the page is white paper over most of the frame.
    await waitFor(
      async () => ((await frame.white()) > 0.5 ? true : undefined),
      20_000,
      'the PDF page drawn in the frame',
      500,
    );
    await app().screenshot('pdf-frame');
    expect(savedFiles()).toEqual(before);
  });

  test.each([
    ['', 'pdf-frame-sandboxed'],
    ['allow-scripts', 'pdf-frame-sandboxed-scripts'],
  ])('a frame sandboxed with "%s" draws the viewer but never the page', async (sandbox, label) => {
    const frame = await framePdf(sandbox);
    // Watched for as long as the unsandboxed frame may take to draw its page.
    const deadline = Date.now() + 8_000;
    let most = 0;
    while (Date.now() < deadline) most = Math.max(most, await frame.white());
    await app().screenshot(label);
    expect(await frame.look()).toEqual({ contentType: null, viewer: null });
    expect(most).toBeLessThan(0.1);
  });
});
