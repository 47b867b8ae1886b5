import { describe, expect, it } from 'vitest';
import { canAddPhoto, checkPhotoFile } from './photo-rules';

const MB20 = 20_971_520;
const invalidType = 'Invalid file type. Only JPG, PNG, WebP, GIF, or HEIC images are allowed.';
const tooLarge = 'File too large. Maximum size is 20 MB.';

describe('checkPhotoFile', () => {
  it.each([
    ['image/jpeg', 1, undefined],
    ['image/png', MB20, undefined],
    ['image/webp', 10, undefined],
    ['image/gif', 10, undefined],
    ['image/heic', 10, undefined],
    ['image/heif', 10, undefined],
    ['IMAGE/JPEG', 10, undefined],
    ['image/jpeg', MB20 + 1, tooLarge],
    ['image/svg+xml', 10, invalidType],
    ['text/plain', 10, invalidType],
    ['application/pdf', 10, invalidType],
    ['', 10, invalidType],
    // A wrong type is named first, even when the file is also too large.
    ['text/plain', MB20 + 1, invalidType],
  ])('%s of %i bytes → %s', (type, size, expected) => {
    const file = new File([], 'chosen', { type });
    Object.defineProperty(file, 'size', { value: size });
    expect(checkPhotoFile(file)).toBe(expected);
  });

  it('checks a real file by its own size', () => {
    expect(
      checkPhotoFile(new File([new Uint8Array(MB20 + 1)], 'a.jpg', { type: 'image/jpeg' })),
    ).toBe(tooLarge);
  });
});

describe('canAddPhoto', () => {
  it.each([
    [0, 0, true],
    [9, 0, true],
    [5, 4, true],
    [10, 0, false],
    [6, 4, false],
    [0, 10, false],
    [8, 5, false],
  ])('%i uploaded + %i pending → %s', (uploaded, pending, expected) => {
    expect(canAddPhoto(uploaded, pending)).toBe(expected);
  });
});
