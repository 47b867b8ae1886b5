import { describe, expect, test } from 'vitest';
import { authLinkOutcome } from './auth-link';

describe('authLinkOutcome', () => {
  test.each([
    [
      '#access_token=abc&expires_in=3600&refresh_token=r&token_type=bearer&type=recovery',
      'recovery',
    ],
    ['access_token=abc&type=recovery', 'recovery'],
    // A sign-up confirmation also carries a session, but it asks for no new password.
    ['#access_token=abc&refresh_token=r&token_type=bearer&type=signup', null],
    // Without its session the address cannot set anything.
    ['#type=recovery', null],
    [
      '#error=access_denied&error_code=otp_expired&error_description=Email+link+is+invalid+or+has+expired',
      'expired',
    ],
    ['#error=access_denied&error_code=email_exists', null],
    ['', null],
    ['#section-2', null],
  ])('%s → %s', (hash, expected) => {
    expect(authLinkOutcome(hash)).toBe(expected);
  });
});
