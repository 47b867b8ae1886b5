import { randomUUID } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import { anonKey, backendUrl, signUpUser, type TestUser } from '../harness/backend';
import { messagesTo } from '../harness/outbox';

let owner: TestUser;

beforeAll(async () => {
  owner = await signUpUser('tradesman', 'Sparks Owner');
  await owner.client.from('users').update({ company: 'Sparks & Sons' }).eq('uid', owner.uid);
});

async function newClient(email: string | null) {
  const { data, error } = await owner.client
    .from('clients')
    .insert({ created_by_uid: owner.uid, name: 'Ann <Client>', email })
    .select('id')
    .single();
  if (error) throw new Error(error.message);
  return (data as { id: string }).id;
}

describe('document e-mails', () => {
  it('mails a quote to its client as a well-formed message and records it as sent', async () => {
    const email = `client-${randomUUID()}@example.com`;
    const client = await newClient(email);
    const quote = await owner.client
      .from('quotes')
      .insert({
        created_by_uid: owner.uid,
        client_id: client,
        quote_number: 'Q-0042',
        status: 'draft',
        subtotal: 99900,
        vat_amount: 19980,
        total: 119880,
        valid_until: '2027-01-31',
      })
      .select('id')
      .single();
    await owner.client.from('quote_items').insert({
      quote_id: quote.data?.id,
      description: 'New boiler',
      quantity: 3,
      unit_price: 33300,
      vat_rate: 20,
      line_total: 99900,
      sort_order: 0,
    });

    const result = await owner.client.functions.invoke('send-quote-email', {
      body: { quoteId: quote.data?.id },
    });
    expect(result.error).toBeNull();
    const [message, extra] = messagesTo(email);
    expect(extra).toBeUndefined();
    expect(message?.headers).toMatchObject({
      subject: 'Quote Q-0042 from Sparks & Sons',
      'mime-version': '1.0',
    });
    expect(message?.headers['message-id']).toMatch(/^<[0-9a-f]+@/);
    expect(message?.headers.date).toMatch(/^\w{3}, \d{2} \w{3} \d{4} \d{2}:\d{2}:\d{2} \+0000$/);
    expect(message?.text).toContain('Total: £1198.80');
    expect(message?.text).toContain(`https://site.test/quote/${quote.data?.id}`);
    expect(message?.html).toContain('Ann &lt;Client&gt;');
    const stored = await owner.client
      .from('quotes')
      .select('status, sent_at')
      .eq('id', quote.data?.id)
      .single();
    expect(stored.data?.status).toBe('sent');
    expect(stored.data?.sent_at).not.toBeNull();
  });

  it('fails, sends nothing and changes nothing when the client has no address', async () => {
    const client = await newClient(null);
    const invoice = await owner.client
      .from('invoices')
      .insert({
        created_by_uid: owner.uid,
        client_id: client,
        invoice_number: 'INV-9',
        status: 'draft',
        issue_date: '2026-12-16',
        due_date: '2027-01-15',
        subtotal: 100,
        vat_amount: 20,
        total: 120,
        amount_paid: 0,
      })
      .select('id')
      .single();
    expect(invoice.error).toBeNull();
    const result = await owner.client.functions.invoke('send-invoice-email', {
      body: { invoiceId: invoice.data?.id },
    });
    expect(result.error).not.toBeNull();
    const stored = await owner.client
      .from('invoices')
      .select('status, sent_at')
      .eq('id', invoice.data?.id)
      .single();
    expect(stored.data).toEqual({ status: 'draft', sent_at: null });
  });

  it('reminds the property owner read from the property, not from the request', async () => {
    const ownerEmail = `landlord-${randomUUID()}@example.com`;
    const property = await owner.client
      .from('properties')
      .insert({
        address: '12 Reminder Row',
        postcode: 'RR1 1RR',
        owner_name: 'Lana Lord',
        owner_email: ownerEmail,
        member_uids: [owner.uid],
      })
      .select('id')
      .single();
    const certificate = await owner.client
      .from('certificates')
      .insert({
        type_code: 'GS-01',
        type_name: 'Gas Safety Record',
        property_id: property.data?.id,
        issued_by_uid: owner.uid,
        issued_by_name: 'Sparks Owner',
        issue_date: '2025-12-01',
        expiry_date: '2026-12-01',
      })
      .select('id')
      .single();
    const result = await owner.client.functions.invoke('send-landlord-reminder', {
      body: {
        certificateId: certificate.data?.id,
        propertyId: property.data?.id,
        typeName: 'Anything <b>',
        propertyAddress: 'x',
        ownerName: 'Someone else',
        expiryDate: '2026-12-01',
      },
    });
    expect(result.error).toBeNull();
    const [message] = messagesTo(ownerEmail);
    expect(message?.headers.subject).toBe(
      'Reminder: Gas Safety Record at 12 Reminder Row, RR1 1RR',
    );
    expect(message?.text).toContain('Dear Lana Lord');
    expect(message?.text).toContain('expired on 1 December 2026');
  });

  it('answers the unconfigured payment and accounting functions with 501', async () => {
    const response = await fetch(`${backendUrl}/functions/v1/stripe-create-payment`, {
      method: 'POST',
      headers: {
        apikey: anonKey,
        Authorization: `Bearer ${(await owner.client.auth.getSession()).data.session?.access_token}`,
        'Content-Type': 'application/json',
      },
      body: JSON.stringify({ invoiceId: randomUUID() }),
    });
    expect(response.status).toBe(501);
    expect(await response.json()).toEqual({ error: 'not configured' });
  });
});

