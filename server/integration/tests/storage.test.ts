import { randomUUID } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import { anonClient, backendUrl, signUpUser, type TestUser } from '../harness/backend';

let owner: TestUser;
let stranger: TestUser;

beforeAll(async () => {
  owner = await signUpUser('tradesman', 'File Owner');
  stranger = await signUpUser('tradesman', 'Stranger');
});

function pdf(text: string): Blob {
  return new Blob([`%PDF-1.4\n${text}\n%%EOF\n`], { type: 'application/pdf' });
}

describe('the private bucket', () => {
  it('stores a certificate file once, never overwriting it, and lets only its owner read it', async () => {
    const path = `certificates/${owner.uid}/${Date.now()}_boiler_photo__1_.pdf`;
    const first = await owner.client.storage.from('dovrane').upload(path, pdf('first'), { contentType: 'application/pdf' });
    expect(first.error).toBeNull();
    expect(first.data?.fullPath).toBe(`dovrane/${path}`);

    const again = await owner.client.storage.from('dovrane').upload(path, pdf('second'), { contentType: 'application/pdf' });
    expect(again.error?.message).toBe('The resource already exists');
    const downloaded = await owner.client.storage.from('dovrane').download(path);
    expect(await downloaded.data?.text()).toContain('first');

    expect((await stranger.client.storage.from('dovrane').download(path)).error).not.toBeNull();
    expect((await anonClient().storage.from('dovrane').download(path)).error).not.toBeNull();
    const elsewhere = await stranger.client.storage.from('dovrane').upload(`certificates/${owner.uid}/x.pdf`, pdf('intruder'));
    expect(elsewhere.error).not.toBeNull();
  });

  it('hands out signed addresses that open only that file, only until they expire', async () => {
    const path = `certificates/${owner.uid}/${Date.now()}_signed.pdf`;
    await owner.client.storage.from('dovrane').upload(path, pdf('signed body'), { contentType: 'application/pdf' });
    const signed = await owner.client.storage.from('dovrane').createSignedUrl(path, 3600);
    expect(signed.error).toBeNull();
    const url = signed.data?.signedUrl ?? '';
    const response = await fetch(url);
    expect(response.status).toBe(200);
    expect(response.headers.get('content-type')).toBe('application/pdf');
    expect(await response.text()).toContain('signed body');

    const token = new URL(url).searchParams.get('token') ?? '';
    const [header, body, signature] = token.split('.');
    const claims = JSON.parse(Buffer.from(body ?? '', 'base64url').toString()) as { url: string };
    const otherPath = `certificates/${stranger.uid}/secret.pdf`;
    const retargeted = `${header}.${Buffer.from(JSON.stringify({ ...claims, url: `dovrane/${otherPath}` })).toString('base64url')}.${signature}`;
    const tampered = await fetch(`${backendUrl}/storage/v1/object/sign/dovrane/${otherPath}?token=${retargeted}`);
    expect(tampered.status).toBe(400);
    const wrongPath = await fetch(`${backendUrl}/storage/v1/object/sign/dovrane/${otherPath}?token=${token}`);
    expect(wrongPath.status).toBe(400);

    const short = await owner.client.storage.from('dovrane').createSignedUrl(path, 1);
    await new Promise((resolve) => setTimeout(resolve, 2100));
    const expired = await fetch(short.data?.signedUrl ?? '');
    expect(expired.status).toBe(400);
    expect(await expired.json()).toMatchObject({ message: 'token has expired' });

    expect((await stranger.client.storage.from('dovrane').createSignedUrl(path, 60)).error).not.toBeNull();
  });

  it('removes by path and refuses names that climb out of the bucket', async () => {
    const path = `certificates/${owner.uid}/${Date.now()}_gone.pdf`;
    await owner.client.storage.from('dovrane').upload(path, pdf('gone'));
    const removed = await owner.client.storage.from('dovrane').remove([path]);
    expect(removed.data?.map((object) => object.name)).toEqual([path]);
    expect((await owner.client.storage.from('dovrane').download(path)).error).not.toBeNull();

    const climbing = await fetch(`${backendUrl}/storage/v1/object/dovrane/certificates/${owner.uid}/..%2F..%2F..%2Fbackend.env`, {
      headers: { Authorization: `Bearer ${(await owner.client.auth.getSession()).data.session?.access_token}` },
    });
    expect(climbing.status).toBeGreaterThanOrEqual(400);
  });

  it('refuses a file over the size limit with a clear message', async () => {
    const big = new Blob([new Uint8Array(2 * 1024 * 1024 + 1)], { type: 'application/pdf' });
    const result = await owner.client.storage.from('dovrane').upload(`certificates/${owner.uid}/${randomUUID()}.pdf`, big);
    expect(result.error?.message).toMatch(/exceeded the maximum allowed size/);
  });
});

describe('the public bucket', () => {
  it('lets the organisation owner replace its logo and anyone read it by its public address', async () => {
    const org = await owner.client.from('organisations').insert({ name: 'Logo Ltd', created_by_uid: owner.uid, member_uids: [owner.uid] }).select('id').single();
    const path = `organisations/${org.data?.id}/logo/${Date.now()}_logo.png`;
    const bucket = owner.client.storage.from('public-assets');
    expect((await bucket.upload(path, new Blob(['one'], { type: 'image/png' }), { upsert: true })).error).toBeNull();
    expect((await bucket.upload(path, new Blob(['two'], { type: 'image/png' }), { upsert: true })).error).toBeNull();
    const publicUrl = bucket.getPublicUrl(path).data.publicUrl;
    const response = await fetch(publicUrl);
    expect([response.status, await response.text()]).toEqual([200, 'two']);

    const intruder = await stranger.client.storage.from('public-assets').upload(path, new Blob(['three'], { type: 'image/png' }), { upsert: true });
    expect(intruder.error).not.toBeNull();
    expect(await (await fetch(publicUrl)).text()).toBe('two');
  });
});
