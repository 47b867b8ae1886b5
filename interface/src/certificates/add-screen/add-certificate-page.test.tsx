import type { User } from '@supabase/supabase-js';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AuthContext, type AuthState } from '../../auth/auth-context';
import { queryKeys } from '../../backend/query-keys';
import { SessionScopeProvider } from '../../backend/session-scope';
import type { PendingPdfUpload } from '../../offline/photo-store';
import type { UserProfile } from '../../records/account';
import type { Property } from '../../records/property';
import { AddCertificatePage, type AddCertificateDeps } from './add-certificate-page';

// The screen is handed its backend calls; the client itself is left empty so that nothing
// reaches a backend from here. The real calls are the integration and end-to-end tests' business.
vi.mock('../../backend/backend-client', () => ({
  backend: {},
  sessionStorageKey: 'sb-test-auth-token',
}));

afterEach(cleanup);
// A limit for a loaded machine, not a measure: the screens render the whole catalogue.
vi.setConfig({ testTimeout: 30_000 });

const UID = '00000000-0000-4000-8000-000000000001';
const HOME = '11111111-1111-4111-8111-111111111111';
const SHOP = '22222222-2222-4222-8222-222222222222';
const JOB = '33333333-3333-4333-8333-333333333333';

function property(id: string, address: string, postcode: string): Property {
  const at = new Date('2025-01-01T00:00:00Z');
  return {
    id,
    address,
    postcode,
    propertyType: 'house',
    memberUids: [UID],
    createdAt: at,
    updatedAt: at,
  };
}
const properties = [property(HOME, '1 High St', 'AB1 2CD'), property(SHOP, '9 Low Rd', 'EF3 4GH')];

function profileOf(changes: Partial<UserProfile>): UserProfile {
  return {
    uid: UID,
    email: 'sam@example.com',
    displayName: 'Sam Spark',
    role: 'tradesman',
    isAdmin: false,
    createdAt: new Date('2025-01-01T00:00:00Z'),
    ...changes,
  };
}

const unused = () => Promise.reject(new Error('not used here'));

function authState(profile: UserProfile | null, signedIn = true): AuthState {
  return {
    user: signedIn ? ({ id: UID, email: 'sam@example.com' } as User) : null,
    profile,
    loading: false,
    mfaPending: false,
    passwordRecovery: false,
    signIn: unused,
    verifyMfaCode: unused,
    cancelMfa: () => undefined,
    signUp: unused,
    signOut: unused,
    resetPassword: unused,
    setNewPassword: unused,
    refreshProfile: unused,
  };
}

/** The backend the screen is handed: records what it was asked, answers as told. */
function fakeBackend(options: { online?: boolean; uploadFails?: boolean } = {}) {
  const calls = {
    uploads: [] as File[],
    added: [] as Parameters<AddCertificateDeps['addCertificate']>[0][],
    pending: [] as PendingPdfUpload[],
  };
  const addFailures: unknown[] = [];
  const deps: AddCertificateDeps = {
    isOnline: () => options.online ?? true,
    uploadCertificateFile: async (uid, file, certificateId) => {
      calls.uploads.push(file);
      if (options.uploadFails) throw new TypeError('Failed to fetch');
      return `${uid}/certificates/${certificateId}/${file.name}`;
    },
    addCertificate: async (certificate) => {
      calls.added.push(certificate);
      if (addFailures.length > 0) throw addFailures.shift();
      return certificate.id;
    },
    putPendingPdf: async (upload) => {
      calls.pending.push(upload);
    },
    now: () => new Date(2025, 2, 15, 10, 0),
  };
  return { deps, calls, failNextAdd: (error: unknown) => addFailures.push(error) };
}

function Where() {
  const location = useLocation();
  return <output aria-label="address">{location.pathname + location.search}</output>;
}

