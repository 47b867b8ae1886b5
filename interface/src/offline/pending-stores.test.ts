import { IDBFactory } from 'fake-indexeddb';
import { openDB } from 'idb';
import { beforeEach, describe, expect, it } from 'vitest';
import {
  clearIntents,
  countIntents,
  getIntent,
  listIntents,
  putIntent,
  type PendingDocument,
} from './intent-store';
import {
  addPendingPhoto,
  countPendingPhotos,
  countUnsyncedPdfs,
  deletePendingPdf,
  getPendingPdf,
  getPendingPhotosForCertificate,
  listPendingPhotos,
  listUnsyncedPdfs,
  markPdfSynced,
  putPendingPdf,
  type PendingPdfUpload,
} from './photo-store';

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
});

const A = 'user-1';
const B = 'user-2';

function pdf(
  certificateId: string,
  synced: boolean,
  fileName = `${certificateId}.pdf`,
  owner = A,
): PendingPdfUpload {
  return {
    certificateId,
    blob: new Blob(['pdf'], { type: 'application/pdf' }),
    fileName,
    userId: owner,
    ownerUid: owner,
    createdAt: 1_700_000_000_000,
    synced,
  };
}

function photo(certId: string, owner = A, fileName = 'p.jpg') {
  return {
    certId,
    userId: owner,
    ownerUid: owner,
    blob: new Blob(['jpeg'], { type: 'image/jpeg' }),
    fileName,
    createdAt: 1,
  };
}

function quote(localId: string, owner = A): PendingDocument {
  return {
    localId,
    type: 'quote',
    userId: owner,
    ownerUid: owner,
    clientId: 'client-1',
    items: [{ description: 'Socket', quantity: 3, unitPrice: 333, vatRate: 20 }],
    createdAt: 1,
  };
}

function invoice(localId: string, owner = A): PendingDocument {
  return {
    ...quote(localId, owner),
    type: 'invoice',
    issueDate: '2025-01-31',
    dueDate: '2025-03-02',
  };
}

describe('PDF store', () => {
  it('keeps one PDF per certificate, the latest stored', async () => {
    await putPendingPdf(pdf('cert-a', false, 'first.pdf'));
    await putPendingPdf(pdf('cert-a', false, 'second.pdf'));
    expect((await getPendingPdf('cert-a', A))!.fileName).toBe('second.pdf');
    expect(await countUnsyncedPdfs(A)).toBe(1);
  });

  it('lists and counts only PDFs still to be uploaded, by certificate id', async () => {
    await putPendingPdf(pdf('cert-c', false));
    await putPendingPdf(pdf('cert-b', true));
    await putPendingPdf(pdf('cert-a', false));
    const unsynced = await listUnsyncedPdfs(A);
    expect(unsynced.map((record) => record.certificateId)).toEqual(['cert-a', 'cert-c']);
    expect(unsynced.every((record) => record.synced === false)).toBe(true);
    expect(await countUnsyncedPdfs(A)).toBe(2);
    expect((await getPendingPdf('cert-b', A))!.synced).toBe(true);
  });

  it('marks a PDF as uploaded, and ignores a certificate it does not hold', async () => {
    await putPendingPdf(pdf('cert-a', false));
    await markPdfSynced('cert-a');
    await markPdfSynced('cert-unknown');
    expect((await getPendingPdf('cert-a', A))!.synced).toBe(true);
    expect(await getPendingPdf('cert-unknown', A)).toBeUndefined();
    expect(await countUnsyncedPdfs(A)).toBe(0);
  });

  it('upgrades a version 1 database whose records hold true/false', async () => {
    const old = await openDB('dovrane-pdfs', 1, {
      upgrade(db) {
        db.createObjectStore('pdfs', { keyPath: 'certificateId' }).createIndex('synced', 'synced');
      },
    });
    // Records of those days carried no owner field.
    const unowned = ({ ownerUid: _owner, ...record }: PendingPdfUpload) => record;
    await old.put('pdfs', { ...unowned(pdf('cert-a', false)), synced: false });
    await old.put('pdfs', { ...unowned(pdf('cert-b', true)), synced: true });
    await old.put('pdfs', { ...unowned(pdf('cert-c', false)), synced: false });
    await old.put('pdfs', { ...unowned(pdf('cert-d', false, 'd.pdf', B)), synced: false });
    old.close();

    expect((await listUnsyncedPdfs(A)).map((record) => record.certificateId)).toEqual([
      'cert-a',
      'cert-c',
    ]);
    expect(await countUnsyncedPdfs(A)).toBe(2);
    expect((await getPendingPdf('cert-b', A))!.synced).toBe(true);
    // Each old record went to the account it names, never to whoever opened the store.
    expect((await listUnsyncedPdfs(B)).map((record) => record.certificateId)).toEqual(['cert-d']);
    const upgraded = await openDB('dovrane-pdfs', 3);
    expect(await upgraded.getAll('pdfs')).toEqual(
      expect.arrayContaining([
        expect.objectContaining({ certificateId: 'cert-a', synced: 0, ownerUid: A }),
        expect.objectContaining({ certificateId: 'cert-b', synced: 1, ownerUid: A }),
      ]),
    );
    upgraded.close();
  });
});

