import { describe, expect, test } from 'vitest';
import { applyPageSEO, canonicalUrl, defaultDescription, defaultTitle } from './page-seo';

const origin = 'https://dovrane.app';

describe('the canonical address', () => {
  test.each([
    [undefined, 'https://dovrane.app/'],
    ['/', 'https://dovrane.app/'],
    ['/login', 'https://dovrane.app/login/'],
    ['/guides/acs-portfolio/', 'https://dovrane.app/guides/acs-portfolio/'],
  ])('path %j gives %s', (path, expected) => {
    expect(canonicalUrl(origin, path)).toBe(expected);
  });
});

describe('the page head', () => {
  const meta = (doc: Document, key: string) =>
    doc.head
      .querySelector(`meta[name="${key}"], meta[property="${key}"]`)
      ?.getAttribute('content') ?? null;

  test('defaults, social tags and the not-indexed flag, which a later screen can lift', () => {
    const doc = document.implementation.createHTMLDocument('');
    applyPageSEO(doc, { path: '/login', noIndex: true, title: 'Sign In | Dovrane' }, origin);
    expect(doc.title).toBe('Sign In | Dovrane');
    expect(meta(doc, 'description')).toBe(defaultDescription);
    expect(doc.head.querySelector('link[rel="canonical"]')?.getAttribute('href')).toBe(
      'https://dovrane.app/login/',
    );
    expect(meta(doc, 'og:url')).toBe('https://dovrane.app/login/');
    expect(meta(doc, 'og:image')).toBe('https://dovrane.app/og-image.png');
    expect(meta(doc, 'twitter:card')).toBe('summary_large_image');
    expect(meta(doc, 'robots')).toBe('noindex');

    applyPageSEO(doc, {}, origin);
    expect(doc.title).toBe(defaultTitle);
    expect(meta(doc, 'robots')).toBeNull();
    expect(doc.head.querySelectorAll('link[rel="canonical"]')).toHaveLength(1);
  });
});
