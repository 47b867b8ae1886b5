import { randomUUID } from 'node:crypto';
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
  CERTIFICATE_NOT_DELETED_MESSAGE,
  DIFFERENT_CERTIFICATE_MESSAGE,
  getCertificate,
  getCertificatesForProperty,
  getCertificatesPaged,
  getMostRecentCertForPropertyAndType,
  issueCorrection,
  updateCertificateReminder,
  type IdentifiedCertificate,
} from '../src/backend/certificates/certificates';
import { createOrganisation } from '../src/backend/organisations/organisations';
import { addProperty } from '../src/backend/properties/properties';
import { backend } from '../src/backend/backend-client';
import { callProcedure } from '../src/backend/common/backend-calls';
import { addColleague, signedInUser, signInAs, uniqueName, type TestUser } from './accounts';
import { requestsTo } from './network';

let issuer: TestUser;
let propertyId: string;

function certificate(changes: Partial<IdentifiedCertificate> = {}): IdentifiedCertificate {
  return {
    id: randomUUID(),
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

  it('saving the same certificate twice (a retry after a lost answer) leaves one row', async () => {
    const property = await addProperty({ address: '4 Retry Row', memberUids: [issuer.uid] });
    const sent = certificate({ propertyId: property });
    expect(await addCertificate(sent)).toBe(sent.id);
    expect(await addCertificate({ ...sent, notes: 'second press' })).toBe(sent.id);

    const rows = await getCertificatesForProperty(property);
    expect(rows.map((row) => row.id)).toEqual([sent.id]);
    expect(rows[0]?.notes).toBeUndefined();
  });

  it('a retry whose upload went through lists the PDF on a row the first attempt saved without one, and never replaces a stored path', async () => {
    const property = await addProperty({ address: '6 Retry Row', memberUids: [issuer.uid] });
    const sent = certificate({ propertyId: property });
    await addCertificate(sent);
    const path = `certificates/${issuer.uid}/${sent.id}.pdf`;
    await addCertificate({ ...sent, pdfUrl: path });
    expect((await getCertificate(sent.id))?.pdfUrl).toBe(path);

    await addCertificate({ ...sent, pdfUrl: `certificates/${issuer.uid}/other.pdf` });
    expect((await getCertificate(sent.id))?.pdfUrl).toBe(path);

    const original = await addCertificate(certificate({ propertyId: property }));
    const fixed = certificate({ propertyId: property });
    await issueCorrection(original, fixed);
    await issueCorrection(original, { ...fixed, pdfUrl: path });
    expect((await getCertificate(fixed.id))?.pdfUrl).toBe(path);
  });

  it('refuses an id already taken by a certificate of another type', async () => {
    const first = await addCertificate(certificate());
    await expect(addCertificate(certificate({ id: first, typeCode: 'EL-01' }))).rejects.toThrow(
      DIFFERENT_CERTIFICATE_MESSAGE,
    );
    expect((await getCertificate(first))?.typeCode).toBe('GS-01');
  });
});

describe('corrections', () => {
  it('issues the correction and supersedes the original in one call, moving the reminder', async () => {
    const property = await addProperty({ address: '5 Typo Terrace', memberUids: [issuer.uid] });
    const original = await addCertificate(certificate({ propertyId: property }));
    await updateCertificateReminder(original, true);

    const fixed = certificate({ propertyId: property, formData: { applianceCount: 3 } });
    expect(await issueCorrection(original, fixed)).toBe(fixed.id);
    expect(await issueCorrection(original, fixed)).toBe(fixed.id);

    expect(await getCertificate(original)).toMatchObject({
      isSuperseded: true,
      supersededBy: fixed.id,
      customerReminder: false,
    });
    expect(await getCertificate(fixed.id)).toMatchObject({
      isSuperseded: false,
      customerReminder: true,
      formData: { applianceCount: 3 },
    });
    expect((await getCertificatesForProperty(property)).map((row) => row.id).sort()).toEqual(
      [original, fixed.id].sort(),
    );
  });

  it('the most recent certificate skips a superseded one with the same issue date', async () => {
    const property = await addProperty({ address: '6 Same Day Road', memberUids: [issuer.uid] });
    // The correction is created first, so only the superseded flag can rule the original out.
    const original = certificate({ propertyId: property });
    const fixed = certificate({ propertyId: property });
    await addCertificate(original);
    await issueCorrection(original.id, fixed);
    expect((await getMostRecentCertForPropertyAndType(property, 'GS-01'))?.id).toBe(fixed.id);
  });

  it('newest created wins between two current certificates of the same issue date', async () => {
    const property = await addProperty({ address: '8 Twin Lane', memberUids: [issuer.uid] });
    await addCertificate(certificate({ propertyId: property }));
    const later = await addCertificate(certificate({ propertyId: property }));
    expect((await getMostRecentCertForPropertyAndType(property, 'GS-01'))?.id).toBe(later);
  });
});

