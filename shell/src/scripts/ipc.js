// Installed in the top frame of every page before the page's own scripts. The key proves to
// the native side that a call came through this entry point, which frames of other origins
// cannot reach.
(() => {
  const key = '__DOVRANE_IPC_KEY__';
  const handler = window.webkit.messageHandlers.dovrane;
  const listeners = new Map();
  // The message channel carries JSON-like values only (a typed array would arrive as a plain
  // object of indices), so bytes cross it as Base64 text under this key, both ways.
  const bytesKey = '$dovraneBytes';
  const encode = (value) => {
    if (value instanceof ArrayBuffer) return { [bytesKey]: new Uint8Array(value).toBase64() };
    if (ArrayBuffer.isView(value)) {
      return {
        [bytesKey]: new Uint8Array(value.buffer, value.byteOffset, value.byteLength).toBase64(),
      };
    }
    if (Array.isArray(value)) return value.map(encode);
    if (value !== null && typeof value === 'object') {
      return Object.fromEntries(Object.entries(value).map(([name, item]) => [name, encode(item)]));
    }
    return value;
  };
  const decode = (value) =>
    value !== null && typeof value === 'object' && typeof value[bytesKey] === 'string'
      ? Uint8Array.fromBase64(value[bytesKey])
      : value;
  const invoke = (command, args = {}) =>
    Promise.resolve()
      .then(() => handler.postMessage({ key, command, args: encode(args) }))
      .then(decode, (error) => {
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
