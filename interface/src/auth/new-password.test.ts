import { describe, expect, test } from 'vitest';
import { newPasswordProblem } from './new-password';

describe('newPasswordProblem', () => {
  test.each([
    ['seven77', 'seven77', 'Password must be at least 8 characters.'],
    ['', '', 'Password must be at least 8 characters.'],
    ['eight888', 'eight888', null],
    ['eight888', 'eight889', 'The two passwords do not match.'],
    ['a long enough password', 'a long enough password ', 'The two passwords do not match.'],
  ])('%j twice as %j → %j', (password, repeated, expected) => {
    expect(newPasswordProblem(password, repeated)).toBe(expected);
  });
});
