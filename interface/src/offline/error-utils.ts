// The display text of any failure, for notices and the sync banner.

export const DEFAULT_ERROR_MESSAGE = 'Something went wrong. Please try again.';

/**
 * An error object shows its code and message, or its message alone; a text is shown as it is.
 * Anything else, including the plain error data of backend table and procedure calls (which
 * are not error objects), shows the fallback.
 */
export function getErrorMessage(error: unknown, fallback = DEFAULT_ERROR_MESSAGE): string {
  if (typeof error === 'string') return error;
  if (!(error instanceof Error)) return fallback;
  const code: unknown = (error as Error & { code?: unknown }).code;
  if (code !== undefined && code !== null && code !== '')
    return `${String(code)}: ${error.message}`;
  return error.message || fallback;
}
