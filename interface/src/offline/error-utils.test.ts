import { describe, expect, it } from 'vitest';
import { getErrorMessage } from './error-utils';

class CodedError extends Error {
  constructor(
    message: string,
    readonly code: unknown,
  ) {
    super(message);
  }
}

describe('getErrorMessage', () => {
  it.each([
    [
      'an error with a code',
      new CodedError('Invalid login credentials', 'invalid_credentials'),
      undefined,
      'invalid_credentials: Invalid login credentials',
    ],
    [
      'an error with a numeric code',
      new CodedError('Too many requests', 429),
      undefined,
      '429: Too many requests',
    ],
    ['an error without a code', new Error('Upload timed out'), undefined, 'Upload timed out'],
    [
      'an error with an empty code',
      new CodedError('Upload timed out', ''),
      undefined,
      'Upload timed out',
    ],
    ['an error with an empty message', new Error(''), 'Could not save.', 'Could not save.'],
    ['a text', 'Offline for now', 'Could not save.', 'Offline for now'],
    [
      'backend table error data',
      { code: '23505', message: 'duplicate key value', details: '', hint: '' },
      'Could not save.',
      'Could not save.',
    ],
    [
      'a fetch failure',
      new TypeError('Failed to fetch: Connection refused'),
      undefined,
      'Network error. Check your connection and try again.',
    ],
    [
      'backend error data wrapping a fetch failure',
      {
        code: '',
        message: 'TypeError: Failed to fetch: Connection refused',
        details: '',
        hint: '',
      },
      'Could not save.',
      'Network error. Check your connection and try again.',
    ],
    [
      'an abort',
      new DOMException('Request cancelled', 'AbortError'),
      undefined,
      'Request cancelled',
    ],
    ['nothing', undefined, undefined, 'Something went wrong. Please try again.'],
    ['a number', 42, 'Unknown error', 'Unknown error'],
  ])('%s', (_case, error, fallback, expected) => {
    expect(getErrorMessage(error, fallback)).toBe(expected);
  });
});