function show(
  options: {
    profile?: UserProfile | null;
    signedIn?: boolean;
    path?: string;
    deps?: AddCertificateDeps;
    properties?: Property[];
  } = {},
) {
  const queryClient = new QueryClient({
    defaultOptions: { queries: { retry: false, staleTime: Infinity } },
  });
  queryClient.setQueryData(queryKeys.properties(UID, ''), options.properties ?? properties);
  const profile = options.profile === undefined ? profileOf({ role: 'landlord' }) : options.profile;
  render(
    <QueryClientProvider client={queryClient}>
      <SessionScopeProvider uid={UID}>
        <AuthContext.Provider value={authState(profile, options.signedIn ?? true)}>
          <MemoryRouter initialEntries={[options.path ?? '/certificates/new']}>
            <Routes>
              <Route
                path="/certificates/new"
                element={<AddCertificatePage deps={options.deps ?? fakeBackend().deps} />}
              />
              <Route path="*" element={<Where />} />
            </Routes>
          </MemoryRouter>
        </AuthContext.Provider>
      </SessionScopeProvider>
    </QueryClientProvider>,
  );
}

function typeButton(code: string): HTMLElement {
  const button = document.querySelector(`[data-type-code="${code}"]`);
  if (!(button instanceof HTMLElement)) throw new Error(`no button for ${code}`);
  return button;
}

// Found by text: a role query computes the name of every one of the hundred type buttons.
function openGroup(name: RegExp) {
  fireEvent.click(screen.getByText(name).closest('button') as HTMLElement);
}

function gridCodes(): (string | undefined)[] {
  const grid = document.querySelector('.type-grid-scroll') as HTMLElement;
  return [...grid.querySelectorAll('button')].map((b) => b.dataset.typeCode);
}

function optionTexts(select: HTMLElement): string[] {
  return within(select)
    .getAllByRole('option')
    .map((option) => option.textContent ?? '');
}

describe('the trade view', () => {
  const gasAndElectrical = profileOf({ trades: ['gas', 'electrical'] });

  it('offers the trades quick-start forms, the rest of their types, and everything else', () => {
    show({ profile: gasAndElectrical, path: `/certificates/new?propertyId=${HOME}` });
    expect(screen.getByText('Most popular for gas engineer & electricians')).toBeTruthy();
    const cards = document.querySelectorAll('.quick-start-card .quick-start-name');
    // Catalogue order, and only quick-start codes that have a form.
    expect([...cards].map((card) => card.textContent)).toEqual([
      'Minor Electrical Installation Works Certificate',
      'Electrical Installation Condition Report (EICR)',
      'Gas Safety Record (CP12)',
      'Gas Boiler Commissioning Record (Benchmark)',
    ]);
    // Electrical Safety 10 + Gas Safety 5 + Heating Safety 1, less the four above; GB has 114.
    openGroup(/^More gas engineer & electrician certificates \(12\)$/);
    expect(within(typeButton('CH-01')).getByText('Form')).toBeTruthy();
    expect(within(typeButton('EL-01')).getByText('EL-01')).toBeTruthy();

    openGroup(/^All other certificates \(98\)$/);
    fireEvent.change(screen.getByPlaceholderText('Search certificates...'), {
      target: { value: 'fensa' },
    });
    expect(gridCodes()).toEqual(['WD-01']);
    expect(within(typeButton('WD-01')).getByText('Upload only')).toBeTruthy();

    fireEvent.click(screen.getAllByRole('link', { name: /Gas Safety Record \(CP12\)/ })[0]!);
    expect(screen.getByLabelText('address').textContent).toBe(
      `/certificates/new/form?type=GS-01&propertyId=${HOME}`,
    );
  });

  it('marks the chosen type with a tick, and a category change clears the choice', () => {
    show({ profile: gasAndElectrical });
    openGroup(/^All other certificates/);
    fireEvent.change(screen.getByLabelText('Category (optional filter)'), {
      target: { value: 'Glazing' },
    });
    expect(gridCodes()).toEqual(['WD-01', 'WD-02']);
    fireEvent.click(typeButton('WD-01'));
    expect(typeButton('WD-01').getAttribute('aria-pressed')).toBe('true');
    expect(within(typeButton('WD-01')).queryByText('WD-01')).toBeNull();
    expect(within(typeButton('WD-01')).getByLabelText('Chosen')).toBeTruthy();

    fireEvent.change(screen.getByLabelText('Category (optional filter)'), {
      target: { value: 'Asbestos' },
    });
    fireEvent.change(screen.getByLabelText('Category (optional filter)'), {
      target: { value: 'Glazing' },
    });
    expect(typeButton('WD-01').getAttribute('aria-pressed')).toBe('false');
  });

  it('hides the quick start when the trades suggest only upload-only types', () => {
    show({ profile: profileOf({ trades: ['building'] }) });
    expect(screen.queryByText('Quick start')).toBeNull();
    expect(screen.getByText(/^More general builder certificates \(\d+\)$/)).toBeTruthy();
  });
});

