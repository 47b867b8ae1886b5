import { cleanup, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Certificate } from '../../records/certificate';
import { CertificateFileSection } from './certificate-file-section';
import type { FileSourceDeps } from './locate-certificate-file';
import { testCertificate } from './test-certificate';

// The section is handed where it reads the document from, so nothing here reaches a backend.
vi.mock('../../backend/backend-client', () => ({
  backend: {},
  sessionStorageKey: 'sb-test-auth-token',
}));

const UID = '00000000-0000-4000-8000-000000000001';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function certificate(over: Partial<Certificate> = {}): Certificate {
  return testCertificate(UID, {
    pdfUrl: `certificates/${UID}/c1.pdf`,
    fileName: 'GS-01.pdf',
    ...over,
  });
}

function sources(): FileSourceDeps {
  return {
    signedAddress: vi.fn(async (path: string) => `https://backend.test/sign/${path}`),
    read: vi.fn(async () => new Blob(['%PDF-1.4 body'])),
    localCopy: vi.fn(async () => undefined),
    keepCopy: vi.fn(async () => undefined),
  };
}

describe('CertificateFileSection', () => {
  it.each([
    {
      case: 'the customer reminder toggled (a newer row): not read again',
      change: { customerReminder: true, updatedAt: new Date('2025-03-16T00:00:00Z') },
      reads: 1,
    },
    {
      case: 'a sync refresh of the same row: not read again',
      change: { updatedAt: new Date('2025-03-17T00:00:00Z') },
      reads: 1,
    },
    {
      case: 'another stored path: read again',
      change: { pdfUrl: `certificates/${UID}/c1b.pdf` },
      reads: 2,
    },
    { case: 'another file name: read again', change: { fileName: 'GS-01 (2).pdf' }, reads: 2 },
  ])('$case', async ({ change, reads }) => {
    const from = sources();
    const section = (row: Certificate) => (
      <CertificateFileSection
        certificate={row}
        viewerUid={UID}
        canRegenerate={false}
        sources={from}
      />
    );
    const view = render(section(certificate()));
    await screen.findByText('Uploaded document');
    view.rerender(section(certificate(change)));
    await screen.findByText('Uploaded document');
    await waitFor(() => expect(from.read).toHaveBeenCalledTimes(reads));
    // Give a needless second read the chance to happen before counting for good.
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(from.read).toHaveBeenCalledTimes(reads);
    expect(from.keepCopy).toHaveBeenCalledTimes(reads);
  });
});
