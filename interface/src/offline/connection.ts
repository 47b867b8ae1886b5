// The device's connection flag and its lost/restored events, as the web view reports them
// (the window's online and offline events). The web view follows the system's network
// monitor, which counts the network as available while a default route exists.

export function isDeviceOnline(): boolean {
  return navigator.onLine;
}

/** Calls the listener on every connection-restored event; returns the unsubscribe. */
export function onConnectionRestored(listener: () => void): () => void {
  window.addEventListener('online', listener);
  return () => window.removeEventListener('online', listener);
}

/** Calls the listener on every connection-lost event; returns the unsubscribe. */
export function onConnectionLost(listener: () => void): () => void {
  window.addEventListener('offline', listener);
  return () => window.removeEventListener('offline', listener);
}

/** Calls the listener whenever the connection is lost or restored; returns the unsubscribe. */
export function onConnectionChange(listener: () => void): () => void {
  const stopLost = onConnectionLost(listener);
  const stopRestored = onConnectionRestored(listener);
  return () => {
    stopLost();
    stopRestored();
  };
}
