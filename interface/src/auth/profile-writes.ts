import { backend } from '../backend/backend-client';
import type { CountryCode, UserRole } from '../records/enums';

export interface NewProfile {
  uid: string;
  email: string;
  displayName: string;
  role: UserRole;
  country: CountryCode;
  trades: string[];
}

/** Writes the profile row of a new account; a second sign-up of the same uid overwrites it. */
export async function saveNewProfile(profile: NewProfile): Promise<void> {
  const { error } = await backend.from('users').upsert(
    {
      uid: profile.uid,
      email: profile.email,
      display_name: profile.displayName,
      role: profile.role,
      country: profile.country,
      trades: profile.trades,
    },
    { onConflict: 'uid' },
  );
  if (error) throw error;
}

export async function setReferredBy(uid: string, referrerUid: string): Promise<void> {
  const { error } = await backend.from('users').update({ referred_by: referrerUid }).eq('uid', uid);
  if (error) throw error;
}
