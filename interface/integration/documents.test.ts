import { beforeAll, describe, expect, it } from 'vitest';
import { addClient } from '../src/backend/clients/clients';
import {
  addInvoice,
  getInvoice,
  getInvoicesForJob,
  updateInvoice,
} from '../src/backend/invoices/invoices';
import { addJob } from '../src/backend/jobs/jobs';
import {
  addQuote,
  getPublicQuote,
  getQuote,
  getQuotesForJob,
  respondToQuote,
  updateQuote,
} from '../src/backend/quotes/quotes';
import { backend } from '../src/backend/backend-client';
import { signedInUser, signInAs, type TestUser } from './accounts';
import { failRequests } from './network';

let user: TestUser;
let clientId: string;
let jobId: string;

beforeAll(async () => {
  user = await signedInUser();
  clientId = await addClient({ createdByUid: user.uid, name: 'Ada Lovelace' });
  jobId = await addJob({
    createdByUid: user.uid,
    clientId,
    title: 'Boiler service',
    status: 'draft',
  });
});

const line = (description: string, quantity: number, unitPrice: number, vatRate: number) => ({
  description,
  quantity,
  unitPrice,
  vatRate,
});

describe('quotes', () => {
  it('shows a sent quote, not a draft, on the public page to a signed-out visitor', async () => {
    const id = await addQuote({
      createdByUid: user.uid,
      clientId,
      jobId,
      items: [line('Call-out', 1, 6000, 20)],
    });
    await backend.auth.signOut();
    expect(await getPublicQuote(id)).toBeNull();
    await signInAs(user);
    await updateQuote(id, { status: 'sent' });

    await backend.auth.signOut();
    const shown = await getPublicQuote(id);
    expect(shown?.quote).toMatchObject({ id, status: 'sent', total: 7200 });
    expect(shown?.quote.items).toEqual([
      expect.objectContaining({ description: 'Call-out', lineTotal: 6000 }),
    ]);
    expect(shown?.orgName).toBeUndefined();
    const { data: listed } = await backend.from('quotes').select('id');
    expect(listed ?? []).toEqual([]);
    await respondToQuote(id, true);
    expect((await getPublicQuote(id))?.quote.status).toBe('accepted');
    await signInAs(user);
  });

  it('stores 3 × 333 p at 20 % as a line of 999 with 200 VAT and a total of 1199', async () => {
    const id = await addQuote({
      createdByUid: user.uid,
      clientId,
      jobId,
      validUntil: new Date('2025-07-31T00:00:00Z'),
      notes: '',
      items: [line('Radiator valve', 3, 333, 20)],
    });
    const quote = await getQuote(id);
    expect(quote).toMatchObject({
      status: 'draft',
      jobId,
      clientId,
      subtotal: 999,
      vatAmount: 200,
      total: 1199,
      validUntil: new Date('2025-07-31T00:00:00Z'),
    });
    expect(quote?.quoteNumber).toMatch(/\d/);
    expect(quote?.notes).toBeUndefined(); // empty optional text is not sent
    expect(quote?.items).toEqual([
      expect.objectContaining({
        description: 'Radiator valve',
        quantity: 3,
        unitPrice: 333,
        vatRate: 20,
        lineTotal: 999,
        sortOrder: 0,
      }),
    ]);
  });

  it('gives each new quote the next number', async () => {
    const first = await addQuote({ createdByUid: user.uid, clientId, items: [] });
    const second = await addQuote({ createdByUid: user.uid, clientId, items: [] });
    const [a, b] = await Promise.all([getQuote(first), getQuote(second)]);
    expect(a?.quoteNumber).not.toBe(b?.quoteNumber);
  });

  it('replaces the lines and totals on update, and stamps the moment it is sent', async () => {
    const id = await addQuote({
      createdByUid: user.uid,
      clientId,
      items: [line('Old', 1, 100, 20), line('Also old', 1, 100, 20)],
    });
    await updateQuote(id, { status: 'sent', terms: 'Valid 30 days' }, [line('New', 2, 1001, 20)]);
    const quote = await getQuote(id);
    expect(quote).toMatchObject({
      status: 'sent',
      terms: 'Valid 30 days',
      subtotal: 2002,
      vatAmount: 400,
      total: 2402,
    });
    expect(quote?.sentAt).toBeInstanceOf(Date);
    expect(quote?.items?.map((item) => item.description)).toEqual(['New']);
  });

  it('keeps the head without lines when the lines cannot be stored, and throws', async () => {
    const restore = failRequests(
      (request) => request.method === 'POST' && request.url.pathname === '/rest/v1/quote_items',
    );
    let created: string[];
    try {
      await expect(
        addQuote({ createdByUid: user.uid, clientId, jobId, items: [line('Lost', 1, 100, 0)] }),
      ).rejects.toMatchObject({ message: expect.stringContaining('fetch failed') });
    } finally {
      restore();
      created = (await getQuotesForJob(jobId)).map((quote) => quote.id);
    }
    const newest = await getQuote(created[0]!);
    expect(newest).toMatchObject({ total: 100, items: [] });
  });

  it('stores a device reference with the head, so a replay cannot make a second document', async () => {
    const clientRef = crypto.randomUUID();
    const quote = { createdByUid: user.uid, clientId, jobId, items: [], clientRef };
    const before = (await getQuotesForJob(jobId)).length;
    await addQuote(quote);
    await expect(addQuote(quote)).rejects.toMatchObject({ code: '23505' });
    expect(await getQuotesForJob(jobId)).toHaveLength(before + 1);
  });

  it('reads nothing for an unknown quote', async () => {
    expect(await getQuote('00000000-0000-4000-8000-000000000000')).toBeNull();
  });
});

