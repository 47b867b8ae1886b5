// Installed in the top frame of every page before the page's own scripts. The key proves to
// the native side that a call came through this entry point, which frames of other origins
// cannot reach.
(() => {
  const key = '__DOVRANE_IPC_KEY__';
  const handler = window.webkit.messageHandlers.dovrane;
  const listeners = new Map();
  const invoke = (command, args = {}) =>
    handler.postMessage({ key, command, args }).catch((error) => {
      throw error instanceof Error ? error.message : String(error);
    });
  Object.defineProperty(window, '__DOVRANE_INTERNALS__', {
    value: Object.freeze({
      invoke,
      // Native event delivery: core:event|emit calls this with the listeners it recorded.
      dispatchEvent(id, event) {
        const listener = listeners.get(id);
        if (listener) listener(event);
      },
      listen(event, listener) {
        return invoke('core:event|listen', { event }).then((id) => {
          listeners.set(id, listener);
          return () => {
            listeners.delete(id);
            return invoke('core:event|unlisten', { event, id });
          };
        });
      },
    }),
    configurable: false,
    writable: false,
  });
})();
