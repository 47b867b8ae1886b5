import type { Session } from '@supabase/supabase-js';
import { backend, sessionStorageKey } from '../backend/backend-client';
import { settings } from '../backend/settings';
import type { AuthClient } from './auth-services';
import { withTimeout } from './time-limit';

/** A password sign-in waiting for its authenticator code; kept in memory only. */
export interface PendingSecondFactor {
  factorId: string;
  challengeId: string;
  /** The access token of the password-only session. */
  accessToken: string;
}

const stepLimitMs = 3000;

/**
 * After a password sign-in: starts the code challenge when the account has a TOTP factor.
 * Each step has its own limit; any failure is thrown so the caller can undo the sign-in.
 */
export async function startSecondFactorChallenge(
  auth: AuthClient,
  session: Session,
): Promise<PendingSecondFactor | null> {
  const level = await withTimeout(
    auth.mfa.getAuthenticatorAssuranceLevel(),
    stepLimitMs,
    'MFA check timeout',
  );
  if (level.error) throw level.error;
  const { currentLevel, nextLevel } = level.data;
  if (nextLevel !== 'aal2' || nextLevel === currentLevel) return null;

  const factors = await withTimeout(auth.mfa.listFactors(), stepLimitMs, 'MFA list timeout');
  if (factors.error) throw factors.error;
  const factor = factors.data.totp[0];
  if (!factor) return null;

  const challenge = await withTimeout(
    auth.mfa.challenge({ factorId: factor.id }),
    stepLimitMs,
    'MFA challenge timeout',
  );
  if (challenge.error || !challenge.data) throw new Error('Failed to start MFA challenge');
  return { factorId: factor.id, challengeId: challenge.data.id, accessToken: session.access_token };
}

interface VerifyAnswer {
  msg?: unknown;
  message?: unknown;
  access_token?: unknown;
  refresh_token?: unknown;
  expires_in?: unknown;
  expires_at?: unknown;
  user?: unknown;
}

/**
 * Checks the code with the web view's own fetch (the backend client would attach the stored
 * session rather than the pending one) and stores the raised session where the client finds
 * it at the next start.
 */
export async function verifySecondFactorCode(
  pending: PendingSecondFactor,
  code: string,
): Promise<void> {
  const response = await fetch(
    `${settings.backendUrl}/auth/v1/factors/${encodeURIComponent(pending.factorId)}/verify`,
    {
      method: 'POST',
      headers: {
        Authorization: `Bearer ${pending.accessToken}`,
        'Content-Type': 'application/json',
        apikey: settings.backendAnonKey,
      },
      body: JSON.stringify({ challenge_id: pending.challengeId, code }),
    },
  );
  const body = (await response.json().catch(() => ({}))) as VerifyAnswer;
  if (!response.ok) {
    const text =
      typeof body.msg === 'string' && body.msg !== ''
        ? body.msg
        : typeof body.message === 'string' && body.message !== ''
          ? body.message
          : `Verification failed (${response.status})`;
    // The status goes along: a locked authenticator is told apart from a wrong code by it.
    throw Object.assign(new Error(text), { status: response.status });
  }
  if (typeof body.access_token === 'string') {
    localStorage.setItem(
      sessionStorageKey,
      JSON.stringify({
        access_token: body.access_token,
        refresh_token: body.refresh_token,
        token_type: 'bearer',
        expires_in: body.expires_in,
        expires_at: body.expires_at,
        user: body.user,
      }),
    );
  }
}

/**
 * Ends the password-only session of an abandoned code step on the backend. Best effort: the
 * stored copy is already gone, and this token alone cannot reach anything the factor guards.
 */
export async function endPasswordOnlySession(auth: AuthClient, accessToken: string): Promise<void> {
  try {
    // The admin client's sign-out is the ordinary one, for a token that is not the stored one.
    await withTimeout(auth.admin.signOut(accessToken, 'local'), stepLimitMs, 'signOut timeout');
  } catch {
    // nothing more to undo
  }
}

/** Whether the signed-in user has a verified TOTP factor; a failed listing is thrown. */
export async function hasVerifiedTotpFactor(): Promise<boolean> {
  const { data, error } = await backend.auth.mfa.listFactors();
  if (error) throw error;
  return data.all.some((factor) => factor.factor_type === 'totp' && factor.status === 'verified');
}
