import { describe, expect, it } from 'vitest';
import { farApartTimeZones, useTimeZone } from '../testing/time-zones';
import { dateOnlyToDate } from './form/issue-dates';
import { calendarDay, customerReminderDay } from './calendar-day';
import { shareAddress } from './detail-screen/share-link-address';

describe.each(farApartTimeZones)('calendar days in $timeZone', (zone) => {
  useTimeZone(zone);

  it.each([
    ['2026-06-12', '01/05/2026'],
    ['2026-03-31', '17/02/2026'],
    ['2028-04-10', '28/02/2028'],
  ])('a certificate expiring %s reminds the customer on %s', (expiry, reminder) => {
    expect(calendarDay(customerReminderDay(dateOnlyToDate(expiry)))).toBe(reminder);
  });

  it('shows a stored day as that day', () => {
    expect(calendarDay(dateOnlyToDate('2025-03-10'))).toBe('10/03/2025');
  });
});

describe('shareAddress', () => {
  it.each([
    ['https://dovrane.example', 'https://dovrane.example/shared/ab12'],
    ['https://dovrane.example/', 'https://dovrane.example/shared/ab12'],
  ])('from %s', (origin, address) => {
    expect(shareAddress('ab12', origin)).toBe(address);
  });
});
