import { randomUUID } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import { anonClient, backendUrl, dataDir, signUpUser, type TestUser } from '../harness/backend';
import { adminSql } from '../harness/cluster';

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
    const first = await owner.client.storage
      .from('dovrane')
      .upload(path, pdf('first'), { contentType: 'application/pdf' });
    expect(first.error).toBeNull();
    expect(first.data?.fullPath).toBe(`dovrane/${path}`);

    const again = await owner.client.storage
      .from('dovrane')
      .upload(path, pdf('second'), { contentType: 'application/pdf' });
    expect(again.error?.message).toBe('The resource already exists');
    const downloaded = await owner.client.storage.from('dovrane').download(path);
    expect(await downloaded.data?.text()).toContain('first');

    expect((await stranger.client.storage.from('dovrane').download(path)).error).not.toBeNull();
    expect((await anonClient().storage.from('dovrane').download(path)).error).not.toBeNull();
    const elsewhere = await stranger.client.storage
      .from('dovrane')
      .upload(`certificates/${owner.uid}/x.pdf`, pdf('intruder'));
    expect(elsewhere.error).not.toBeNull();
  });

  it('hands out signed addresses that open only that file, only until they expire', async () => {
    const path = `certificates/${owner.uid}/${Date.now()}_signed.pdf`;
    await owner.client.storage
      .from('dovrane')
      .upload(path, pdf('signed body'), { contentType: 'application/pdf' });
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
    const tampered = await fetch(
      `${backendUrl}/storage/v1/object/sign/dovrane/${otherPath}?token=${retargeted}`,
    );
    expect(tampered.status).toBe(400);
    const wrongPath = await fetch(
      `${backendUrl}/storage/v1/object/sign/dovrane/${otherPath}?token=${token}`,
    );
    expect(wrongPath.status).toBe(400);

    const short = await owner.client.storage.from('dovrane').createSignedUrl(path, 1);
    await new Promise((resolve) => setTimeout(resolve, 2100));
    const expired = await fetch(short.data?.signedUrl ?? '');
    expect(expired.status).toBe(400);
    expect(await expired.json()).toMatchObject({ message: 'token has expired' });

    expect(
      (await stranger.client.storage.from('dovrane').createSignedUrl(path, 60)).error,
    ).not.toBeNull();
  });

  it('removes by path and refuses names that climb out of the bucket', async () => {
    const path = `certificates/${owner.uid}/${Date.now()}_gone.pdf`;
    await owner.client.storage.from('dovrane').upload(path, pdf('gone'));
    const removed = await owner.client.storage.from('dovrane').remove([path]);
    expect(removed.data?.map((object) => object.name)).toEqual([path]);
    expect((await owner.client.storage.from('dovrane').download(path)).error).not.toBeNull();

    const climbing = await fetch(
      `${backendUrl}/storage/v1/object/dovrane/certificates/${owner.uid}/..%2F..%2F..%2Fbackend.env`,
      {
        headers: {
          Authorization: `Bearer ${(await owner.client.auth.getSession()).data.session?.access_token}`,
        },
      },
    );
    expect(climbing.status).toBeGreaterThanOrEqual(400);
  });

  it('refuses a file over the size limit with a clear message', async () => {
    const big = new Blob([new Uint8Array(2 * 1024 * 1024 + 1)], { type: 'application/pdf' });
    const result = await owner.client.storage
      .from('dovrane')
      .upload(`certificates/${owner.uid}/${randomUUID()}.pdf`, big);
    expect(result.error?.message).toMatch(/exceeded the maximum allowed size/);
  });
});

describe('the public bucket', () => {
  it('lets the organisation owner replace its logo and anyone read it by its public address', async () => {
    const org = await owner.client
      .from('organisations')
      .insert({ name: 'Logo Ltd', created_by_uid: owner.uid, member_uids: [owner.uid] })
      .select('id')
      .single();
    const path = `organisations/${org.data?.id}/logo/${Date.now()}_logo.png`;
    const bucket = owner.client.storage.from('public-assets');
    expect(
      (await bucket.upload(path, new Blob(['one'], { type: 'image/png' }), { upsert: true })).error,
    ).toBeNull();
    expect(
      (await bucket.upload(path, new Blob(['two'], { type: 'image/png' }), { upsert: true })).error,
    ).toBeNull();
    const publicUrl = bucket.getPublicUrl(path).data.publicUrl;
    const response = await fetch(publicUrl);
    expect([response.status, await response.text()]).toEqual([200, 'two']);

    const intruder = await stranger.client.storage
      .from('public-assets')
      .upload(path, new Blob(['three'], { type: 'image/png' }), { upsert: true });
    expect(intruder.error).not.toBeNull();
    expect(await (await fetch(publicUrl)).text()).toBe('two');
  });
});

