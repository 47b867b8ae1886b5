import type { CertificateStatus } from './enums';

const millisecondsPerDay = 86_400_000;
/** A certificate is "expiring" while at most this many whole days remain. */
const expiringWithinDays = 30;

/**
 * Coerces whatever a backend row holds in a date column into a date. Empty values give the
 * epoch, so a missing date sorts first instead of failing; anything unrecognisable gives the
 * current time.
 */
export function toDate(value: unknown): Date {
  if (!value) return new Date(0);
  if (value instanceof Date) return value;
  if (typeof value === 'string' || typeof value === 'number') {
    const parsed = new Date(value);
    // Unparsable text would otherwise travel on as an invalid date and fail when formatted.
    return Number.isNaN(parsed.getTime()) ? new Date() : parsed;
  }
  if (hasToDateMember(value)) {
    const result = value.toDate();
    return result instanceof Date ? result : new Date();
  }
  return new Date();
}

function hasToDateMember(value: unknown): value is { toDate: () => unknown } {
  return (
    typeof value === 'object' &&
    value !== null &&
    typeof (value as { toDate?: unknown }).toDate === 'function'
  );
}

/** Parses an ISO-8601 timestamp column that the backend always fills. */
export function parseTimestamp(value: unknown): Date {
  return new Date(value as string);
}

/** The UTC calendar date of a date, as written to date-only columns ("2025-03-10"). */
export function toDateOnlyText(date: Date): string {
  return date.toISOString().slice(0, 10);
}

/**
 * The status of a certificate with the given expiry date at the given moment. A date-only
 * expiry reads as midnight UTC, so a certificate is expired from the first moment of its
 * expiry day.
 */
export function expiryStatus(
  expiryDate: Date | undefined,
  now: Date = new Date(),
): CertificateStatus {
  if (!expiryDate) return 'no_expiry';
  const days = Math.floor((expiryDate.getTime() - now.getTime()) / millisecondsPerDay);
  if (days < 0) return 'expired';
  if (days <= expiringWithinDays) return 'expiring';
  return 'valid';
}
