import { checkPhotoFile, INVALID_PHOTO_TYPE_MESSAGE } from '../../photos/photo-rules';
import { sniffFileType } from '../../stored-file/file-signature';

// The checks a chosen photo passes before anything else is done with it: its declared type and
// size, then what its first bytes say it is, so that a renamed text file is not taken as a JPEG.

/** Enough leading bytes for every signature below (WebP needs 12, the HEIF brand 12). */
const SIGNATURE_BYTES = 16;

const GIF = /^GIF8[79]a/;
/** HEIC/HEIF files are ISO media files: a box size, then "ftyp" and an image brand. */
const HEIF_BRANDS = ['heic', 'heix', 'heim', 'heis', 'hevc', 'hevx', 'mif1', 'msf1'];

function text(bytes: Uint8Array, from: number, to: number): string {
  return String.fromCharCode(...bytes.subarray(from, to));
}

/** The image type the bytes show, among the accepted photo types, or undefined. */
export function photoTypeOf(bytes: Uint8Array): string | undefined {
  const known = sniffFileType(bytes);
  if (known && known !== 'application/pdf') return known;
  if (GIF.test(text(bytes, 0, 6))) return 'image/gif';
  if (text(bytes, 4, 8) === 'ftyp' && HEIF_BRANDS.includes(text(bytes, 8, 12))) {
    return 'image/heic';
  }
  return undefined;
}

export type PhotoCheck = { file: File } | { error: string };

/**
 * Checks a chosen photo. One that passes comes back typed as its bytes show (HEIF keeps the
 * type it declared, HEIC or HEIF), so storage records what the file really is.
 */
export async function checkChosenPhoto(file: File): Promise<PhotoCheck> {
  const refusal = checkPhotoFile(file);
  if (refusal) return { error: refusal };
  let head: Uint8Array;
  try {
    head = new Uint8Array(await file.slice(0, SIGNATURE_BYTES).arrayBuffer());
  } catch {
    return { error: INVALID_PHOTO_TYPE_MESSAGE };
  }
  const shown = photoTypeOf(head);
  if (shown === undefined) return { error: INVALID_PHOTO_TYPE_MESSAGE };
  const declared = file.type.toLowerCase();
  const type = shown === 'image/heic' && declared === 'image/heif' ? declared : shown;
  if (type === file.type) return { file };
  return { file: new File([file], file.name, { type, lastModified: file.lastModified }) };
}
