import { settings } from '../../backend/settings';

/** The public address of a share link: the site's own address and the token. */
export function shareAddress(token: string, siteOrigin = settings.siteOrigin): string {
  return `${siteOrigin.replace(/\/+$/, '')}/shared/${token}`;
}

/** The title the share sheet shows: the type and where, or "Certificate" when unknown. */
export function shareTitle(typeName: string, propertyAddress: string | undefined): string {
  return `${typeName} – ${propertyAddress || 'Certificate'}`;
}
