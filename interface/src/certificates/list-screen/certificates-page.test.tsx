import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { CertificatePage } from '../../backend/certificates/certificates';
import { queryKeys } from '../../backend/query-keys';
import { SessionScopeProvider } from '../../backend/session-scope';
import type { Certificate } from '../../records/certificate';
import { expiryStatus } from '../../records/dates';
import type { Property } from '../../records/property';
import { downloadName, pause } from './bulk-download';
import { CertificatesPage, type CertificateListDeps } from './certificates-page';

// The screen is handed its backend calls; the client itself is left empty so that nothing
// reaches a backend from here. The real calls are the integration and end-to-end tests' business.
vi.mock('../../backend/backend-client', () => ({
  backend: {},
  sessionStorageKey: 'sb-test-auth-token',
}));

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});
// A limit for a loaded machine, not a measure.
vi.setConfig({ testTimeout: 30_000 });

const UID = '00000000-0000-4000-8000-000000000001';
const HOME = '11111111-1111-4111-8111-111111111111';
const NOW = new Date('2026-01-10T12:00:00Z');

function certificate(n: number, changes: Partial<Certificate> = {}): Certificate {
  const expiryDate =
    'expiryDate' in changes ? changes.expiryDate : new Date('2030-03-15T00:00:00Z');
  return {
    id: `cert-${n}`,
    typeCode: 'EL-03',
    typeName: `Condition report ${n}`,
    country: 'GB',
    propertyId: HOME,
    issuedByUid: UID,
    issuedByName: 'Sam Spark',
    issueDate: new Date('2025-03-15T00:00:00Z'),
    status: expiryStatus(expiryDate, NOW),
    pdfUrl: `${UID}/certificates/${n}.pdf`,
    isSuperseded: false,
    createdAt: new Date(NOW.getTime() - n * 60_000),
    updatedAt: NOW,
    ...changes,
    ...(expiryDate ? { expiryDate } : {}),
  };
}

const home: Property = {
  id: HOME,
  address: '1 High St',
  postcode: 'AB1 2CD',
  propertyType: 'house',
  memberUids: [UID],
  createdAt: NOW,
  updatedAt: NOW,
};

const pdf = (text: string) => new Blob([`%PDF-1.7\n${text}`], { type: 'application/pdf' });

/** The stored certificates as the paged read answers them, newest first. */
function fakeList(stored: Certificate[], options: { failures?: number } = {}) {
  let failures = options.failures ?? 0;
  const reads: [string, number, number][] = [];
  const saves: { name: string; bytes: Blob }[] = [];
  const deps: CertificateListDeps = {
    readPage: async (uid, pageSize, offset) => {
      reads.push([uid, pageSize, offset]);
      if (failures > 0) {
        failures -= 1;
        throw new TypeError('Failed to fetch');
      }
      const rows = stored.slice(offset, offset + pageSize + 1);
      const page: CertificatePage = {
        items: rows.slice(0, pageSize),
        hasMore: rows.length > pageSize,
      };
      if (page.hasMore) page.nextOffset = offset + pageSize;
      return page;
    },
    readFile: async (path) => pdf(path),
    saveFile: async (bytes, name) => {
      saves.push({ name, bytes });
    },
    wait: pause,
  };
  return { deps, reads, saves };
}

function show(deps: CertificateListDeps) {
  const queryClient = new QueryClient({
    defaultOptions: { queries: { retryDelay: 0, staleTime: Infinity } },
  });
  queryClient.setQueryData(queryKeys.properties(UID, ''), [home]);
  render(
    <QueryClientProvider client={queryClient}>
      <SessionScopeProvider uid={UID}>
        <MemoryRouter initialEntries={['/certificates']}>
          <CertificatesPage deps={deps} />
        </MemoryRouter>
      </SessionScopeProvider>
    </QueryClientProvider>,
  );
}

const rowNames = () =>
  [...document.querySelectorAll('.certificate-row-name')].map((row) => row.textContent);

