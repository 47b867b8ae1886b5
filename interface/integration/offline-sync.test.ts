// The sync manager's drain against the real backend: pending documents, PDFs and photos go
// up through the data layer, and a document whose upload broke off part-way is completed by
// the next drain rather than created again.
import 'fake-indexeddb/auto';
import { randomUUID } from 'node:crypto';
import { IDBFactory } from 'fake-indexeddb';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { addCertificate, getCertificate } from '../src/backend/certificates/certificates';
import { addClient } from '../src/backend/clients/clients';
import { getInvoice, getInvoicesForJob } from '../src/backend/invoices/invoices';
import { addJob } from '../src/backend/jobs/jobs';
import { addProperty } from '../src/backend/properties/properties';
import { getQuote, getQuotesForJob } from '../src/backend/quotes/quotes';
import { countIntents, putIntent, type PendingDocument } from '../src/offline/intent-store';
import {
  addPendingPhoto,
  countPendingPhotos,
  getPendingPdf,
  putPendingPdf,
} from '../src/offline/photo-store';
import { syncManager } from '../src/offline/sync-manager';
import { signedInUser, type TestUser } from './accounts';
import { failRequests } from './network';

let user: TestUser;
let clientId: string;

beforeAll(async () => {
  user = await signedInUser();
  clientId = await addClient({ createdByUid: user.uid, name: 'Grace Hopper' });
  // The window tells the manager who is signed in; only that account's work is drained.
  syncManager.setAccount(user.uid);
});

let consoleErrors: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  globalThis.indexedDB = new IDBFactory();
  // The drain reports each failed item on the developer console.
  consoleErrors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
});

function isPost(request: { method: string; url: URL }, path: string): boolean {
  return request.method === 'POST' && request.url.pathname === path;
}

/** Lets matching requests reach the backend, then loses their answers, until restored. */
function loseResponses(path: string): () => void {
  const realFetch = globalThis.fetch;
  const spy = vi.spyOn(globalThis, 'fetch').mockImplementation(async (input, init) => {
    const request = new Request(input, init);
    const response = await realFetch(request);
    if (isPost({ method: request.method, url: new URL(request.url) }, path)) {
      throw new TypeError('fetch failed (answer lost by the test)');
    }
    return response;
  });
  return () => spy.mockRestore();
}

/** Takes the connection away for matching requests: they never reach the backend. */
function dropRequests(path: string): () => void {
  return failRequests((request) => isPost(request, path));
}

async function newJob(): Promise<string> {
  return addJob({ createdByUid: user.uid, clientId, title: 'Consumer unit swap', status: 'draft' });
}

const items = [
  { description: 'Consumer unit', quantity: 1, unitPrice: 18_000, vatRate: 20 },
  { description: 'Labour (hours)', quantity: 2.5, unitPrice: 4_500, vatRate: 20 },
];

function pendingQuote(jobId: string): PendingDocument {
  return {
    localId: crypto.randomUUID(),
    type: 'quote',
    userId: user.uid,
    ownerUid: user.uid,
    jobId,
    clientId,
    clientName: 'Grace Hopper',
    items,
    notes: 'Made on site',
    validUntil: '2025-08-31',
    createdAt: Date.now(),
  };
}

function pendingInvoice(jobId: string): PendingDocument {
  return {
    localId: crypto.randomUUID(),
    type: 'invoice',
    userId: user.uid,
    ownerUid: user.uid,
    jobId,
    clientId,
    items,
    issueDate: '2025-01-31',
    dueDate: '2025-03-02',
    paymentTerms: '30 days',
    createdAt: Date.now(),
  };
}

