// The program's IPC entry point, installed in the page by the desktop shell.

export type Invoke = <T>(command: string, args?: Record<string, unknown>) => Promise<T>;

declare global {
  interface Window {
    __DOVRANE_INTERNALS__?: { invoke: Invoke };
  }
}

/** Calls a native command; rejects with the native error text. */
export const invoke: Invoke = (command, args) => {
  const internals = window.__DOVRANE_INTERNALS__;
  if (!internals) {
    return Promise.reject(new Error('The desktop program is not available in this page'));
  }
  return internals.invoke(command, args);
};
