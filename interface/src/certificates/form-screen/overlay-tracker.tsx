import { createContext, useContext, useEffect } from 'react';

/**
 * Counts the panels that are open over the form (dialogs, the acknowledge panel, the CSV
 * preview, a remove confirmation), so the keyboard shortcuts can stand aside while one is.
 * It is a plain counter rather than state, so opening a panel redraws nothing else.
 */
export interface OverlayTracker {
  /** Marks one panel open; the returned function marks it closed (once). */
  open(): () => void;
  isAnyOpen(): boolean;
}

export function createOverlayTracker(): OverlayTracker {
  let count = 0;
  return {
    open() {
      count += 1;
      let closed = false;
      return () => {
        if (closed) return;
        closed = true;
        count -= 1;
      };
    },
    isAnyOpen: () => count > 0,
  };
}

export const OverlayContext = createContext<OverlayTracker>(createOverlayTracker());

/** Registers the calling panel with the form's tracker while `isOpen` holds. */
export function useOverlay(isOpen: boolean): void {
  const tracker = useContext(OverlayContext);
  useEffect(() => {
    if (!isOpen) return undefined;
    return tracker.open();
  }, [tracker, isOpen]);
}
