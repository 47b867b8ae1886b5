// The display text of any failure, for notices and the sync banner.

export const DEFAULT_ERROR_MESSAGE = 'Something went wrong. Please try again.';
export const NETWORK_ERROR_MESSAGE = 'Network error. Check your connection and try again.';

/** Whether a failure's text is the platform's (or the bridge's) report of a network failure. */
export function isNetworkErrorText(text: string): boolean {
  return text.includes('Failed to fetch') || text.includes('NetworkError');
}

function messageOf(error: unknown): string {
  if (typeof error !== 'object' || error === null) return '';
  const message: unknown = (error as { message?: unknown }).message;
  return typeof message === 'string' ? message : '';
}

/**
 * A network failure reads as one plain sentence, whether it is the fetch error itself or the
 * backend client's error data wrapping it. Otherwise an error object shows its code and
 * message, or its message alone; a text is shown as it is. Anything else, including the plain
 * error data of backend table and procedure calls (which are not error objects), shows the
 * fallback.
 */
export function getErrorMessage(error: unknown, fallback = DEFAULT_ERROR_MESSAGE): string {
  if (typeof error === 'string') return error;
  if (isNetworkErrorText(messageOf(error))) return NETWORK_ERROR_MESSAGE;
  // An abort: its numeric code is a legacy constant, not a code worth showing.
  if (error instanceof DOMException) return error.message || fallback;
  if (!(error instanceof Error)) return fallback;
  const code: unknown = (error as Error & { code?: unknown }).code;
  if (code !== undefined && code !== null && code !== '')
    return `${String(code)}: ${error.message}`;
  return error.message || fallback;
}
