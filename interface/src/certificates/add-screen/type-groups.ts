import type { UserProfile } from '../../records/account';
import {
  getCertificateTypes,
  getSuggestedTypeCodes,
  getTradesForCountry,
  partitionTypesByTrades,
} from '../catalogue';
import type { CertificateType } from '../catalogue-types';
import { getFormSchemaTypes } from '../schema-registry';

// Which types the add screen offers, and how: a tradesperson sees their trades' types first,
// everybody else one list filtered by category.

export interface TradeGroups {
  /** The trades' quick-start types that have a form. */
  quickStart: CertificateType[];
  /** The other types of the trades' categories. */
  more: CertificateType[];
  /** Everything else of the country. */
  other: CertificateType[];
  /** The trade labels in lower case, in the profile's order. */
  tradeLabels: string[];
}

/** The codes of the country that open the form engine: those with a schema and a catalogue entry. */
export function formTypeCodes(country: string): Set<string> {
  const catalogued = new Set(getCertificateTypes(country).map((type) => type.code));
  return new Set(getFormSchemaTypes(country).filter((code) => catalogued.has(code)));
}

/** The profile's trades known in the country, in the profile's order. */
function knownTrades(country: string, profile: Pick<UserProfile, 'trades'> | null) {
  const trades = getTradesForCountry(country);
  return (profile?.trades ?? []).flatMap((key) => trades.filter((trade) => trade.key === key));
}

/**
 * The trade view's groups, or none when the profile is not a tradesperson's with a trade of
 * this country; the screen then shows the plain view.
 */
export function tradeGroups(
  country: string,
  profile: Pick<UserProfile, 'role' | 'trades'> | null,
  formCodes: ReadonlySet<string>,
): TradeGroups | undefined {
  if (profile?.role !== 'tradesman') return undefined;
  const trades = knownTrades(country, profile);
  if (trades.length === 0) return undefined;
  const keys = trades.map((trade) => trade.key);
  const { relevant, other } = partitionTypesByTrades(country, keys, getCertificateTypes(country));
  const suggested = new Set(getSuggestedTypeCodes(country, keys));
  const isQuickStart = (type: CertificateType) =>
    suggested.has(type.code) && formCodes.has(type.code);
  return {
    quickStart: relevant.filter(isQuickStart),
    more: relevant.filter((type) => !isQuickStart(type)),
    other,
    tradeLabels: trades.map((trade) => trade.label.toLowerCase()),
  };
}

/** Case-insensitive match of name or code, then the category when one is chosen. */
export function filterTypes(
  types: readonly CertificateType[],
  search: string,
  category: string,
): CertificateType[] {
  const needle = search.trim().toLowerCase();
  return types.filter(
    (type) =>
      (category === '' || type.category === category) &&
      (needle === '' ||
        type.name.toLowerCase().includes(needle) ||
        type.code.toLowerCase().includes(needle)),
  );
}

/** "/certificates/new/form?type=GS-01&propertyId=…&jobId=…", the ids only when known. */
export function formAddress(code: string, propertyId?: string, jobId?: string): string {
  const query = new URLSearchParams({ type: code });
  if (propertyId) query.set('propertyId', propertyId);
  if (jobId) query.set('jobId', jobId);
  return `/certificates/new/form?${query.toString()}`;
}

/** Where "+ Add new property" leads; it comes back here afterwards. */
export function newPropertyAddress(chosenPropertyId?: string): string {
  const base = '/properties/new?returnTo=/certificates/new';
  return chosenPropertyId ? `${base}&propertyId=${encodeURIComponent(chosenPropertyId)}` : base;
}