describe('another user', () => {
  let victimCertificate: string;
  let stranger: TestUser;
  let strangerProperty: string;

  beforeAll(async () => {
    victimCertificate = await addCertificate(certificate());
    stranger = await signedInUser();
    strangerProperty = await addProperty({ address: '9 Own Road', memberUids: [stranger.uid] });
  });

  it('cannot take over a certificate id of the first user', async () => {
    await signInAs(stranger);
    try {
      await expect(
        addCertificate({
          ...certificate({ id: victimCertificate, propertyId: strangerProperty }),
          issuedByUid: stranger.uid,
        }),
      ).rejects.toThrow(DIFFERENT_CERTIFICATE_MESSAGE);
      await expect(
        addCertificate(certificate({ id: randomUUID(), propertyId: strangerProperty })),
      ).rejects.toMatchObject({ code: '42501' });
    } finally {
      await signInAs(issuer);
    }
    expect(await getCertificate(victimCertificate)).toMatchObject({
      issuedByUid: issuer.uid,
      propertyId,
    });
  });

  it("cannot correct the first user's certificate", async () => {
    await signInAs(stranger);
    try {
      await expect(
        issueCorrection(victimCertificate, {
          ...certificate({ propertyId: strangerProperty }),
          issuedByUid: stranger.uid,
        }),
      ).rejects.toMatchObject({ code: 'P0002' });
    } finally {
      await signInAs(issuer);
    }
    expect(await getCertificate(victimCertificate)).toMatchObject({ isSuperseded: false });
  });

  it("cannot delete the first user's certificate, and is told so when it can see it", async () => {
    // A colleague in the issuer's organisation sees the certificate but may not delete it.
    const owner = await signedInUser();
    const orgId = await createOrganisation(uniqueName('Delete Org'), owner.uid);
    const colleague = await signedInUser();
    await addColleague(owner, orgId, colleague);
    const place = await addProperty({ address: '11 Shared Street', memberUids: [owner.uid] });
    const visible = await addCertificate({
      ...certificate({ propertyId: place, orgId }),
      issuedByUid: owner.uid,
    });
    await signInAs(colleague);
    try {
      expect(await getCertificate(visible)).not.toBeNull();
      await expect(deleteCertificate(visible)).rejects.toThrow(CERTIFICATE_NOT_DELETED_MESSAGE);
      // A certificate it cannot even see is as good as gone to it, but stays.
      await signInAs(stranger);
      await deleteCertificate(victimCertificate);
      await signInAs(owner);
      expect(await getCertificate(visible)).not.toBeNull();
    } finally {
      await signInAs(issuer);
    }
    expect(await getCertificate(victimCertificate)).not.toBeNull();
  });
});

describe('certificate files', () => {
  it("uploads a certificate's file under its id, and a retried upload finds it without overwriting", async () => {
    const id = randomUUID();
    const pdf = (text: string) => new File([text], 'GS-01_x.pdf', { type: 'application/pdf' });
    const first = await uploadCertificateFile(issuer.uid, pdf('%PDF-1.7 first'), id);
    expect(first).toBe(`certificates/${issuer.uid}/${id}.pdf`);
    expect(await uploadCertificateFile(issuer.uid, pdf('%PDF-1.7 again'), id)).toBe(first);
    const { data } = await backend.storage.from('dovrane').download(first);
    expect(await data?.text()).toBe('%PDF-1.7 first');
  });

  it('refuses an 11th photo with its own code', async () => {
    const id = await addCertificate(certificate());
    for (let n = 0; n < 10; n += 1) {
      await callProcedure('dovrane_append_certificate_photo', {
        p_cert_id: id,
        p_photo: {
          path: `certificates/${issuer.uid}/photos/${id}/${n}_p.jpg`,
          fileName: 'p.jpg',
          createdAt: n,
        },
      });
    }
    await expect(
      callProcedure('dovrane_append_certificate_photo', {
        p_cert_id: id,
        p_photo: {
          path: `certificates/${issuer.uid}/photos/${id}/10_p.jpg`,
          fileName: 'p.jpg',
          createdAt: 10,
        },
      }),
    ).rejects.toMatchObject({ code: 'DV001' });
    expect((await getCertificate(id))?.photos).toHaveLength(10);
  });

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
