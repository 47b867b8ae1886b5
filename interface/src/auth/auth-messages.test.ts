import { describe, expect, test } from 'vitest';
import {
  codeErrorMessage,
  resetErrorMessage,
  signInErrorMessage,
  signUpErrorMessage,
} from './auth-messages';

const apiError = (status: number, code: string, message: string) => ({ status, code, message });

describe('the sign-in screen', () => {
  test.each([
    [
      apiError(400, 'invalid_credentials', 'Invalid login credentials'),
      'Invalid email or password.',
    ],
    [new Error('MFA check timeout'), 'Something went wrong. Please try again.'],
    [new Error('Failed to start MFA challenge'), 'Something went wrong. Please try again.'],
    [
      apiError(429, 'over_request_rate_limit', 'Too many requests'),
      'Something went wrong. Please try again.',
    ],
  ])('%o reads "%s"', (error, expected) => {
    expect(signInErrorMessage(error)).toBe(expected);
  });
});

describe('the code step', () => {
  test.each([
    [
      Object.assign(new Error('Invalid TOTP code entered'), { status: 422 }),
      'Invalid verification code. Please try again.',
    ],
    [
      Object.assign(
        new Error(
          'Too many wrong codes in a row: this authenticator is locked. Try again in 15 minutes.',
        ),
        { status: 429 },
      ),
      'Too many attempts. Please try again later.',
    ],
    [new Error('Verification failed (500)'), 'Invalid verification code. Please try again.'],
  ])('%o reads "%s"', (error, expected) => {
    expect(codeErrorMessage(error)).toBe(expected);
  });
});

describe('the sign-up screen', () => {
  test.each([
    [
      apiError(422, 'user_already_exists', 'User already registered'),
      'An account with this email already exists. Please sign in instead.',
    ],
    [
      new Error('An account with this email already exists. Please sign in instead.'),
      'An account with this email already exists. Please sign in instead.',
    ],
    [
      { code: '23514', message: 'new row violates check constraint' },
      'new row violates check constraint',
    ],
    [new Error(''), 'Something went wrong. Please try again.'],
    [undefined, 'Something went wrong. Please try again.'],
  ])('%o reads "%s"', (error, expected) => {
    expect(signUpErrorMessage(error)).toBe(expected);
  });
});

describe('the password-reset screen', () => {
  test.each([
    [
      apiError(404, 'user_not_found', 'User not found'),
      'No account found with that email address.',
    ],
    [
      apiError(400, 'validation_failed', 'Unable to validate email address: invalid format'),
      'Please enter a valid email address.',
    ],
    [
      apiError(400, 'email_address_invalid', 'Email address is invalid'),
      'Please enter a valid email address.',
    ],
    [
      apiError(
        429,
        'over_email_send_rate_limit',
        'Email rate limit exceeded. Please try again later.',
      ),
      'Too many attempts. Please try again later.',
    ],
    [
      apiError(500, 'unexpected_failure', 'Error sending recovery email'),
      'Could not send reset email. Please try again.',
    ],
  ])('%o reads "%s"', (error, expected) => {
    expect(resetErrorMessage(error)).toBe(expected);
  });
});
