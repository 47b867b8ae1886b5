import { describe, expect, test } from 'vitest';
import { clearPrerenderedMarkup, removeCloak } from './cloak';

function page(): Document {
  const doc = document.implementation.createHTMLDocument('page');
  doc.head.innerHTML = '<style id="ssr-cloak">#root > * { display: none !important; }</style>';
  doc.body.innerHTML = '<div id="root"><main><h1>Landing</h1></main></div>';
  return doc;
}

describe('start-up', () => {
  test('removes the cloak', () => {
    const doc = page();
    removeCloak(doc);
    expect(doc.getElementById('ssr-cloak')).toBeNull();
  });

  test.each([
    ['/', 'Landing'],
    ['/jobs/4f1c', ''],
    ['/login', ''],
  ])('on %s the pre-rendered markup leaves %j behind', (path, left) => {
    const root = page().getElementById('root')!;
    clearPrerenderedMarkup(root, path);
    expect(root.textContent).toBe(left);
  });
});
