import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { certificateFields } from './certificate';
import {
  buildShareLinkSnapshot,
  signatureOnFile,
  toCertificate,
  toClient,
  toInvoice,
  toInvoiceLineItem,
  toInvoiceTemplate,
  toJob,
  toOrganisation,
  toProperty,
  toQbConnection,
  toQuote,
  toQuoteLineItem,
  toReferral,
  toSharedCertificate,
  toUserProfile,
} from './converters';
import { toRow } from './field-table';
import { jobFields } from './job';

const now = new Date('2025-06-15T10:00:00.000Z');
const epoch = new Date(0);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(now);
});
afterEach(() => {
  vi.useRealTimers();
});

const certificateRow = {
  id: 'c1',
  type_code: 'GS-01',
  type_name: 'Gas Safety Record (CP12)',
  country: 'GB',
  property_id: 'p1',
  job_id: null,
  issued_by_uid: 'u1',
  issued_by_name: 'Sam Fitter',
  issue_date: '2025-06-01',
  expiry_date: '2026-06-01',
  pdf_url: 'certificates/u1/1_cp12.pdf',
  file_name: 'cp12.pdf',
  notes: null,
  form_data: { engineerName: 'Sam' },
  photos: null,
  org_id: null,
  customer_reminder: null,
  superseded_by: null,
  is_superseded: null,
  created_at: '2025-06-01T09:00:00Z',
  updated_at: null,
};

describe('toUserProfile', () => {
  const base = { uid: 'u1', role: 'tradesman' };
  it.each<[string, Record<string, unknown>, string]>([
    ['keeps a stored display name', { email: 'a@b.com', display_name: 'Alex' }, 'Alex'],
    ['keeps an empty stored display name', { email: 'a@b.com', display_name: '' }, ''],
    ['uses the e-mail local part', { email: 'jo.smith@x@y.com', display_name: null }, 'jo.smith'],
    ['falls back to "User"', { email: null, display_name: null }, 'User'],
  ])('%s', (_name, row, expected) => {
    expect(toUserProfile({ ...base, ...row }).displayName).toBe(expected);
  });

  it('gives a missing creation time the current time and reads the other defaults', () => {
    const profile = toUserProfile({ ...base, email: 'a@b.com', trades: [], is_admin: null });
    expect(profile.createdAt.getTime()).toBe(now.getTime());
    expect(profile.isAdmin).toBe(false);
    expect('trades' in profile).toBe(false);
    expect('country' in profile).toBe(false);
    expect(toUserProfile({ ...base, trades: ['gas'] }).trades).toEqual(['gas']);
  });
});

describe('records without a creation time get the epoch', () => {
  it.each([
    [
      'organisation',
      () => toOrganisation({ id: 'o1', name: 'Org', created_by_uid: 'u1' }).createdAt,
    ],
    ['property', () => toProperty({ id: 'p1', address: '1 Road' }).createdAt],
    ['client', () => toClient({ id: 'k1', name: 'Client', created_by_uid: 'u1' }).createdAt],
    ['certificate', () => toCertificate({ ...certificateRow, created_at: null }).createdAt],
  ])('%s', (_name, read) => {
    expect(read().getTime()).toBe(epoch.getTime());
  });
});

describe('toCertificate', () => {
  it('converts a row with defaults for the null columns', () => {
    const certificate = toCertificate({ ...certificateRow, country: null });
    expect(certificate).toEqual({
      id: 'c1',
      typeCode: 'GS-01',
      typeName: 'Gas Safety Record (CP12)',
      country: 'GB',
      propertyId: 'p1',
      issuedByUid: 'u1',
      issuedByName: 'Sam Fitter',
      issueDate: new Date('2025-06-01T00:00:00Z'),
      expiryDate: new Date('2026-06-01T00:00:00Z'),
      status: 'valid',
      pdfUrl: 'certificates/u1/1_cp12.pdf',
      fileName: 'cp12.pdf',
      formData: { engineerName: 'Sam' },
      isSuperseded: false,
      createdAt: new Date('2025-06-01T09:00:00Z'),
      updatedAt: epoch,
    });
  });

  it('derives the status from the expiry date at conversion time', () => {
    expect(toCertificate({ ...certificateRow, expiry_date: '2025-06-15' }).status).toBe('expired');
    expect(toCertificate({ ...certificateRow, expiry_date: null }).status).toBe('no_expiry');
  });
});

