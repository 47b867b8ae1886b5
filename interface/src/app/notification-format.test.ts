import { describe, expect, test } from 'vitest';
import { bellLabel, relativeTime, unreadBadge } from './notification-format';

describe('the bell badge and label', () => {
  test.each([
    [0, '0', 'Notifications'],
    [1, '1', 'Notifications (1 unread)'],
    [9, '9', 'Notifications (9 unread)'],
    [10, '9+', 'Notifications (10 unread)'],
    [12, '9+', 'Notifications (12 unread)'],
  ])('%i unread: badge %s, label "%s"', (count, badge, label) => {
    expect(unreadBadge(count)).toBe(badge);
    expect(bellLabel(count)).toBe(label);
  });
});

describe('the age of a notification', () => {
  const now = new Date('2025-03-10T12:00:00Z');
  const ago = (ms: number) => new Date(now.getTime() - ms);
  const second = 1000;
  const minute = 60 * second;
  const hour = 60 * minute;
  const day = 24 * hour;

  test.each([
    [0, 'just now'],
    [59 * second, 'just now'],
    [minute, '1m ago'],
    [59 * minute + 59 * second, '59m ago'],
    [hour, '1h ago'],
    [23 * hour + 59 * minute, '23h ago'],
    [day, '1d ago'],
    [45 * day + 23 * hour, '45d ago'],
  ])('%i ms ago reads "%s"', (elapsed, expected) => {
    expect(relativeTime(ago(elapsed), now)).toBe(expected);
  });
});
