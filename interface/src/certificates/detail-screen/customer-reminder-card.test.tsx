import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Certificate } from '../../records/certificate';
import { dateOnlyToDate } from '../form/issue-dates';
import { CustomerReminderCard } from './customer-reminder-card';

afterEach(cleanup);

const expiryDate = dateOnlyToDate('2026-06-12');
const certificate = {
  id: 'c1',
  customerReminder: false,
  expiryDate,
} as Certificate;

function show(update: (id: string, on: boolean) => Promise<void>) {
  render(
    <CustomerReminderCard certificate={certificate} expiryDate={expiryDate} update={update} />,
  );
  return screen.getByRole('switch', { name: 'Customer renewal reminder' });
}

describe('CustomerReminderCard', () => {
  it('turns on only once the backend has stored it, then names the reminder day', async () => {
    let store!: () => void;
    const update = vi.fn(() => new Promise<void>((resolve) => (store = resolve)));
    const toggle = show(update);
    fireEvent.click(toggle);
    expect(update).toHaveBeenCalledWith('c1', true);
    expect(toggle.getAttribute('aria-checked')).toBe('false');
    expect((toggle as HTMLButtonElement).disabled).toBe(true);

    await act(async () => store());
    expect(toggle.getAttribute('aria-checked')).toBe('true');
    expect(
      screen.getByText('Customer will be emailed on 01/05/2026, 6 weeks before expiry.'),
    ).toBeTruthy();
  });

  it('stays off and says why when the update fails', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const toggle = show(vi.fn(async () => Promise.reject(new Error('Network error'))));
    await act(async () => fireEvent.click(toggle));
    expect(toggle.getAttribute('aria-checked')).toBe('false');
    expect(screen.getByRole('alert').textContent).toMatch(/Network error/);
    expect(
      screen.getByText(
        'Send the customer an automated email reminder 6 weeks before this certificate expires.',
      ),
    ).toBeTruthy();
    expect(console.error).toHaveBeenCalledWith(
      'Failed to update customer reminder:',
      expect.any(Error),
    );
  });
});
