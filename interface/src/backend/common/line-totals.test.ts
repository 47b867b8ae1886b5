// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { LineItemValues } from '../../records/line-item';
import { computeTotals } from './line-totals';

const line = (quantity: number, unitPrice: number, vatRate: number): LineItemValues => ({
  description: 'Work',
  quantity,
  unitPrice,
  vatRate,
});

describe('computeTotals', () => {
  it.each<[string, LineItemValues[], { subtotal: number; vatAmount: number; total: number }]>([
    ['3 × 333 p at 20 %', [line(3, 333, 20)], { subtotal: 999, vatAmount: 200, total: 1199 }],
    [
      '1.5 × 1001 p at 20 % (halves up)',
      [line(1.5, 1001, 20)],
      { subtotal: 1502, vatAmount: 300, total: 1802 },
    ],
    [
      'VAT rounded per line, not on the sum',
      [line(1, 3, 20), line(1, 3, 20)],
      { subtotal: 6, vatAmount: 2, total: 8 },
    ],
    ['quantity 0 totals 0', [line(0, 500, 20)], { subtotal: 0, vatAmount: 0, total: 0 }],
    [
      '1.15 × 100 p is exactly 115',
      [line(1.15, 100, 0)],
      { subtotal: 115, vatAmount: 0, total: 115 },
    ],
    ['a half penny of VAT rounds up', [line(1, 5, 10)], { subtotal: 5, vatAmount: 1, total: 6 }],
    ['a 17.5 % rate', [line(1, 1000, 17.5)], { subtotal: 1000, vatAmount: 175, total: 1175 }],
    ['no lines', [], { subtotal: 0, vatAmount: 0, total: 0 }],
  ])('%s', (_name, items, expected) => {
    const { subtotal, vatAmount, total } = computeTotals(items);
    expect({ subtotal, vatAmount, total }).toEqual(expected);
  });

  it('prices each line and numbers it by its position from 0', () => {
    const { lines } = computeTotals([line(2, 250, 20), line(1, 999, 0)]);
    expect(lines.map(({ lineTotal, vat, sortOrder }) => ({ lineTotal, vat, sortOrder }))).toEqual([
      { lineTotal: 500, vat: 100, sortOrder: 0 },
      { lineTotal: 999, vat: 0, sortOrder: 1 },
    ]);
  });
});