describe('photo store', () => {
  it('gives photos increasing ids and finds them by certificate', async () => {
    const first = await addPendingPhoto(photo('cert-a', A, 'boiler.jpg'));
    const second = await addPendingPhoto(photo('cert-a', A, 'flue.jpg'));
    await addPendingPhoto(photo('cert-b'));
    expect(second).toBeGreaterThan(first);
    const forA = await getPendingPhotosForCertificate('cert-a', A);
    expect(forA.map((record) => [record.id, record.fileName])).toEqual([
      [first, 'boiler.jpg'],
      [second, 'flue.jpg'],
    ]);
    expect(await countPendingPhotos(A)).toBe(3);
  });

  it('chooses the storage path once, when the photo is first stored', async () => {
    const chosen = await addPendingPhoto({ ...photo('cert-a', A, 'boiler ✓.jpg'), createdAt: 7 });
    const given = await addPendingPhoto({
      ...photo('cert-a'),
      path: `certificates/${A}/photos/cert-a/5_tried.jpg`,
    });
    const stored = await getPendingPhotosForCertificate('cert-a', A);
    expect(stored.map((record) => [record.id, record.path])).toEqual([
      [chosen, `certificates/${A}/photos/cert-a/7_boiler__.jpg`],
      // The path a failed direct upload tried is the one its retries use.
      [given, `certificates/${A}/photos/cert-a/5_tried.jpg`],
    ]);
    // Read again, it is the same: nothing chooses it anew.
    expect((await listPendingPhotos(A)).map((record) => record.path)).toEqual(
      stored.map((record) => record.path),
    );
  });
});

describe('document store', () => {
  it('lists one type through its index and all in local id order', async () => {
    await putIntent(invoice('b-invoice'));
    await putIntent(quote('a-quote'));
    await putIntent(quote('c-quote'));
    expect((await listIntents(A, 'invoice')).map((record) => record.localId)).toEqual([
      'b-invoice',
    ]);
    expect((await listIntents(A)).map((record) => record.localId)).toEqual([
      'a-quote',
      'b-invoice',
      'c-quote',
    ]);
    expect(await getIntent('b-invoice', A)).toEqual(invoice('b-invoice'));
  });

  it('clears pending documents but leaves PDFs and photos', async () => {
    await putIntent(quote('a-quote'));
    await putPendingPdf(pdf('cert-a', false));
    await addPendingPhoto(photo('cert-a'));
    await clearIntents(A);
    expect(await countIntents(A)).toBe(0);
    expect(await countUnsyncedPdfs(A)).toBe(1);
    expect(await listPendingPhotos(A)).toHaveLength(1);
  });
});

