// Signature pads store transparent PNGs, which the PDF writer has to inflate, split into colour
// and mask and deflate again (about 50 ms a signature in the window); a JPEG it embeds as it
// stands. Drawn on the signature box's own fill, the copy looks the same on the page.
import { getPath } from '../format-value';
import type { FormData, FormSchema } from '../schema/types';
import { colours } from './pen';

const pngPrefix = 'data:image/png;base64,';

/**
 * JPEG copies of the form's signature images, keyed by the stored data URL. Where this page
 * cannot decode images (no `createImageBitmap`), or an image does not decode, it is left out
 * and the original is printed, or refused, as before.
 */
export async function signatureJpegs(
  schema: FormSchema,
  data: FormData,
): Promise<Map<string, string>> {
  const copies = new Map<string, string>();
  if (typeof createImageBitmap !== 'function' || typeof document === 'undefined') return copies;
  const signatures = schema.pdf.sections.flatMap((section) =>
    section.kind === 'signatures' ? section.signatures : [],
  );
  for (const signature of signatures) {
    const image = getPath(data, signature.signatureKey);
    if (typeof image !== 'string' || !image.startsWith(pngPrefix) || copies.has(image)) continue;
    const copy = await jpegOnBoxFill(image);
    if (copy) copies.set(image, copy);
  }
  return copies;
}

async function jpegOnBoxFill(pngDataUrl: string): Promise<string | undefined> {
  try {
    const binary = atob(pngDataUrl.slice(pngPrefix.length));
    const bytes = Uint8Array.from(binary, (character) => character.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext('2d');
    if (!context) return undefined;
    context.fillStyle = `rgb(${colours.boxFill.join(', ')})`;
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    const jpeg = canvas.toDataURL('image/jpeg', 0.92);
    return jpeg.startsWith('data:image/jpeg') ? jpeg : undefined;
  } catch {
    return undefined;
  }
}
