// When the next occurrence of a repeating job falls.
import type { RecurrenceRule } from '../../records/enums';

const monthsPerRule: Readonly<Record<RecurrenceRule, number>> = {
  MONTHLY: 1,
  QUARTERLY: 3,
  ANNUALLY: 12,
};

/**
 * The calendar day one period after the base day, as midnight UTC (how date-only values are
 * held). A day the target month lacks rolls over into the next month: 31 January + 1 month is
 * 3 March (2 March in a leap year). The base is the scheduled day, or else today's local
 * calendar day. The arithmetic works on calendar days, not on instants, so neither the time
 * zone nor a daylight-saving change in between can shift the result by a day.
 */
export function nextOccurrence(
  rule: RecurrenceRule,
  scheduledDate: Date | undefined,
  now: Date = new Date(),
): Date {
  const [year, month, day] = scheduledDate
    ? [scheduledDate.getUTCFullYear(), scheduledDate.getUTCMonth(), scheduledDate.getUTCDate()]
    : [now.getFullYear(), now.getMonth(), now.getDate()];
  return new Date(Date.UTC(year, month + monthsPerRule[rule], day));
}