describe('the calendar feed', () => {
  it("lists the token owner's expiry dates and scheduled jobs, and nothing for an unknown token", async () => {
    const token = randomUUID();
    await owner.client.from('users').update({ calendar_token: token }).eq('uid', owner.uid);
    const property = await owner.client
      .from('properties')
      .insert({ address: '4 Feed Street', member_uids: [owner.uid] })
      .select('id')
      .single();
    await owner.client.from('certificates').insert({
      type_code: 'EL-03',
      type_name: 'EICR',
      property_id: property.data?.id,
      issued_by_uid: owner.uid,
      issued_by_name: 'Sparks Owner',
      issue_date: '2026-01-31',
      expiry_date: '2031-01-31',
    });
    const { data: number } = await owner.client.rpc('next_job_number', {
      p_user_id: owner.uid,
      p_org_id: null,
    });
    const client = await newClient(null);
    const job = await owner.client.from('jobs').insert({
      created_by_uid: owner.uid,
      client_id: client,
      job_number: number,
      title: 'Annual service, flat 2',
      status: 'scheduled',
      scheduled_date: '2027-02-28',
    });
    expect(job.error).toBeNull();

    const response = await fetch(`${backendUrl}/functions/v1/calendar-feed?token=${token}`);
    expect(response.status).toBe(200);
    expect(response.headers.get('content-type')).toMatch(/^text\/calendar/);
    const text = await response.text();
    expect(text.startsWith('BEGIN:VCALENDAR\r\nVERSION:2.0\r\n')).toBe(true);
    expect(text).toContain('DTSTART;VALUE=DATE:20310131\r\nDTEND;VALUE=DATE:20310201');
    expect(text).toContain('SUMMARY:EICR expires — 4 Feed Street');
    expect(text).toContain('Annual service\\, flat 2');
    expect(text.trimEnd().endsWith('END:VCALENDAR')).toBe(true);

    expect(
      (await fetch(`${backendUrl}/functions/v1/calendar-feed?token=${randomUUID()}`)).status,
    ).toBe(404);
    expect((await fetch(`${backendUrl}/functions/v1/calendar-feed?token=x'--`)).status).toBe(404);
  });
});
