import { localDateString } from '../schema/defaults';

// Issue and expiry dates are calendar days. They are worked out on their year, month and day
// parts only, because going through a moment in time shifts them a day in zones far from UTC.

const DATE_ONLY = /^(\d{4})-(\d{2})-(\d{2})$/;
const DATE_TIME = /^\d{4}-\d{2}-\d{2}[T ]/;

function daysInMonth(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

interface CalendarDay {
  year: number;
  month: number;
  day: number;
}

function readCalendarDay(text: string): CalendarDay | undefined {
  const match = DATE_ONLY.exec(text);
  if (!match) return undefined;
  const [year, month, day] = match.slice(1).map(Number) as [number, number, number];
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return undefined;
  return { year, month, day };
}

function dayText({ year, month, day }: CalendarDay): string {
  const pad = (n: number, width: number) => String(n).padStart(width, '0');
  return `${pad(year, 4)}-${pad(month, 2)}-${pad(day, 2)}`;
}

/** Whether the text is a real calendar day written YYYY-MM-DD. */
export function isDateOnly(text: string): boolean {
  return readCalendarDay(text) !== undefined;
}

/**
 * The day that many months later; a day beyond the end of the target month becomes its last
 * day ("2025-01-31", 1 → "2025-02-28"). Throws on text that is not a calendar day.
 */
export function addMonthsClamped(dateOnly: string, months: number): string {
  const start = readCalendarDay(dateOnly);
  if (start === undefined) throw new Error(`Not a date: ${dateOnly}`);
  const monthIndex = start.year * 12 + (start.month - 1) + Math.trunc(months);
  const year = Math.floor(monthIndex / 12);
  const month = monthIndex - year * 12 + 1;
  return dayText({ year, month, day: Math.min(start.day, daysInMonth(year, month)) });
}

/** The value as a calendar day when it reads as a date (a day, a moment or a Date), else undefined. */
export function calendarDayFrom(value: unknown): string | undefined {
  if (value instanceof Date && !Number.isNaN(value.getTime())) return localDateString(value);
  if (typeof value !== 'string') return undefined;
  const text = value.trim();
  if (isDateOnly(text)) return text;
  if (DATE_TIME.test(text)) {
    const moment = new Date(text);
    if (!Number.isNaN(moment.getTime())) return localDateString(moment);
  }
  return undefined;
}

/** The issue date as a calendar day: the value when it reads as a date, else the local date of `now`. */
export function issueDateFrom(value: unknown, now: Date): string {
  return calendarDayFrom(value) ?? localDateString(now);
}

/** The calendar day as the date a date-only column stores (midnight UTC of that day). */
export function dateOnlyToDate(dateOnly: string): Date {
  return new Date(`${dateOnly}T00:00:00.000Z`);
}
