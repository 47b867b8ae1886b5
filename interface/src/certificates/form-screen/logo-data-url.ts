// A logo fills an 18 mm square; anything larger than this is not a logo worth holding in memory.
export const maxLogoBytes = 2 * 1024 * 1024;

/** The image at `url` as a data URL for the PDF; any failure gives none, so the PDF goes without. */
export async function fetchImageDataUrl(url: string): Promise<string | undefined> {
  try {
    const response = await fetch(url);
    if (!response.ok) return undefined;
    if (Number(response.headers.get('content-length') ?? 0) > maxLogoBytes) return undefined;
    const blob = await response.blob();
    if (!blob.type.startsWith('image/') || blob.size > maxLogoBytes) return undefined;
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let binary = '';
    // In slices, since spreading a whole image into one call overflows the argument list.
    for (let start = 0; start < bytes.length; start += 0x8000) {
      binary += String.fromCharCode(...bytes.subarray(start, start + 0x8000));
    }
    const [type = ''] = blob.type.split(';');
    return `data:${type.trim()};base64,${btoa(binary)}`;
  } catch {
    return undefined;
  }
}
