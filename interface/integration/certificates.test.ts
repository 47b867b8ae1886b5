import { beforeAll, describe, expect, it } from 'vitest';
import {
  deleteCertificatePhoto,
  getFileUrl,
  uploadCertificateFile,
  uploadCertificatePhoto,
} from '../src/backend/certificates/certificate-files';
import {
  addCertificate,
  deleteCertificate,
  getCertificate,
  getCertificatesPaged,
  getMostRecentCertForPropertyAndType,
  type NewCertificate,
} from '../src/backend/certificates/certificates';
import { addProperty } from '../src/backend/properties/properties';
import { backend } from '../src/backend/backend-client';
import { signedInUser, type TestUser } from './accounts';
import { requestsTo } from './network';

let issuer: TestUser;
let propertyId: string;

function certificate(changes: Partial<NewCertificate> = {}): NewCertificate {
  return {
    typeCode: 'GS-01',
    typeName: 'Gas Safety Record',
    propertyId,
    issuedByUid: issuer.uid,
    issuedByName: 'Test User',
    issueDate: new Date('2025-06-01T00:00:00Z'),
    expiryDate: new Date('2099-06-01T00:00:00Z'),
    ...changes,
  };
}

async function objectExists(path: string): Promise<boolean> {
  const { data } = await backend.storage.from('dovrane').download(path);
  return data !== null;
}

beforeAll(async () => {
  issuer = await signedInUser();
  propertyId = await addProperty({ address: '10 Certificate Lane', memberUids: [issuer.uid] });
});

describe('getCertificatesPaged', () => {
  let issuedIds: string[];

  beforeAll(async () => {
    const paging = await addProperty({ address: '21 Paging Row', memberUids: [issuer.uid] });
    issuedIds = [];
    for (let i = 0; i < 21; i += 1) {
      issuedIds.push(await addCertificate(certificate({ propertyId: paging, notes: `n${i}` })));
    }
    issuedIds.reverse(); // newest first
  });

  it('asks for rows 0 to 20 and, with 21 back, returns 20 with more to come at 20', async () => {
    const before = requestsTo('GET', '/rest/v1/certificates').length;
    const page = await getCertificatesPaged(issuer.uid, 20, 0);
    const request = requestsTo('GET', '/rest/v1/certificates').slice(before)[0]!;
    expect([request.url.searchParams.get('offset'), request.url.searchParams.get('limit')]).toEqual(
      ['0', '21'],
    );
    expect(page.hasMore).toBe(true);
    expect(page.nextOffset).toBe(20);
    expect(page.items.map((item) => item.id)).toEqual(issuedIds.slice(0, 20));
  });

  it('ends on the last page without a next offset', async () => {
    const page = await getCertificatesPaged(issuer.uid, 20, 20);
    expect(page).toEqual({
      items: [expect.objectContaining({ id: issuedIds[20] })],
      hasMore: false,
    });
  });
});

describe('addCertificate', () => {
  it('stores the certificate with its calendar dates, GB by default and no expiry when absent', async () => {
    const id = await addCertificate(
      certificate({ expiryDate: undefined, formData: { applianceCount: 2 } }),
    );
    expect(await getCertificate(id)).toMatchObject({
      id,
      country: 'GB',
      issueDate: new Date('2025-06-01T00:00:00Z'),
      status: 'no_expiry',
      formData: { applianceCount: 2 },
      isSuperseded: false,
    });
  });

  it('finds the most recent certificate of a type at a property by issue date', async () => {
    const property = await addProperty({ address: '3 Latest Street', memberUids: [issuer.uid] });
    await addCertificate(certificate({ propertyId: property, issueDate: new Date('2025-03-01') }));
    const latest = await addCertificate(
      certificate({ propertyId: property, issueDate: new Date('2025-05-01') }),
    );
    await addCertificate(
      certificate({ propertyId: property, typeCode: 'EL-01', issueDate: new Date('2025-07-01') }),
    );
    expect((await getMostRecentCertForPropertyAndType(property, 'GS-01'))?.id).toBe(latest);
    expect(await getMostRecentCertForPropertyAndType(property, 'OT-99')).toBeNull();
  });
});

describe('certificate files', () => {
  it('stores an upload under a safe name after its timestamp, readable through a signed address', async () => {
    const file = new File(['%PDF-1.7 test'], 'boiler photo (1).jpg', { type: 'image/jpeg' });
    const path = await uploadCertificateFile(issuer.uid, file);
    expect(path).toMatch(new RegExp(`^certificates/${issuer.uid}/\\d{13}_boiler_photo__1_\\.jpg$`));

    const response = await fetch(await getFileUrl(path));
    expect(response.status).toBe(200);
    expect(response.headers.get('content-type')).toContain('image/jpeg');
    expect(await response.text()).toBe('%PDF-1.7 test');
  });

  it('adds a photo to the certificate and takes it off again with its file', async () => {
    const id = await addCertificate(certificate());
    const photo = await uploadCertificatePhoto(
      issuer.uid,
      id,
      new File(['jpeg'], 'boiler photo (1).jpg', { type: 'image/jpeg' }),
    );
    expect(photo.path).toBe(
      `certificates/${issuer.uid}/photos/${id}/${photo.createdAt}_boiler_photo__1_.jpg`,
    );
    expect((await getCertificate(id))?.photos).toEqual([photo]);

    await deleteCertificatePhoto(id, photo);
    expect((await getCertificate(id))?.photos).toEqual([]);
    expect(await objectExists(photo.path)).toBe(false);
  });

  it('deletes a certificate together with its PDF and photos', async () => {
    const pdfPath = await uploadCertificateFile(
      issuer.uid,
      new File(['%PDF'], 'record.pdf', { type: 'application/pdf' }),
    );
    const id = await addCertificate(certificate({ pdfUrl: pdfPath }));
    const photo = await uploadCertificatePhoto(
      issuer.uid,
      id,
      new File(['x'], 'a.png', { type: 'image/png' }),
    );

    await deleteCertificate(id, pdfPath, [photo]);
    expect(await getCertificate(id)).toBeNull();
    expect(await objectExists(pdfPath)).toBe(false);
    expect(await objectExists(photo.path)).toBe(false);
  });
});
