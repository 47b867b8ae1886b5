// One run of the real program under test: a private display, private XDG directories with a
// recording default handler, WebKitWebDriver, and a WebDriver session driving the window.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import type { WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, beforeEach } from 'vitest';

import { installRecordingHandler, type RecordingHandler } from './desktop-handler';
import { artifactsDir, programBinary } from './paths';
import { createProgramSession, startDriver, type Driver } from './webdriver';
import { startVirtualDisplay, type VirtualDisplay } from './xvfb';
import { waitFor, withTimeout } from './time-limit';

export const appOrigin = 'dovrane://localhost';

export type PageOutcome<T> = { ok: true; value: T } | { ok: false; error: string };

/** A page-side failure, carrying the page's own error text. */
export class PageError extends Error {}

// The function runs in the page, so it may use only what the page has: no imports, no
// closures over test variables. Its result must survive JSON.
type PageFunction<A extends unknown[], T> = (...args: A) => T | Promise<T>;

/** `functionSource` is the text of a function expression. */
function asyncScript(functionSource: string): string {
  return `
    const done = arguments[arguments.length - 1];
    const args = Array.prototype.slice.call(arguments, 0, -1);
    Promise.resolve()
      .then(() => (${functionSource}).apply(null, args))
      .then(
        (value) => done({ ok: true, value: value === undefined ? null : value }),
        (error) => done({ ok: false, error: error instanceof Error ? error.message : String(error) }),
      );`;
}

export class DovraneSession {
  private stopped = false;

  constructor(
    readonly suite: string,
    readonly driver: WebDriver,
    readonly handler: RecordingHandler,
    private readonly suiteArtifacts: string,
    private readonly parts: { display: VirtualDisplay; driver: Driver; root: string },
    /** Where the program saves downloads (its XDG_DOWNLOAD_DIR); made by its first save. */
    readonly downloadDir: string,
  ) {}

  /** Runs `fn` in the current page and reports how it settled. */
  async settle<A extends unknown[], T>(
    fn: PageFunction<A, T>,
    args: A,
    timeoutMs = 30_000,
  ): Promise<PageOutcome<T>> {
    return this.settleSource<T>(fn.toString(), args, timeoutMs, fn.name);
  }

  /**
   * Like settle(), for a function given as source text: for code that must be written out
   * in the page itself (pages forbid building functions from text).
   */
  async settleSource<T>(
    functionSource: string,
    args: unknown[] = [],
    timeoutMs = 30_000,
    name = '',
  ): Promise<PageOutcome<T>> {
    const script = asyncScript(functionSource);
    return withTimeout(
      this.driver.executeAsyncScript<PageOutcome<T>>(script, ...args),
      timeoutMs,
      `page script ${name ? `${name} ` : ''}in ${this.suite}`,
    );
  }

  /** Runs `fn` in the current page; a page-side failure throws a PageError with its text. */
  async evaluate<A extends unknown[], T>(
    fn: PageFunction<A, T>,
    args: A,
    timeoutMs = 30_000,
  ): Promise<T> {
    const outcome = await this.settle(fn, args, timeoutMs);
    if (!outcome.ok) throw new PageError(outcome.error);
    return outcome.value;
  }

  /**
   * Starts `fn` in the current page without waiting for it; jobOutcome() collects the result.
   * Lets long page work run while other tests go on.
   */
  async startJob<A extends unknown[], T>(
    id: string,
    fn: PageFunction<A, T>,
    args: A,
  ): Promise<void> {
    const script = `
      const id = arguments[0];
      const args = Array.prototype.slice.call(arguments, 1);
      const jobs = (window.__e2eJobs = window.__e2eJobs || {});
      jobs[id] = null;
      Promise.resolve()
        .then(() => (${fn.toString()}).apply(null, args))
        .then(
          (value) => { jobs[id] = { ok: true, value: value === undefined ? null : value }; },
          (error) => { jobs[id] = { ok: false, error: error instanceof Error ? error.message : String(error) }; },
        );`;
    await withTimeout(
      this.driver.executeScript(script, id, ...args),
      10_000,
      `starting page job ${id}`,
    );
  }

  /** Waits for a job started with startJob() to settle. */
  async jobOutcome<T>(id: string, timeoutMs: number): Promise<PageOutcome<T>> {
    return waitFor(
      async () =>
        (await this.driver.executeScript<PageOutcome<T> | null>(
          'return (window.__e2eJobs || {})[arguments[0]] || null',
          id,
        )) ?? undefined,
      timeoutMs,
      `page job ${id}`,
      250,
    );
  }

  /** Navigates the window to a path of the asset origin and waits for the load to finish. */
  async load(path: string): Promise<void> {
    await withTimeout(this.driver.get(appOrigin + path), 30_000, `loading ${path}`);
    await this.waitForDocument();
  }

  async waitForDocument(): Promise<void> {
    await waitFor(
      async () =>
        (await this.driver.executeScript('return document.readyState')) === 'complete'
          ? true
          : undefined,
      20_000,
      'document ready',
    );
  }

  async currentUrl(): Promise<string> {
    return withTimeout(this.driver.getCurrentUrl(), 10_000, 'current URL');
  }

  /** Keeps what the window shows as e2e/artifacts/<suite>/<label>.png. */
  async screenshot(label: string): Promise<string> {
    const file = join(
      this.suiteArtifacts,
      `${label.replace(/[^a-z0-9-]+/gi, '-').toLowerCase()}.png`,
    );
    const image = await withTimeout(this.driver.takeScreenshot(), 15_000, 'screenshot');
    writeFileSync(file, Buffer.from(image, 'base64'));
    return file;
  }

