// Photo compression in the real web view: the interface's own code on its same-origin module
// worker (the window's policy admits no other), and on the page where no worker can run.
import { beforeAll, describe, expect, test } from 'vitest';

import type {
  CompressedPhoto,
  CompressRoute,
  MadePhoto,
  PhotoSpec,
} from '../fixtures/photo-page/page-api';
import { dovraneSuite } from '../harness/session';
import { waitFor } from '../harness/time-limit';

const app = dovraneSuite('photo-compression');

const targetBytes = 1_000_000;
const maxEdge = 1920;

const makeJpeg = (spec: PhotoSpec) =>
  app().evaluate((s: PhotoSpec) => window.e2ePhoto.makeJpeg(s), [spec], 120_000);

const compress = (photo: MadePhoto, route: CompressRoute) =>
  app().evaluate(
    (key: string, r: CompressRoute) => window.e2ePhoto.compress(key, r),
    [photo.key, route],
    120_000,
  );

const isRed = ([r, g, b]: number[]) => r! > 150 && g! < 120 && b! < 100;
const isBlue = ([r, , b]: number[]) => r! < 100 && b! > 150;

/** Stored 4000 × 3000, to be shown turned a quarter clockwise (orientation 6). */
let turned: MadePhoto;
let small: MadePhoto;

beforeAll(async () => {
  await app().load('/e2e/photo/');
  await waitFor(
    async () =>
      (await app().evaluate(() => typeof window.e2ePhoto, [])) === 'object' ? true : undefined,
    15_000,
    'the photo test page',
  );
  turned = await makeJpeg({ width: 4000, height: 3000, orientation: 6, quality: 0.95, grain: 60 });
  small = await makeJpeg({ width: 400, height: 300, orientation: 6, quality: 0.9, grain: 10 });
}, 180_000);

describe.each<CompressRoute>(['worker', 'page'])('compression on the %s', (route) => {
  test('a large JPEG with orientation 6 comes back upright, at most 1 MB and 1920 px', async () => {
    // Large enough that the first quality tried cannot meet the target.
    expect(turned.size).toBeGreaterThan(3 * targetBytes);
    const result: CompressedPhoto = await compress(turned, route);
    expect(result.type).toBe('image/jpeg');
    expect(result.size).toBeLessThanOrEqual(targetBytes);
    expect(result.size).toBeGreaterThan(50_000);
    // Turned: the stored width became the height.
    expect([result.width, result.height]).toEqual([1440, maxEdge]);
    // The stored top-left red quarter is now at the top right.
    expect(isRed(result.topRight), `top right ${result.topRight}`).toBe(true);
    expect(isBlue(result.topLeft), `top left ${result.topLeft}`).toBe(true);
  });

  test('a photo of at most 500 KiB comes back byte for byte', async () => {
    expect(small.size).toBeLessThanOrEqual(512_000);
    const result = await compress(small, route);
    expect(result.identical).toBe(true);
    expect(result.type).toBe('image/jpeg');
  });

  test('a HEIC file the web view cannot decode comes back unchanged', async () => {
    const heic = await app().evaluate(
      (n: number) => window.e2ePhoto.makeUndecodable(n),
      [2_500_000],
    );
    const result = await compress(heic, route);
    expect(result.identical).toBe(true);
    expect(result.size).toBe(2_500_000);
    expect(result.type).toBe('image/heic');
  });
});

test('compressPhoto gives a large photo upright within the limits', async () => {
  const result = await compress(turned, 'photo');
  expect(result.size).toBeLessThanOrEqual(targetBytes);
  expect([result.width, result.height]).toEqual([1440, maxEdge]);
  expect(isRed(result.topRight)).toBe(true);
  await app().screenshot('photo-page');
});