describe('invoices', () => {
  it('stores both dates, the quote it came from and the totals, and lists it under its job', async () => {
    const quoteId = await addQuote({ createdByUid: user.uid, clientId, items: [] });
    const id = await addInvoice({
      createdByUid: user.uid,
      clientId,
      jobId,
      quoteId,
      issueDate: new Date('2025-06-01T00:00:00Z'),
      dueDate: new Date('2025-07-01T00:00:00Z'),
      paymentTerms: 'Payment due within 30 days.',
      items: [line('Labour', 1.5, 1001, 20), line('Parts', 1, 3, 20), line('Parts', 1, 3, 20)],
    });
    const invoice = await getInvoice(id);
    expect(invoice).toMatchObject({
      status: 'draft',
      quoteId,
      issueDate: new Date('2025-06-01T00:00:00Z'),
      dueDate: new Date('2025-07-01T00:00:00Z'),
      paymentTerms: 'Payment due within 30 days.',
      subtotal: 1508,
      vatAmount: 302,
      total: 1810,
      amountPaid: 0,
    });
    expect(invoice?.items?.map((item) => [item.lineTotal, item.sortOrder])).toEqual([
      [1502, 0],
      [3, 1],
      [3, 2],
    ]);
    expect((await getInvoicesForJob(jobId)).map((listed) => listed.id)).toContain(id);
  });

  it('records a payment and stamps the moment it is paid', async () => {
    const id = await addInvoice({
      createdByUid: user.uid,
      clientId,
      issueDate: new Date('2025-06-01T00:00:00Z'),
      dueDate: new Date('2025-07-01T00:00:00Z'),
      items: [line('Call-out', 1, 4000, 0)],
    });
    await updateInvoice(id, { amountPaid: 5000, status: 'paid' });
    const invoice = await getInvoice(id);
    expect(invoice).toMatchObject({ amountPaid: 5000, status: 'paid', total: 4000 });
    expect(invoice?.paidAt).toBeInstanceOf(Date);
    expect(invoice?.items).toHaveLength(1);
  });
});
