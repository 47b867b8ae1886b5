import { describe, expect, it } from 'vitest';
import { farApartTimeZones, useTimeZone } from '../../testing/time-zones';
import {
  gasSafeRegistration,
  isAllowedFileAddress,
  isShareToken,
  sharedCertificateStatus,
} from './shared-link-rules';

const backendUrl = 'http://127.0.0.1:54321';

describe('isShareToken', () => {
  it.each([
    { token: 'a'.repeat(48), ok: true },
    { token: '0123456789abcdef'.repeat(3), ok: true },
    { token: 'A'.repeat(48), ok: false },
    { token: 'a'.repeat(47), ok: false },
    { token: 'a'.repeat(49), ok: false },
    { token: `${'a'.repeat(47)}g`, ok: false },
    { token: `${'a'.repeat(47)}\n`, ok: false },
    { token: `${'a'.repeat(48)}\n`, ok: false },
    { token: "' or 1=1 --", ok: false },
    { token: '', ok: false },
    { token: undefined, ok: false },
  ])('$token → $ok', ({ token, ok }) => {
    expect(isShareToken(token)).toBe(ok);
  });
});

describe('isAllowedFileAddress', () => {
  it.each([
    { address: 'https://files.example/cert.pdf', ok: true },
    { address: `${backendUrl}/storage/v1/object/sign/dovrane/a.pdf?token=x`, ok: true },
    { address: 'http://files.example/cert.pdf', ok: false },
    { address: 'http://127.0.0.1:54322/storage/v1/object/a.pdf', ok: false },
    { address: 'http://127.0.0.1:54321.evil.example/a.pdf', ok: false },
    { address: 'http://localhost:54321/a.pdf', ok: false },
    { address: 'https://user:secret@files.example/a.pdf', ok: false },
    { address: 'javascript:alert(1)', ok: false },
    { address: 'data:application/pdf;base64,JVBERi0=', ok: false },
    { address: 'blob:https://files.example/1234', ok: false },
    { address: '/storage/v1/object/a.pdf', ok: false },
    { address: 'not an address', ok: false },
  ])('$address → $ok', ({ address, ok }) => {
    expect(isAllowedFileAddress(address, backendUrl)).toBe(ok);
  });
});

describe('gasSafeRegistration', () => {
  it.each([
    { code: 'GS-01', data: { gasSafeRegNumber: '123456' }, number: '123456' },
    { code: 'CP12', data: { gasSafeRegNumber: 654321 }, number: '654321' },
    { code: 'GS-04', data: { registrationNumber: '777' }, number: '777' },
    { code: 'GS-01', data: { gasSafeRegNumber: '  ', registrationNumber: '888' }, number: '888' },
    { code: 'GS-01', data: { gasSafeRegNumber: '111', registrationNumber: '888' }, number: '111' },
    { code: 'GS-01', data: {}, number: undefined },
    { code: 'GS-01', data: { gasSafeRegNumber: { nested: true } }, number: undefined },
    { code: 'EL-01', data: { gasSafeRegNumber: '123456' }, number: undefined },
    { code: 'XGS-01', data: { gasSafeRegNumber: '123456' }, number: undefined },
    { code: 'cp12', data: { gasSafeRegNumber: '123456' }, number: undefined },
  ])('$code with $data → $number', ({ code, data, number }) => {
    expect(gasSafeRegistration(code, data)).toBe(number);
  });
});

// Expiry dates arrive as midnight UTC of their calendar day; "today" is the viewer's own.
describe.each(farApartTimeZones)('sharedCertificateStatus in $timeZone', (zone) => {
  useTimeZone(zone);

  const expiry = (day: string) => new Date(`${day}T00:00:00.000Z`);
  const cases = [
    { days: -1, expiryDay: '2025-03-09', status: 'expired' },
    { days: 0, expiryDay: '2025-03-10', status: 'expiring' },
    { days: 30, expiryDay: '2025-04-09', status: 'expiring' },
    { days: 31, expiryDay: '2025-04-10', status: 'valid' },
  ] as const;

  it.each(cases)('$days days ahead → $status, early and late in the local day', (c) => {
    expect(sharedCertificateStatus(expiry(c.expiryDay), new Date(2025, 2, 10, 0, 5))).toBe(
      c.status,
    );
    expect(sharedCertificateStatus(expiry(c.expiryDay), new Date(2025, 2, 10, 23, 55))).toBe(
      c.status,
    );
  });

  it('without an expiry date → no_expiry', () => {
    expect(sharedCertificateStatus(undefined, new Date(2025, 2, 10, 12))).toBe('no_expiry');
  });
});