describe('the plain view', () => {
  it.each([
    ['a landlord', profileOf({ role: 'landlord', trades: ['gas'] })],
    ['a tradesperson without trades', profileOf({ trades: [] })],
  ])('is shown to %s, with upload-only types marked', (_who, profile) => {
    show({ profile });
    const types = screen.getByLabelText('Certificate type');
    const texts = optionTexts(types);
    expect(texts[0]).toBe('Select certificate type...');
    expect(texts).toHaveLength(115);
    expect(texts).toContain('Gas Safety Record (CP12) (GS-01)');
    expect(texts).toContain('FENSA Certificate (WD-01) — upload only');
    expect(screen.queryByText('Quick start')).toBeNull();

    fireEvent.change(types, { target: { value: 'GS-01' } });
    fireEvent.change(screen.getByLabelText('Category (optional filter)'), {
      target: { value: 'Glazing' },
    });
    expect(optionTexts(screen.getByLabelText('Certificate type'))).toEqual([
      'Select certificate type...',
      'FENSA Certificate (WD-01) — upload only',
      'CERTASS Certificate (WD-02) — upload only',
    ]);
    expect((screen.getByLabelText('Certificate type') as HTMLSelectElement).value).toBe('');
  });

  it('uses the profile country', () => {
    show({ profile: profileOf({ role: 'landlord', country: 'IE' }) });
    expect(optionTexts(screen.getByLabelText('Certificate type'))).toHaveLength(13);
  });
});

describe('choosing a type', () => {
  function chooseType(code: string) {
    fireEvent.change(screen.getByLabelText('Certificate type'), { target: { value: code } });
  }
  function setIssueDate(value: string) {
    fireEvent.change(screen.getByLabelText('Issue date'), { target: { value } });
  }
  const expiry = () =>
    (screen.getByLabelText('Expiry date (if applicable)') as HTMLInputElement).value;

  it('fills the expiry from the validity: EL-03 issued 2025-03-15 expires 2030-03-15', () => {
    show();
    setIssueDate('2025-03-15');
    chooseType('EL-03');
    expect(screen.getByText('This certificate type supports form-based creation')).toBeTruthy();
    expect(screen.queryByLabelText('Issue date')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: /Upload existing/ }));
    expect(screen.getByText(/Uploading existing certificate/)).toBeTruthy();
    expect(expiry()).toBe('2030-03-15');

    // A later issue date leaves the expiry as it was.
    setIssueDate('2025-04-01');
    expect(expiry()).toBe('2030-03-15');

    fireEvent.click(screen.getByRole('button', { name: 'Use form instead' }));
    expect(screen.getByRole('link', { name: /Fill in form/ }).getAttribute('href')).toBe(
      '/certificates/new/form?type=EL-03',
    );
  });

  it('clamps to the end of the month and leaves a type without validity alone', () => {
    show();
    setIssueDate('2024-02-29');
    chooseType('BR-01'); // upload only, no validity
    expect(expiry()).toBe('');
    chooseType('PQ-01'); // upload only, 12 months
    expect(expiry()).toBe('2025-02-28');
  });

  it('offers the form with the chosen property and the job from the address', () => {
    show({ path: `/certificates/new?jobId=${JOB}&propertyId=not-an-id` });
    fireEvent.change(screen.getByLabelText('Property'), { target: { value: SHOP } });
    chooseType('GS-01');
    expect(screen.getByRole('link', { name: /Fill in form/ }).getAttribute('href')).toBe(
      `/certificates/new/form?type=GS-01&propertyId=${SHOP}&jobId=${JOB}`,
    );
    expect(screen.getByRole('link', { name: '+ Add new property' }).getAttribute('href')).toBe(
      `/properties/new?returnTo=/certificates/new&propertyId=${SHOP}`,
    );
  });

  it('asks for a first property when there is none', () => {
    show({ properties: [] });
    expect(
      screen.getByRole('link', { name: '+ Add your first property' }).getAttribute('href'),
    ).toBe('/properties/new?returnTo=/certificates/new');
  });
});

