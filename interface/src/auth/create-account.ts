import type { User } from '@supabase/supabase-js';
import { backend } from '../backend/backend-client';
import { createOrgJoinRequest } from '../backend/organisations/organisations';
import type { UserProfile } from '../records/account';
import type { CountryCode, UserRole } from '../records/enums';
import { saveNewProfile, setReferredBy } from './profile-writes';

export interface OrganisationChoice {
  id: string;
  name: string;
}

export interface SignUpDetails {
  email: string;
  password: string;
  displayName: string;
  role: UserRole;
  country: CountryCode;
  /** The organisation the new user asks to join. */
  organisation?: OrganisationChoice;
  trades?: string[];
  referralCode?: string;
}

export interface NewAccount {
  user: User;
  /** The profile as written, so the new user needs no read-back. */
  profile: UserProfile;
}

/** Records who referred a new user; referral trouble never fails a sign-up. */
async function recordReferral(code: string, uid: string): Promise<void> {
  try {
    // Loaded on demand: most sign-ups carry no referral.
    const { lookupReferralCode, createReferral } = await import('../backend/referrals/referrals');
    const found = await lookupReferralCode(code);
    if (!found.valid || !found.referrerUid) return;
    await createReferral(found.referrerUid, uid, code.trim().toUpperCase());
    await setReferredBy(uid, found.referrerUid);
  } catch {
    // best effort
  }
}

/**
 * Registers a new account and everything that comes with it: the profile row, the request
 * to join the chosen organisation and, best effort, the referral. Any other failure is thrown.
 */
export async function createAccount(details: SignUpDetails): Promise<NewAccount> {
  const { data, error } = await backend.auth.signUp({
    email: details.email,
    password: details.password,
    options: { data: { display_name: details.displayName, app: 'dovrane' } },
  });
  if (error) throw error;
  const user = data.user;
  if (!user) throw new Error('Sign-up succeeded but no user was returned');
  // The authentication service answers an address it already knows with a user that has no
  // identities, so as not to reveal which addresses are registered.
  if (user.identities?.length === 0) {
    throw new Error('An account with this email already exists. Please sign in instead.');
  }
  const trades = details.trades ?? [];
  await saveNewProfile({
    uid: user.id,
    email: details.email,
    displayName: details.displayName,
    role: details.role,
    country: details.country,
    trades,
  });
  if (details.organisation) {
    await createOrgJoinRequest(
      details.organisation.id,
      user.id,
      details.displayName,
      details.email,
    );
  }
  if (details.referralCode) await recordReferral(details.referralCode, user.id);
  return {
    user,
    profile: {
      uid: user.id,
      email: details.email,
      displayName: details.displayName,
      role: details.role,
      country: details.country,
      ...(trades.length > 0 ? { trades } : {}),
      isAdmin: false,
      createdAt: new Date(),
    },
  };
}
