import { describe, expect, it } from 'vitest';
import {
  compressImage,
  TARGET_BYTES,
  type DecodedImage,
  type ImagePlatform,
} from './compress-image';

// The platform's decoder and encoder stand in here for the web view's, whose real output is
// checked in the window (e2e/tests/photo-compression.test.ts). An encoded size is
// `bytesPerPixel(type, quality)` × pixels, so each case can put the target where it wants.

interface Drawn {
  width: number;
  height: number;
  background?: string;
}

function fakePlatform(options: {
  width: number;
  height: number;
  /** Bytes per pixel the encoder produces for a type and quality. */
  bytesPerPixel: (type: string, quality: number | undefined) => number;
  /** Types the encoder cannot write (it answers PNG instead, as WebKit does). */
  unsupported?: string[];
  undecodable?: boolean;
}) {
  const drawn: Drawn[] = [];
  const encoded: Array<{ type: string; quality: number | undefined; bytes: number }> = [];
  let closed = 0;
  const platform: ImagePlatform = {
    async decode() {
      if (options.undecodable) throw new DOMException('Cannot decode', 'InvalidStateError');
      const image: DecodedImage = {
        width: options.width,
        height: options.height,
        close: () => void closed++,
      };
      return image;
    },
    surface(width, height) {
      return {
        draw: (_image, background) => void drawn.push({ width, height, background }),
        async encode(type, quality) {
          const actual = options.unsupported?.includes(type) ? 'image/png' : type;
          const bytes = Math.round(width * height * options.bytesPerPixel(actual, quality));
          encoded.push({ type: actual, quality, bytes });
          return new Blob([new Uint8Array(bytes)], { type: actual });
        },
      };
    },
  };
  return { platform, drawn, encoded, closed: () => closed };
}

const fileOf = (bytes: number, type: string) =>
  new File([new Uint8Array(bytes)], 'photo', { type });

// 1920 × 1440 pixels: 0.3 bytes per pixel is about 830 kB, 0.4 about 1.1 MB.
const pixels1920 = 1920 * 1440;

describe('compressImage', () => {
  it('returns a file of at most 512 000 bytes itself, without decoding it', async () => {
    const world = fakePlatform({ width: 4000, height: 3000, bytesPerPixel: () => 1 });
    const file = fileOf(512_000, 'image/jpeg');
    expect(await compressImage(file, world.platform)).toBe(file);
    expect(world.drawn).toEqual([]);
  });

  it('returns a file it cannot decode (HEIC) itself', async () => {
    const world = fakePlatform({ width: 1, height: 1, bytesPerPixel: () => 1, undecodable: true });
    const file = fileOf(3_000_000, 'image/heic');
    expect(await compressImage(file, world.platform)).toBe(file);
  });

  it.each([
    { name: 'landscape', width: 4000, height: 3000, expected: [1920, 1440] },
    // The decoder has already applied the orientation: a turned photo arrives portrait.
    { name: 'portrait', width: 3000, height: 4000, expected: [1440, 1920] },
    {
      name: 'already small enough is never enlarged',
      width: 800,
      height: 600,
      expected: [800, 600],
    },
  ])('a large JPEG, $name, is drawn at $expected', async ({ width, height, expected }) => {
    const world = fakePlatform({ width, height, bytesPerPixel: () => 0.2 });
    const result = await compressImage(fileOf(5_000_000, 'image/jpeg'), world.platform);
    expect(result.type).toBe('image/jpeg');
    expect(result.size).toBeLessThanOrEqual(TARGET_BYTES);
    expect(world.drawn[0]).toMatchObject({ width: expected[0], height: expected[1] });
    expect(world.closed()).toBe(1);
  });

  it('lowers the JPEG quality step by step until the target is met', async () => {
    const world = fakePlatform({
      width: 4000,
      height: 3000,
      bytesPerPixel: (_type, quality) => (quality! > 0.6 ? 0.4 : 0.3),
    });
    const result = await compressImage(fileOf(5_000_000, 'image/jpeg'), world.platform);
    expect(world.encoded.map((e) => e.quality)).toEqual([0.85, 0.75, 0.65, 0.55]);
    expect(result.size).toBe(world.encoded[3]!.bytes);
    expect(result.size).toBeLessThanOrEqual(TARGET_BYTES);
  });

  it('shrinks the picture further when even the lowest quality misses the target', async () => {
    const world = fakePlatform({ width: 4000, height: 3000, bytesPerPixel: () => 0.5 });
    const result = await compressImage(fileOf(8_000_000, 'image/jpeg'), world.platform);
    expect(result.size).toBeLessThanOrEqual(TARGET_BYTES);
    expect(world.drawn.map((d) => [d.width, d.height])).toEqual([
      [1920, 1440],
      [1440, 1080],
    ]);
  });

  it.each([
    {
      name: 'a PNG within the target stays PNG',
      type: 'image/png',
      bytesPerPixel: (type: string) => (type === 'image/png' ? 0.3 : 0.1),
      result: 'image/png',
      background: undefined,
    },
    {
      name: 'a PNG over the target becomes JPEG over white',
      type: 'image/png',
      bytesPerPixel: (type: string) => (type === 'image/png' ? 0.5 : 0.1),
      result: 'image/jpeg',
      background: '#ffffff',
    },
    {
      name: 'a WebP within the target stays WebP',
      type: 'image/webp',
      bytesPerPixel: () => 0.2,
      result: 'image/webp',
      background: undefined,
    },
    {
      name: 'a WebP the encoder cannot write becomes JPEG',
      type: 'image/webp',
      unsupported: ['image/webp'],
      bytesPerPixel: () => 0.2,
      result: 'image/jpeg',
      background: '#ffffff',
    },
    {
      name: 'a GIF becomes JPEG (no GIF encoder)',
      type: 'image/gif',
      bytesPerPixel: () => 0.2,
      result: 'image/jpeg',
      background: '#ffffff',
    },
  ])('$name', async ({ type, bytesPerPixel, unsupported, result, background }) => {
    const world = fakePlatform({ width: 1920, height: 1440, bytesPerPixel, unsupported });
    const compressed = await compressImage(fileOf(2_000_000, type), world.platform);
    expect(compressed.type).toBe(result);
    expect(compressed.size).toBeLessThanOrEqual(TARGET_BYTES);
    expect(world.drawn.at(-1)!.background).toBe(background);
    expect(pixels1920).toBe(world.drawn[0]!.width * world.drawn[0]!.height);
  });
});
