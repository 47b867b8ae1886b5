// Work photos on the certificate detail screen, in the real window against a real backend:
// photos chosen through the file chooser are checked, compressed in the web view and stored;
// the eleventh cannot be added; one taken offline waits as "Pending sync" and is uploaded
// when the connection returns.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { By } from 'selenium-webdriver';
import { beforeAll, describe, expect, test } from 'vitest';

import type { MadePhoto, PhotoSpec, Rgb } from '../fixtures/photo-page/page-api';
import { BackendApi, type Account, type Row } from '../harness/backend-api';
import { openDetail, recordCertificate, screenshotPainted } from '../harness/certificate-detail';
import { signInThroughScreen } from '../harness/flows';
import { giveConnectionBack, privateNetwork, takeConnectionAway } from '../harness/network';
import { click, pressEscape, waitForText } from '../harness/screen';
import { dovraneSuite } from '../harness/session';
import { testBackendSuite } from '../harness/test-backend';
import { waitFor, withTimeout } from '../harness/time-limit';

const backend = testBackendSuite();
const app = dovraneSuite('certificate-photos');
const api = () => new BackendApi(backend().url);

const files = mkdtempSync(join(tmpdir(), 'dovrane-photos-'));

/** A file on disk for the chooser; returns its path. */
function fileOnDisk(name: string, bytes: Buffer | string): string {
  const file = join(files, name);
  writeFileSync(file, bytes);
  return file;
}

interface StoredPhoto {
  path: string;
  fileName: string;
  createdAt: number;
}

let account: Account;
let propertyId: string;
/** Made in the web view: 4000 × 3000 stored, shown turned a quarter clockwise (orientation 6). */
let turnedJpeg: Buffer;
/** 400 × 300, well under 500 KiB. */
let smallJpeg: Buffer;

/** Makes a JPEG with the photo test page's generator and answers its bytes. */
async function madeJpeg(spec: PhotoSpec): Promise<Buffer> {
  const made: MadePhoto = await app().evaluate(
    (s: PhotoSpec) => window.e2ePhoto.makeJpeg(s),
    [spec],
    120_000,
  );
  const base64: string = await app().evaluate(
    (key: string) => window.e2ePhoto.base64(key),
    [made.key],
    60_000,
  );
  return Buffer.from(base64, 'base64');
}

beforeAll(async () => {
  await app().load('/e2e/photo/');
  await waitFor(
    async () =>
      (await app().evaluate(() => typeof window.e2ePhoto, [])) === 'object' ? true : undefined,
    15_000,
    'the photo test page',
  );
  turnedJpeg = await madeJpeg({
    width: 4000,
    height: 3000,
    orientation: 6,
    quality: 0.95,
    grain: 60,
  });
  smallJpeg = await madeJpeg({ width: 400, height: 300, orientation: 6, quality: 0.9, grain: 10 });

  account = await api().createAccount({
    email: api().newEmail('photos'),
    displayName: 'Pat Plumber',
  });
  propertyId = await api().addProperty(account, { address: '3 Tap Street', postcode: 'LS1 1AA' });
  await signInThroughScreen(app(), account.email, account.password);
  await waitForText(app(), 'Welcome, Pat Plumber');
}, 240_000);

function newCertificate(): Promise<string> {
  return recordCertificate(api(), account, {
    propertyId,
    typeCode: 'GS-01',
    typeName: 'Gas Safety Record',
    issueDate: '2025-06-01',
    issuedByName: 'Pat Plumber',
  });
}

async function storedPhotos(certificateId: string): Promise<StoredPhoto[]> {
  const row = await api().certificate(certificateId);
  return (row?.photos as StoredPhoto[] | null) ?? [];
}

/** Waits until the certificate lists `count` photos; answers them. */
function waitForStoredPhotos(certificateId: string, count: number): Promise<StoredPhoto[]> {
  return waitFor(
    async () => {
      const photos = await storedPhotos(certificateId);
      return photos.length === count ? photos : undefined;
    },
    60_000,
    `${count} photo(s) listed on the certificate`,
    200,
  );
}

declare global {
  interface Window {
    e2eLoggedErrors?: string[];
  }
}

