import { beforeAll, describe, expect, it } from 'vitest';
import { uploadCertificateFile } from '../src/backend/data/certificate-files';
import { addCertificate, type NewCertificate } from '../src/backend/data/certificates';
import { addProperty } from '../src/backend/data/properties';
import {
  createReferral,
  getMyReferrals,
  getOrCreateReferralCode,
  getReferralStats,
  lookupReferralCode,
} from '../src/backend/data/referrals';
import {
  createShareLink,
  getShareLinkByToken,
  hasUserSharedAnyCert,
  incrementShareLinkAccess,
} from '../src/backend/data/share-links';
import { backend } from '../src/backend/backend-client';
import { signedInUser, signInAs, type TestUser } from './accounts';

async function firstProperty(user: TestUser): Promise<string> {
  return addProperty({ address: '8 Referral Road', postcode: 'RF1 1AA', memberUids: [user.uid] });
}

function certificateBy(user: TestUser, propertyId: string, changes: Partial<NewCertificate> = {}) {
  return addCertificate({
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

  it('does not qualify a referral whose user already had a certificate before this one', async () => {
    const referred = await signedInUser('tradesman', 'Late Referral');
    const property = await firstProperty(referred);
    await certificateBy(referred, property);
    await createReferral(referrer.uid, referred.uid, code);

    await certificateBy(referred, property);
    expect(await referralStatus(referred.uid)).toBe('pending');
    await signInAs(referrer);
  });
});

describe('share links', () => {
  it('lets a signed-out viewer read the snapshot without signature images, and count the view', async () => {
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
    const pdf = await fetch(shared!.certificate!.fileUrl!);
    expect(await pdf.text()).toBe('%PDF-shared');

    await incrementShareLinkAccess(link.token);
    expect((await getShareLinkByToken(link.token))?.accessCount).toBe(1);
    expect(await getShareLinkByToken('0'.repeat(48))).toBeNull();
  });
});
