// Time limits of the operations whose users wait on a spinner: the underlying request goes on
// until its own response-head limit, but the screen gets its answer.

export const CERTIFICATE_SAVE_LIMIT_MS = 5_000;
export const CERTIFICATE_DELETE_LIMIT_MS = 5_000;
export const UPLOAD_LIMIT_MS = 10_000;

export const CERTIFICATE_SAVE_TIMEOUT_MESSAGE = 'Certificate save timed out';
export const CERTIFICATE_DELETE_TIMEOUT_MESSAGE = 'Certificate delete timed out';
export const UPLOAD_TIMEOUT_MESSAGE = 'Upload timed out';

/** Settles like `work`, or fails with `message` when `work` has not settled after `ms`. */
export function withTimeout<T>(work: PromiseLike<T>, ms: number, message: string): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(message)), ms);
    Promise.resolve(work).then(
      (value) => {
        clearTimeout(timer);
        resolve(value);
      },
      (error: unknown) => {
        clearTimeout(timer);
        // Backend errors are plain data; they pass on unchanged so screens can recognise them.
        reject(error);
      },
    );
  });
}
