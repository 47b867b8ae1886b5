// The compression itself, the same on a worker and on the page: only the drawing surface
// differs (an OffscreenCanvas there, a canvas element here).

/** Files of at most 500 KiB are kept as they are. */
export const UNCHANGED_LIMIT_BYTES = 512_000;
/** What a compressed photo may weigh at most. */
export const TARGET_BYTES = 1_000_000;
/** The longer side of a compressed photo, at most. */
export const MAX_EDGE_PX = 1920;

/** Types the encoder may keep; any other (GIF among them) becomes JPEG. */
const KEEPABLE_TYPES = ['image/jpeg', 'image/png', 'image/webp'];
/** Qualities tried in turn for the lossy types, best first. */
const QUALITIES = [0.85, 0.75, 0.65, 0.55, 0.45];
/** Each round that still misses the target shrinks the picture by this much. */
const SHRINK = 0.75;

export interface DecodedImage {
  readonly width: number;
  readonly height: number;
  close(): void;
}

export interface DrawingSurface {
  /** Draws the whole image scaled onto the surface, over `background` when one is given. */
  draw(image: DecodedImage, background?: string): void;
  /** The surface encoded; the Blob's type says what the encoder really produced. */
  encode(type: string, quality?: number): Promise<Blob>;
}

export interface ImagePlatform {
  /** Decodes with the image's own orientation applied; rejects what it cannot decode. */
  decode(file: Blob): Promise<DecodedImage>;
  surface(width: number, height: number): DrawingSurface;
}

/**
 * The photo reduced to at most TARGET_BYTES and MAX_EDGE_PX, upright, keeping its type where
 * the encoder can; a small file, or one this platform cannot decode (HEIC here), as it is.
 */
export async function compressImage(file: Blob, platform: ImagePlatform): Promise<Blob> {
  if (file.size <= UNCHANGED_LIMIT_BYTES) return file;
  let image: DecodedImage;
  try {
    image = await platform.decode(file);
  } catch {
    // The backend takes the original, so an undecodable photo is still kept.
    return file;
  }
  try {
    return await encodeWithinTarget(image, preferredType(file.type), platform);
  } finally {
    image.close();
  }
}

function preferredType(type: string): string {
  const lower = type.toLowerCase();
  return KEEPABLE_TYPES.includes(lower) ? lower : 'image/jpeg';
}

/** Sizes to try: the largest that fits MAX_EDGE_PX, then ever smaller. */
function* sizes(width: number, height: number): Generator<[number, number]> {
  let scale = Math.min(1, MAX_EDGE_PX / Math.max(width, height));
  for (;;) {
    const size: [number, number] = [
      Math.max(1, Math.round(width * scale)),
      Math.max(1, Math.round(height * scale)),
    ];
    yield size;
    if (Math.max(...size) <= 1) return;
    scale *= SHRINK;
  }
}

async function encodeWithinTarget(
  image: DecodedImage,
  preferred: string,
  platform: ImagePlatform,
): Promise<Blob> {
  let smallest: Blob | undefined;
  for (const [width, height] of sizes(image.width, image.height)) {
    const surface = platform.surface(width, height);
    if (preferred !== 'image/jpeg') {
      surface.draw(image);
      const kept = await encodeKeepingType(surface, preferred);
      if (kept) return kept;
    }
    // JPEG has no transparency: what was see-through becomes white, not black.
    surface.draw(image, '#ffffff');
    for (const quality of QUALITIES) {
      const jpeg = await surface.encode('image/jpeg', quality);
      if (jpeg.size <= TARGET_BYTES) return jpeg;
      if (!smallest || jpeg.size < smallest.size) smallest = jpeg;
    }
  }
  // Unreachable with a real encoder (a one-pixel JPEG is tiny); the smallest try is the answer.
  if (!smallest) throw new Error('The photo could not be compressed.');
  return smallest;
}

/** The surface in the preferred type within the target, or undefined when it cannot be. */
async function encodeKeepingType(surface: DrawingSurface, type: string): Promise<Blob | undefined> {
  const qualities = type === 'image/png' ? [undefined] : QUALITIES;
  for (const quality of qualities) {
    const blob = await surface.encode(type, quality);
    // An encoder without this type answers another (PNG): the type cannot be kept.
    if (blob.type !== type) return undefined;
    if (blob.size <= TARGET_BYTES) return blob;
  }
  return undefined;
}
