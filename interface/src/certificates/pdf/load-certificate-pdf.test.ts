import { describe, expect, it } from 'vitest';
import { loadCertificatePdf, preloadCertificatePdf } from './load-certificate-pdf';

describe('loading the renderer on demand', () => {
  it('fetches the module once and hands out the same one', async () => {
    preloadCertificatePdf();
    const first = loadCertificatePdf();
    expect(loadCertificatePdf()).toBe(first);
    expect(typeof (await first).renderCertificatePdf).toBe('function');
  });
});
