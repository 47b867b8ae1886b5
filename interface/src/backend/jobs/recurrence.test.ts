// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { toDateOnlyText } from '../../records/dates';
import type { RecurrenceRule } from '../../records/enums';
import { nextOccurrence } from './recurrence';

// Date-only values are held as midnight UTC, as the converters read them.
const day = (text: string) => new Date(`${text}T00:00:00Z`);

describe('nextOccurrence', () => {
  it.each<[RecurrenceRule, string, string]>([
    ['MONTHLY', '2025-01-31', '2025-03-03'],
    ['MONTHLY', '2024-01-31', '2024-03-02'],
    ['MONTHLY', '2025-03-15', '2025-04-15'],
    ['MONTHLY', '2025-12-10', '2026-01-10'],
    ['QUARTERLY', '2025-11-30', '2026-03-02'],
    ['ANNUALLY', '2024-02-29', '2025-03-01'],
  ])('%s from %s is %s', (rule, from, expected) => {
    expect(toDateOnlyText(nextOccurrence(rule, day(from)))).toBe(expected);
  });

  it('counts from the local calendar day when the job has no scheduled day', () => {
    const now = new Date(2025, 0, 31, 23, 30); // late on 31 January, local time
    expect(toDateOnlyText(nextOccurrence('MONTHLY', undefined, now))).toBe('2025-03-03');
  });
});
