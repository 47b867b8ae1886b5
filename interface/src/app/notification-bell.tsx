import { useQuery, useQueryClient } from '@tanstack/react-query';
import { Bell } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAuth } from '../auth/auth-context';
import { queryKeys } from '../backend/query-keys';
import type { Notification } from '../records/account';
import { bellLabel, relativeTime, unreadBadge } from './notification-format';
import {
  countUnreadNotifications,
  getNotifications,
  markAllNotificationsRead,
  markNotificationRead,
} from './notification-queries';

export function NotificationBell() {
  const { user } = useAuth();
  const uid = user?.id ?? '';
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  const queryClient = useQueryClient();
  const navigate = useNavigate();

  // The bell must never show an error of its own: a failed read counts as nothing.
  const unread = useQuery({
    queryKey: queryKeys.unreadNotificationCount(uid),
    queryFn: () => countUnreadNotifications(uid).catch(() => 0),
    enabled: uid !== '',
    staleTime: 30_000,
    refetchInterval: 30_000,
    refetchIntervalInBackground: false,
    refetchOnWindowFocus: true,
  });
  const list = useQuery({
    queryKey: queryKeys.notifications(uid),
    queryFn: () => getNotifications(uid).catch((): Notification[] => []),
    enabled: open && uid !== '',
    staleTime: 60_000,
    refetchInterval: 60_000,
    refetchIntervalInBackground: false,
    refetchOnWindowFocus: true,
  });

  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => {
      if (box.current && !box.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', onPress);
    return () => document.removeEventListener('mousedown', onPress);
  }, [open]);

  const count = unread.data ?? 0;
  const entries = list.data ?? [];

  async function refreshBoth() {
    await Promise.all([
      queryClient.invalidateQueries({ queryKey: queryKeys.notifications(uid) }),
      queryClient.invalidateQueries({ queryKey: queryKeys.unreadNotificationCount(uid) }),
    ]);
  }

  async function markAll() {
    await markAllNotificationsRead(uid).catch(() => undefined);
    await refreshBoth();
  }

  async function choose(entry: Notification) {
    setOpen(false);
    if (entry.link) navigate(entry.link);
    await markNotificationRead(entry.id).catch(() => undefined);
    await refreshBoth();
  }

  const now = new Date();
  return (
    <div className="notification-bell" ref={box}>
      <button
        type="button"
        className="icon-button"
        aria-label={bellLabel(count)}
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
      >
        <Bell aria-hidden="true" />
        {count > 0 && <span className="badge">{unreadBadge(count)}</span>}
      </button>
      {open && (
        <div className="notification-panel">
          <div className="notification-panel-header">
            <h2>Notifications</h2>
            {count > 0 && (
              <button type="button" className="link-button" onClick={() => void markAll()}>
                Mark all read
              </button>
            )}
          </div>
          {entries.length === 0 ? (
            <p className="muted notification-empty">No notifications yet.</p>
          ) : (
            <ul className="notification-list">
              {entries.map((entry) => (
                <li key={entry.id}>
                  <button
                    type="button"
                    className={entry.read ? 'notification' : 'notification notification-unread'}
                    onClick={() => void choose(entry)}
                  >
                    {!entry.read && <span className="unread-dot" aria-label="Unread" />}
                    <span className="notification-title">{entry.title}</span>
                    {entry.body && <span className="notification-body">{entry.body}</span>}
                    <span className="notification-time">{relativeTime(entry.createdAt, now)}</span>
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
    </div>
  );
}