describe('two accounts on one device', () => {
  async function storeForBoth() {
    for (const owner of [A, B]) {
      await putPendingPdf(pdf(`cert-${owner}`, false, 'c.pdf', owner));
      await addPendingPhoto(photo('cert-shared', owner));
      await putIntent(quote(`quote-${owner}`, owner));
      await putIntent(invoice(`invoice-${owner}`, owner));
    }
  }

  it('counts, lists and shows each account only its own work', async () => {
    await storeForBoth();
    for (const [owner, other] of [
      [A, B],
      [B, A],
    ] as const) {
      expect(await countUnsyncedPdfs(owner)).toBe(1);
      expect(await countPendingPhotos(owner)).toBe(1);
      expect(await countIntents(owner)).toBe(2);
      expect((await listUnsyncedPdfs(owner)).map((r) => r.ownerUid)).toEqual([owner]);
      expect((await listPendingPhotos(owner)).map((r) => r.ownerUid)).toEqual([owner]);
      expect((await listIntents(owner)).map((r) => r.localId).sort()).toEqual([
        `invoice-${owner}`,
        `quote-${owner}`,
      ]);
      expect(await getPendingPdf(`cert-${other}`, owner)).toBeUndefined();
      expect(await getIntent(`quote-${other}`, owner)).toBeUndefined();
      expect(
        (await getPendingPhotosForCertificate('cert-shared', owner)).map((r) => r.ownerUid),
      ).toEqual([owner]);
    }
  });

  it("clears and deletes only the account's own records", async () => {
    await storeForBoth();
    await clearIntents(A);
    await deletePendingPdf(`cert-${B}`, A);
    expect(await countIntents(A)).toBe(0);
    expect(await countIntents(B)).toBe(2);
    expect(await countUnsyncedPdfs(B)).toBe(1);
  });

  it("never replaces another account's PDF that is still waiting to upload", async () => {
    await putPendingPdf(pdf('cert-x', false, 'a.pdf', A));
    await expect(putPendingPdf(pdf('cert-x', true, 'b.pdf', B))).rejects.toThrow(
      'still waiting to upload',
    );
    expect((await getPendingPdf('cert-x', A))!.fileName).toBe('a.pdf');
    // Once uploaded it is only a local copy, which anyone who opens the certificate refreshes.
    await markPdfSynced('cert-x');
    await putPendingPdf(pdf('cert-x', true, 'b.pdf', B));
    expect((await getPendingPdf('cert-x', B))!.fileName).toBe('b.pdf');
  });

  it('upgrades older photo and document stores, giving each record the account it names', async () => {
    const photos = await openDB('dovrane-photos', 1, {
      upgrade(db) {
        db.createObjectStore('photos', { keyPath: 'id', autoIncrement: true }).createIndex(
          'certId',
          'certId',
        );
      },
    });
    const oldPhoto: Partial<ReturnType<typeof photo>> = photo('cert-a', B);
    delete oldPhoto.ownerUid;
    await photos.add('photos', oldPhoto);
    await photos.add('photos', { ...oldPhoto, userId: undefined });
    photos.close();
    const intents = await openDB('dovrane-intents', 1, {
      upgrade(db) {
        db.createObjectStore('intents', { keyPath: 'localId' }).createIndex('type', 'type');
      },
    });
    const oldQuote: Partial<PendingDocument> = quote('old-quote', B);
    delete oldQuote.ownerUid;
    await intents.put('intents', oldQuote);
    intents.close();

    expect(await countPendingPhotos(B)).toBe(1);
    expect(await countPendingPhotos(A)).toBe(0);
    expect(await countIntents(B)).toBe(1);
    expect(await countIntents(A)).toBe(0);
    // The record that names nobody is kept, but no account counts or clears it.
    const upgraded = await openDB('dovrane-photos', 3);
    expect(await upgraded.count('photos')).toBe(2);
    upgraded.close();
    // The owned one was given the path its fields name, once, for every retry to come.
    expect((await listPendingPhotos(B)).map((record) => record.path)).toEqual([
      `certificates/${B}/photos/cert-a/1_p.jpg`,
    ]);
  });

  it('gives version 2 photos their path and keeps any they already have', async () => {
    const photos = await openDB('dovrane-photos', 2, {
      upgrade(db) {
        const store = db.createObjectStore('photos', { keyPath: 'id', autoIncrement: true });
        store.createIndex('certId', 'certId');
        store.createIndex('owner', 'ownerUid');
      },
    });
    await photos.add('photos', { ...photo('cert-a', A, 'site photo (1).jpg'), createdAt: 42 });
    await photos.add('photos', { ...photo('cert-a', A), path: 'certificates/user-1/photos/x' });
    photos.close();

    expect((await listPendingPhotos(A)).map((record) => record.path)).toEqual([
      `certificates/${A}/photos/cert-a/42_site_photo__1_.jpg`,
      'certificates/user-1/photos/x',
    ]);
  });
});
