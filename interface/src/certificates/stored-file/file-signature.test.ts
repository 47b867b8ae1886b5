import { describe, expect, it } from 'vitest';
import { sniffFileType } from './file-signature';

const bytes = (...parts: Array<string | number[]>) =>
  new Uint8Array(
    parts.flatMap((part) =>
      typeof part === 'string' ? [...part].map((c) => c.charCodeAt(0)) : part,
    ),
  );

describe('sniffFileType', () => {
  it.each([
    ['a PDF', bytes('%PDF-1.7\n'), 'application/pdf'],
    ['a bare PDF signature', bytes('%PDF-'), 'application/pdf'],
    ['a JPEG', bytes([0xff, 0xd8, 0xff, 0xe0, 0, 0x10]), 'image/jpeg'],
    ['a PNG', bytes([0x89], 'PNG', [0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]), 'image/png'],
    ['a WebP', bytes('RIFF', [0x24, 0x10, 0, 0], 'WEBPVP8 '), 'image/webp'],
  ])('%s', (_name, input, expected) => {
    expect(sniffFileType(input)).toBe(expected);
  });

  it.each([
    ['nothing', bytes()],
    ['text named like a PDF', bytes('Hello, this is not a PDF')],
    ['a PDF signature cut short', bytes('%PDF')],
    ['"%PDF" without its dash', bytes('%PDF1.7')],
    ['a JPEG cut short', bytes([0xff, 0xd8])],
    ['a PNG with one wrong byte', bytes([0x89], 'PNG', [0x0d, 0x0a, 0x1a, 0x0b])],
    ['a RIFF that is a WAV', bytes('RIFF', [0, 0, 0, 0], 'WAVEfmt ')],
    ['a RIFF cut short', bytes('RIFF', [0, 0, 0, 0], 'WEB')],
    ['HTML', bytes('<!doctype html><script>alert(1)</script>')],
    ['SVG', bytes('<svg xmlns="http://www.w3.org/2000/svg"/>')],
    ['a GIF', bytes('GIF89a')],
    ['a PDF signature further in', bytes(' %PDF-1.4')],
  ])('%s → undefined', (_name, input) => {
    expect(sniffFileType(input)).toBeUndefined();
  });
});