describe('signed addresses', () => {
  it('last at most seven days', async () => {
    const path = `certificates/${owner.uid}/${Date.now()}_week.pdf`;
    await owner.client.storage.from('dovrane').upload(path, pdf('week'));
    expect(
      (await owner.client.storage.from('dovrane').createSignedUrl(path, 604800)).error,
    ).toBeNull();
    const longer = await owner.client.storage.from('dovrane').createSignedUrl(path, 604801);
    expect(longer.error?.message).toMatch(/expiresIn must be a number of seconds from 1 to 604800/);
  });

  it('stop opening a file once it is removed, even when the same name is uploaded again', async () => {
    const path = `certificates/${owner.uid}/${Date.now()}_replaced.pdf`;
    const bucket = owner.client.storage.from('dovrane');
    await bucket.upload(path, pdf('original'));
    const url = (await bucket.createSignedUrl(path, 3600)).data?.signedUrl ?? '';
    expect(await (await fetch(url)).text()).toContain('original');

    expect((await bucket.remove([path])).error).toBeNull();
    expect((await fetch(url)).status).toBe(404);
    expect((await bucket.upload(path, pdf('replacement'))).error).toBeNull();
    const stale = await fetch(url);
    expect(stale.status).toBe(400);
    expect(await stale.text()).not.toContain('replacement');
    const fresh = (await bucket.createSignedUrl(path, 3600)).data?.signedUrl ?? '';
    expect(await (await fetch(fresh)).text()).toContain('replacement');
  });

  it('stop opening a logo once it is overwritten', async () => {
    const org = await owner.client
      .from('organisations')
      .insert({ name: 'Signed Logo Ltd', created_by_uid: owner.uid, member_uids: [owner.uid] })
      .select('id')
      .single();
    const path = `organisations/${org.data?.id}/logo/${Date.now()}_logo.png`;
    const bucket = owner.client.storage.from('public-assets');
    await bucket.upload(path, new Blob(['first'], { type: 'image/png' }), { upsert: true });
    const url = (await bucket.createSignedUrl(path, 3600)).data?.signedUrl ?? '';
    expect(await (await fetch(url)).text()).toBe('first');
    await bucket.upload(path, new Blob(['second'], { type: 'image/png' }), { upsert: true });
    expect((await fetch(url)).status).toBe(400);
  });
});

describe('how stored files are handed out', () => {
  it('marks every file nosniff and shows only PDFs and raster images in the page', async () => {
    const path = `certificates/${owner.uid}/${Date.now()}_shown.pdf`;
    await owner.client.storage.from('dovrane').upload(path, pdf('shown'));
    const url =
      (await owner.client.storage.from('dovrane').createSignedUrl(path, 60)).data?.signedUrl ?? '';
    const response = await fetch(url);
    expect(response.headers.get('x-content-type-options')).toBe('nosniff');
    expect(response.headers.get('content-disposition')).toMatch(
      /^inline; filename="\d+_shown\.pdf"$/,
    );
    expect(await response.text()).toContain('shown');
  });
});

describe('bucket limits', () => {
  it('takes only the types each bucket lists', async () => {
    const org = await owner.client
      .from('organisations')
      .insert({ name: 'Types Ltd', created_by_uid: owner.uid, member_uids: [owner.uid] })
      .select('id')
      .single();
    const cases = [
      {
        bucket: 'dovrane',
        path: `certificates/${owner.uid}/${Date.now()}_a.pdf`,
        type: 'application/pdf',
        refused: false,
      },
      {
        bucket: 'dovrane',
        path: `jobs/${randomUUID()}/${Date.now()}_b.webp`,
        type: 'text/html',
        refused: true,
      },
      // Photos the device cannot compress go up as they are.
      {
        bucket: 'dovrane',
        path: `certificates/${owner.uid}/${Date.now()}_g.heic`,
        type: 'image/heic',
        refused: false,
      },
      {
        bucket: 'dovrane',
        path: `certificates/${owner.uid}/${Date.now()}_h.gif`,
        type: 'image/gif',
        refused: false,
      },
      {
        bucket: 'dovrane',
        path: `certificates/${owner.uid}/${Date.now()}_c.svg`,
        type: 'image/svg+xml',
        refused: true,
      },
      {
        bucket: 'public-assets',
        path: `organisations/${org.data?.id}/logo/${Date.now()}_d.jpg`,
        type: 'image/jpeg',
        refused: false,
      },
      {
        bucket: 'public-assets',
        path: `organisations/${org.data?.id}/logo/${Date.now()}_e.svg`,
        type: 'image/svg+xml',
        refused: true,
      },
      {
        bucket: 'public-assets',
        path: `organisations/${org.data?.id}/logo/${Date.now()}_f.pdf`,
        type: 'application/pdf',
        refused: true,
      },
    ];
    for (const { bucket, path, type, refused } of cases) {
      const result = await owner.client.storage
        .from(bucket)
        .upload(path, new Blob(['<svg onload="alert(1)"/>'], { type }));
      expect([bucket, type, result.error?.message ?? null]).toEqual([
        bucket,
        type,
        refused ? `mime type ${type} is not supported` : null,
      ]);
    }
  });

  it('takes a logo only up to the public bucket’s own size limit', async () => {
    const org = await owner.client
      .from('organisations')
      .insert({ name: 'Big Logo Ltd', created_by_uid: owner.uid, member_uids: [owner.uid] })
      .select('id')
      .single();
    const path = `organisations/${org.data?.id}/logo/${Date.now()}_big.png`;
    // Under this backend's own 2 MiB limit in the test settings, so the bucket's is what refuses.
    adminSql(
      dataDir,
      "UPDATE storage.buckets SET file_size_limit = 1024 * 1024 WHERE id = 'public-assets'",
    );
    try {
      const big = await owner.client.storage
        .from('public-assets')
        .upload(path, new Blob([new Uint8Array(1024 * 1024 + 1)], { type: 'image/png' }), {
          upsert: true,
        });
      expect(big.error?.message).toBe(
        'The object exceeded the maximum allowed size of 1048576 bytes',
      );
      const fits = await owner.client.storage
        .from('public-assets')
        .upload(path, new Blob([new Uint8Array(1024 * 1024)], { type: 'image/png' }), {
          upsert: true,
        });
      expect(fits.error).toBeNull();
    } finally {
      adminSql(
        dataDir,
        "UPDATE storage.buckets SET file_size_limit = 5 * 1024 * 1024 WHERE id = 'public-assets'",
      );
    }
  });
});
