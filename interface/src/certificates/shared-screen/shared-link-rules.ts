// The checks the public certificate page makes on what a link and its snapshot hand it.
import { toDateOnlyText } from '../../records/dates';
import type { CertificateStatus } from '../../records/enums';
import type { CertificateFormData } from '../../records/certificate';

const shareTokenPattern = /^[0-9a-f]{48}$/;

/** A link token is 48 lower-case hexadecimal characters; anything else is never sent. */
export function isShareToken(token: string | undefined): token is string {
  return token !== undefined && shareTokenPattern.test(token);
}

/**
 * Files and logos are read only from an https address or from the configured backend itself
 * (the local backend speaks plain http on loopback).
 */
export function isAllowedFileAddress(address: string, backendUrl: string): boolean {
  let url: URL;
  try {
    url = new URL(address);
  } catch {
    return false;
  }
  if (url.username !== '' || url.password !== '') return false;
  if (url.protocol === 'https:') return true;
  try {
    return url.origin === new URL(backendUrl).origin;
  } catch {
    return false;
  }
}

const millisecondsPerDay = 86_400_000;
const expiringWithinDays = 30;

/** The calendar day of a date-only value (stored as midnight UTC) as a day number. */
function storedDayNumber(date: Date): number {
  return Date.parse(toDateOnlyText(date)) / millisecondsPerDay;
}

/** Today in the device's own time zone as a day number on the same scale. */
function localDayNumber(now: Date): number {
  return Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / millisecondsPerDay;
}

/**
 * The status shown to the viewer, counted in whole calendar days from the viewer's today to
 * the expiry day, so the badge changes at the viewer's midnight and not at a UTC hour.
 */
export function sharedCertificateStatus(
  expiryDate: Date | undefined,
  now: Date = new Date(),
): CertificateStatus {
  if (!expiryDate) return 'no_expiry';
  const days = storedDayNumber(expiryDate) - localDayNumber(now);
  if (days < 0) return 'expired';
  if (days <= expiringWithinDays) return 'expiring';
  return 'valid';
}

function nonEmptyText(value: unknown): string | undefined {
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  if (typeof value !== 'string') return undefined;
  const text = value.trim();
  return text === '' ? undefined : text;
}

/** The Gas Safe number to show for gas safety types, or none. */
export function gasSafeRegistration(
  typeCode: string,
  formData: CertificateFormData | undefined,
): string | undefined {
  if (!typeCode.startsWith('GS-') && typeCode !== 'CP12') return undefined;
  if (!formData) return undefined;
  return (
    nonEmptyText(
      Object.hasOwn(formData, 'gasSafeRegNumber') ? formData['gasSafeRegNumber'] : undefined,
    ) ??
    nonEmptyText(
      Object.hasOwn(formData, 'registrationNumber') ? formData['registrationNumber'] : undefined,
    )
  );
}