it('toProperty reads a missing type as "other" and a missing postcode as ""', () => {
  const property = toProperty({ id: 'p1', address: '1 Road', property_type: null, postcode: null });
  expect(property.propertyType).toBe('other');
  expect(property.postcode).toBe('');
  expect(property.memberUids).toEqual([]);
  expect('ownerId' in property).toBe(false);
});

describe('line items', () => {
  it('converts decimal text quantities and rates to numbers', () => {
    const item = toQuoteLineItem({
      id: 'i1',
      quote_id: 'q1',
      description: 'Labour',
      quantity: '2.5',
      unit_price: 4000,
      vat_rate: '20.0',
      line_total: 10000,
      sort_order: 0,
    });
    expect(item.quantity).toBe(2.5);
    expect(item.vatRate).toBe(20);
    expect(item.quoteId).toBe('q1');
  });

  it('toQuote and toInvoice carry items only when given', () => {
    const quoteRow = { id: 'q1', client_id: 'k1', status: 'draft', valid_until: '2025-07-01' };
    expect('items' in toQuote(quoteRow)).toBe(false);
    expect(toQuote(quoteRow, []).items).toEqual([]);
    expect(toQuote(quoteRow).validUntil).toEqual(new Date('2025-07-01T00:00:00Z'));
    const item = toInvoiceLineItem({ id: 'i1', invoice_id: 'v1', quantity: 1, vat_rate: 0 });
    const invoice = toInvoice({ id: 'v1', issue_date: null, due_date: '2025-07-01' }, [item]);
    expect(invoice.items).toEqual([item]);
    expect(invoice.issueDate).toEqual(epoch);
  });
});

it('an invoice template without due days gets 30', () => {
  expect(toInvoiceTemplate({ id: 't1', due_days: null, items: null }).dueDays).toBe(30);
  expect(toInvoiceTemplate({ id: 't1', due_days: 14, items: null }).dueDays).toBe(14);
  expect(toInvoiceTemplate({ id: 't1', items: null }).items).toEqual([]);
});

it('reads optional and plain-parsed columns', () => {
  const referral = toReferral({
    id: 'r1',
    status: 'qualified',
    qualified_at: '2025-06-01T12:00:00Z',
    rewarded_at: null,
    reward_amount: '500',
    created_at: '2025-05-01T08:00:00Z',
  });
  expect(referral.qualifiedAt).toEqual(new Date('2025-06-01T12:00:00Z'));
  expect('rewardedAt' in referral).toBe(false);
  expect(referral.rewardAmount).toBe(500);

  const connection = toQbConnection({ id: 'c', is_sandbox: null, disconnected_at: null });
  expect(connection.isSandbox).toBe(false);
  expect('disconnectedAt' in connection).toBe(false);

  expect(toJob({ id: 'j1', recurrence_rule: null }).recurrenceRule).toBeNull();
  expect(toJob({ id: 'j1', recurrence_rule: 'MONTHLY' }).recurrenceRule).toBe('MONTHLY');
});