  /** Ends the session and everything it started, even when parts of it already failed. */
  async stop(): Promise<void> {
    if (this.stopped) return;
    this.stopped = true;
    const failures: string[] = [];
    const attempt = async (what: string, step: () => Promise<unknown>) => {
      try {
        await step();
      } catch (error) {
        failures.push(`${what}: ${error instanceof Error ? error.message : String(error)}`);
      }
    };
    await attempt('last screenshot', () => this.screenshot('last-screen'));
    await attempt('ending the WebDriver session', async () => {
      try {
        await withTimeout(this.driver.quit(), 15_000, 'session end');
      } catch (error) {
        // The driver closes the window first and then finds no window to report on; the
        // session is gone all the same, and stopping the driver ends the program.
        if (!(error instanceof Error && error.name === 'NoSuchWindowError')) throw error;
      }
    });
    await attempt('stopping WebKitWebDriver', () => this.parts.driver.child.stop());
    await attempt('stopping Xvfb', () => this.parts.display.stop());
    await attempt('removing the private directories', async () =>
      rmSync(this.parts.root, { recursive: true, force: true }),
    );
    // A missing last screenshot alone is no reason to fail a suite whose tests passed.
    const serious = failures.filter((f) => !f.startsWith('last screenshot'));
    if (serious.length > 0) throw new Error(`teardown of ${this.suite}: ${serious.join('; ')}`);
  }
}

export async function startDovrane(suite: string): Promise<DovraneSession> {
  if (!existsSync(programBinary)) {
    throw new Error(
      `the test build of the program is missing: ${programBinary} (run make build first)`,
    );
  }
  const suiteArtifacts = join(artifactsDir, suite);
  rmSync(suiteArtifacts, { recursive: true, force: true });
  mkdirSync(suiteArtifacts, { recursive: true });

  // Private home and XDG directories: the run sees no user's data and leaves none behind.
  const root = mkdtempSync(join(tmpdir(), `dovrane-e2e-${suite}-`));
  const dirs = {
    root,
    home: join(root, 'home'),
    dataHome: join(root, 'data'),
    configHome: join(root, 'config'),
    cacheHome: join(root, 'cache'),
    runtimeDir: join(root, 'runtime'),
  };
  for (const dir of Object.values(dirs)) mkdirSync(dir, { recursive: true, mode: 0o700 });
  const downloadDir = join(dirs.home, 'Saved files');
  // Also when the run is interrupted before the teardown gets to it.
  process.once('exit', () => rmSync(root, { recursive: true, force: true }));
  const handler = installRecordingHandler(dirs);

  let display: VirtualDisplay | undefined;
  let driver: Driver | undefined;
  try {
    display = await startVirtualDisplay(join(suiteArtifacts, 'xvfb.log'));
    const env: NodeJS.ProcessEnv = {
      PATH: process.env.PATH ?? '/usr/bin:/bin',
      LANG: 'C.UTF-8',
      DISPLAY: display.display,
      GDK_BACKEND: 'x11',
      HOME: dirs.home,
      XDG_DATA_HOME: dirs.dataHome,
      XDG_CONFIG_HOME: dirs.configHome,
      XDG_CACHE_HOME: dirs.cacheHome,
      XDG_RUNTIME_DIR: dirs.runtimeDir,
      XDG_DOWNLOAD_DIR: downloadDir,
      // No session bus in the test: nothing may wait for one.
      DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(root, 'no-session-bus')}`,
      NO_AT_BRIDGE: '1',
    };
    driver = await startDriver(env, join(suiteArtifacts, 'program.log'));
    const webDriver = await createProgramSession(driver.url, programBinary);
    const session = new DovraneSession(
      suite,
      webDriver,
      handler,
      suiteArtifacts,
      {
        display,
        driver,
        root,
      },
      downloadDir,
    );
    try {
      await session.waitForDocument();
      await session.screenshot('first-screen');
    } catch (error) {
      await session.stop().catch(() => undefined);
      throw error;
    }
    return session;
  } catch (error) {
    await driver?.child.stop();
    await display?.stop();
    rmSync(root, { recursive: true, force: true });
    throw new Error(
      `${suite}: the program did not start under WebDriver: ${String(error)}\n` +
        `last lines of ${join(suiteArtifacts, 'program.log')}:\n${logTail(join(suiteArtifacts, 'program.log'))}`,
    );
  }
}

function logTail(file: string, lines = 15): string {
  if (!existsSync(file)) return '(no log)';
  return readFileSync(file, 'utf8').trimEnd().split('\n').slice(-lines).join('\n');
}

/**
 * Starts the program before the file's tests and stops it after them (also when they fail),
 * keeping a screenshot of every failed test. Returns the running session.
 */
export function dovraneSuite(suite: string): () => DovraneSession {
  let session: DovraneSession | undefined;
  beforeAll(async () => {
    session = await startDovrane(suite);
  });
  afterAll(async () => {
    await session?.stop();
  });
  beforeEach(({ task, onTestFailed }) => {
    onTestFailed(async () => {
      await session?.screenshot(`failed-${task.name}`).catch(() => undefined);
    });
  });
  return () => {
    if (!session) throw new Error(`the program of ${suite} is not running`);
    return session;
  };
}
