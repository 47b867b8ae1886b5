// What the sign-in, sign-up and reset screens say about a failure. The codes are those the
// authentication service (GoTrue, and the local backend that speaks its API) answers with.

export const somethingWentWrong = 'Something went wrong. Please try again.';
export const accountExists = 'An account with this email already exists. Please sign in instead.';

interface ErrorFields {
  message: string;
  code: string;
  status: number | undefined;
}

function fieldsOf(error: unknown): ErrorFields {
  if (typeof error === 'string') return { message: error, code: '', status: undefined };
  if (typeof error !== 'object' || error === null)
    return { message: '', code: '', status: undefined };
  const { message, code, status } = error as Record<string, unknown>;
  return {
    message: typeof message === 'string' ? message : '',
    code: typeof code === 'string' ? code : '',
    status: typeof status === 'number' ? status : undefined,
  };
}

export function signInErrorMessage(error: unknown): string {
  const { message, code } = fieldsOf(error);
  if (code === 'invalid_credentials' || /invalid login credentials/i.test(message)) {
    return 'Invalid email or password.';
  }
  return somethingWentWrong;
}

export const tooManyAttempts = 'Too many attempts. Please try again later.';

export function codeErrorMessage(error: unknown): string {
  const { status } = fieldsOf(error);
  if (status === 429) return tooManyAttempts;
  return 'Invalid verification code. Please try again.';
}

export function signUpErrorMessage(error: unknown): string {
  const { message } = fieldsOf(error);
  if (/already exists|already registered/i.test(message)) return accountExists;
  return message !== '' ? message : somethingWentWrong;
}

export function resetErrorMessage(error: unknown): string {
  const { message, code, status } = fieldsOf(error);
  if (code === 'user_not_found') return 'No account found with that email address.';
  if (
    code === 'email_address_invalid' ||
    /invalid format|valid email|email address is invalid/i.test(message)
  ) {
    return 'Please enter a valid email address.';
  }
  if (status === 429 || code.startsWith('over_') || /rate limit/i.test(message)) {
    return tooManyAttempts;
  }
  return 'Could not send reset email. Please try again.';
}
