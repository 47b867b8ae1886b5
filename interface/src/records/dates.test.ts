import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { expiryStatus, toDate, toDateOnlyText } from './dates';

const now = new Date('2025-06-15T10:00:00.000Z');
const epoch = new Date(0);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(now);
});
afterEach(() => {
  vi.useRealTimers();
});

describe('toDate', () => {
  const fixed = new Date('2024-01-02T03:04:05.000Z');
  it.each<[string, unknown, Date]>([
    ['null', null, epoch],
    ['undefined', undefined, epoch],
    ['empty text', '', epoch],
    ['the number 0', 0, epoch],
    ['NaN', Number.NaN, epoch],
    ['boolean true', true, now],
    ['an object without toDate', { seconds: 5 }, now],
    ['unparsable text', 'not a date', now],
    ['an object with toDate()', { toDate: () => fixed }, fixed],
    ['a calendar date as midnight UTC', '2025-03-10', new Date('2025-03-10T00:00:00.000Z')],
    ['an ISO timestamp', '2025-03-10T12:34:56.789Z', new Date('2025-03-10T12:34:56.789Z')],
    ['an ISO timestamp with offset', '2025-03-10T12:00:00+02:00', new Date('2025-03-10T10:00:00Z')],
    ['milliseconds since the epoch', 1_700_000_000_000, new Date(1_700_000_000_000)],
  ])('%s', (_name, input, expected) => {
    expect(toDate(input).toISOString()).toBe(expected.toISOString());
  });

  it('returns a date value itself', () => {
    const date = new Date('2020-02-29T00:00:00Z');
    expect(toDate(date)).toBe(date);
  });
});

describe('expiryStatus at 10:00 UTC', () => {
  it.each<[string, string | undefined, string]>([
    ['expiring today', '2025-06-15', 'expired'],
    ['expired yesterday', '2025-06-14', 'expired'],
    ['expiring tomorrow', '2025-06-16', 'expiring'],
    ['31 days ahead', '2025-07-16', 'expiring'],
    ['32 days ahead', '2025-07-17', 'valid'],
    ['no expiry date', undefined, 'no_expiry'],
  ])('%s', (_name, expiry, expected) => {
    expect(expiryStatus(expiry === undefined ? undefined : toDate(expiry))).toBe(expected);
  });

  it('counts from midnight UTC, so just after midnight 31 days ahead is still expiring', () => {
    vi.setSystemTime(new Date('2025-06-15T00:00:01Z'));
    expect(expiryStatus(toDate('2025-07-16'))).toBe('expiring');
    expect(expiryStatus(toDate('2025-07-17'))).toBe('valid');
  });
});

describe('toDateOnlyText', () => {
  it.each([
    ['2025-03-10T00:00:00.000Z', '2025-03-10'],
    ['2025-03-10T23:59:59.999Z', '2025-03-10'],
    ['2025-03-10T23:30:00-02:00', '2025-03-11'],
  ])('%s is the UTC calendar date %s', (instant, expected) => {
    expect(toDateOnlyText(new Date(instant))).toBe(expected);
  });
});