/** Page function: keeps what the page logs as errors from now on, for failure messages. */
const keepLoggedErrors = () => {
  if (window.e2eLoggedErrors) return true;
  const logged: string[] = [];
  window.e2eLoggedErrors = logged;
  const original = console.error.bind(console);
  console.error = (...parts: unknown[]) => {
    logged.push(
      parts
        .map((part) => (part instanceof Error ? `${part.name}: ${part.message}` : String(part)))
        .join(' '),
    );
    original(...parts);
  };
  return true;
};

/** Chooses a file through the section's "Upload" chooser. */
async function upload(file: string): Promise<void> {
  await app().evaluate(keepLoggedErrors, []);
  const [input] = await app().driver.findElements(
    By.css('.certificate-photos input[type="file"]:not([capture])'),
  );
  if (!input) throw new Error('no "Upload" chooser in the photo section');
  await withTimeout(input.sendKeys(file), 20_000, `choosing ${file}`);
}

/** What the photo section shows, read in the page. */
interface SectionOnScreen {
  text: string;
  /** Uploaded tiles: their storage path and whether their picture has loaded. */
  uploaded: Array<{ path: string; loaded: boolean }>;
  pending: number;
  /** Badges "Pending sync" shown. */
  badges: number;
  canAdd: boolean;
}

const sectionOnScreen = (): SectionOnScreen | null => {
  const section = document.querySelector<HTMLElement>('.certificate-photos');
  if (!section) return null;
  return {
    text: section.innerText,
    uploaded: Array.from(section.querySelectorAll<HTMLElement>('[data-photo-path]')).map((tile) => {
      const image = tile.querySelector('img');
      return {
        path: tile.dataset.photoPath ?? '',
        loaded: Boolean(image && image.complete && image.naturalWidth > 0),
      };
    }),
    pending: section.querySelectorAll('[data-pending-photo]').length,
    badges: Array.from(section.querySelectorAll<HTMLElement>('.photo-pending-badge')).filter(
      (badge) => badge.innerText === 'Pending sync',
    ).length,
    canAdd: section.innerText.includes('Take photo') && section.innerText.includes('Upload'),
  };
};

async function waitForSection(
  ready: (shown: SectionOnScreen) => boolean,
  what: string,
  ms = 30_000,
): Promise<SectionOnScreen> {
  let last: SectionOnScreen | null = null;
  try {
    return await waitFor(
      async () => {
        last = await app().evaluate(sectionOnScreen, []);
        return last && ready(last) ? last : undefined;
      },
      ms,
      what,
      100,
    );
  } catch (error) {
    const logged = await app().evaluate(() => window.e2eLoggedErrors ?? [], []);
    throw new Error(
      `${String(error)}; the section shows ${JSON.stringify(last)}; logged ${JSON.stringify(logged)}`,
    );
  }
}

/** A JPEG's pixel size from its frame header, and its EXIF orientation when it has one. */
function jpegFacts(bytes: Buffer): { width: number; height: number; orientation?: number } {
  let orientation: number | undefined;
  let at = 2;
  while (at + 4 <= bytes.length && bytes[at] === 0xff) {
    const marker = bytes[at + 1]!;
    const length = bytes.readUInt16BE(at + 2);
    if (marker === 0xe1 && bytes.toString('latin1', at + 4, at + 10) === 'Exif\0\0') {
      const tiff = at + 10;
      const big = bytes.toString('latin1', tiff, tiff + 2) === 'MM';
      const u16 = (offset: number) =>
        big ? bytes.readUInt16BE(offset) : bytes.readUInt16LE(offset);
      const u32 = (offset: number) =>
        big ? bytes.readUInt32BE(offset) : bytes.readUInt32LE(offset);
      const ifd = tiff + u32(tiff + 4);
      for (let entry = 0; entry < u16(ifd); entry++) {
        const field = ifd + 2 + entry * 12;
        if (u16(field) === 0x0112) orientation = u16(field + 8);
      }
    }
    // Start of frame (baseline, extended or progressive): height, then width.
    if (marker >= 0xc0 && marker <= 0xc2) {
      return {
        height: bytes.readUInt16BE(at + 5),
        width: bytes.readUInt16BE(at + 7),
        orientation,
      };
    }
    at += 2 + length;
  }
  throw new Error('no JPEG frame header');
}

