import type { CountryCode } from '../records/enums';
import { catalogueEntries } from './catalogue-entries';
import { tradeLists } from './catalogue-trades';
import type { CertificateType, Trade } from './catalogue-types';

export interface SupportedCountry {
  readonly code: CountryCode;
  readonly name: string;
  readonly flag: string;
}

export const supportedCountries: readonly SupportedCountry[] = [
  { code: 'GB', name: 'United Kingdom', flag: '🇬🇧' },
  { code: 'IE', name: 'Ireland', flag: '🇮🇪' },
  { code: 'AU', name: 'Australia', flag: '🇦🇺' },
  { code: 'US', name: 'United States', flag: '🇺🇸' },
];

/** A profile without a country is treated as British everywhere. */
export const defaultCountry: CountryCode = 'GB';

/** The text a country picker shows for one option. */
export function countryOptionLabel(country: SupportedCountry): string {
  return `${country.flag} ${country.name}`;
}

/** Every catalogue entry of all countries, in catalogue order. */
export const certificateCatalogue: readonly CertificateType[] = catalogueEntries;

export function getCertificateTypes(country: string): CertificateType[] {
  return certificateCatalogue.filter((type) => type.country === country);
}

/** Distinct categories of a country, sorted by character code (not by locale). */
export function getCertificateCategories(country: string): string[] {
  const categories = new Set(getCertificateTypes(country).map((type) => type.category));
  return [...categories].sort(compareByCharCode);
}

export function findCertificateType(country: string, code: string): CertificateType | undefined {
  return certificateCatalogue.find((type) => type.country === country && type.code === code);
}

export function getTradesForCountry(country: string): readonly Trade[] {
  return Object.hasOwn(tradeLists, country) ? tradeLists[country as CountryCode] : [];
}

/** Quick-start codes of the given trades, in the order given, each code once. */
export function getSuggestedTypeCodes(country: string, tradeKeys: readonly string[]): string[] {
  const trades = getTradesForCountry(country);
  const codes = new Set<string>();
  for (const key of tradeKeys) {
    const trade = trades.find((candidate) => candidate.key === key);
    for (const code of trade?.quickStartCodes ?? []) codes.add(code);
  }
  return [...codes];
}

export interface TradePartition<T> {
  readonly relevant: T[];
  readonly other: T[];
}

/**
 * Splits types into those belonging to the user's trades and the rest, keeping the given
 * order. "Other" is never relevant: it is the catch-all every trade would otherwise match.
 */
export function partitionTypesByTrades<T extends Pick<CertificateType, 'category'>>(
  country: string,
  tradeKeys: readonly string[],
  types: readonly T[],
): TradePartition<T> {
  if (tradeKeys.length === 0) return { relevant: [], other: [...types] };
  const categories = new Set(
    getTradesForCountry(country)
      .filter((trade) => tradeKeys.includes(trade.key))
      .flatMap((trade) => trade.categories),
  );
  const relevant: T[] = [];
  const other: T[] = [];
  for (const type of types) {
    const isRelevant = type.category !== 'Other' && categories.has(type.category);
    (isRelevant ? relevant : other).push(type);
  }
  return { relevant, other };
}

const primaryColour = '#1a56db';

const accentColourByPrefix: Readonly<Record<string, string>> = {
  GS: 'oklch(76.9% .188 70.08)',
  EL: 'oklch(54.6% .245 262.881)',
  PL: 'oklch(71.5% .143 215.221)',
  WS: 'oklch(71.5% .143 215.221)',
  FR: 'oklch(63.7% .237 25.331)',
  AC: 'oklch(68.5% .169 237.323)',
  HV: 'oklch(75% .183 55.934)',
  SE: 'oklch(55.4% .046 257.417)',
  RE: 'oklch(72.3% .219 149.579)',
};

/** The colour of the left edge of a certificate row, chosen by the code's prefix. */
export function typeCodeAccentColour(typeCode: string): string {
  // Upper-casing the prefix also keeps it clear of the object's inherited member names.
  const prefix = (typeCode.split('-')[0] ?? '').toUpperCase();
  return accentColourByPrefix[prefix] ?? primaryColour;
}

function compareByCharCode(a: string, b: string): number {
  if (a === b) return 0;
  return a < b ? -1 : 1;
}
