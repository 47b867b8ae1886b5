// The two places compression can draw: an OffscreenCanvas (on a worker, or on a page that has
// one) and a canvas element (a page without OffscreenCanvas).
import type { DecodedImage, DrawingSurface, ImagePlatform } from './compress-image';

function decode(file: Blob): Promise<ImageBitmap> {
  return createImageBitmap(file, { imageOrientation: 'from-image' });
}

type Context2D = OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D;

function drawOn(context: Context2D | null, width: number, height: number) {
  if (!context) throw new Error('This device cannot draw images.');
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  return (image: DecodedImage, background?: string) => {
    context.clearRect(0, 0, width, height);
    if (background) {
      context.fillStyle = background;
      context.fillRect(0, 0, width, height);
    }
    context.drawImage(image as ImageBitmap, 0, 0, width, height);
  };
}

export function hasOffscreenCanvas(): boolean {
  return typeof OffscreenCanvas === 'function' && typeof createImageBitmap === 'function';
}

export const offscreenPlatform: ImagePlatform = {
  decode,
  surface(width, height): DrawingSurface {
    const canvas = new OffscreenCanvas(width, height);
    return {
      draw: drawOn(canvas.getContext('2d'), width, height),
      encode: (type, quality) => canvas.convertToBlob({ type, quality }),
    };
  },
};

export const canvasElementPlatform: ImagePlatform = {
  decode,
  surface(width, height): DrawingSurface {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return {
      draw: drawOn(canvas.getContext('2d'), width, height),
      encode: (type, quality) =>
        new Promise((resolve, reject) =>
          canvas.toBlob(
            (blob) => (blob ? resolve(blob) : reject(new Error('The photo could not be encoded.'))),
            type,
            quality,
          ),
        ),
    };
  },
};
