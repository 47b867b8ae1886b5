import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { SlowLoadingIndicator } from './slow-loading-indicator';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('the loading indicator', () => {
  test('owns up after its threshold and offers the retry it was given', () => {
    const onRetry = vi.fn();
    render(<SlowLoadingIndicator onRetry={onRetry} />);
    expect(screen.getByText('Loading...')).toBeTruthy();
    act(() => vi.advanceTimersByTime(7999));
    expect(screen.queryByText('Taking longer than expected')).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByText('Taking longer than expected')).toBeTruthy();
    expect(
      screen.getByText('This could be a network issue. Check your connection and try again.'),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(onRetry).toHaveBeenCalledTimes(1);
  });

  test('without a retry action there is no button', () => {
    render(<SlowLoadingIndicator label="Loading client..." thresholdSeconds={2} />);
    act(() => vi.advanceTimersByTime(2000));
    expect(screen.getByText('Loading client...')).toBeTruthy();
    expect(screen.getByText('Taking longer than expected')).toBeTruthy();
    expect(screen.queryByRole('button')).toBeNull();
  });
});