describe('the certificate list', () => {
  it('shows 25 at a time and loads the next page on request', async () => {
    const list = fakeList(Array.from({ length: 30 }, (_, i) => certificate(i + 1)));
    let release: () => void = () => undefined;
    const held = new Promise<void>((resolve) => {
      release = resolve;
    });
    show({
      ...list.deps,
      readPage: async (...args) => {
        if (args[2] > 0) await held;
        return list.deps.readPage(...args);
      },
    });
    expect(screen.getByText('Loading certificates...')).toBeTruthy();
    await screen.findByText('Condition report 25');
    expect(rowNames()).toHaveLength(25);

    fireEvent.click(screen.getByRole('button', { name: 'Load more' }));
    expect(await screen.findByRole('button', { name: 'Loading...' })).toHaveProperty(
      'disabled',
      true,
    );
    release();
    await screen.findByText('Condition report 30');
    expect(rowNames()).toHaveLength(30);
    expect(screen.queryByRole('button', { name: 'Load more' })).toBeNull();
    expect(list.reads).toEqual([
      [UID, 25, 0],
      [UID, 25, 25],
    ]);
  });

  it('shows each row with its property, dates and status', async () => {
    const list = fakeList([
      certificate(1, { typeCode: 'GS-01', typeName: 'Gas Safety Record (CP12)' }),
      certificate(2, {
        typeCode: 'ZZ-01',
        typeName: 'Odd one',
        expiryDate: undefined,
        propertyId: 'gone',
      }),
      certificate(3, { typeName: 'Lapsed', expiryDate: new Date('2025-12-01T00:00:00Z') }),
      certificate(4, { typeName: 'Soon', expiryDate: new Date('2026-01-20T00:00:00Z') }),
    ]);
    show(list.deps);
    const gas = (await screen.findByText('Gas Safety Record (CP12)')).closest('a') as HTMLElement;
    expect(gas.getAttribute('href')).toBe('/certificates/cert-1');
    expect(within(gas).getByText('1 High St')).toBeTruthy();
    expect(within(gas).getByText('Issued 15/03/2025 · Expires 15/03/2030')).toBeTruthy();
    expect(within(gas).getByText('Valid')).toBeTruthy();

    const odd = screen.getByText('Odd one').closest('a') as HTMLElement;
    expect(within(odd).getByText('Issued 15/03/2025')).toBeTruthy();
    expect(within(odd).getByText('No expiry')).toBeTruthy();
    expect(within(odd).queryByText('1 High St')).toBeNull();
    expect(odd.style.borderLeftColor).toBe('rgb(26, 86, 219)');

    expect(
      within(screen.getByText('Lapsed').closest('a') as HTMLElement).getByText('Expired'),
    ).toBeTruthy();
    expect(
      within(screen.getByText('Soon').closest('a') as HTMLElement).getByText('Expiring'),
    ).toBeTruthy();
  });

  it('tries a failed read twice more, then offers a retry', async () => {
    const list = fakeList([certificate(1)], { failures: 3 });
    show(list.deps);
    expect(await screen.findByText('Failed to load certificates')).toBeTruthy();
    expect(
      screen.getByText('Something went wrong loading your certificates. Please try again.'),
    ).toBeTruthy();
    expect(list.reads).toHaveLength(3);

    fireEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(await screen.findByText('Condition report 1')).toBeTruthy();
  });

  it('recovers without an error when one of the retries succeeds', async () => {
    const list = fakeList([certificate(1)], { failures: 2 });
    show(list.deps);
    expect(await screen.findByText('Condition report 1')).toBeTruthy();
    expect(screen.queryByText('Failed to load certificates')).toBeNull();
  });

  it('invites a first certificate when there are none', async () => {
    show(fakeList([]).deps);
    expect(await screen.findByText('No certificates yet')).toBeTruthy();
    expect(
      screen.getByText('Upload or add your first certificate to start tracking compliance.'),
    ).toBeTruthy();
    const adds = screen.getAllByRole('link', { name: /Add certificate/ });
    expect(adds.map((link) => link.getAttribute('href'))).toEqual([
      '/certificates/new',
      '/certificates/new',
    ]);
    expect(screen.queryByRole('button', { name: /Select/ })).toBeNull();
  });
});

