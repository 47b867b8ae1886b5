import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { StrictMode } from 'react';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SharedCertificate, SharedCertificateDetails } from '../../records/share-link';
import { settings } from '../../backend/settings';
import { SharedCertificateView, type OpenShareLink } from './shared-certificate-view';
import { PDF_DOWNLOAD_ONLY_TEXT } from '../stored-file/file-card';

// The link is opened through the backend procedure, which jsdom cannot reach; the page is
// handed the opening and saving functions, as the route screen hands it the real ones. The
// file itself is read with the page's own fetch, stubbed here per test.

const token = 'ab'.repeat(24);
const pdfBytes = '%PDF-1.7\n1 0 obj\n';

function sharedLink(
  certificate: Partial<SharedCertificateDetails> = {},
  link: Partial<SharedCertificate> = {},
): SharedCertificate {
  return {
    id: token,
    certificateId: 'cert-1',
    createdByUid: 'user-1',
    expiresAt: new Date(Date.now() + 6 * 86_400_000),
    accessCount: 1,
    active: true,
    createdAt: new Date(),
    propertyAddress: '12 Gas Street',
    propertyPostcode: 'GS1 2AB',
    certificate: {
      typeName: 'Gas Safety Record',
      typeCode: 'GS-01',
      country: 'GB',
      issuedByName: 'Sam Engineer',
      issueDate: new Date('2025-06-01T00:00:00.000Z'),
      expiryDate: new Date('2099-06-01T00:00:00.000Z'),
      ...certificate,
    },
    ...link,
  };
}

interface ShowOptions {
  save?: ReturnType<typeof vi.fn<(bytes: Blob, fileName: string) => Promise<void>>>;
  token?: string | undefined;
  /** Runs effects twice on mounting, as the development build does. */
  strict?: boolean;
}

function show(open: OpenShareLink, options: ShowOptions = {}) {
  const save = options.save ?? vi.fn(async () => {});
  const pageToken = 'token' in options ? options.token : token;
  const page = (
    <MemoryRouter>
      <SharedCertificateView token={pageToken} openLink={open} save={save} />
    </MemoryRouter>
  );
  const view = render(options.strict ? <StrictMode>{page}</StrictMode> : page);
  return { ...view, save };
}

const fetchStub = vi.fn<typeof fetch>();
let objectUrls = 0;

