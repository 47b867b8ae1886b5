import { randomUUID } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import { uploadCertificateFile } from '../src/backend/certificates/certificate-files';
import { addCertificate, type NewCertificate } from '../src/backend/certificates/certificates';
import { addProperty } from '../src/backend/properties/properties';
import {
  createReferral,
  getMyReferrals,
  getOrCreateReferralCode,
  getReferralStats,
  lookupReferralCode,
} from '../src/backend/referrals/referrals';
import {
  createShareLink,
  getShareLinkByToken,
  hasUserSharedAnyCert,
  incrementShareLinkAccess,
} from '../src/backend/certificates/share-links';
import { backend } from '../src/backend/backend-client';
import { signedInUser, signInAs, type TestUser } from './accounts';

async function firstProperty(user: TestUser): Promise<string> {
  return addProperty({ address: '8 Referral Road', postcode: 'RF1 1AA', memberUids: [user.uid] });
}

function certificateBy(user: TestUser, propertyId: string, changes: Partial<NewCertificate> = {}) {
  return addCertificate({
    id: randomUUID(),
    typeCode: 'EL-01',
    typeName: 'Electrical Installation Condition Report',
    propertyId,
    issuedByUid: user.uid,
    issuedByName: 'Referred Sparky',
    issueDate: new Date('2025-06-01T00:00:00Z'),
    ...changes,
  });
}

async function referralStatus(referredUid: string): Promise<string> {
  const { data } = await backend
    .from('referrals')
    .select('status')
    .eq('referred_uid', referredUid)
    .single();
  return (data as { status: string }).status;
}

describe('referrals', () => {
  let referrer: TestUser;
  let code: string;

  beforeAll(async () => {
    referrer = await signedInUser('tradesman', 'Jo Referrer');
    code = (await getOrCreateReferralCode(referrer.uid, 'Jo Referrer')).code;
  });

  it('keeps one code per user and finds it whatever its case and spacing', async () => {
    expect(code).toMatch(/^JOREF-[A-HJ-NP-Z2-9]{4}$/);
    expect((await getOrCreateReferralCode(referrer.uid, 'Jo Referrer')).code).toBe(code);
    expect(await lookupReferralCode(`  ${code.toLowerCase()} `)).toEqual({
      valid: true,
      referrerName: 'Jo Referrer',
      referrerUid: referrer.uid,
    });
    expect(await lookupReferralCode('NOPE-2345')).toEqual({ valid: false });
  });

  it('qualifies the referral when the referred user creates their first certificate', async () => {
    const referred = await signedInUser('tradesman', 'Referred Sparky');
    await createReferral(referrer.uid, referred.uid, code);
    expect(await referralStatus(referred.uid)).toBe('pending');

    await certificateBy(referred, await firstProperty(referred));
    expect(await referralStatus(referred.uid)).toBe('qualified');

    await signInAs(referrer);
    expect(await getReferralStats(referrer.uid)).toMatchObject({
      total: 1,
      qualified: 1,
      pending: 0,
    });
    expect(await getMyReferrals(referrer.uid)).toEqual([
      expect.objectContaining({
        referredUid: referred.uid,
        status: 'qualified',
        referredName: 'Referred Sparky',
      }),
    ]);
  });

  it('records no referral for a user who has already issued a certificate', async () => {
    const referred = await signedInUser('tradesman', 'Late Referral');
    await certificateBy(referred, await firstProperty(referred));
    await expect(createReferral(referrer.uid, referred.uid, code)).rejects.toMatchObject({
      code: '42501',
    });
    await signInAs(referrer);
  });

  it('refuses a referral by someone else’s code, and lets nobody qualify their own', async () => {
    const other = await signedInUser('tradesman', 'Other Referrer');
    const otherCode = (await getOrCreateReferralCode(other.uid, 'Other Referrer')).code;
    const referred = await signedInUser('tradesman', 'Eager Referral');
    await expect(createReferral(referrer.uid, referred.uid, otherCode)).rejects.toMatchObject({
      code: '42501',
    });
    await createReferral(referrer.uid, referred.uid, code);
    const { data } = await backend
      .from('referrals')
      .update({ status: 'qualified' })
      .eq('referred_uid', referred.uid)
      .select('id');
    expect(data ?? []).toEqual([]);
    expect(await referralStatus(referred.uid)).toBe('pending');
    await signInAs(referrer);
  });
});

describe('share links', () => {
  it('lets a signed-out viewer open the link, read the snapshot without signature images and the PDF', async () => {
    const issuer = await signedInUser('tradesman', 'Sharing Sparky');
    const property = await firstProperty(issuer);
    const pdfUrl = await uploadCertificateFile(
      issuer.uid,
      new File(['%PDF-shared'], 'eicr.pdf', { type: 'application/pdf' }),
    );
    const certificateId = await certificateBy(issuer, property, {
      pdfUrl,
      fileName: 'eicr.pdf',
      formData: {
        engineerSignature: 'data:image/png;base64,AAAA',
        signatureNote: 'signed on site',
      },
    });

    const link = await createShareLink(certificateId, issuer.uid, 7);
    expect(link.token).toMatch(/^[0-9a-f]{48}$/);
    expect(link).toMatchObject({ id: link.token, certificateId, accessCount: 0, active: true });
    expect(await hasUserSharedAnyCert(issuer.uid)).toBe(true);

    await backend.auth.signOut();
    const shared = await getShareLinkByToken(link.token);
    expect(shared).toMatchObject({
      propertyAddress: '8 Referral Road',
      propertyPostcode: 'RF1 1AA',
      certificate: {
        typeCode: 'EL-01',
        country: 'GB',
        fileName: 'eicr.pdf',
        formData: { engineerSignature: '[signature on file]', signatureNote: 'signed on site' },
      },
    });
    expect(shared?.accessCount).toBe(1);
    const pdf = await fetch(shared!.certificate!.fileUrl!);
    expect(await pdf.text()).toBe('%PDF-shared');

    // Opening counts the view; the earlier counting call adds nothing more.
    await incrementShareLinkAccess(link.token);
    expect((await getShareLinkByToken(link.token))?.accessCount).toBe(2);
    expect(await getShareLinkByToken('0'.repeat(48))).toBeNull();
    const { data: listed } = await backend.from('share_links').select('id');
    expect(listed ?? []).toEqual([]);
  });
});
