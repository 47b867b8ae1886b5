// Opens Ctrl- or Shift-clicked links (and target="_blank" ones nobody handled) in the
// desktop's default handler instead of navigating the window.
(() => {
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
    if (!anchor || !anchor.href) return;
    if (anchor.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href);
    } catch {
      return;
    }
    if (['http:', 'https:', 'mailto:', 'tel:'].includes(url.protocol)) {
      event.preventDefault();
      window.__DOVRANE_INTERNALS__.invoke('plugin:opener|open_url', { url: url.href });
    }
  });
})();
