// WebKitWebDriver on a free loopback port, and a session whose browser is our own program.
import { createServer } from 'node:net';

import { Capabilities, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http';

import { Child } from './child-process';
import { sleep, waitFor, withTimeout } from './time-limit';

async function freeLoopbackPort(): Promise<number> {
  return withTimeout(
    new Promise<number>((resolve, reject) => {
      const probe = createServer();
      probe.once('error', reject);
      probe.listen(0, '127.0.0.1', () => {
        const address = probe.address();
        const port = typeof address === 'object' && address ? address.port : 0;
        probe.close(() => resolve(port));
      });
    }),
    5_000,
    'finding a free port',
  );
}

async function answersStatus(url: string): Promise<boolean> {
  try {
    const response = await fetch(`${url}/status`, { signal: AbortSignal.timeout(1_000) });
    return response.ok;
  } catch {
    return false;
  }
}

export interface Driver {
  child: Child;
  url: string;
}

/**
 * Starts WebKitWebDriver with `env`, which it passes on to the program it launches.
 * Another process may take the probed port first, so a failed start is retried.
 */
export async function startDriver(env: NodeJS.ProcessEnv, logFile: string): Promise<Driver> {
  let lastError: unknown;
  for (let attempt = 0; attempt < 3; attempt += 1) {
    const port = await freeLoopbackPort();
    const child = new Child({
      command: 'WebKitWebDriver',
      args: [`--port=${port}`, '--host=127.0.0.1'],
      env,
      logFile,
    });
    const url = `http://127.0.0.1:${port}`;
    try {
      await waitFor(
        async () => {
          if (child.hasExited) throw new Error(`WebKitWebDriver exited (see ${logFile})`);
          return (await answersStatus(url)) ? true : undefined;
        },
        15_000,
        'WebKitWebDriver start',
        100,
      );
      return { child, url };
    } catch (error) {
      lastError = error;
      await child.stop();
      await sleep(200);
    }
  }
  throw lastError;
}

/** A WebDriver session that launches `binary --automation` and drives its main view. */
export async function createProgramSession(driverUrl: string, binary: string): Promise<WebDriver> {
  const capabilities = new Capabilities({
    'webkitgtk:browserOptions': { binary, args: ['--automation'] },
    pageLoadStrategy: 'normal',
  });
  // Builder insists on a known browser name; the program is none of them.
  const driver = WebDriver.createSession(new Executor(new HttpClient(driverUrl)), capabilities);
  await withTimeout(driver.getSession(), 30_000, 'WebDriver session start');
  await withTimeout(
    driver.manage().setTimeouts({ script: 150_000, pageLoad: 30_000, implicit: 0 }),
    10_000,
    'setting WebDriver timeouts',
  );
  return driver;
}