/** Page function: the colours near the top corners of a JPEG given in base64, as decoded. */
const topCorners = async (base64: string): Promise<{ topLeft: Rgb; topRight: Rgb }> => {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/jpeg' }));
  const canvas = document.createElement('canvas');
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  const context = canvas.getContext('2d');
  if (!context) throw new Error('no 2d context');
  context.drawImage(bitmap, 0, 0);
  const at = (x: number, y: number): Rgb => {
    const [r = 0, g = 0, b = 0] = context.getImageData(Math.floor(x), Math.floor(y), 1, 1).data;
    return [r, g, b];
  };
  const corners = {
    topLeft: at(bitmap.width * 0.1, bitmap.height * 0.1),
    topRight: at(bitmap.width * 0.9, bitmap.height * 0.1),
  };
  bitmap.close();
  return corners;
};

const isRed = ([r, g, b]: Rgb) => r > 150 && g < 120 && b < 100;
const isBlue = ([r, , b]: Rgb) => r < 100 && b > 150;

describe('photos on the certificate detail screen', () => {
  test('photos are checked, stored upright within the limits or unchanged, and stop at 10', async () => {
    const certificateId = await newCertificate();
    await openDetail(app(), certificateId);
    await waitForSection((s) => s.canAdd, 'the add tiles');
    await waitForText(app(), 'Add up to 10 photos of the work for your records.');
    await screenshotPainted(app(), 'photos-empty');

    // A large photo turned by its EXIF orientation is stored upright, at most 1 MB and 1920 px.
    expect(turnedJpeg.length).toBeGreaterThan(3_000_000);
    await upload(fileOnDisk('boiler-turned.jpg', turnedJpeg));
    const [large] = await waitForStoredPhotos(certificateId, 1);
    expect(large!.fileName).toBe('boiler-turned.jpg');
    expect(large!.path).toMatch(
      new RegExp(
        `^certificates/${account.uid}/photos/${certificateId}/\\d{13}_boiler-turned\\.jpg$`,
      ),
    );
    const stored = await api().downloadObject('dovrane', large!.path);
    expect(stored.length).toBeLessThanOrEqual(1_000_000);
    expect(stored.length).toBeGreaterThan(50_000);
    const facts = jpegFacts(stored);
    expect([facts.width, facts.height]).toEqual([1440, 1920]);
    // Upright in its pixels: no orientation left for a viewer to apply again.
    expect(facts.orientation ?? 1).toBe(1);
    const corners = await app().evaluate(topCorners, [stored.toString('base64')], 60_000);
    // The stored top-left red quarter is now at the top right.
    expect(isRed(corners.topRight), `top right ${corners.topRight}`).toBe(true);
    expect(isBlue(corners.topLeft), `top left ${corners.topLeft}`).toBe(true);
    await waitForSection(
      (s) => s.uploaded.length === 1 && s.uploaded[0]!.loaded && s.text.includes('1 / 10'),
      'the uploaded photo shown through its signed address',
    );

    // A photo of at most 500 KiB is stored byte for byte.
    expect(smallJpeg.length).toBeLessThanOrEqual(512_000);
    await upload(fileOnDisk('meter.jpg', smallJpeg));
    const afterSmall = await waitForStoredPhotos(certificateId, 2);
    const small = afterSmall.find((photo) => photo.fileName === 'meter.jpg');
    expect(small).toBeDefined();
    expect((await api().downloadObject('dovrane', small!.path)).equals(smallJpeg)).toBe(true);
    await waitForSection(
      (s) => s.uploaded.length === 2 && s.uploaded.every((tile) => tile.loaded),
      'both photos shown',
    );
    await screenshotPainted(app(), 'photos-two-uploaded');

    // Refused before anything is compressed or stored.
    const huge = Buffer.alloc(21 * 1024 * 1024);
    huge.set([0xff, 0xd8, 0xff, 0xe0]);
    await upload(fileOnDisk('huge.jpg', huge));
    await waitForText(app(), 'File too large. Maximum size is 20 MB.');
    await upload(fileOnDisk('notes.jpg', 'just some notes, not a photo'));
    await waitForText(
      app(),
      'Invalid file type. Only JPG, PNG, WebP, GIF, or HEIC images are allowed.',
    );
    await screenshotPainted(app(), 'photos-refused');
    expect(await storedPhotos(certificateId)).toHaveLength(2);

    // The viewer steps through the photos and closes with Escape.
    await withTimeout(
      (await app().driver.findElement(By.css('[aria-label="Open photo 1"]'))).click(),
      10_000,
      'opening the first photo',
    );
    const viewerImage = async () =>
      app().evaluate(
        () => document.querySelector('.photo-viewer img')?.getAttribute('alt') ?? null,
        [],
      );
    await waitFor(
      async () => ((await viewerImage()) === 'Photo 1 of 2' ? true : undefined),
      10_000,
      'the viewer at photo 1',
    );
    await screenshotPainted(app(), 'photo-viewer');
    await withTimeout(
      (await app().driver.findElement(By.css('[aria-label="Next photo"]'))).click(),
      10_000,
      'the next photo',
    );
    await waitFor(
      async () => ((await viewerImage()) === 'Photo 2 of 2' ? true : undefined),
      10_000,
      'the viewer at photo 2',
    );
    await pressEscape(app());
    await waitFor(
      async () => ((await viewerImage()) === null ? true : undefined),
      10_000,
      'the viewer closed',
    );

    // Deleting asks first, then takes the photo off the certificate and out of storage.
    await withTimeout(
      (
        await app().driver.findElement(
          By.css(`[data-photo-path="${small!.path}"] [aria-label="Delete photo"]`),
        )
      ).click(),
      10_000,
      'deleting the small photo',
    );
    await waitForText(app(), 'Delete this photo?');
    await click(app(), 'Delete');
    const [kept] = await waitForStoredPhotos(certificateId, 1);
    expect(kept!.path).toBe(large!.path);
    await expect(api().downloadObject('dovrane', large!.path)).resolves.toBeDefined();
    // The file goes after the list entry: wait for it too.
    await waitFor(
      () =>
        api()
          .downloadObject('dovrane', small!.path)
          .then(
            () => undefined,
            () => true,
          ),
      20_000,
      'the deleted photo gone from storage',
      200,
    );
    await waitForSection((s) => s.uploaded.length === 1, 'the deleted photo gone from the grid');

    // Nine more photos stored elsewhere make ten: nothing more can be added here.
    const more: Row[] = [];
    for (let n = 0; n < 9; n++) {
      const path = `certificates/${account.uid}/photos/${certificateId}/${1000 + n}_more-${n}.jpg`;
      await api().uploadAs(account, path, smallJpeg, 'image/jpeg');
      more.push({ path, fileName: `more-${n}.jpg`, createdAt: 1000 + n });
    }
    await api().serviceUpdate('certificates', `id=eq.${certificateId}`, {
      photos: [kept, ...more],
    });
    await openDetail(app(), certificateId);
    const full = await waitForSection(
      (s) => s.uploaded.length === 10 && s.uploaded.every((tile) => tile.loaded),
      'ten photos shown',
    );
    expect(full.text).toContain('10 / 10');
    expect(full.canAdd).toBe(false);
    expect(
      await app().driver.findElements(By.css('.certificate-photos input[type="file"]')),
    ).toEqual([]);
    await screenshotPainted(app(), 'photos-ten');
  });

  test.skipIf(!privateNetwork)(
    'a photo added offline waits as "Pending sync" and is uploaded when the connection returns',
    async () => {
      const certificateId = await newCertificate();
      await openDetail(app(), certificateId);
      await waitForSection((s) => s.canAdd, 'the add tiles');

      try {
        await takeConnectionAway();
        await waitForText(app(), "You're offline.");
        await upload(fileOnDisk('offline-valve.jpg', smallJpeg));
        const pending = await waitForSection(
          (s) => s.pending === 1 && s.badges === 1,
          'the photo shown as pending',
        );
        expect(pending.text).toContain('1 / 10');
        await screenshotPainted(app(), 'photo-pending-offline');
        expect(await storedPhotos(certificateId)).toEqual([]);
      } finally {
        await giveConnectionBack();
      }

      const [uploaded] = await waitForStoredPhotos(certificateId, 1);
      expect(uploaded!.fileName).toBe('offline-valve.jpg');
      expect((await api().downloadObject('dovrane', uploaded!.path)).equals(smallJpeg)).toBe(true);
      const synced = await waitForSection(
        (s) =>
          s.pending === 0 &&
          s.badges === 0 &&
          s.uploaded.length === 1 &&
          s.uploaded[0]!.path === uploaded!.path &&
          s.uploaded[0]!.loaded,
        'the photo shown as uploaded, without its badge',
        60_000,
      );
      expect(synced.text).toContain('1 / 10');
      await screenshotPainted(app(), 'photo-synced');
    },
    120_000,
  );
});
