// The signed-in user's own profile row, and the names of the people they work with.
import { userProfileFields, type EngineerProfile, type UserProfile } from '../../records/account';
import { toUserProfile } from '../../records/converters';
import { toRow } from '../../records/field-table';
import { backend } from '../backend-client';
import { callProcedure, readOptionalRow, write } from '../common/backend-calls';
import { pickFields } from '../common/pick-fields';

const editableFields = [
  'displayName',
  'phone',
  'country',
  'trades',
] as const satisfies readonly (keyof UserProfile)[];

export type UserProfileChanges = Partial<Pick<UserProfile, (typeof editableFields)[number]>>;

function updateUser(uid: string, columns: Record<string, unknown>): Promise<void> {
  return write(backend.from('users').update(columns).eq('uid', uid));
}

/** The user's profile, or null when the row is missing; a failed read is thrown. */
export async function loadUserProfile(
  uid: string,
  signal?: AbortSignal,
): Promise<UserProfile | null> {
  const row = await readOptionalRow(backend.from('users').select('*').eq('uid', uid), signal);
  return row ? toUserProfile(row) : null;
}

/** Records the moment of sign-in; a failure is ignored. */
export async function touchLastLogin(uid: string): Promise<void> {
  try {
    await updateUser(uid, { last_login_at: new Date().toISOString() });
  } catch {
    // The login time is informative only.
  }
}

/** Writes the given profile fields; with none given, nothing is sent. */
export async function updateUserProfile(uid: string, changes: UserProfileChanges): Promise<void> {
  const columns = toRow(userProfileFields, pickFields(changes, editableFields));
  if (Object.keys(columns).length === 0) return;
  await updateUser(uid, columns);
}

export function updateEngineerProfile(uid: string, profile: EngineerProfile): Promise<void> {
  return updateUser(uid, { engineer_profile: profile });
}

/** A new secret for the user's calendar feed address; the old address stops working. */
export async function generateCalendarToken(uid: string): Promise<string> {
  const token = crypto.randomUUID();
  await updateUser(uid, { calendar_token: token });
  return token;
}

export function revokeCalendarToken(uid: string): Promise<void> {
  return updateUser(uid, { calendar_token: null });
}

/** A user's display name as colleagues and referrers see it. */
export interface UserName {
  uid: string;
  displayName?: string;
}

/**
 * Display names of those of the given users the signed-in user works with (organisation
 * members, referred users, the referrer); others are left out. Other users' profile rows
 * are not readable, names come only through this.
 */
export async function getUserNames(
  uids: readonly string[],
  signal?: AbortSignal,
): Promise<UserName[]> {
  if (uids.length === 0) return [];
  const rows = await callProcedure<{ uid: string; display_name: string | null }[] | null>(
    'dovrane_user_names',
    { p_uids: [...new Set(uids)] },
    signal,
  );
  return (rows ?? []).map(({ uid, display_name }) =>
    display_name ? { uid, displayName: display_name } : { uid },
  );
}