describe('toRow', () => {
  it('writes columns through the same table, date-only columns as the UTC date', () => {
    const certificate = toCertificate(certificateRow);
    const row = toRow(certificateFields, certificate);
    expect(row).toMatchObject({
      type_code: 'GS-01',
      issue_date: '2025-06-01',
      expiry_date: '2026-06-01',
      created_at: '2025-06-01T09:00:00.000Z',
      is_superseded: false,
    });
    // Absent optional fields and the derived status are not sent.
    expect(row).not.toHaveProperty('notes');
    expect(row).not.toHaveProperty('job_id');
    expect(row).not.toHaveProperty('status');
  });

  it('sends null to clear a column and leaves out undefined fields', () => {
    expect(
      toRow(jobFields, {
        title: 'Boiler service',
        recurrenceRule: null,
        scheduledDate: new Date('2025-06-20T23:30:00-02:00'),
        notes: undefined,
      }),
    ).toEqual({ title: 'Boiler service', recurrence_rule: null, scheduled_date: '2025-06-21' });
  });

  it('round-trips a certificate row', () => {
    const first = toCertificate(certificateRow);
    const again = toCertificate(toRow(certificateFields, first));
    expect(again).toEqual(first);
  });
});

describe('share-link snapshot', () => {
  const image = 'data:image/png;base64,AAAA';

  it('masks only images under keys naming a signature', () => {
    const certificate = toCertificate({
      ...certificateRow,
      form_data: {
        engineerSignature: image,
        CUSTOMER_SIGNATURE: image,
        signatureName: 'Sam Fitter',
        photo: image,
        count: 3,
        appliances: [{ location: 'Kitchen', inspectorSignature: image, sketch: image }],
        declaration: { Signature: image, agreed: true },
      },
    });
    const snapshot = buildShareLinkSnapshot(certificate);
    expect(snapshot.formData).toEqual({
      engineerSignature: signatureOnFile,
      CUSTOMER_SIGNATURE: signatureOnFile,
      signatureName: 'Sam Fitter',
      photo: image,
      count: 3,
      appliances: [{ location: 'Kitchen', inspectorSignature: signatureOnFile, sketch: image }],
      declaration: { Signature: signatureOnFile, agreed: true },
    });
    // The certificate's own form data is left untouched.
    expect(certificate.formData?.engineerSignature).toBe(image);
  });

  it('writes ISO times, nulls for missing values and the file address only when given', () => {
    const certificate = toCertificate({ ...certificateRow, expiry_date: null, form_data: null });
    const withoutFile = buildShareLinkSnapshot(certificate);
    expect(withoutFile).toEqual({
      typeName: 'Gas Safety Record (CP12)',
      typeCode: 'GS-01',
      country: 'GB',
      issuedByName: 'Sam Fitter',
      issueDate: '2025-06-01T00:00:00.000Z',
      expiryDate: null,
      notes: null,
      fileName: 'cp12.pdf',
      formData: null,
    });
    expect(buildShareLinkSnapshot(certificate, 'https://files/x.pdf').fileUrl).toBe(
      'https://files/x.pdf',
    );
  });

  it('reads a stored link back, treating empty snapshot values as absent', () => {
    const snapshot = buildShareLinkSnapshot(toCertificate(certificateRow), 'https://files/x.pdf');
    const shared = toSharedCertificate({
      id: 'a'.repeat(48),
      certificate_id: 'c1',
      created_by_uid: 'u1',
      expires_at: '2025-06-22T10:00:00.000Z',
      access_count: 2,
      active: true,
      certificate: { ...snapshot, country: null, notes: '', fileName: null },
      property_address: '1 Road',
      property_postcode: '',
      organisation: null,
      created_at: '2025-06-15T10:00:00.000Z',
    });
    expect(shared.expiresAt).toEqual(new Date('2025-06-22T10:00:00Z'));
    expect(shared.certificate).toEqual({
      typeName: 'Gas Safety Record (CP12)',
      typeCode: 'GS-01',
      country: 'GB',
      issuedByName: 'Sam Fitter',
      issueDate: new Date('2025-06-01T00:00:00Z'),
      expiryDate: new Date('2026-06-01T00:00:00Z'),
      fileUrl: 'https://files/x.pdf',
      formData: { engineerName: 'Sam' },
    });
    expect(shared.propertyAddress).toBe('1 Road');
    expect('organisation' in shared).toBe(false);
    expect('certificate' in toSharedCertificate({ id: 'b', certificate: null })).toBe(false);
  });
});
