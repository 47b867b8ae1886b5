// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { toDateOnlyText } from '../../records/dates';
import { nextOccurrence } from './recurrence';

// Time zones on either side of UTC, across a daylight-saving change, must not move the day.
describe.each(['Europe/London', 'America/New_York', 'Australia/Sydney', 'Pacific/Kiritimati'])(
  'nextOccurrence in %s',
  (zone) => {
    it('keeps the calendar day across a daylight-saving change', () => {
      process.env.TZ = zone;
      expect(toDateOnlyText(nextOccurrence('MONTHLY', new Date('2025-03-15T00:00:00Z')))).toBe(
        '2025-04-15',
      );
      expect(toDateOnlyText(nextOccurrence('MONTHLY', new Date('2025-01-31T00:00:00Z')))).toBe(
        '2025-03-03',
      );
    });
  },
);
