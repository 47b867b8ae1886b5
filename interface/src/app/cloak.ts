/** Removes the style that hides the root's children until the interface has started. */
export function removeCloak(doc: Document): void {
  doc.getElementById('ssr-cloak')?.remove();
}
