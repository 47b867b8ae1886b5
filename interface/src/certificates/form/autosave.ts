import type { FormData } from '../schema/types';

// One save per pause in editing: every change restarts the timer, and leaving the screen
// flushes what is still waiting so nothing typed is lost.

export interface Autosave {
  /** Restarts the timer with the latest form data. */
  schedule(formData: FormData): void;
  /** Saves a pending change now (no-op when none); waits for a save already running. */
  flush(): Promise<void>;
  /** Drops a pending change without saving it. */
  cancel(): void;
}

export const AUTOSAVE_DELAY_MS = 500;

export function createAutosave(
  save: (formData: FormData) => Promise<unknown>,
  delayMs: number = AUTOSAVE_DELAY_MS,
): Autosave {
  let pending: FormData | undefined;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let running: Promise<void> = Promise.resolve();

  function stopTimer(): void {
    if (timer !== undefined) clearTimeout(timer);
    timer = undefined;
  }

  // Saves run one after another, so an older save never lands after a newer one.
  function saveNow(): Promise<void> {
    stopTimer();
    const data = pending;
    pending = undefined;
    if (data !== undefined) {
      running = running
        .then(() => save(data))
        .then(
          () => undefined,
          () => undefined,
        );
    }
    return running;
  }

  return {
    schedule(formData) {
      pending = formData;
      stopTimer();
      timer = setTimeout(() => void saveNow(), delayMs);
    },
    flush: saveNow,
    cancel() {
      stopTimer();
      pending = undefined;
    },
  };
}
