import { createContext, useContext, useEffect, type ReactNode } from 'react';
import { settings } from '../backend/settings';

export const defaultTitle = 'Dovrane — Compliance Certificates for Tradesmen';
export const defaultDescription =
  'Create compliance certificates from your phone. 163 certificate types with PDF generation and compliance checks. Free for UK, Ireland, Australia & US.';

export interface PageSEO {
  title?: string;
  description?: string;
  path?: string;
  noIndex?: boolean;
  ogImage?: string;
}

/** The document whose head the screens describe; a test can hand in its own. */
const PageHeadContext = createContext<Document | null>(null);

export function PageHeadProvider({
  document: target,
  children,
}: {
  document?: Document;
  children: ReactNode;
}) {
  return <PageHeadContext.Provider value={target ?? document}>{children}</PageHeadContext.Provider>;
}

/** "/" alone, otherwise the path with one trailing "/". */
export function canonicalUrl(siteOrigin: string, path?: string): string {
  if (!path || path === '/') return `${siteOrigin}/`;
  return `${siteOrigin}${path.endsWith('/') ? path : `${path}/`}`;
}

function setMeta(doc: Document, attribute: 'name' | 'property', key: string, content: string) {
  let element = doc.head.querySelector<HTMLMetaElement>(`meta[${attribute}="${key}"]`);
  if (!element) {
    element = doc.createElement('meta');
    element.setAttribute(attribute, key);
    doc.head.appendChild(element);
  }
  element.setAttribute('content', content);
}

function setCanonical(doc: Document, href: string) {
  let link = doc.head.querySelector<HTMLLinkElement>('link[rel="canonical"]');
  if (!link) {
    link = doc.createElement('link');
    link.setAttribute('rel', 'canonical');
    doc.head.appendChild(link);
  }
  link.setAttribute('href', href);
}

export function applyPageSEO(doc: Document, seo: PageSEO, siteOrigin = settings.siteOrigin) {
  const title = seo.title ?? defaultTitle;
  const description = seo.description ?? defaultDescription;
  const url = canonicalUrl(siteOrigin, seo.path);
  const image = `${siteOrigin}${seo.ogImage ?? '/og-image.png'}`;
  doc.title = title;
  setMeta(doc, 'name', 'description', description);
  setCanonical(doc, url);
  setMeta(doc, 'property', 'og:title', title);
  setMeta(doc, 'property', 'og:description', description);
  setMeta(doc, 'property', 'og:url', url);
  setMeta(doc, 'property', 'og:type', 'website');
  setMeta(doc, 'property', 'og:site_name', 'Dovrane');
  setMeta(doc, 'property', 'og:image', image);
  setMeta(doc, 'name', 'twitter:card', 'summary_large_image');
  setMeta(doc, 'name', 'twitter:title', title);
  setMeta(doc, 'name', 'twitter:description', description);
  setMeta(doc, 'name', 'twitter:image', image);
  const robots = doc.head.querySelector('meta[name="robots"]');
  if (seo.noIndex) setMeta(doc, 'name', 'robots', 'noindex');
  else robots?.remove();
}

/** Sets the calling screen's title, description, canonical address and social tags. */
export function usePageSEO(seo: PageSEO = {}): void {
  const doc = useContext(PageHeadContext) ?? document;
  const { title, description, path, noIndex, ogImage } = seo;
  useEffect(() => {
    applyPageSEO(doc, { title, description, path, noIndex, ogImage });
  }, [doc, title, description, path, noIndex, ogImage]);
}