const pdfBytes = '%PDF-1.7\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n';
const pngBytes = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]);

async function chooseFile(file: File) {
  await act(async () => {
    fireEvent.change(screen.getByLabelText('Upload PDF or photo'), { target: { files: [file] } });
  });
}

describe('choosing a file', () => {
  it.each([
    [
      'one byte over 25 MB',
      () => new File([new Uint8Array(26_214_401)], 'big.pdf', { type: 'application/pdf' }),
      'File too large. Maximum 25 MB.',
    ],
    [
      'a text file renamed .pdf',
      () => new File(['just some notes'], 'notes.pdf', { type: 'application/pdf' }),
      'Invalid file type. Only PDF, JPG, PNG, and WebP are allowed.',
    ],
    [
      'a declared type outside the list',
      () => new File([pdfBytes], 'cert.pdf', { type: 'text/plain' }),
      'Invalid file type. Only PDF, JPG, PNG, and WebP are allowed.',
    ],
    [
      'an empty file',
      () => new File([], 'empty.pdf', { type: 'application/pdf' }),
      'Invalid file type. Only PDF, JPG, PNG, and WebP are allowed.',
    ],
  ])('refuses %s', async (_case, makeFile, message) => {
    show();
    await chooseFile(makeFile());
    expect(screen.getByText(message)).toBeTruthy();
    expect(screen.getByText('Click to select file (PDF, JPG, PNG — max 25 MB)')).toBeTruthy();
  });

  it('accepts a PDF of exactly 25 MB and clears an earlier error', async () => {
    show();
    await chooseFile(new File(['plain text'], 'fake.pdf', { type: 'application/pdf' }));
    expect(screen.getByText(/Invalid file type/)).toBeTruthy();
    const bytes = new Uint8Array(26_214_400);
    bytes.set(new TextEncoder().encode('%PDF-1.4'));
    await chooseFile(new File([bytes], 'gas-record.pdf', { type: 'application/pdf' }));
    expect(screen.queryByText(/Invalid file type/)).toBeNull();
    expect(screen.getByText('gas-record.pdf')).toBeTruthy();
  });
});

