import { afterEach, describe, expect, it, vi } from 'vitest';
import { fetchImageDataUrl, maxLogoBytes } from './logo-data-url';

const png = (size: number, headers: Record<string, string> = {}) =>
  new Response(new Uint8Array(size), { headers: { 'content-type': 'image/png', ...headers } });

describe('fetchImageDataUrl', () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each([
    { case: 'an image', answer: () => png(3), kept: true },
    { case: 'an image of exactly the limit', answer: () => png(maxLogoBytes), kept: true },
    {
      case: 'an image one byte over, unannounced',
      answer: () => png(maxLogoBytes + 1),
      kept: false,
    },
    {
      case: 'an announced length over the limit',
      answer: () => png(3, { 'content-length': String(maxLogoBytes + 1) }),
      kept: false,
    },
    {
      case: 'a page instead of an image',
      answer: () => new Response('<html>', { headers: { 'content-type': 'text/html' } }),
      kept: false,
    },
    { case: 'a missing file', answer: () => new Response('gone', { status: 404 }), kept: false },
    {
      case: 'no connection',
      answer: () => {
        throw new TypeError('Load failed');
      },
      kept: false,
    },
  ])('$case → kept: $kept', async ({ answer, kept }) => {
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => answer()),
    );
    const url = await fetchImageDataUrl('https://files.example/logo.png');
    if (kept) expect(url).toMatch(/^data:image\/png;base64,/);
    else expect(url).toBeUndefined();
  });
});
