import { describe, expect, it } from 'vitest';
import { formatValue } from './format-value';
import { farApartTimeZones, useTimeZone } from '../testing/time-zones';

describe.each(farApartTimeZones)('date formatting in $timeZone', (zone) => {
  useTimeZone(zone);

  it.each([
    ['2025-03-10', '10/03/2025'],
    ['2025-01-01', '01/01/2025'],
    ['2025-12-31', '31/12/2025'],
    ['2024-02-29', '29/02/2024'],
  ])('shows the calendar day %s as %s', (value, expected) => {
    expect(formatValue(value, 'date')).toBe(expected);
  });

  it('shows a local moment as its local day', () => {
    expect(formatValue(new Date(2025, 2, 10, 23, 59), 'date')).toBe('10/03/2025');
    expect(formatValue(new Date(2025, 2, 10, 0, 0), 'date')).toBe('10/03/2025');
  });
});
