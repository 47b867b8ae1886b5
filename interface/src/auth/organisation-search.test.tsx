import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { searchOrganisationsPublic } from '../backend/organisations/organisations';
import { OrganisationSearch } from './organisation-search';

vi.mock('../backend/organisations/organisations', () => ({ searchOrganisationsPublic: vi.fn() }));

const search = vi.mocked(searchOrganisationsPublic);

function typeKeys(text: string, gapMs: number) {
  const box = screen.getByPlaceholderText('Search by company name...');
  for (let end = 1; end <= text.length; end += 1) {
    fireEvent.change(box, { target: { value: text.slice(0, end) } });
    act(() => vi.advanceTimersByTime(gapMs));
  }
}

beforeEach(() => {
  vi.useFakeTimers();
  search.mockReset();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('the organisation search of the sign-up screen', () => {
  test('one character searches nothing', () => {
    render(<OrganisationSearch chosen={null} onChoose={() => undefined} />);
    typeKeys('A', 1000);
    expect(search).not.toHaveBeenCalled();
  });

  test('"Acme" typed key by key searches once, 300 ms after the last key, and offers the results', async () => {
    search.mockResolvedValue([{ id: 'o1', name: 'Acme Heating' }]);
    const onChoose = vi.fn();
    render(<OrganisationSearch chosen={null} onChoose={onChoose} />);
    typeKeys('Acme', 100);
    act(() => vi.advanceTimersByTime(199));
    expect(search).not.toHaveBeenCalled();
    await act(async () => vi.advanceTimersByTime(1));
    expect(search).toHaveBeenCalledTimes(1);
    expect(search).toHaveBeenCalledWith('Acme');

    fireEvent.click(screen.getByRole('button', { name: 'Acme Heating' }));
    expect(onChoose).toHaveBeenCalledWith({ id: 'o1', name: 'Acme Heating' });
  });

  test('a failed search shows no results', async () => {
    search.mockRejectedValue(new Error('offline'));
    render(<OrganisationSearch chosen={null} onChoose={() => undefined} />);
    typeKeys('Acme', 0);
    await act(async () => vi.advanceTimersByTime(300));
    expect(search).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  test('a chosen organisation replaces the box, with its note and a way to remove it', () => {
    const onChoose = vi.fn();
    render(<OrganisationSearch chosen={{ id: 'o1', name: 'Acme Heating' }} onChoose={onChoose} />);
    expect(screen.queryByPlaceholderText('Search by company name...')).toBeNull();
    expect(
      screen.getByText('A request to join will be sent to the organisation admin for approval.'),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Remove organisation' }));
    expect(onChoose).toHaveBeenCalledWith(null);
  });
});
