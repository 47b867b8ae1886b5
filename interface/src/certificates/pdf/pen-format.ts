import { formatValue } from '../format-value';

// Values as every document prints them, so a certificate and an invoice agree.

/** Whole pence as "£12.50": two decimals, no thousands separators. */
export function formatMoney(pence: number): string {
  const sign = pence < 0 ? '-' : '';
  return `${sign}£${(Math.abs(Math.round(pence)) / 100).toFixed(2)}`;
}

/** A stored date as DD/MM/YYYY in every time zone; "—" when absent. */
export function formatDocumentDate(value: unknown): string {
  return formatValue(value, 'date');
}
