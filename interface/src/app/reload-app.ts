// The two ways out of a broken start: both first throw away whatever the web view keeps of
// the application's files, so the next load fetches them afresh.

async function discardStoredApplication(): Promise<void> {
  try {
    if ('caches' in window) {
      const names = await caches.keys();
      await Promise.all(names.map((name) => caches.delete(name)));
    }
    if ('serviceWorker' in navigator) {
      const registrations = await navigator.serviceWorker.getRegistrations();
      await Promise.all(registrations.map((registration) => registration.unregister()));
    }
  } catch {
    // Reloading is still the best thing left to do.
  }
}

/** Loads the current address again from scratch. */
export async function reloadCurrentPage(): Promise<void> {
  await discardStoredApplication();
  window.location.reload();
}

/** Starts the interface again at the home route. */
export async function reloadAtHome(): Promise<void> {
  await discardStoredApplication();
  window.location.replace('/');
}
