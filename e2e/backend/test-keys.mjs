// The keys of the end-to-end tests' private backend. The secret is for throw-away test
// backends only: the test build of the interface carries an anon key signed with it, and the
// tests start their backend with it, so the two always match.
import { createHmac } from 'node:crypto';

export const testJwtSecret = 'dovrane-e2e-only-secret-never-used-by-a-real-backend';

// A fixed issue time keeps the test build byte-for-byte the same from one build to the next.
const issuedAt = 1767225600; // 2026-01-01
const fiveYears = 5 * 365 * 24 * 3600 + 24 * 3600;

// Written out like the backend's own `anon-key` command writes them: spaced separators, claims
// in this order.
function sign(claimsText) {
  const encode = (text) => Buffer.from(text).toString('base64url');
  const input = `${encode('{"alg": "HS256", "typ": "JWT"}')}.${encode(claimsText)}`;
  return `${input}.${createHmac('sha256', testJwtSecret).update(input).digest('base64url')}`;
}

function claims(role, iat, exp) {
  return `{"iss": "supabase", "role": "${role}", "iat": ${iat}, "exp": ${exp}}`;
}

/** The public key of the anonymous role. */
export function testAnonKey() {
  return sign(claims('anon', issuedAt, issuedAt + fiveYears));
}

/** A short-lived key of the backend's service role, for setting up what no user may write. */
export function testServiceKey() {
  const now = Math.floor(Date.now() / 1000);
  return sign(claims('service_role', now, now + 3600));
}
