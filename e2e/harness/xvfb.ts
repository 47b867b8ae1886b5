// A private virtual display for one session, on whatever display number is free.
import { Child } from './child-process';
import { withTimeout } from './time-limit';

export interface VirtualDisplay {
  /** the DISPLAY value, e.g. ":7" */
  display: string;
  stop(): Promise<void>;
}

export async function startVirtualDisplay(logFile: string): Promise<VirtualDisplay> {
  // -displayfd makes Xvfb pick a free display itself and tell us which, with no race.
  const child = new Child({
    command: 'Xvfb',
    args: ['-displayfd', '3', '-screen', '0', '1400x1000x24', '-nolisten', 'tcp', '-noreset'],
    env: process.env,
    logFile,
    extraStdio: ['pipe'],
  });
  const announced = new Promise<string>((resolve, reject) => {
    const pipe = child.process.stdio[3];
    if (!pipe || !('on' in pipe)) {
      reject(new Error('Xvfb: no display announcement pipe'));
      return;
    }
    let text = '';
    pipe.on('data', (chunk: Buffer) => {
      text += chunk.toString();
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    void child.exited.then(() =>
      reject(new Error(`Xvfb exited before announcing a display (see ${logFile})`)),
    );
  });
  try {
    const display = await withTimeout(announced, 15_000, 'Xvfb start');
    return { display, stop: () => child.stop() };
  } catch (error) {
    await child.stop();
    throw error;
  }
}
