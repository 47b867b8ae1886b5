import { afterAll, beforeAll, expect, it } from 'vitest';

/**
 * Two zones 22 hours apart in March 2025: a calendar day that drifts through a Date in UTC
 * shows up as the wrong day in one of them.
 */
export const farApartTimeZones = [
  { timeZone: 'Pacific/Kiritimati', marchOffsetMinutes: -840 },
  { timeZone: 'America/Los_Angeles', marchOffsetMinutes: 420 },
] as const;

/**
 * Runs the enclosing describe block's tests in a time zone. Node applies a change of TZ at
 * once, so both zones run in one test run; the first test proves the zone took effect.
 */
export function useTimeZone(zone: (typeof farApartTimeZones)[number]): void {
  let previous: string | undefined;
  beforeAll(() => {
    previous = process.env.TZ;
    process.env.TZ = zone.timeZone;
  });
  afterAll(() => {
    if (previous === undefined) delete process.env.TZ;
    else process.env.TZ = previous;
  });
  it(`runs in ${zone.timeZone}`, () => {
    expect(new Date(2025, 2, 10).getTimezoneOffset()).toBe(zone.marchOffsetMinutes);
  });
}
