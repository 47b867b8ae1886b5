// Malformed calls from a page get an error reply and never bring the program down.
import { describe, expect, test } from 'vitest';

import { invokeCommand } from '../harness/page-functions';
import { dovraneSuite } from '../harness/session';

const app = dovraneSuite('bad-input');

// Each message is built in the page: some values (undefined, sparse arrays, deep nesting)
// cannot travel through WebDriver as they are.
const rawMessages: [string, string][] = [
  ['nothing at all', 'return handler.postMessage();'],
  ['undefined', 'return handler.postMessage(undefined);'],
  ['null', 'return handler.postMessage(null);'],
  ['a string', "return handler.postMessage('core:app|version');"],
  ['a number', 'return handler.postMessage(42);'],
  ['a list', "return handler.postMessage(['core:app|version']);"],
  ['an object without a command', 'return handler.postMessage({ args: {} });'],
  ['a command that is a number', 'return handler.postMessage({ command: 7 });'],
  ['an empty command', "return handler.postMessage({ command: '' });"],
  [
    'a granted command without the key',
    "return handler.postMessage({ command: 'core:app|version' });",
  ],
  [
    'arguments nested a thousand deep',
    "let v = {}; for (let i = 0; i < 1000; i++) v = { v }; return handler.postMessage({ command: 'core:app|version', args: v });",
  ],
];

describe('messages posted straight to the message handler', () => {
  test.each(rawMessages)('%s gets an error reply', async (_, body) => {
    const outcome = await app().settleSource(
      `async () => {
        const handler = window.webkit.messageHandlers.dovrane;
        ${body}
      }`,
    );
    expect(outcome.ok).toBe(false);
    if (!outcome.ok) expect(outcome.error).not.toBe('');
  });
});

describe('calls through the entry point with wrong arguments', () => {
  test.each([
    ['core:app|version', 'not an object'],
    ['core:app|version', [1, 2, 3]],
    ['plugin:http|fetch', {}],
    ['plugin:http|fetch', { clientConfig: 'http://127.0.0.1:54329/' }],
    ['plugin:http|fetch', { clientConfig: { method: 'GET', url: 42, headers: [], data: null } }],
    [
      'plugin:http|fetch',
      { clientConfig: { method: 'GET', url: 'http://127.0.0.1:54329/', headers: 'x', data: null } },
    ],
    [
      'plugin:http|fetch',
      { clientConfig: { method: 'GET', url: 'http://127.0.0.1:54329/', headers: [], data: [300] } },
    ],
    ['plugin:http|fetch_send', { rid: 'one' }],
    ['plugin:http|fetch_send', { rid: -1 }],
    ['plugin:http|fetch_read_body', { rid: 1.5 }],
    ['plugin:opener|open_url', { url: 5 }],
    ['plugin:shell|open', {}],
    ['core:path|join', { paths: 'not a list' }],
  ])('%s with %j gets an error reply', async (command, args) => {
    const outcome = await app().settle(invokeCommand, [command, args]);
    expect(outcome.ok).toBe(false);
    if (!outcome.ok) expect(outcome.error).not.toBe('');
  });

  test.each([
    'plugin:http|fetch_send',
    'plugin:http|fetch_read_body',
    'plugin:http|fetch_cancel',
    'plugin:http|fetch_cancel_body',
  ])('%s with a resource id nobody was given gets an error reply', async (command) => {
    const outcome = await app().settle(invokeCommand, [command, { rid: 987_654_321 }]);
    expect(outcome.ok).toBe(false);
    if (!outcome.ok) expect(outcome.error).not.toBe('');
  });
});

test('the program still answers a granted command afterwards', async () => {
  expect(await app().evaluate(invokeCommand, ['core:app|version'])).toBe('0.1.0');
});
