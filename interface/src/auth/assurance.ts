import type { Session } from '@supabase/supabase-js';

// A session's assurance level, read from the session itself: no request is needed.

export interface AssuranceLevels {
  currentLevel: string | null;
  nextLevel: string | null;
}

function jwtClaims(token: string): Record<string, unknown> {
  const payload = token.split('.')[1] ?? '';
  const base64 = payload.replace(/-/g, '+').replace(/_/g, '/');
  const padded = base64 + '='.repeat((4 - (base64.length % 4)) % 4);
  try {
    const bytes = Uint8Array.from(atob(padded), (c) => c.charCodeAt(0));
    const claims: unknown = JSON.parse(new TextDecoder().decode(bytes));
    return typeof claims === 'object' && claims !== null ? (claims as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

/** The level a session has and the level its user's verified factors call for, without a request. */
export function assuranceLevels(session: Session): AssuranceLevels {
  const aal = jwtClaims(session.access_token).aal;
  const currentLevel = typeof aal === 'string' ? aal : null;
  const hasVerifiedFactor = (session.user.factors ?? []).some((f) => f.status === 'verified');
  return { currentLevel, nextLevel: hasVerifiedFactor ? 'aal2' : currentLevel };
}

/** A session whose user has a second factor that was never given for it. */
export function sessionLacksSecondFactor(session: Session): boolean {
  const { currentLevel, nextLevel } = assuranceLevels(session);
  return nextLevel === 'aal2' && currentLevel !== 'aal2';
}
