// How the storage service says why an upload was refused; plain checks, no client needed.

/** The storage answer for an upload whose path is already taken (a retry whose answer was lost). */
export function isAlreadyStored(error: unknown): boolean {
  if (typeof error !== 'object' || error === null) return false;
  const { status, statusCode } = error as { status?: unknown; statusCode?: unknown };
  // Hosted storage answers 400 with "409" in its body; ours answers 409 itself.
  return status === 409 || statusCode === '409' || statusCode === 409;
}
