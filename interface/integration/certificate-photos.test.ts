// A certificate's photos against the real backend: a photo uploaded to the path the detail
// screen chose once is listed once however often it is retried, and a photo the backend
// refuses (the certificate has its 10) leaves nothing behind.
import { randomUUID } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import {
  isPhotoLimitReached,
  uploadCertificatePhoto,
} from '../src/backend/certificates/certificate-files';
import { addCertificate, getCertificate } from '../src/backend/certificates/certificates';
import { backend } from '../src/backend/backend-client';
import { callProcedure } from '../src/backend/common/backend-calls';
import { addProperty } from '../src/backend/properties/properties';
import { certificatePhotoPath } from '../src/offline/photo-store';
import { signedInUser, type TestUser } from './accounts';

let issuer: TestUser;
let propertyId: string;

beforeAll(async () => {
  issuer = await signedInUser();
  propertyId = await addProperty({ address: '4 Photo Row', memberUids: [issuer.uid] });
});

function newCertificate(): Promise<string> {
  return addCertificate({
    id: randomUUID(),
    typeCode: 'GS-01',
    typeName: 'Gas Safety Record',
    propertyId,
    issuedByUid: issuer.uid,
    issuedByName: 'Test User',
    issueDate: new Date('2025-06-01T00:00:00Z'),
  });
}

const jpeg = (text: string) => new File([text], 'boiler.jpg', { type: 'image/jpeg' });

async function storedText(path: string): Promise<string | undefined> {
  const { data } = await backend.storage.from('dovrane').download(path);
  return data ? await data.text() : undefined;
}

describe('uploadCertificatePhoto with a chosen path', () => {
  it('lists a retried photo once and keeps the first upload', async () => {
    const id = await newCertificate();
    const path = certificatePhotoPath(issuer.uid, id, 'boiler.jpg', 1_700_000_000_000);
    const first = await uploadCertificatePhoto(issuer.uid, id, jpeg('first'), path);
    const again = await uploadCertificatePhoto(issuer.uid, id, jpeg('again'), path);
    expect([first.path, again.path]).toEqual([path, path]);
    expect((await getCertificate(id))?.photos?.map((photo) => photo.path)).toEqual([path]);
    expect(await storedText(path)).toBe('first');
  });

  it.each([
    {
      name: "another account's folder",
      path: (id: string) => `certificates/x/photos/${id}/1_a.jpg`,
    },
    { name: 'a sub-folder', path: (id: string) => `certificates/U/photos/${id}/deeper/1_a.jpg` },
    {
      name: 'a climb out of the folder',
      path: (id: string) => `certificates/U/photos/${id}/../1_a.jpg`,
    },
  ])('refuses a path in $name before storing anything', async ({ path }) => {
    const id = await newCertificate();
    const hostile = path(id).replace('/U/', `/${issuer.uid}/`);
    await expect(uploadCertificatePhoto(issuer.uid, id, jpeg('x'), hostile)).rejects.toThrow(
      "A photo path must lie in its certificate's photo folder.",
    );
    expect((await getCertificate(id))?.photos).toEqual([]);
  });

  it('refuses an 11th photo with the limit code and removes its file', async () => {
    const id = await newCertificate();
    for (let n = 0; n < 10; n += 1) {
      await callProcedure('dovrane_append_certificate_photo', {
        p_cert_id: id,
        p_photo: {
          path: certificatePhotoPath(issuer.uid, id, 'p.jpg', n),
          fileName: 'p.jpg',
          createdAt: n,
        },
      });
    }
    const path = certificatePhotoPath(issuer.uid, id, 'boiler.jpg', 99);
    const refusal: unknown = await uploadCertificatePhoto(
      issuer.uid,
      id,
      jpeg('eleventh'),
      path,
    ).then(
      () => undefined,
      (error: unknown) => error,
    );
    expect(isPhotoLimitReached(refusal)).toBe(true);
    expect((await getCertificate(id))?.photos).toHaveLength(10);
    expect(await storedText(path)).toBeUndefined();
  });
});
