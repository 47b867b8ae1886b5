// What the page address says about a link from one of the backend's e-mails. The backend
// sends the browser back with the outcome in the fragment: a session and its type, or an error.

export type AuthLinkOutcome = 'recovery' | 'expired' | null;

export function authLinkOutcome(hash: string): AuthLinkOutcome {
  const params = new URLSearchParams(hash.startsWith('#') ? hash.slice(1) : hash);
  if (params.get('type') === 'recovery' && params.get('access_token')) return 'recovery';
  if (params.get('error_code') === 'otp_expired') return 'expired';
  return null;
}