describe('saving', () => {
  const elsewhere = '99999999-9999-4999-8999-999999999999';
  it.each([
    [
      'nobody is signed in',
      false,
      `?propertyId=${HOME}`,
      'WD-01',
      'Not signed in. Please refresh and try again.',
    ],
    ['no property is chosen', true, '', 'WD-01', 'Please select a property.'],
    [
      'the address names another property',
      true,
      `?propertyId=${elsewhere}`,
      'WD-01',
      'Please select a property.',
    ],
    ['no type is chosen', true, `?propertyId=${HOME}`, '', 'Please select a certificate type.'],
  ])('refuses when %s', async (_case, signedIn, query, type, message) => {
    const backend = fakeBackend();
    show({ signedIn, path: `/certificates/new${query}`, deps: backend.deps });
    if (type)
      fireEvent.change(screen.getByLabelText('Certificate type'), { target: { value: type } });
    fireEvent.click(screen.getByRole('button', { name: 'Save certificate' }));
    expect(await screen.findByText(message)).toBeTruthy();
    expect(backend.calls.added).toHaveLength(0);
  });

  function fillUpload() {
    fireEvent.change(screen.getByLabelText('Certificate type'), { target: { value: 'WD-01' } });
    fireEvent.change(screen.getByLabelText('Issue date'), { target: { value: '2025-03-01' } });
    fireEvent.change(screen.getByLabelText('Notes (optional)'), {
      target: { value: '  Windows replaced  ' },
    });
  }

  it('uploads the document, creates the record under a device-chosen id and opens it', async () => {
    const backend = fakeBackend();
    show({ deps: backend.deps, path: `/certificates/new?propertyId=${HOME}&jobId=${JOB}` });
    fillUpload();
    // A PNG that claims to be a JPEG is kept as the PNG it is.
    await chooseFile(new File([pngBytes], 'windows.jpg', { type: 'image/jpeg' }));
    fireEvent.click(screen.getByRole('button', { name: 'Save certificate' }));

    const address = await screen.findByLabelText('address');
    const [added] = backend.calls.added;
    expect(address.textContent).toBe(`/certificates/${added?.id}`);
    expect(added?.id).toMatch(
      /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/,
    );
    expect(backend.calls.uploads.map((file) => [file.name, file.type])).toEqual([
      ['windows.jpg', 'image/png'],
    ]);
    expect(added).toMatchObject({
      typeCode: 'WD-01',
      typeName: 'FENSA Certificate',
      country: 'GB',
      propertyId: HOME,
      issuedByUid: UID,
      issuedByName: 'Sam Spark',
      issueDate: new Date('2025-03-01T00:00:00.000Z'),
      pdfUrl: `${UID}/certificates/${added?.id}/windows.jpg`,
      fileName: 'windows.jpg',
      notes: 'Windows replaced',
      jobId: JOB,
    });
    expect(added).not.toHaveProperty('expiryDate');
    expect(backend.calls.pending).toHaveLength(0);
  });

  it.each([
    ['offline', { online: false }, 0],
    ['the upload fails', { uploadFails: true }, 1],
  ])('keeps the document locally when %s', async (_case, options, uploads) => {
    const backend = fakeBackend(options);
    show({ deps: backend.deps, path: `/certificates/new?propertyId=${HOME}` });
    fillUpload();
    await chooseFile(new File([pdfBytes], 'fensa.pdf', { type: 'application/pdf' }));
    fireEvent.click(screen.getByRole('button', { name: 'Save certificate' }));

    await screen.findByLabelText('address');
    const [added] = backend.calls.added;
    expect(backend.calls.uploads).toHaveLength(uploads);
    expect(added).not.toHaveProperty('pdfUrl');
    expect(added?.fileName).toBe('fensa.pdf');
    expect(backend.calls.pending).toEqual([
      expect.objectContaining({
        certificateId: added?.id,
        fileName: 'fensa.pdf',
        userId: UID,
        ownerUid: UID,
        synced: false,
        createdAt: new Date(2025, 2, 15, 10, 0).getTime(),
      }),
    ]);
  });

  it('shows a failed save, and saving again reuses the id and the uploaded document', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const backend = fakeBackend();
    backend.failNextAdd(new Error('The save took too long.'));
    show({ deps: backend.deps, path: `/certificates/new?propertyId=${HOME}` });
    fillUpload();
    await chooseFile(new File([pdfBytes], 'fensa.pdf', { type: 'application/pdf' }));
    fireEvent.click(screen.getByRole('button', { name: 'Save certificate' }));
    expect(await screen.findByText('The save took too long.')).toBeTruthy();
    expect(logged).toHaveBeenCalledWith('Failed to add certificate:', expect.any(Error));
    logged.mockRestore();

    fireEvent.click(screen.getByRole('button', { name: 'Save certificate' }));
    await screen.findByLabelText('address');
    const [first, second] = backend.calls.added;
    expect(second?.id).toBe(first?.id);
    expect(second?.pdfUrl).toBe(first?.pdfUrl);
    expect(backend.calls.uploads).toHaveLength(1);
  });

  it('falls back to its own sentence for a failure without text', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const backend = fakeBackend();
    backend.failNextAdd({ details: 'no message here' });
    show({ deps: backend.deps, path: `/certificates/new?propertyId=${HOME}` });
    fillUpload();
    fireEvent.click(screen.getByRole('button', { name: 'Save certificate' }));
    expect(await screen.findByText('Failed to add certificate. Please try again.')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Save certificate' })).toBeTruthy();
    expect(logged).toHaveBeenCalledWith('Failed to add certificate:', {
      details: 'no message here',
    });
    logged.mockRestore();
  });
});
