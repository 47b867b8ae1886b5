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

function pdf(
  certificateId: string,
  synced: boolean,
  fileName = `${certificateId}.pdf`,
): PendingPdfUpload {
  return {
    certificateId,
    blob: new Blob(['pdf'], { type: 'application/pdf' }),
    fileName,
    userId: 'user-1',
    createdAt: 1_700_000_000_000,
    synced,
  };
}

function quote(localId: string): PendingDocument {
  return {
    localId,
    type: 'quote',
    userId: 'user-1',
    clientId: 'client-1',
    items: [{ description: 'Socket', quantity: 3, unitPrice: 333, vatRate: 20 }],
    createdAt: 1,
  };
}

function invoice(localId: string): PendingDocument {
  return { ...quote(localId), type: 'invoice', issueDate: '2025-01-31', dueDate: '2025-03-02' };
}

describe('PDF store', () => {
  it('keeps one PDF per certificate, the latest stored', async () => {
    await putPendingPdf(pdf('cert-a', false, 'first.pdf'));
    await putPendingPdf(pdf('cert-a', false, 'second.pdf'));
    expect((await getPendingPdf('cert-a'))!.fileName).toBe('second.pdf');
    expect(await countUnsyncedPdfs()).toBe(1);
  });

  it('lists and counts only PDFs still to be uploaded, by certificate id', async () => {
    await putPendingPdf(pdf('cert-c', false));
    await putPendingPdf(pdf('cert-b', true));
    await putPendingPdf(pdf('cert-a', false));
    const unsynced = await listUnsyncedPdfs();
    expect(unsynced.map((record) => record.certificateId)).toEqual(['cert-a', 'cert-c']);
    expect(unsynced.every((record) => record.synced === false)).toBe(true);
    expect(await countUnsyncedPdfs()).toBe(2);
    expect((await getPendingPdf('cert-b'))!.synced).toBe(true);
  });

  it('marks a PDF as uploaded, and ignores a certificate it does not hold', async () => {
    await putPendingPdf(pdf('cert-a', false));
    await markPdfSynced('cert-a');
    await markPdfSynced('cert-unknown');
    expect((await getPendingPdf('cert-a'))!.synced).toBe(true);
    expect(await getPendingPdf('cert-unknown')).toBeUndefined();
    expect(await countUnsyncedPdfs()).toBe(0);
  });

  it('upgrades a version 1 database whose records hold true/false', async () => {
    const old = await openDB('dovrane-pdfs', 1, {
      upgrade(db) {
        db.createObjectStore('pdfs', { keyPath: 'certificateId' }).createIndex('synced', 'synced');
      },
    });
    await old.put('pdfs', { ...pdf('cert-a', false), synced: false });
    await old.put('pdfs', { ...pdf('cert-b', true), synced: true });
    await old.put('pdfs', { ...pdf('cert-c', false), synced: false });
    old.close();

    expect((await listUnsyncedPdfs()).map((record) => record.certificateId)).toEqual([
      'cert-a',
      'cert-c',
    ]);
    expect(await countUnsyncedPdfs()).toBe(2);
    expect((await getPendingPdf('cert-b'))!.synced).toBe(true);
    const upgraded = await openDB('dovrane-pdfs', 2);
    expect(await upgraded.getAll('pdfs')).toEqual(
      expect.arrayContaining([
        expect.objectContaining({ certificateId: 'cert-a', synced: 0 }),
        expect.objectContaining({ certificateId: 'cert-b', synced: 1 }),
      ]),
    );
    upgraded.close();
  });
});

describe('photo store', () => {
  it('gives photos increasing ids and finds them by certificate', async () => {
    const photo = {
      certId: 'cert-a',
      userId: 'user-1',
      blob: new Blob(['jpeg'], { type: 'image/jpeg' }),
      fileName: 'boiler.jpg',
      createdAt: 1,
    };
    const first = await addPendingPhoto(photo);
    const second = await addPendingPhoto({ ...photo, fileName: 'flue.jpg' });
    await addPendingPhoto({ ...photo, certId: 'cert-b' });
    expect(second).toBeGreaterThan(first);
    const forA = await getPendingPhotosForCertificate('cert-a');
    expect(forA.map((record) => [record.id, record.fileName])).toEqual([
      [first, 'boiler.jpg'],
      [second, 'flue.jpg'],
    ]);
    expect(await countPendingPhotos()).toBe(3);
  });
});

describe('document store', () => {
  it('lists one type through its index and all in local id order', async () => {
    await putIntent(invoice('b-invoice'));
    await putIntent(quote('a-quote'));
    await putIntent(quote('c-quote'));
    expect((await listIntents('invoice')).map((record) => record.localId)).toEqual(['b-invoice']);
    expect((await listIntents()).map((record) => record.localId)).toEqual([
      'a-quote',
      'b-invoice',
      'c-quote',
    ]);
    expect(await getIntent('b-invoice')).toEqual(invoice('b-invoice'));
  });

  it('clears pending documents but leaves PDFs and photos', async () => {
    await putIntent(quote('a-quote'));
    await putPendingPdf(pdf('cert-a', false));
    await addPendingPhoto({
      certId: 'cert-a',
      userId: 'user-1',
      blob: new Blob(['jpeg']),
      fileName: 'p.jpg',
      createdAt: 1,
    });
    await clearIntents();
    expect(await countIntents()).toBe(0);
    expect(await countUnsyncedPdfs()).toBe(1);
    expect(await listPendingPhotos()).toHaveLength(1);
  });
});
