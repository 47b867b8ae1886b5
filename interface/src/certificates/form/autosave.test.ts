import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FormData } from '../schema/types';
import { createAutosave } from './autosave';

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

function recordingSave() {
  const saved: FormData[] = [];
  const save = vi.fn((data: FormData) => {
    saved.push(data);
    return Promise.resolve();
  });
  return { saved, save };
}

describe('createAutosave', () => {
  it('saves once after a pause, never during continuous typing', async () => {
    const { saved, save } = recordingSave();
    const autosave = createAutosave(save, 500);
    for (let n = 1; n <= 10; n += 1) {
      autosave.schedule({ notes: 'x'.repeat(n) });
      await vi.advanceTimersByTimeAsync(400);
    }
    expect(save).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(100);
    expect(saved).toEqual([{ notes: 'xxxxxxxxxx' }]);
  });

  it('flush saves the pending change at once and the timer then saves nothing more', async () => {
    const { saved, save } = recordingSave();
    const autosave = createAutosave(save, 500);
    autosave.schedule({ notes: 'a' });
    await autosave.flush();
    expect(saved).toEqual([{ notes: 'a' }]);
    await vi.advanceTimersByTimeAsync(1000);
    await autosave.flush();
    expect(save).toHaveBeenCalledTimes(1);
  });

  it('flush waits for a save already running before it resolves', async () => {
    let finishFirst: () => void = () => undefined;
    const order: string[] = [];
    const save = vi.fn((data: FormData) => {
      order.push(`start ${String(data.notes)}`);
      if (data.notes === 'first') {
        return new Promise<void>((resolve) => {
          finishFirst = () => {
            order.push('end first');
            resolve();
          };
        });
      }
      order.push(`end ${String(data.notes)}`);
      return Promise.resolve();
    });
    const autosave = createAutosave(save, 500);
    autosave.schedule({ notes: 'first' });
    await vi.advanceTimersByTimeAsync(500);
    autosave.schedule({ notes: 'second' });
    let flushed = false;
    const flushing = autosave.flush().then(() => {
      flushed = true;
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(flushed).toBe(false);
    finishFirst();
    await flushing;
    // The newer save starts only after the older one ended, so it cannot be overtaken.
    expect(order).toEqual(['start first', 'end first', 'start second', 'end second']);
  });

  it('cancel drops a pending change; a failed save does not stop later ones', async () => {
    const save = vi.fn((data: FormData) =>
      data.notes === 'bad' ? Promise.reject(new Error('disk full')) : Promise.resolve(),
    );
    const autosave = createAutosave(save, 500);
    autosave.schedule({ notes: 'dropped' });
    autosave.cancel();
    await vi.advanceTimersByTimeAsync(1000);
    expect(save).not.toHaveBeenCalled();
    autosave.schedule({ notes: 'bad' });
    await autosave.flush();
    autosave.schedule({ notes: 'good' });
    await autosave.flush();
    expect(save.mock.calls.map(([data]) => data.notes)).toEqual(['bad', 'good']);
  });
});
