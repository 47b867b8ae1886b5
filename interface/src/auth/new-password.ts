// The rule a newly chosen password must meet on the screens, before anything is sent.

export const minimumPasswordLength = 8;

/** What is wrong with a new password typed twice, or nothing when it may be sent. */
export function newPasswordProblem(password: string, repeated: string): string | null {
  if (password.length < minimumPasswordLength) return 'Password must be at least 8 characters.';
  if (password !== repeated) return 'The two passwords do not match.';
  return null;
}
