// Reading an issued PDF back the way a person's viewer would: its text through pdftotext and
// its first page as a picture through pdftoppm (both from poppler-utils), kept as artifacts.
import { execFile } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';

import { artifactsDir } from './paths';
import { withTimeout } from './time-limit';

const run = promisify(execFile);

export interface KeptPdf {
  pdf: string;
  /** Page 1 at 60 dpi. */
  firstPage: string;
  text: string;
}

/**
 * Keeps the bytes as e2e/artifacts/<suite>/<name>.pdf with <name>-page-1.png beside them and
 * answers the document's text.
 */
export async function keepPdf(suite: string, name: string, bytes: Buffer): Promise<KeptPdf> {
  if (bytes.subarray(0, 5).toString('latin1') !== '%PDF-') {
    throw new Error(
      `${name} is not a PDF: it starts ${JSON.stringify(bytes.subarray(0, 16).toString('latin1'))}`,
    );
  }
  const dir = join(artifactsDir, suite);
  mkdirSync(dir, { recursive: true });
  const pdf = join(dir, `${name}.pdf`);
  writeFileSync(pdf, bytes);
  const { stdout: text } = await withTimeout(
    run('pdftotext', ['-enc', 'UTF-8', '-layout', pdf, '-'], { maxBuffer: 32 * 1024 * 1024 }),
    60_000,
    `pdftotext ${name}`,
  );
  const pagePrefix = join(dir, `${name}-page-1`);
  await withTimeout(
    run('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', pdf, pagePrefix]),
    60_000,
    `pdftoppm ${name}`,
  );
  return { pdf, firstPage: `${pagePrefix}.png`, text };
}
