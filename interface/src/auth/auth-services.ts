import type { SupabaseClient } from '@supabase/supabase-js';
import { backend } from '../backend/backend-client';
import { loadUserProfile, touchLastLogin } from '../backend/users/users';
import type { UserProfile } from '../records/account';

type BackendAuth = SupabaseClient['auth'];

/** The calls of the authentication service that the session, sign-in and sign-out make. */
export interface AuthClient extends Pick<
  BackendAuth,
  | 'getSession'
  | 'onAuthStateChange'
  | 'signInWithPassword'
  | 'signOut'
  | 'resetPasswordForEmail'
  | 'updateUser'
> {
  mfa: Pick<BackendAuth['mfa'], 'getAuthenticatorAssuranceLevel' | 'listFactors' | 'challenge'>;
  admin: Pick<BackendAuth['admin'], 'signOut'>;
}

/** What the authentication state is kept against: the backend, unless a test brings its own. */
export interface AuthServices {
  auth: AuthClient;
  loadUserProfile: (uid: string) => Promise<UserProfile | null>;
  touchLastLogin: (uid: string) => Promise<void>;
}

export const backendAuthServices: AuthServices = {
  auth: backend.auth,
  loadUserProfile,
  touchLastLogin,
};
