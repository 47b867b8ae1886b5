// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { File as NodeFile } from 'node:buffer';
import { randomUUID } from 'node:crypto';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { serviceClient } from '../../server/integration/harness/backend';
import { backend } from '../src/backend/backend-client';
import { uploadCertificateFile } from '../src/backend/certificates/certificate-files';
import { addCertificate, type NewCertificate } from '../src/backend/certificates/certificates';
import { createShareLink, getShareLinkByToken } from '../src/backend/certificates/share-links';
import { addProperty } from '../src/backend/properties/properties';
import { SharedCertificatePage } from '../src/certificates/shared-screen/shared-certificate-page';
import { PDF_DOWNLOAD_ONLY_TEXT } from '../src/certificates/stored-file/file-card';
import { signedInUser } from './accounts';

// A share link made by an issuer and opened by a signed-out viewer, through the real data
// layer and, for the page, the real route screen reading the real stored file.

const admin = serviceClient();
const pdfText = '%PDF-1.4\n% shared gas record\n';

/** Signs up an issuer, issues a gas safety record with a stored PDF and shares it. */
async function sharedGasRecord(changes: Partial<NewCertificate> = {}): Promise<string> {
  const issuer = await signedInUser('tradesman', 'Sam Engineer');
  const propertyId = await addProperty({
    address: '12 Gas Street',
    postcode: 'GS1 2AB',
    memberUids: [issuer.uid],
  });
  const pdfUrl = await uploadCertificateFile(
    issuer.uid,
    // Node's own file: the test network's fetch would send the page's kind as "[object File]".
    new NodeFile([pdfText], 'gas-record.pdf', { type: 'application/pdf' }) as unknown as File,
  );
  const certificateId = await addCertificate({
    id: randomUUID(),
    typeCode: 'GS-01',
    typeName: 'Gas Safety Record',
    propertyId,
    issuedByUid: issuer.uid,
    issuedByName: 'Sam Engineer',
    issueDate: new Date('2025-06-01T00:00:00Z'),
    expiryDate: new Date('2099-06-01T00:00:00Z'),
    pdfUrl,
    fileName: 'gas-record.pdf',
    formData: {
      gasSafeRegNumber: '123456',
      engineerSignature: 'data:image/png;base64,iVBORw0KGgo=',
    },
    ...changes,
  });
  const link = await createShareLink(certificateId, issuer.uid, 7);
  await backend.auth.signOut();
  return link.token;
}

async function storedAccessCount(token: string): Promise<number> {
  const { data, error } = await admin
    .from('share_links')
    .select('access_count')
    .eq('id', token)
    .single();
  if (error) throw error;
  return (data as { access_count: number }).access_count;
}

describe('opening a share link signed out', () => {
  it('counts every opening once: opened three times, its access count is 3', async () => {
    const token = await sharedGasRecord();
    const counts = [];
    for (let i = 0; i < 3; i += 1) counts.push((await getShareLinkByToken(token))?.accessCount);
    expect(counts).toEqual([1, 2, 3]);
    expect(await storedAccessCount(token)).toBe(3);
  });

  it.each([
    { case: 'expired yesterday', change: { expires_at: new Date(Date.now() - 86_400_000) } },
    { case: 'switched off', change: { active: false } },
  ])('reads a link that is $case as none, and counts nothing', async ({ change }) => {
    const token = await sharedGasRecord();
    const { error } = await admin.from('share_links').update(change).eq('id', token);
    expect(error).toBeNull();
    expect(await getShareLinkByToken(token)).toBeNull();
    expect(await storedAccessCount(token)).toBe(0);
  });

  it.each([
    { case: 'an unknown token of the right shape', token: 'f'.repeat(48) },
    { case: 'a pattern that matches everything', token: '%'.repeat(48) },
    { case: 'an upper-case copy', token: 'A'.repeat(48) },
  ])('reads $case as none', async ({ token }) => {
    await sharedGasRecord();
    expect(await getShareLinkByToken(token)).toBeNull();
  });
});

describe('the shared certificate page against the backend', () => {
  beforeEach(() => {
    URL.createObjectURL = vi.fn(() => 'blob:shared-file');
    URL.revokeObjectURL = vi.fn();
  });
  afterEach(cleanup);

  it('shows the gas record with its number, the masked signature and the stored PDF, counting one view', async () => {
    const token = await sharedGasRecord();
    render(
      <MemoryRouter initialEntries={[`/shared/${token}`]}>
        <Routes>
          <Route path="/shared/:token" element={<SharedCertificatePage />} />
        </Routes>
      </MemoryRouter>,
    );

    expect(await screen.findByText('Gas Safe Registered', {}, { timeout: 15_000 })).toBeTruthy();
    expect(screen.getByText('Registration No. 123456')).toBeTruthy();
    expect(screen.getByText('12 Gas Street')).toBeTruthy();
    const signatures = (
      await screen.findByRole('heading', { name: 'Signatures' }, { timeout: 15_000 })
    ).closest('section') as HTMLElement;
    expect(
      within(signatures).getByText('Engineer signature', { selector: 'dt' }).nextElementSibling
        ?.textContent,
    ).toBe('[signature on file]');

    // The signed address names the configured backend, so the page reads the file and, its
    // first bytes being a PDF's, offers it as a PDF download.
    expect(await screen.findByText(PDF_DOWNLOAD_ONLY_TEXT, {}, { timeout: 15_000 })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Download certificate' }));
    await vi.waitFor(() => expect(URL.createObjectURL).toHaveBeenCalledTimes(1));
    const [bytes] = vi.mocked(URL.createObjectURL).mock.calls[0] as [Blob];
    expect(bytes.type).toBe('application/pdf');
    expect(await bytes.text()).toBe(pdfText);
    expect(await storedAccessCount(token)).toBe(1);
  });

  it('shows the expired-or-invalid page for a link past its time', async () => {
    const token = await sharedGasRecord();
    await admin
      .from('share_links')
      .update({ expires_at: new Date(Date.now() - 1000) })
      .eq('id', token);
    render(
      <MemoryRouter initialEntries={[`/shared/${token}`]}>
        <Routes>
          <Route path="/shared/:token" element={<SharedCertificatePage />} />
        </Routes>
      </MemoryRouter>,
    );
    expect(
      await screen.findByRole('heading', { name: 'Link expired or invalid' }, { timeout: 15_000 }),
    ).toBeTruthy();
  });
});
