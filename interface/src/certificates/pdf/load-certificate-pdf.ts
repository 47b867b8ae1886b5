// The only way in to the certificate renderer from code that the first page loads: the PDF
// writer, its table plug-in and the embedded font arrive in their own chunk on first use.

type CertificatePdfModule = typeof import('./certificate-pdf');

let loading: Promise<CertificatePdfModule> | undefined;

/** The renderer's module, fetched once; a failed fetch is tried again on the next call. */
export function loadCertificatePdf(): Promise<CertificatePdfModule> {
  loading ??= import('./certificate-pdf').catch((cause: unknown) => {
    loading = undefined;
    throw new Error('The PDF writer could not be loaded. Please try again.', { cause });
  });
  return loading;
}

/** Starts fetching the renderer early (say, when a form opens) so that issuing waits less. */
export function preloadCertificatePdf(): void {
  loadCertificatePdf().catch(() => undefined);
}
