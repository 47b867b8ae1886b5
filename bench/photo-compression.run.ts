// Benchmark (h): photo compression in the real program. A 12-megapixel JPEG is compressed by
// the interface's own compressPhoto (its module worker) against decoding the same file
// (createImageBitmap alone) in the same web view, with the longest main-thread gap during
// compression. Nothing here asserts a duration; the checks only make sure each figure
// measured what it says.
import { expect, test } from 'vitest';

import type { CompressTiming, MadePhoto } from '../e2e/fixtures/photo-page/page-api';
import { dovraneSuite } from '../e2e/harness/session';
import { waitFor } from '../e2e/harness/time-limit';
import { median, ms, verdict } from './rounds';

const app = dovraneSuite('bench-photo-compression');

// Whole-image work in this web view swings with its garbage collection: rounds taken in turn.
const rounds = Math.max(Number(process.env.BENCH_ROUNDS ?? 5), 7);

test('(h) compression of a 12 MP JPEG against decoding it', async () => {
  await app().load('/e2e/photo/');
  await waitFor(
    async () =>
      (await app().evaluate(() => typeof window.e2ePhoto, [])) === 'object' ? true : undefined,
    15_000,
    'the photo test page',
  );
  const photo: MadePhoto = await app().evaluate(
    () =>
      window.e2ePhoto.makeJpeg({
        width: 4000,
        height: 3000,
        orientation: 6,
        quality: 0.92,
        grain: 40,
      }),
    [],
    120_000,
  );
  const compress = () =>
    app().evaluate((key: string) => window.e2ePhoto.timeCompress(key), [photo.key], 120_000);
  const decode = () =>
    app().evaluate((key: string) => window.e2ePhoto.timeDecode(key), [photo.key], 120_000);

  // Warm-up: the worker starts and both paths are compiled.
  await compress();
  await decode();
  const idle = (forMs: number) =>
    app().evaluate((n: number) => window.e2ePhoto.timeIdle(n), [forMs], 120_000);
  const compressed: CompressTiming[] = [];
  const decoded: CompressTiming[] = [];
  const idled: CompressTiming[] = [];
  for (let i = 0; i < rounds; i++) {
    if (i % 2 === 0) {
      compressed.push(await compress());
      decoded.push(await decode());
    } else {
      decoded.push(await decode());
      compressed.push(await compress());
    }
    // The same page doing nothing as long: how far apart frames are here anyway.
    idled.push(await idle(compressed.at(-1)!.ms));
  }
  for (const result of compressed) expect(result.size).toBeLessThanOrEqual(1_000_000);
  for (const result of decoded) expect(result.size).toBe(4000 * 3000);

  const compressMs = median(compressed.map((r) => r.ms));
  const decodeMs = median(decoded.map((r) => r.ms));
  const gaps = compressed.map((r) => r.longestGapMs);
  const ratio = compressMs / decodeMs;
  console.log(
    `(h) 12 MP JPEG (${(photo.size / 1e6).toFixed(1)} MB): compression ${ms(compressMs)} to ${(median(compressed.map((r) => r.size)) / 1e3).toFixed(0)} kB, decoding alone ${ms(decodeMs)} (medians of ${rounds})`,
  );
  console.log(
    `(h) ratio compression / decoding: ${ratio.toFixed(3)} (target <= 4: ${verdict(ratio <= 4)})`,
  );
  console.log(
    `(h) longest main-thread gap during compression: median ${ms(median(gaps))}, worst ${ms(Math.max(...gaps))} (target never over 50 ms: ${verdict(Math.max(...gaps) <= 50)}); idle page over the same time: median ${ms(median(idled.map((r) => r.longestGapMs)))}, worst ${ms(Math.max(...idled.map((r) => r.longestGapMs)))}; decoding alone on the page: ${ms(median(decoded.map((r) => r.longestGapMs)))}`,
  );
}, 900_000);
