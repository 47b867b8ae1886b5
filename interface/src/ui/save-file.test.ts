import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { saveFile, saveReportTimeoutMs } from './save-file';

type Listener = (message: { event: string; payload: unknown }) => void;

const created: string[] = [];
const revoked: string[] = [];
let clicks: { href: string; download: string }[] = [];

function recordClick(event: Event) {
  const link = event.target as HTMLAnchorElement;
  clicks.push({ href: link.href, download: link.download });
  event.preventDefault();
}

/** The window's event entry point as the program installs it, reporting what the test says. */
function installWindowEvents(listen: (event: string, listener: Listener) => Promise<unknown>) {
  Object.defineProperty(window, '__DOVRANE_INTERNALS__', {
    value: { invoke: () => Promise.reject(new Error('not used')), listen },
    configurable: true,
  });
}

function windowWithListener() {
  const listeners: { event: string; listener: Listener }[] = [];
  installWindowEvents((event, listener) => {
    listeners.push({ event, listener });
    return Promise.resolve(() => Promise.resolve());
  });
  return {
    listeners,
    report(payload: unknown) {
      for (const { event, listener } of listeners) listener({ event, payload });
    },
  };
}

/** Lets the awaited listen() settle so the click has happened. */
async function untilClicked(count: number) {
  await vi.waitFor(() => expect(clicks).toHaveLength(count));
}

beforeEach(() => {
  created.length = 0;
  revoked.length = 0;
  clicks = [];
  URL.createObjectURL = (blob: Blob) => {
    const url = `blob:test/${created.length}-${blob.size}`;
    created.push(url);
    return url;
  };
  URL.revokeObjectURL = (url: string) => void revoked.push(url);
  document.addEventListener('click', recordClick);
});
afterEach(() => {
  document.removeEventListener('click', recordClick);
  delete (window as { __DOVRANE_INTERNALS__?: unknown }).__DOVRANE_INTERNALS__;
  vi.useRealTimers();
  vi.resetModules();
});

describe('saving a file in a browser', () => {
  test('clicks a download link with the file name and the object URL, then revokes it', async () => {
    vi.useFakeTimers();
    await saveFile(new Blob(['%PDF-1.7']), 'GS-01-2026-12-17.pdf');
    expect(clicks).toEqual([{ href: created[0], download: 'GS-01-2026-12-17.pdf' }]);
    expect(document.querySelector('a[download]')).toBeNull();
    expect(revoked).toEqual([]);
    vi.runAllTimers();
    expect(revoked).toEqual(created);
  });

  test('control characters never reach the link, where a line break would open the file', async () => {
    await saveFile(new Blob(['x']), 'in\nvoice\r\u0000\u007f.pdf');
    expect(clicks.map((c) => c.download)).toEqual(['invoice.pdf']);
  });
});

describe('saving a file in the window', () => {
  test("settles with the program's report for its own address only", async () => {
    const { save, shell } = await freshModule();
    const outcomes: string[] = [];
    const first = save(new Blob(['one']), 'report.pdf');
    const second = save(new Blob(['two!']), 'report.pdf');
    void first.then(() => outcomes.push('first saved'));
    void second.catch((error: Error) => outcomes.push(error.message));
    await untilClicked(1);
    expect(shell.listeners.map((l) => l.event)).toEqual(['dovrane://download']);

    // Reports for other addresses, and malformed ones, settle nothing.
    shell.report({ url: 'blob:test/elsewhere', ok: true, fileName: 'x.pdf' });
    shell.report({ url: created[0], ok: 'yes', fileName: 'report.pdf' });
    shell.report({ url: created[0], ok: false });
    shell.report('saved');
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(outcomes).toEqual([]);
    expect(revoked).toEqual([]);
    // The second download waits for the first: clicked together, one would replace the other.
    expect(clicks).toHaveLength(1);

    shell.report({ url: created[0], ok: true, fileName: 'report.pdf' });
    await first;
    await untilClicked(2);
    expect(clicks.map((c) => c.href)).toEqual(created);
    shell.report({ url: created[1], ok: false, reason: 'the disk is full' });
    await expect(second).rejects.toThrow('The file could not be saved: the disk is full');
    expect(outcomes).toEqual(['first saved', 'The file could not be saved: the disk is full']);
    expect(revoked).toEqual(created);

    // A failed save does not hold up the next one.
    const third = save(new Blob(['3']), 'three.pdf');
    await untilClicked(3);
    shell.report({ url: created[2], ok: true, fileName: 'three.pdf' });
    await expect(third).resolves.toBeUndefined();
  });

  test('a save the program never reports on rejects after the time limit', async () => {
    const { save } = await freshModule();
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const outcome = save(new Blob(['x']), 'slow.pdf');
    await untilClicked(1);
    const settled = expect(outcome).rejects.toThrow(
      'The file could not be saved: the desktop program did not confirm the download within 60 seconds',
    );
    vi.advanceTimersByTime(saveReportTimeoutMs);
    await settled;
    expect(revoked).toEqual(created);
  });

  test('when the program cannot report, nothing is downloaded and the save fails', async () => {
    installWindowEvents(() => Promise.reject(new Error('Command core:event|listen not allowed')));
    const { saveFile: save } = await import('./save-file');
    await expect(save(new Blob(['x']), 'a.pdf')).rejects.toThrow(
      'The file could not be saved: the desktop program cannot report downloads (Command core:event|listen not allowed)',
    );
    expect(clicks).toEqual([]);
    expect(created).toEqual([]);
  });
});

/** A fresh copy of the module, so each test starts without the listener of the one before. */
async function freshModule() {
  const shell = windowWithListener();
  const module = await import('./save-file');
  return { save: module.saveFile, shell };
}
