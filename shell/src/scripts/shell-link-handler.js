// Opens target="_blank" links to the web, mail and phone in the desktop's default handler.
(() => {
  const schemes = ['http://', 'https://', 'mailto:', 'tel:'];
  const install = () => {
    document.body.addEventListener('click', (event) => {
      let element = event.target;
      while (element && element.nodeName !== 'A') element = element.parentElement;
      if (!element) return;
      const href = element.href || '';
      if (href !== '' && schemes.some((s) => href.startsWith(s)) && element.target === '_blank') {
        event.preventDefault();
        window.__DOVRANE_INTERNALS__.invoke('plugin:shell|open', { path: href });
      }
    });
  };
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', install);
  } else {
    install();
  }
})();
