// Which native commands a page may call, in the real program.
import { afterAll, beforeAll, describe, expect, test } from 'vitest';

import { invokeCommand } from '../harness/page-functions';
import { startTestServers, type TestServers } from '../harness/servers';
import { dovraneSuite } from '../harness/session';

const app = dovraneSuite('acl');
let servers: TestServers;

const refusal = (command: string) => `Command ${command} not allowed by ACL`;

// A page of another origin that tries every way it has to reach the program, then tells its
// parent what happened.
const foreignFramePage = `<!doctype html>
<html><head><meta charset="UTF-8"><title>foreign</title></head><body>foreign page
<script>
  (async () => {
    const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.dovrane;
    const attempt = async (message) => {
      if (!handler) return 'no handler';
      try {
        return 'answered: ' + JSON.stringify(await handler.postMessage(message));
      } catch (error) {
        return 'refused: ' + (error instanceof Error ? error.message : String(error));
      }
    };
    let parentInternals;
    try {
      parentInternals = typeof window.parent.__DOVRANE_INTERNALS__;
    } catch (error) {
      parentInternals = 'blocked';
    }
    window.parent.postMessage({
      hasHandler: Boolean(handler),
      ownInternals: typeof window.__DOVRANE_INTERNALS__,
      parentInternals,
      version: await attempt({ command: 'core:app|version', args: {} }),
      withGuessedKey: await attempt({
        key: '00000000000000000000000000000000',
        command: 'plugin:shell|open',
        args: { path: 'https://example.com/from-a-foreign-frame' },
      }),
    }, '*');
  })();
</script></body></html>`;

beforeAll(async () => {
  servers = await startTestServers();
  servers.backend.route('/foreign-frame', (_, response) => {
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
    response.end(foreignFramePage);
  });
});

afterAll(async () => {
  await servers?.stop();
});

describe('the interface page', () => {
  test('may call a granted command', async () => {
    expect(await app().evaluate(invokeCommand, ['core:app|version'])).toBe('0.1.0');
    expect(await app().evaluate(invokeCommand, ['core:app|name'])).toBe('Dovrane');
  });

  test.each([
    ['plugin:shell|execute', { program: 'sh', args: ['-c', 'touch /tmp/dovrane-e2e-executed'] }],
    ['plugin:shell|spawn', { program: 'sh', args: [] }],
    ['core:window|set_position', { value: { Physical: { x: 5, y: 5 } } }],
    ['core:window|set_size', { value: { Logical: { width: 300, height: 300 } } }],
    ['core:window|close', {}],
    ['core:window|set_title', { value: 'moved' }],
    ['plugin:e2e|no_such_command', {}],
  ])('is refused %s', async (command, args) => {
    const rectBefore = await app().driver.manage().window().getRect();
    const outcome = await app().settle(invokeCommand, [command, args]);
    expect(outcome).toEqual({ ok: false, error: refusal(command) });
    expect(await app().driver.manage().window().getRect()).toEqual(rectBefore);
  });
});

describe('a frame of another origin', () => {
  test('cannot invoke anything', async () => {
    await app().load('/e2e/frame-host.html');
    const report = await app().evaluate(
      (src: string) =>
        new Promise<unknown>((resolve, reject) => {
          window.addEventListener('message', (event) => resolve(event.data), { once: true });
          const frame = document.getElementById('foreign') as HTMLIFrameElement;
          frame.src = src;
          setTimeout(() => reject(new Error('the foreign frame never reported')), 15_000);
        }),
      [`${servers.backend.origin}/foreign-frame`],
    );
    await app().screenshot('foreign-frame');
    expect(report).toEqual({
      hasHandler: true,
      ownInternals: 'undefined',
      parentInternals: 'blocked',
      version: `refused: ${refusal('core:app|version')}`,
      withGuessedKey: `refused: ${refusal('plugin:shell|open')}`,
    });
    expect(app().handler.opened()).toEqual([]);
  });
});