describe('a pending quote whose upload broke off', () => {
  it.each([
    [
      'the connection is lost after the head was created',
      () => dropRequests('/rest/v1/quote_items'),
    ],
    ['the answer to the lines is lost', () => loseResponses('/rest/v1/quote_items')],
    ['the answer to the head is lost', () => loseResponses('/rest/v1/quotes')],
  ])('is completed, not duplicated, when %s', async (_case, breakConnection) => {
    const jobId = await newJob();
    const pending = pendingQuote(jobId);
    await putIntent(pending);

    const restore = breakConnection();
    await syncManager.syncAll();
    restore();
    expect(syncManager.getState()).toMatchObject({ status: 'error', pendingCount: 1 });
    expect(consoleErrors).toHaveBeenCalledWith(
      `Failed to sync quote intent ${pending.localId}:`,
      expect.objectContaining({ message: expect.stringContaining('fetch failed') }),
    );
    const [firstAttempt] = await getQuotesForJob(jobId);

    await syncManager.syncAll();

    expect(syncManager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
    expect(await countIntents(user.uid)).toBe(0);
    const quotes = await getQuotesForJob(jobId);
    expect(quotes).toHaveLength(1);
    expect(quotes[0]!.quoteNumber).toBe(firstAttempt!.quoteNumber);
    const quote = await getQuote(quotes[0]!.id);
    expect(quote).toMatchObject({
      status: 'draft',
      subtotal: 29_250,
      vatAmount: 5_850,
      total: 35_100,
      notes: 'Made on site',
      validUntil: new Date('2025-08-31T00:00:00Z'),
    });
    expect(quote!.items!.map((item) => [item.description, item.lineTotal, item.sortOrder])).toEqual(
      [
        ['Consumer unit', 18_000, 0],
        ['Labour (hours)', 11_250, 1],
      ],
    );
  });
});

describe('a pending invoice whose lines failed', () => {
  it('is completed under its first number by the next drain', async () => {
    const jobId = await newJob();
    await putIntent(pendingInvoice(jobId));

    const restore = dropRequests('/rest/v1/invoice_items');
    await syncManager.syncAll();
    restore();
    const [firstAttempt] = await getInvoicesForJob(jobId);
    expect(firstAttempt).toBeDefined();

    await syncManager.syncAll();

    const invoices = await getInvoicesForJob(jobId);
    expect(invoices.map((invoice) => invoice.invoiceNumber)).toEqual([firstAttempt!.invoiceNumber]);
    const invoice = await getInvoice(invoices[0]!.id);
    expect(invoice).toMatchObject({
      total: 35_100,
      paymentTerms: '30 days',
      issueDate: new Date('2025-01-31T00:00:00Z'),
      dueDate: new Date('2025-03-02T00:00:00Z'),
    });
    expect(invoice!.items).toHaveLength(2);
    expect(await countIntents(user.uid)).toBe(0);
  });
});

describe('two pending documents made offline', () => {
  it('are each created once, with their own numbers, by one drain', async () => {
    const jobId = await newJob();
    await putIntent(pendingQuote(jobId));
    await putIntent(pendingQuote(jobId));

    await syncManager.syncAll();

    const quotes = await getQuotesForJob(jobId);
    expect(quotes).toHaveLength(2);
    expect(new Set(quotes.map((quote) => quote.quoteNumber)).size).toBe(2);
    expect(syncManager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
  });
});

describe('pending certificate files', () => {
  it('uploads the PDF and the photo, points the certificate at them and keeps the PDF locally', async () => {
    const propertyId = await addProperty({ address: '7 Offline Close', memberUids: [user.uid] });
    const certificateId = await addCertificate({
      id: randomUUID(),
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record',
      propertyId,
      issuedByUid: user.uid,
      issuedByName: 'Test User',
      issueDate: new Date('2025-06-01T00:00:00Z'),
    });
    await putPendingPdf({
      certificateId,
      blob: new Blob(['%PDF-1.4 offline'], { type: 'application/pdf' }),
      fileName: 'gas safety.pdf',
      userId: user.uid,
      ownerUid: user.uid,
      createdAt: Date.now(),
      synced: false,
    });
    await addPendingPhoto({
      certId: certificateId,
      userId: user.uid,
      ownerUid: user.uid,
      blob: new Blob(['jpeg bytes'], { type: 'image/jpeg' }),
      fileName: 'flue.jpg',
      createdAt: Date.now(),
    });

    await syncManager.syncAll();

    expect(syncManager.getState()).toEqual({ status: 'idle', pendingCount: 0 });
    const certificate = await getCertificate(certificateId);
    expect(certificate!.pdfUrl).toBe(`certificates/${user.uid}/${certificateId}.pdf`);
    expect(certificate!.photos).toEqual([expect.objectContaining({ fileName: 'flue.jpg' })]);
    expect((await getPendingPdf(certificateId, user.uid))!.synced).toBe(true);
    expect(await countPendingPhotos(user.uid)).toBe(0);
  });
});
