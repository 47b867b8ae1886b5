import { describe, expect, it, vi } from 'vitest';
import type { PendingPdfUpload } from '../../offline/photo-store';
import { locateCertificateFile, type FileSourceDeps } from './locate-certificate-file';

const pdf = '%PDF-1.4 body';
const html = '<html><script>alert(1)</script></html>';

function local(synced: boolean, body = pdf): PendingPdfUpload {
  return {
    certificateId: 'c1',
    blob: new Blob([body], { type: 'text/html' }),
    fileName: 'GS-01.pdf',
    userId: 'issuer',
    ownerUid: 'viewer',
    createdAt: 1,
    synced,
  };
}

function deps(over: Partial<FileSourceDeps> = {}): FileSourceDeps {
  return {
    signedAddress: vi.fn(async (path: string) => `https://backend.test/sign/${path}`),
    read: vi.fn(async () => new Blob([pdf])),
    localCopy: vi.fn(async () => undefined),
    keepCopy: vi.fn(async () => undefined),
    ...over,
  };
}

const certificate = { id: 'c1', pdfUrl: 'certificates/u/c1.pdf', issuedByUid: 'issuer' };
const offline = () => Promise.reject(new Error('Network error'));

describe('locateCertificateFile', () => {
  it.each([
    {
      case: 'read from the backend, typed by its bytes, kept on the device as synced',
      certificate,
      deps: deps(),
      expected: { kind: 'ready', source: 'remote', unsynced: false, type: 'application/pdf' },
      kept: true,
    },
    {
      case: 'no signed address (offline): the local copy still to be uploaded',
      certificate,
      deps: deps({ signedAddress: offline, localCopy: async () => local(false) }),
      expected: { kind: 'ready', source: 'local', unsynced: true, type: 'application/pdf' },
    },
    {
      case: 'the read fails after signing: the uploaded local copy',
      certificate,
      deps: deps({ read: offline, localCopy: async () => local(true) }),
      expected: { kind: 'ready', source: 'local', unsynced: false, type: 'application/pdf' },
    },
    {
      case: 'no stored path and no local copy: none anywhere',
      certificate: { id: 'c1', issuedByUid: 'issuer' },
      deps: deps(),
      expected: { kind: 'none' },
    },
    {
      case: 'the local store fails too: none, not a failure',
      certificate: { id: 'c1', issuedByUid: 'issuer' },
      deps: deps({ localCopy: offline }),
      expected: { kind: 'none' },
    },
    {
      case: 'bytes that are not a PDF or image are typed as unknown, whatever was stored',
      certificate,
      deps: deps({ read: async () => new Blob([html], { type: 'application/pdf' }) }),
      expected: { kind: 'ready', source: 'remote', type: 'application/octet-stream' },
      kept: true,
    },
  ])('$case', async ({ certificate: located, deps: sources, expected, kept }) => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const found = await locateCertificateFile(located, 'viewer', sources);
    const { type, ...rest } = expected;
    expect(found).toMatchObject(rest);
    if (found.kind === 'ready') expect(found.file.blob.type).toBe(type);
    if (found.kind === 'ready' && found.source === 'local') expect(found.address).toBeUndefined();
    if (kept) {
      expect(sources.keepCopy).toHaveBeenCalledWith(
        expect.objectContaining({
          certificateId: 'c1',
          synced: true,
          userId: 'issuer',
          ownerUid: 'viewer',
          fileName: 'certificate.pdf',
        }),
      );
    } else {
      expect(sources.keepCopy).not.toHaveBeenCalled();
    }
  });

  it.each([
    { case: 'no local copy: the document is kept', copy: undefined, kept: true },
    { case: 'the local store cannot be read: kept', copy: offline, kept: true },
    { case: 'a synced copy of the same size: not rewritten', copy: local(true), kept: false },
    {
      case: 'a synced copy of another size (an older PDF): replaced',
      copy: local(true, '%PDF-1.4 an older, longer body'),
      kept: true,
    },
    {
      case: 'an unsynced copy (newer, waiting to upload): never replaced',
      copy: local(false),
      kept: false,
    },
    {
      case: 'an unsynced copy of another size: never replaced',
      copy: local(false, '%PDF-1.4 a newer, longer body'),
      kept: false,
    },
  ])('the device copy, read from the backend: $case', async ({ copy, kept }) => {
    const sources = deps({
      localCopy: vi.fn(typeof copy === 'function' ? copy : async () => copy),
    });
    const found = await locateCertificateFile(certificate, 'viewer', sources);
    expect(found).toMatchObject({ kind: 'ready', source: 'remote', unsynced: false });
    expect(sources.localCopy).toHaveBeenCalledWith('c1', 'viewer');
    expect(vi.mocked(sources.keepCopy).mock.calls.length).toBe(kept ? 1 : 0);
  });

  it('a failure to keep the copy does not hide the document', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const found = await locateCertificateFile(
      certificate,
      'viewer',
      deps({ keepCopy: async () => Promise.reject(new Error('quota exceeded')) }),
    );
    expect(found).toMatchObject({ kind: 'ready', source: 'remote' });
  });
});
