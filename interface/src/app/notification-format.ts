// How the notification bell words its count and its entries' ages.

/** The badge: the count itself up to 9, then "9+". */
export function unreadBadge(count: number): string {
  return count > 9 ? '9+' : String(count);
}

/** The bell's accessible label, which carries the exact count the badge may round off. */
export function bellLabel(count: number): string {
  return count > 0 ? `Notifications (${count} unread)` : 'Notifications';
}

const minute = 60_000;
const hour = 60 * minute;
const day = 24 * hour;

/** Whole units, rounded down: "just now", "5m ago", "3h ago", "2d ago". */
export function relativeTime(then: Date, now: Date): string {
  const elapsed = now.getTime() - then.getTime();
  if (elapsed < minute) return 'just now';
  if (elapsed < hour) return `${Math.floor(elapsed / minute)}m ago`;
  if (elapsed < day) return `${Math.floor(elapsed / hour)}h ago`;
  return `${Math.floor(elapsed / day)}d ago`;
}
