import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { StepIndicator } from './step-indicator';

afterEach(cleanup);

const labels = (count: number) =>
  Array.from({ length: count }, (_, index) => ({ key: `s${index}`, label: `Part ${index + 1}` }));

describe('StepIndicator', () => {
  it('shows text and a progress bar instead of circles beyond eight steps', () => {
    render(<StepIndicator steps={labels(10)} current={2} onJump={() => {}} />);
    expect(screen.getByText('Step 3 of 10: Part 3')).toBeTruthy();
    expect(screen.getByText('Next: Part 4')).toBeTruthy();
    // 2 ÷ 9 × 100 = 22.2…
    expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('22');
    expect(screen.queryByRole('button', { name: /^Go back to/ })).toBeNull();
  });

  it('fills the bar completely on the last of many steps and names no next step', () => {
    render(<StepIndicator steps={labels(9)} current={8} onJump={() => {}} />);
    expect(screen.getByText('Step 9 of 9: Part 9')).toBeTruthy();
    expect(screen.queryByText(/^Next:/)).toBeNull();
    expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('100');
  });

  it('draws circles up to eight steps, completed ones leading back', () => {
    const onJump = vi.fn();
    render(<StepIndicator steps={labels(8)} current={2} onJump={onJump} />);
    expect(screen.queryByRole('progressbar')).toBeNull();
    expect(screen.getByText('Step 3 of 8: Part 3 · Next: Part 4')).toBeTruthy();
    const back = screen.getAllByRole('button');
    expect(back.map((button) => button.getAttribute('aria-label'))).toEqual([
      'Go back to Part 1',
      'Go back to Part 2',
    ]);
    fireEvent.click(back[1] as HTMLElement);
    expect(onJump).toHaveBeenCalledWith(1);
    expect(document.querySelector('[aria-current="step"]')?.textContent).toBe('3');
  });
});
