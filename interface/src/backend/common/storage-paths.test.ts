// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  certificateFilePath,
  certificateFilePrefix,
  certificatePhotoPrefix,
  jobPhotoPrefix,
  organisationLogoPrefix,
  safeFileName,
  storagePath,
} from './storage-paths';

describe('safeFileName', () => {
  it.each([
    ['boiler photo (1).jpg', 'boiler_photo__1_.jpg'],
    ['CP12-report_v2.pdf', 'CP12-report_v2.pdf'],
    ['../../etc/passwd', '.._.._etc_passwd'],
    ['café.png', 'caf_.png'],
    ['📷.jpg', '_.jpg'],
  ])('%s → %s', (name, safe) => {
    expect(safeFileName(name)).toBe(safe);
  });
});

describe('storagePath', () => {
  const ms = 1_700_000_000_123;
  it.each([
    [certificateFilePrefix('u1'), 'certificates/u1/1700000000123_boiler_photo__1_.jpg'],
    [
      certificatePhotoPrefix('u1', 'c1'),
      'certificates/u1/photos/c1/1700000000123_boiler_photo__1_.jpg',
    ],
    [jobPhotoPrefix('j1'), 'jobs/j1/1700000000123_boiler_photo__1_.jpg'],
    [organisationLogoPrefix('o1'), 'organisations/o1/logo/1700000000123_boiler_photo__1_.jpg'],
  ])('under %s', (prefix, expected) => {
    expect(storagePath(prefix, 'boiler photo (1).jpg', ms)).toBe(expected);
  });
});

describe('certificateFilePath', () => {
  const id = '6f0c1d2e-0000-4000-8000-000000000001';
  it.each([
    ['GS-01_12_High_St_2025-06-01.pdf', `certificates/u1/${id}.pdf`],
    ['Photo.JPG', `certificates/u1/${id}.jpg`],
    ['no extension', `certificates/u1/${id}.pdf`],
    ['trick.pdf/../../x', `certificates/u1/${id}.pdf`],
  ])('%s → %s (the same for every retry)', (name, path) => {
    expect(certificateFilePath('u1', id, name)).toBe(path);
  });

  it('keeps a hostile id inside the user folder', () => {
    expect(certificateFilePath('u1', '../../u2/x', 'a.pdf')).toBe('certificates/u1/.._.._u2_x.pdf');
  });
});
