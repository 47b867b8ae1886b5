// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { withTimeout } from './timers';

describe('withTimeout', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('fails with its message when the work has not settled in time', async () => {
    const result = withTimeout(new Promise(() => undefined), 5000, 'Certificate save timed out');
    const settled = expect(result).rejects.toThrow('Certificate save timed out');
    await vi.advanceTimersByTimeAsync(5000);
    await settled;
  });

  it('passes the result on when the work settles first, and leaves no timer behind', async () => {
    await expect(withTimeout(Promise.resolve('id-1'), 5000, 'late')).resolves.toBe('id-1');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('passes a backend error on unchanged', async () => {
    const backendError = { code: '23505', message: 'duplicate key' };
    await expect(withTimeout(Promise.reject(backendError), 5000, 'late')).rejects.toBe(
      backendError,
    );
  });
});
