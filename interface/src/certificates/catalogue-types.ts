import type { CountryCode } from '../records/enums';

/** One certificate type of the built-in catalogue. */
export interface CertificateType {
  /** Two capital letters, a dash and two digits; unique within a country only. */
  readonly code: string;
  readonly name: string;
  readonly category: string;
  readonly country: CountryCode;
  /** Area of validity, descriptive only. */
  readonly jurisdiction: string;
  /** Who issues the certificate, descriptive only. */
  readonly issuingBody: string;
  /** Months from issue to expiry; absent when the type does not expire by default. */
  readonly defaultValidityMonths?: number;
}

/** A trade a user may declare in their profile, with the catalogue categories it covers. */
export interface Trade {
  readonly key: string;
  readonly label: string;
  readonly categories: readonly string[];
  /** Type codes offered first to users of this trade, in order. */
  readonly quickStartCodes: readonly string[];
}
