// Time-limited public links to a certificate. The link's row holds a frozen snapshot, so an
// anonymous viewer never reads the certificates table; the viewer opens a link by its token
// through the backend, which counts the view and names the PDF to sign at that moment.
import { buildShareLinkSnapshot, toSharedCertificate } from '../../records/converters';
import type { ShareLink, ShareLinkOrganisation, SharedCertificate } from '../../records/share-link';
import { backend } from '../backend-client';
import { callProcedure, readOptionalRow, readRows, write } from '../common/backend-calls';
import { getOrganisation } from '../organisations/organisations';
import { getProperty } from '../properties/properties';
import { DEFAULT_SIGNED_URL_SECONDS, getFileUrl } from './certificate-files';
import { getCertificate } from './certificates';

export const DEFAULT_SHARE_LINK_DAYS = 7;
const tokenBytes = 24;

/** 24 cryptographically random bytes as 48 lower-case hexadecimal characters. */
export function newShareToken(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(tokenBytes));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/** Now plus the given number of calendar days. */
function daysFromNow(days: number, now: Date): Date {
  const expiry = new Date(now);
  expiry.setDate(expiry.getDate() + days);
  return expiry;
}

/** Creates a link to the certificate that works for the given number of days. */
export async function createShareLink(
  certificateId: string,
  uid: string,
  days = DEFAULT_SHARE_LINK_DAYS,
): Promise<ShareLink> {
  const token = newShareToken();
  const now = new Date();
  const expiresAt = daysFromNow(days, now);

  const certificate = await getCertificate(certificateId);
  if (!certificate) throw new Error('Certificate not found');
  const property = await getProperty(certificate.propertyId).catch(() => null);
  const organisation = await issuerOrganisation(uid);

  await write(
    backend.from('share_links').insert({
      id: token,
      certificate_id: certificateId,
      created_by_uid: uid,
      expires_at: expiresAt.toISOString(),
      access_count: 0,
      active: true,
      certificate: buildShareLinkSnapshot(certificate),
      property_address: property?.address ?? 'Unknown',
      property_postcode: property?.postcode ?? '',
      ...(organisation ? { organisation } : {}),
    }),
  );
  return {
    id: token,
    token,
    certificateId,
    createdByUid: uid,
    expiresAt,
    accessCount: 0,
    active: true,
    createdAt: now,
  };
}

/** The name and logo shown on a shared certificate, when the issuer belongs to an organisation. */
async function issuerOrganisation(uid: string): Promise<ShareLinkOrganisation | undefined> {
  const user = await readOptionalRow(backend.from('users').select('org_id').eq('uid', uid));
  const orgId = user?.['org_id'];
  if (typeof orgId !== 'string' || !orgId) return undefined;
  const organisation = await getOrganisation(orgId);
  if (!organisation) return undefined;
  return organisation.logoUrl
    ? { name: organisation.name, logoUrl: organisation.logoUrl }
    : { name: organisation.name };
}

/**
 * Opens a live link: its certificate with a freshly signed address of the PDF, or null when
 * the link is unknown, switched off or expired. Opening counts one view.
 */
export async function getShareLinkByToken(
  token: string,
  signal?: AbortSignal,
): Promise<SharedCertificate | null> {
  const now = new Date();
  const rows = await callProcedure<Record<string, unknown>[] | null>(
    'get_share_link',
    { p_token: token },
    signal,
  );
  const row = rows?.[0];
  if (!row) return null;
  const { pdf_path: pdfPath, ...columns } = row;
  const shared = toSharedCertificate(columns);
  const secondsLeft = Math.floor((shared.expiresAt.getTime() - now.getTime()) / 1000);
  if (secondsLeft <= 0) return null;
  if (shared.certificate && typeof pdfPath === 'string' && pdfPath) {
    shared.certificate.fileUrl = await getFileUrl(
      pdfPath,
      Math.min(secondsLeft, DEFAULT_SIGNED_URL_SECONDS),
    );
  }
  return shared;
}

/**
 * Kept for callers of the earlier contract: `getShareLinkByToken` already counts the view, so
 * this only checks the link; a failure is only logged.
 */
export async function incrementShareLinkAccess(token: string): Promise<void> {
  try {
    await callProcedure('dovrane_increment_share_link_access', { p_token: token });
  } catch (error) {
    console.warn('Failed to increment share link access count:', error);
  }
}

export async function hasUserSharedAnyCert(uid: string, signal?: AbortSignal): Promise<boolean> {
  const rows = await readRows(
    backend.from('share_links').select('id').eq('created_by_uid', uid).limit(1),
    signal,
  );
  return rows.length > 0;
}
