import { toDateOnlyText } from '../records/dates';
import { formatValue } from './format-value';

/** A stored calendar day (date-only values arrive as midnight UTC) as DD/MM/YYYY. */
export function calendarDay(date: Date): string {
  return formatValue(toDateOnlyText(date), 'date');
}

/** The day the customer is reminded: 42 days (six weeks) before the expiry day. */
export function customerReminderDay(expiryDate: Date): Date {
  return new Date(expiryDate.getTime() - 42 * 24 * 60 * 60 * 1000);
}
