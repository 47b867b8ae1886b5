import { describe, expect, it } from 'vitest';
import { farApartTimeZones, useTimeZone } from '../../testing/time-zones';
import { addMonthsClamped, dateOnlyToDate, issueDateFrom } from './issue-dates';
import { toDateOnlyText } from '../../records/dates';

describe.each(farApartTimeZones)('issue dates in $timeZone', (zone) => {
  useTimeZone(zone);

  it.each([
    ['2025-01-31', 1, '2025-02-28'],
    ['2024-01-31', 1, '2024-02-29'],
    ['2024-02-29', 12, '2025-02-28'],
    ['2024-02-29', 48, '2028-02-29'],
    ['2025-03-31', 1, '2025-04-30'],
    ['2025-11-15', 3, '2026-02-15'],
    ['2025-12-31', 12, '2026-12-31'],
    ['2025-06-10', 0, '2025-06-10'],
    ['2025-03-31', -1, '2025-02-28'],
  ])('%s plus %i months is %s', (start, months, expected) => {
    expect(addMonthsClamped(start, months)).toBe(expected);
  });

  it('refuses text that is not a calendar day', () => {
    expect(() => addMonthsClamped('2025-02-30', 1)).toThrow();
  });

  it('keeps a date-only value as its own day', () => {
    expect(issueDateFrom('2025-03-10', new Date(2025, 0, 1))).toBe('2025-03-10');
  });

  it.each([[''], ['31/02/2025'], ['2025-02-30'], [undefined], [42]])(
    'falls back to the local day of now for %o',
    (value) => {
      // Late in the local evening the UTC date is already the next day in one zone.
      const lateEvening = new Date(2025, 2, 10, 23, 30);
      expect(issueDateFrom(value, lateEvening)).toBe('2025-03-10');
      const earlyMorning = new Date(2025, 2, 10, 0, 30);
      expect(issueDateFrom(value, earlyMorning)).toBe('2025-03-10');
    },
  );

  it('stores a calendar day as that same day', () => {
    expect(toDateOnlyText(dateOnlyToDate('2025-03-10'))).toBe('2025-03-10');
  });
});
