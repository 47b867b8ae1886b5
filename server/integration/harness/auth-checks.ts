import { isAuthApiError, type AuthError } from '@supabase/supabase-js';
import { expect } from 'vitest';

// What the auth tests check in answers: the claims of an access token and the error shape.

export interface Claims {
  sub: string;
  aud: string;
  role: string;
  email: string;
  iss: string;
  iat: number;
  exp: number;
  aal: string;
  amr: { method: string; timestamp: number }[];
  session_id: string;
  is_anonymous: boolean;
  user_metadata: Record<string, unknown>;
}

export function claimsOf(accessToken: string): Claims {
  const body = accessToken.split('.')[1] ?? '';
  return JSON.parse(Buffer.from(body, 'base64url').toString('utf8')) as Claims;
}

/** The error the official client made of a refusal: its status, stable code and message. */
export function expectApiError(
  error: AuthError | null,
  status: number,
  code: string,
  message?: string,
): void {
  expect(error).not.toBeNull();
  expect(isAuthApiError(error)).toBe(true);
  expect(error?.status).toBe(status);
  expect(error?.code).toBe(code);
  if (message !== undefined) expect(error?.message).toBe(message);
}