describe('select mode', () => {
  const three = () => [
    certificate(1, {
      typeCode: 'GS-01',
      typeName: 'Gas one',
      issueDate: new Date('2025-03-15T00:00:00Z'),
    }),
    certificate(2, { typeName: 'No file', pdfUrl: undefined }),
    certificate(3, {
      typeCode: 'EL-03',
      typeName: 'Electric',
      issueDate: new Date('2024-11-02T00:00:00Z'),
    }),
  ];

  async function selectAll(deps: CertificateListDeps) {
    show(deps);
    await screen.findByText('Gas one');
    fireEvent.click(screen.getByRole('button', { name: /Select/ }));
    expect(screen.getByText('Select certificates')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Download' })).toHaveProperty('disabled', true);
    for (const name of ['Gas one', 'No file', 'Electric']) {
      fireEvent.click(screen.getByRole('checkbox', { name: new RegExp(name) }));
    }
  }

  it('counts the selection, marks rows without a PDF, and Cancel clears it', async () => {
    await selectAll(fakeList(three()).deps);
    expect(screen.getByText('3 selected (2 with PDF)')).toBeTruthy();
    const noFile = screen.getByRole('checkbox', { name: /No file/ });
    expect(within(noFile).getByText('No PDF')).toBeTruthy();
    expect(
      within(screen.getByRole('checkbox', { name: /Gas one/ })).queryByText('No PDF'),
    ).toBeNull();

    fireEvent.click(screen.getByRole('checkbox', { name: /No file/ }));
    expect(screen.getByText('2 selected')).toBeTruthy();
    fireEvent.click(screen.getByRole('checkbox', { name: /Gas one/ }));
    fireEvent.click(screen.getByRole('checkbox', { name: /Electric/ }));
    fireEvent.click(screen.getByRole('checkbox', { name: /No file/ }));
    expect(screen.getByText('1 selected (0 with PDF)')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Download' })).toHaveProperty('disabled', true);

    fireEvent.click(screen.getByRole('button', { name: /Cancel/ }));
    expect(screen.queryByRole('checkbox')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: /Select/ }));
    expect(screen.getByText('Select certificates')).toBeTruthy();
  });

  it('saves each PDF from its bytes, in list order, 200 ms apart', async () => {
    const list = fakeList(three());
    await selectAll(list.deps);
    vi.useFakeTimers();
    fireEvent.click(screen.getByRole('button', { name: 'Download' }));
    expect(screen.getByRole('button', { name: 'Downloading...' })).toBeTruthy();
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(list.saves.map((save) => save.name)).toEqual(['GS-01-2025-03-15.pdf']);
    await act(() => vi.advanceTimersByTimeAsync(199));
    expect(list.saves).toHaveLength(1);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(list.saves.map((save) => save.name)).toEqual([
      'GS-01-2025-03-15.pdf',
      'EL-03-2024-11-02.pdf',
    ]);
    expect(await list.saves[1]?.bytes.text()).toBe(`%PDF-1.7\n${UID}/certificates/3.pdf`);
    expect(list.saves[1]?.bytes.type).toBe('application/pdf');
    expect(screen.getByRole('button', { name: 'Download' })).toBeTruthy();
  });

  it('stops at the first failed save and says so', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const list = fakeList(three());
    const saved: string[] = [];
    await selectAll({
      ...list.deps,
      saveFile: async (_bytes, name) => {
        saved.push(name);
        throw new Error('The file could not be saved: disk full');
      },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Download' }));
    expect(
      await screen.findByText(
        'Some downloads failed. Please try again or download them individually.',
      ),
    ).toBeTruthy();
    expect(saved).toEqual(['GS-01-2025-03-15.pdf']);
    expect(logged).toHaveBeenCalledWith('Failed to download certificates:', expect.any(Error));
    logged.mockRestore();
  });

  it('reports a document that cannot be read the same way', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const list = fakeList(three());
    await selectAll({
      ...list.deps,
      readFile: () => Promise.reject(new TypeError('Failed to fetch')),
    });
    fireEvent.click(screen.getByRole('button', { name: 'Download' }));
    expect(await screen.findByText(/^Some downloads failed/)).toBeTruthy();
    expect(list.saves).toHaveLength(0);
    vi.mocked(console.error).mockRestore();
  });
});

describe('download names', () => {
  const issued = new Date('2025-03-15T00:00:00Z');
  it.each([
    [{ typeCode: 'GS-01', issueDate: issued }, 'application/pdf', 'GS-01-2025-03-15.pdf'],
    [{ typeCode: 'WD-01', issueDate: issued }, 'image/png', 'WD-01-2025-03-15.png'],
    [{ typeCode: 'WD-01', issueDate: issued }, 'image/jpeg', 'WD-01-2025-03-15.jpg'],
    [{ typeCode: '../../x', issueDate: issued }, undefined, '______x-2025-03-15.pdf'],
  ] as const)('%o as %s is saved as %s', (certificate, type, name) => {
    expect(downloadName(certificate, type)).toBe(name);
  });
});
