import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { OpenedForm } from '../form/open-form';
import {
  fakeBoundary,
  renderableForm,
  testData,
  testOpened,
} from '../../testing/form-screen-fixtures';
import { FormStart } from './form-start';

beforeEach(() => {
  window.scrollTo = vi.fn();
});
afterEach(cleanup);

const opened: OpenedForm = {
  ...testOpened,
  prefilled: { ...testData, propertyAddress: '1 Prefilled Rd' },
  draft: { ...testData, propertyAddress: '2 Draft St' },
};

function renderStart(boundary: ReturnType<typeof fakeBoundary>, form: OpenedForm = opened) {
  render(
    <FormStart opened={form} drafts={boundary.drafts}>
      {(start) => renderableForm(boundary, { initialData: start.data })}
    </FormStart>,
  );
}

function addressInput(): HTMLInputElement {
  return screen.getByLabelText('Property address *') as HTMLInputElement;
}

describe('FormStart', () => {
  it('asks about an unfinished draft before the form starts, and resumes it', async () => {
    const boundary = fakeBoundary();
    renderStart(boundary);
    expect(screen.getByText('Resume your unfinished draft?')).toBeTruthy();
    expect(screen.queryByLabelText('Property address *')).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'Resume draft' }));
    expect(addressInput().value).toBe('2 Draft St');
    expect(boundary.drafts.clear).not.toHaveBeenCalled();

    // Saving starts with the first change after the answer.
    fireEvent.change(addressInput(), { target: { value: '2 Draft Street' } });
    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: 'Save draft and exit' })),
    );
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Exit' })));
    expect(boundary.drafts.save).toHaveBeenCalledWith(
      expect.objectContaining({ propertyAddress: '2 Draft Street' }),
    );
  });

  it('starts over from the pre-filled form and deletes the draft', () => {
    const boundary = fakeBoundary();
    renderStart(boundary);
    fireEvent.click(screen.getByRole('button', { name: 'Start over' }));
    expect(screen.queryByText('Resume your unfinished draft?')).toBeNull();
    expect(addressInput().value).toBe('1 Prefilled Rd');
    expect(boundary.drafts.clear).toHaveBeenCalledTimes(1);
    expect(boundary.drafts.save).not.toHaveBeenCalled();
  });

  it('opens the pre-filled form at once when there is no draft', () => {
    const boundary = fakeBoundary();
    renderStart(boundary, { ...opened, draft: undefined });
    expect(screen.queryByText('Resume your unfinished draft?')).toBeNull();
    expect(addressInput().value).toBe('1 Prefilled Rd');
  });
});