beforeEach(() => {
  fetchStub.mockReset();
  vi.stubGlobal('fetch', fetchStub);
  objectUrls = 0;
  URL.createObjectURL = vi.fn(() => `blob:shared-${++objectUrls}`);
  URL.revokeObjectURL = vi.fn();
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('SharedCertificateView opening the link', () => {
  it.each([
    { case: 'upper-case hex', value: 'AB'.repeat(24) },
    { case: '47 characters', value: 'a'.repeat(47) },
    { case: 'a filter expression', value: `${'a'.repeat(40)}&id=neq.` },
    { case: 'a path', value: '../../storage/v1/object' },
    { case: 'no token', value: undefined },
  ])('never asks the backend for $case and says the link is invalid', ({ value }) => {
    const open = vi.fn<OpenShareLink>();
    show(open, { token: value });
    expect(screen.getByRole('heading', { name: 'Link expired or invalid' })).toBeTruthy();
    expect(open).not.toHaveBeenCalled();
  });

  it.each([
    { case: 'no such link', answer: async () => null },
    { case: 'a failed read', answer: async () => Promise.reject(new Error('offline')) },
    { case: 'an inactive link', answer: async () => sharedLink({}, { active: false }) },
    {
      case: 'a link past its time on this device',
      answer: async () => sharedLink({}, { expiresAt: new Date(Date.now() - 1000) }),
    },
    {
      case: 'a link without certificate',
      answer: async () => sharedLink({}, { certificate: undefined }),
    },
  ])('shows the expired-or-invalid page for $case', async ({ answer }) => {
    show(vi.fn<OpenShareLink>(answer));
    expect(screen.getByText('Loading shared certificate...')).toBeTruthy();
    expect(await screen.findByRole('heading', { name: 'Link expired or invalid' })).toBeTruthy();
    expect(
      screen.getByText(
        "This share link may have expired, been revoked, or doesn't exist. Please ask the certificate holder for a new link.",
      ),
    ).toBeTruthy();
    expect(document.title).toBe('Shared Certificate | Dovrane');
  });

  it('opens the link once, even when the development mode runs the effect twice', async () => {
    const open = vi.fn<OpenShareLink>(async () => sharedLink());
    show(open, { strict: true });
    await screen.findByRole('heading', { name: 'Gas Safety Record' });
    expect(open).toHaveBeenCalledTimes(1);
    expect(open).toHaveBeenCalledWith(token);
  });

  it('titles the page by type, asks not to be indexed, and shows the facts, invitation and footer', async () => {
    const expiresAt = new Date(2026, 11, 24, 15, 0);
    show(
      vi.fn<OpenShareLink>(async () =>
        sharedLink(
          { notes: 'Boiler serviced' },
          {
            expiresAt: new Date(Math.max(expiresAt.getTime(), Date.now() + 60_000)),
            organisation: { name: 'Acme Heating' },
          },
        ),
      ),
    );
    await screen.findByRole('heading', { name: 'Gas Safety Record' });
    expect(document.title).toBe('Gas Safety Record Certificate | Dovrane');
    expect(document.head.querySelector('meta[name="robots"]')?.getAttribute('content')).toBe(
      'noindex',
    );
    const facts = document.querySelector('.shared-facts') as HTMLElement;
    expect(within(facts).getByText('12 Gas Street')).toBeTruthy();
    expect(within(facts).getByText('GS1 2AB')).toBeTruthy();
    expect(within(facts).getByText('Acme Heating')).toBeTruthy();
    expect(within(facts).getByText('01/06/2025')).toBeTruthy();
    expect(within(facts).getByText('01/06/2099')).toBeTruthy();
    expect(within(facts).getByText('Boiler serviced')).toBeTruthy();
    expect(screen.getByText('Create certificates like this for free')).toBeTruthy();
    expect(screen.getByRole('link', { name: 'Sign up free' }).getAttribute('href')).toBe('/signup');
    expect(
      screen.getByText(/^Shared via Dovrane · Link expires \d{2}\/\d{2}\/\d{4}$/),
    ).toBeTruthy();
  });
});

describe('SharedCertificateView of a gas safety record', () => {
  it('shows "Gas Safe Registered" with the number, and the snapshot signature as its text', async () => {
    show(
      vi.fn<OpenShareLink>(async () =>
        sharedLink({
          formData: {
            gasSafeRegNumber: '123456',
            engineerName: 'Sam Engineer',
            engineerSignature: '[signature on file]',
          },
        }),
      ),
    );
    expect(await screen.findByText('Gas Safe Registered')).toBeTruthy();
    expect(screen.getByText('Registration No. 123456')).toBeTruthy();
    const signatures = (await screen.findByRole('heading', { name: 'Signatures' })).closest(
      'section',
    ) as HTMLElement;
    const term = within(signatures).getByText('Engineer signature', { selector: 'dt' });
    expect(term.nextElementSibling?.textContent).toBe('[signature on file]');
    expect(signatures.querySelector('img')).toBeNull();
    expect(
      within(signatures).getByText('Tenant signature', { selector: 'dt' }).nextElementSibling
        ?.textContent,
    ).toBe('Not provided');
  });

  it('shows no Gas Safe block for another trade’s certificate', async () => {
    show(
      vi.fn<OpenShareLink>(async () =>
        sharedLink({
          typeCode: 'EL-01',
          typeName: 'Electrical Installation',
          formData: { gasSafeRegNumber: '1' },
        }),
      ),
    );
    await screen.findByRole('heading', { name: 'Electrical Installation' });
    expect(screen.queryByText('Gas Safe Registered')).toBeNull();
  });
});

describe('SharedCertificateView status badge', () => {
  // Midday local time on 10 March 2025; the expiry days are calendar days from then.
  it.each([
    { days: -1, expiry: '2025-03-09', label: 'Expired' },
    { days: 0, expiry: '2025-03-10', label: 'Expiring soon' },
    { days: 30, expiry: '2025-04-09', label: 'Expiring soon' },
    { days: 31, expiry: '2025-04-10', label: 'Valid' },
    { days: 'none', expiry: undefined, label: 'No expiry' },
  ])('$days days → "$label"', async ({ expiry, label }) => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2025, 2, 10, 12));
    show(
      vi.fn<OpenShareLink>(async () =>
        sharedLink({ expiryDate: expiry ? new Date(`${expiry}T00:00:00.000Z`) : undefined }),
      ),
    );
    await screen.findByRole('heading', { name: 'Gas Safety Record' });
    expect(document.querySelector('.status-badge')?.textContent).toBe(label);
    if (!expiry) expect(screen.getByText('N/A')).toBeTruthy();
  });
});

