/** Removes the style that hides the root's children until the interface has started. */
export function removeCloak(doc: Document): void {
  doc.getElementById('ssr-cloak')?.remove();
}

/**
 * Pre-rendered markup is the landing page's: on any other address it is cleared before the
 * interface renders, so it never flashes in front of the screen that was asked for.
 */
export function clearPrerenderedMarkup(root: Element, path: string): void {
  if (path !== '/' && root.hasChildNodes()) root.replaceChildren();
}
