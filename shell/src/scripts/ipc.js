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
  // Base64 through the channel costs more than the work for large bytes, so those are PUT to the
  // program ahead of the call and cross as the one-time tokens it answers, under this key. They
  // go in parts sent side by side: WebKit hands one large body over several times slower.
  const stagedKey = '$dovraneStaged';
  // Always the program's own origin, whatever page this is, so the key goes nowhere else.
  const stagedAddress = '__DOVRANE_APP_ORIGIN__/__ipc/bytes';
  const stageFrom = 256 * 1024;
  const partSize = 4 * 1024 * 1024;
  // Taken now, so a page script that replaces fetch later never sees the key.
  const pageFetch = window.fetch.bind(window);
  // The program answers the token and how many bytes it received, so a part WebKit could not
  // send whole is never mistaken for the value.
  const stagePart = async (bytes) => {
    const answer = await pageFetch(stagedAddress, {
      method: 'PUT',
      headers: { 'X-Dovrane-Ipc-Key': key },
      body: bytes,
      cache: 'no-store',
    });
    if (!answer.ok) throw new Error(`The program did not take the bytes: ${await answer.text()}`);
    const staged = await answer.json();
    if (staged.size !== bytes.byteLength) {
      throw new Error(`The program received ${staged.size} of ${bytes.byteLength} bytes.`);
    }
    return staged.token;
  };
  // WebKit's web process does not survive a Blob body sent to the program's own scheme, so a
  // Blob is read first; FileReader reads a large Blob about twice as fast as blob.arrayBuffer().
  const readBlob = (blob) =>
    new Promise((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(new Uint8Array(reader.result));
      reader.onerror = () => reject(reader.error ?? new Error('The file could not be read.'));
      reader.readAsArrayBuffer(blob);
    });
  const stage = async (value, size) => {
    const parts = [];
    for (let at = 0; at < size; at += partSize) {
      const end = Math.min(size, at + partSize);
      parts.push(value instanceof Blob ? value.slice(at, end) : value.subarray(at, end));
    }
    const tokens = await Promise.all(
      parts.map(async (part) => stagePart(part instanceof Blob ? await readBlob(part) : part)),
    );
    return { [stagedKey]: tokens };
  };
  const asBytes = (value) =>
    value instanceof ArrayBuffer
      ? new Uint8Array(value)
      : new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
  const encodeBytes = (bytes) =>
    bytes.byteLength >= stageFrom
      ? stage(bytes, bytes.byteLength)
      : { [bytesKey]: bytes.toBase64() };
  const encode = async (value) => {
    if (value instanceof Blob) {
      return value.size >= stageFrom
        ? stage(value, value.size)
        : encodeBytes(await readBlob(value));
    }
    if (value instanceof ArrayBuffer || ArrayBuffer.isView(value))
      return encodeBytes(asBytes(value));
    if (Array.isArray(value)) return Promise.all(value.map(encode));
    if (value !== null && typeof value === 'object') {
      const entries = await Promise.all(
        Object.entries(value).map(async ([name, item]) => [name, await encode(item)]),
      );
      return Object.fromEntries(entries);
    }
    return value;
  };
  const decode = (value) =>
    value !== null && typeof value === 'object' && typeof value[bytesKey] === 'string'
      ? Uint8Array.fromBase64(value[bytesKey])
      : value;
  const invoke = (command, args = {}) =>
    Promise.resolve()
      .then(() => encode(args))
      .then((encoded) => handler.postMessage({ key, command, args: encoded }))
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