describe('SharedCertificateView file', () => {
  const backendFile = `${settings.backendUrl}/storage/v1/object/sign/dovrane/certificates/u/c.pdf?token=t`;

  it.each([
    { case: 'a foreign http address', address: 'http://files.example/c.pdf' },
    {
      case: 'a look-alike of the backend host',
      address: `${settings.backendUrl}.evil.example/c.pdf`,
    },
    { case: 'a script address', address: 'javascript:alert(1)' },
  ])('does not fetch $case and offers no file', async ({ address }) => {
    show(vi.fn<OpenShareLink>(async () => sharedLink({ fileUrl: address, fileName: 'c.pdf' })));
    await screen.findByRole('heading', { name: 'Gas Safety Record' });
    expect(fetchStub).not.toHaveBeenCalled();
    expect(screen.queryByRole('button', { name: 'Download certificate' })).toBeNull();
  });

  it('offers a PDF from the backend as a download of its bytes, framed nowhere and given no object address', async () => {
    fetchStub.mockResolvedValue(
      new Response(pdfBytes, { headers: { 'content-type': 'text/html' } }),
    );
    const { save } = show(vi.fn<OpenShareLink>(async () => sharedLink({ fileUrl: backendFile })));
    expect(await screen.findByText(PDF_DOWNLOAD_ONLY_TEXT)).toBeTruthy();
    expect(document.querySelector('iframe')).toBeNull();
    expect(fetchStub).toHaveBeenCalledTimes(1);
    expect(String(fetchStub.mock.calls[0]?.[0])).toBe(backendFile);
    expect(URL.createObjectURL).not.toHaveBeenCalled();
    expect(screen.getByRole('heading', { name: 'Certificate file' })).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Download certificate' }));
    await waitFor(() => expect(save).toHaveBeenCalledTimes(1));
    const [blob, name] = save.mock.calls[0] as unknown as [Blob, string];
    expect(name).toBe('certificate.pdf');
    expect(blob.type).toBe('application/pdf');
    expect(await blob.text()).toBe(pdfBytes);
    expect(fetchStub).toHaveBeenCalledTimes(1);
  });

  it('offers a file whose first bytes are HTML only as a download, whatever its name and type', async () => {
    const page = '<html><script>parent.alert(1)</script></html>';
    fetchStub.mockResolvedValue(
      new Response(page, { headers: { 'content-type': 'application/pdf' } }),
    );
    const { save } = show(
      vi.fn<OpenShareLink>(async () =>
        sharedLink({ fileUrl: 'https://files.example/c.pdf', fileName: 'gas-record.pdf' }),
      ),
    );
    expect(await screen.findByText('Preview not available for this file.')).toBeTruthy();
    expect(document.querySelector('iframe')).toBeNull();
    expect(document.querySelector('.stored-file-card img')).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'Download certificate' }));
    await waitFor(() => expect(save).toHaveBeenCalledTimes(1));
    const [blob, name] = save.mock.calls[0] as unknown as [Blob, string];
    expect(name).toBe('gas-record.pdf');
    expect(blob.type).toBe('application/octet-stream');
  });

  it('shows an image file as an image', async () => {
    const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0]);
    fetchStub.mockResolvedValue(new Response(png));
    show(
      vi.fn<OpenShareLink>(async () =>
        sharedLink({ fileUrl: 'https://files.example/scan', fileName: 'scan.png' }),
      ),
    );
    const image = await screen.findByRole('img', { name: 'scan.png' });
    const objectUrl = image.getAttribute('src');
    expect(objectUrl).toMatch(/^blob:shared-/);

    cleanup();
    expect(URL.revokeObjectURL).toHaveBeenCalledWith(objectUrl);
  });

  it('reads the file again on Download after the first read failed, and shows a failed save', async () => {
    fetchStub.mockResolvedValueOnce(new Response('gone', { status: 503 }));
    fetchStub.mockResolvedValueOnce(new Response(pdfBytes));
    const save = vi.fn(async (_bytes: Blob, _fileName: string) => {
      throw new Error('The download folder is full.');
    });
    show(
      vi.fn<OpenShareLink>(async () => sharedLink({ fileUrl: backendFile })),
      { save },
    );
    expect(await screen.findByText('Preview not available for this file.')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Download certificate' }));
    expect(await screen.findByRole('alert')).toHaveProperty(
      'textContent',
      'The download folder is full.',
    );
    expect(fetchStub).toHaveBeenCalledTimes(2);
    expect(save).toHaveBeenCalledTimes(1);
  });

  it.each([
    { case: 'an https logo', logo: 'https://cdn.example/logo.png', shown: true },
    {
      case: 'the backend’s own logo',
      logo: `${settings.backendUrl}/storage/v1/object/public/public-assets/l.png`,
      shown: true,
    },
    { case: 'a foreign http logo', logo: 'http://tracker.example/logo.png', shown: false },
  ])('top bar with $case', async ({ logo, shown }) => {
    show(
      vi.fn<OpenShareLink>(async () =>
        sharedLink({}, { organisation: { name: 'Acme Heating', logoUrl: logo } }),
      ),
    );
    await screen.findByRole('heading', { name: 'Gas Safety Record' });
    const bar = document.querySelector('.shared-top-bar') as HTMLElement;
    expect(within(bar).getByText('Acme Heating')).toBeTruthy();
    expect(within(bar).getByText('Shared certificate')).toBeTruthy();
    expect(within(bar).queryByRole('img')?.getAttribute('src')).toBe(shown ? logo : undefined);
  });
});
