// The header's own reads and writes of the user's notifications.
import { backend } from '../backend/backend-client';
import type { Notification } from '../records/account';
import { toNotification } from '../records/converters';

const listLimit = 50;

export async function countUnreadNotifications(uid: string): Promise<number> {
  const { count, error } = await backend
    .from('notifications')
    .select('id', { count: 'exact', head: true })
    .eq('user_id', uid)
    .eq('read', false);
  if (error) throw error;
  return count ?? 0;
}

export async function getNotifications(uid: string): Promise<Notification[]> {
  const { data, error } = await backend
    .from('notifications')
    .select('*')
    .eq('user_id', uid)
    .order('created_at', { ascending: false })
    .limit(listLimit);
  if (error) throw error;
  return (data ?? []).map(toNotification);
}

export async function markNotificationRead(id: string): Promise<void> {
  const { error } = await backend.from('notifications').update({ read: true }).eq('id', id);
  if (error) throw error;
}

export async function markAllNotificationsRead(uid: string): Promise<void> {
  const { error } = await backend
    .from('notifications')
    .update({ read: true })
    .eq('user_id', uid)
    .eq('read', false);
  if (error) throw error;
}
