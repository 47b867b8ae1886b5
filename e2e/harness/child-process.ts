// Child processes of the harness. Each runs in its own process group so that stopping it
// also stops what it started (the driver starts the program, the program its web processes).
import { spawn, type ChildProcess, type StdioOptions } from 'node:child_process';
import { createWriteStream, type WriteStream } from 'node:fs';

import { withTimeout } from './time-limit';

const running = new Set<Child>();

// Last resort if a test run dies without its teardown: nothing may outlive the run. The
// children lead their own process groups, so a signal to the run's group misses them.
const killAll = () => {
  for (const child of running) child.signal('SIGKILL');
};
process.once('exit', killAll);
for (const signal of ['SIGINT', 'SIGTERM'] as const) {
  process.once(signal, () => {
    killAll();
    process.exit(1);
  });
}

export interface ChildOptions {
  command: string;
  args: string[];
  env: NodeJS.ProcessEnv;
  /** stdout and stderr are appended here */
  logFile: string;
  /** extra stdio entries after stdout and stderr (fd 3 and up) */
  extraStdio?: StdioOptions;
}

export class Child {
  readonly process: ChildProcess;
  readonly exited: Promise<number | null>;
  private readonly log: WriteStream;

  constructor(private readonly options: ChildOptions) {
    this.log = createWriteStream(options.logFile, { flags: 'a' });
    const extra = Array.isArray(options.extraStdio) ? options.extraStdio : [];
    this.process = spawn(options.command, options.args, {
      env: options.env,
      detached: true,
      stdio: ['ignore', 'pipe', 'pipe', ...extra],
    });
    this.process.stdout?.pipe(this.log, { end: false });
    this.process.stderr?.pipe(this.log, { end: false });
    this.exited = new Promise((resolve) => {
      this.process.once('exit', (code) => resolve(code));
      this.process.once('error', (error) => {
        this.log.write(`failed to start ${options.command}: ${error.message}\n`);
        resolve(null);
      });
    });
    running.add(this);
  }

  get name(): string {
    return this.options.command;
  }

  get hasExited(): boolean {
    return this.process.exitCode !== null || this.process.signalCode !== null;
  }

  signal(signal: NodeJS.Signals): void {
    const pid = this.process.pid;
    if (pid === undefined) return;
    try {
      process.kill(-pid, signal); // the whole group this child leads
    } catch {
      // the group is already gone
    }
  }

  /** Asks the group to end, then forces it; resolves once the child itself has exited. */
  async stop(graceMs = 3_000): Promise<void> {
    if (!this.hasExited) {
      this.signal('SIGTERM');
      try {
        await withTimeout(this.exited, graceMs, `${this.name} ending`);
      } catch {
        this.signal('SIGKILL');
        await withTimeout(this.exited, graceMs, `${this.name} being killed`).catch(() => undefined);
      }
    }
    // Grandchildren that ignored the polite request go too.
    this.signal('SIGKILL');
    running.delete(this);
    await new Promise<void>((resolve) => this.log.end(resolve));
  }
}
