// The totals rule shared by quotes, invoices, their editors and their documents. Amounts are
// whole pence; each line's total and VAT are rounded on their own, halves upwards.
import type { LineItemValues } from '../../records/line-item';

export interface PricedLine extends LineItemValues {
  /** Pence: quantity × unit price, rounded. */
  lineTotal: number;
  /** Pence: line total × VAT rate ÷ 100, rounded. */
  vat: number;
  /** Position in the document, from 0. */
  sortOrder: number;
}

export interface DocumentTotals {
  lines: PricedLine[];
  subtotal: number;
  vatAmount: number;
  total: number;
}

/** Every line priced, and the document's subtotal, VAT amount and total. */
export function computeTotals(items: readonly LineItemValues[]): DocumentTotals {
  const lines = items.map((item, index) => {
    const lineTotal = multiplyRounded(item.unitPrice, item.quantity, 1);
    const vat = multiplyRounded(lineTotal, item.vatRate, 100);
    return { ...item, lineTotal, vat, sortOrder: index };
  });
  const subtotal = lines.reduce((sum, line) => sum + line.lineTotal, 0);
  const vatAmount = lines.reduce((sum, line) => sum + line.vat, 0);
  return { lines, subtotal, vatAmount, total: subtotal + vatAmount };
}

/**
 * round(pence × factor ÷ divisor), halves upwards. The decimal factor is scaled to a whole
 * number first, so 1.15 × 100 is exactly 115 rather than 114.99999999999999 and a true half
 * is never lost to binary fractions.
 */
function multiplyRounded(pence: number, factor: number, divisor: number): number {
  const scale = 10 ** decimalPlaces(factor);
  const numerator = pence * Math.round(factor * scale);
  const denominator = divisor * scale;
  return Math.floor((2 * numerator + denominator) / (2 * denominator));
}

// Quantities come in hundredths and rates in halves; six places also absorb the binary noise
// of values that were computed (0.1 + 0.2) rather than typed.
const maxDecimalPlaces = 6;

function decimalPlaces(value: number): number {
  if (Number.isInteger(value)) return 0;
  const [mantissa = '', exponent = '0'] = value.toExponential().split('e');
  const fraction = mantissa.split('.')[1] ?? '';
  return Math.min(maxDecimalPlaces, Math.max(0, fraction.length - Number(exponent)));
}
