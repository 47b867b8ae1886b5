import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeBoundary, renderableForm, testData } from '../../testing/form-screen-fixtures';

// Counts the card renders per item position, calling through to the real title function.
const cardRenders = vi.hoisted(() => new Map<number, number>());
vi.mock('../schema/item-title', async (importOriginal) => {
  const original = await importOriginal<typeof import('../schema/item-title')>();
  return {
    ...original,
    itemCardTitle: (...args: Parameters<typeof original.itemCardTitle>) => {
      cardRenders.set(args[2], (cardRenders.get(args[2]) ?? 0) + 1);
      return original.itemCardTitle(...args);
    },
  };
});

beforeEach(() => {
  cardRenders.clear();
  window.scrollTo = vi.fn();
});
afterEach(cleanup);

function stepKey(): string | null {
  return document.querySelector('[data-step-key]')?.getAttribute('data-step-key') ?? null;
}

function next() {
  fireEvent.click(screen.getByRole('button', { name: 'Next' }));
}

function goToReview() {
  next();
  next();
  next();
  expect(stepKey()).toBe('review');
}

describe('CertificateForm steps', () => {
  it('stays on a step whose required field is empty and lists the message', () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary, { initialData: { ...testData, propertyAddress: '  ' } }));
    next();
    expect(stepKey()).toBe('details');
    const box = screen.getByRole('alert');
    expect(within(box).getByText('1 field needs attention')).toBeTruthy();
    expect(within(box).getByText('Property address is required')).toBeTruthy();
    const field = document.querySelector('[data-field-path="propertyAddress"]');
    expect(field?.querySelector('input')?.getAttribute('aria-invalid')).toBe('true');

    fireEvent.change(screen.getByLabelText('Property address *'), {
      target: { value: '1 Low Rd' },
    });
    next();
    expect(stepKey()).toBe('appliances');
    expect(screen.queryByText('Property address is required')).toBeNull();
  });

  it('offers no add button once a group holds its maximum, and one below it', () => {
    const boundary = fakeBoundary();
    const full = [1, 2, 3].map((n) => ({ location: `Room ${n}`, make: '', model: '' }));
    render(renderableForm(boundary, { initialData: { ...testData, appliances: full } }));
    next();
    const group = document.querySelector('[data-group-key="appliances"]') as HTMLElement;
    expect(within(group).queryByRole('button', { name: 'Add appliance' })).toBeNull();

    fireEvent.click(within(group).getByRole('button', { name: 'Remove Appliance 3' }));
    fireEvent.click(within(group).getByRole('button', { name: 'Yes' }));
    expect(within(group).getByRole('button', { name: 'Add appliance' })).toBeTruthy();
  });

  it('asks "Remove?" before removing, and Escape meanwhile does not leave the step', () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary));
    next();
    const group = document.querySelector('[data-group-key="appliances"]') as HTMLElement;
    fireEvent.click(within(group).getByRole('button', { name: 'Remove Appliance 1' }));
    expect(within(group).getByText('Remove?')).toBeTruthy();
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(stepKey()).toBe('appliances');

    fireEvent.click(within(group).getByRole('button', { name: 'No' }));
    expect(within(group).getAllByDisplayValue(/Kitchen|Hall/)).toHaveLength(2);
    fireEvent.click(within(group).getByRole('button', { name: 'Remove Appliance 1' }));
    fireEvent.click(within(group).getByRole('button', { name: 'Yes' }));
    expect(
      within(group)
        .getAllByDisplayValue(/Kitchen|Hall/)
        .map((input) => (input as HTMLInputElement).value),
    ).toEqual(['Hall']);
    // At the minimum of one item nothing can be removed any more.
    expect(within(group).queryByRole('button', { name: /^Remove/ })).toBeNull();
  });

  it('redraws only the card whose item changed on a keystroke', () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary));
    next();
    const before = new Map(cardRenders);
    const firstCard = document.querySelector('[data-field-path="appliances.0.make"]');
    fireEvent.change(firstCard?.querySelector('input') as HTMLInputElement, {
      target: { value: 'Worcester' },
    });
    expect(screen.getByDisplayValue('Worcester')).toBeTruthy();
    expect(cardRenders.get(0)).toBeGreaterThan(before.get(0) ?? 0);
    expect(cardRenders.get(1)).toBe(before.get(1));
  });

  it('moves with Ctrl+Enter and Escape', () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary));
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(stepKey()).toBe('details');
    fireEvent.keyDown(document.body, { key: 'Enter', ctrlKey: true });
    expect(stepKey()).toBe('appliances');
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(stepKey()).toBe('details');
  });
});

describe('CertificateForm CSV import', () => {
  function chooseCsv(text: string) {
    const input = document.querySelector('input[type="file"]') as HTMLInputElement;
    expect(input.getAttribute('accept')).toBe('.csv,text/csv');
    return act(async () => {
      fireEvent.change(input, { target: { files: [new File([text], 'rooms.csv')] } });
    });
  }

  it('previews the rows, re-reads them without a header, and replaces the items up to the limit', async () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary));
    next();
    const group = document.querySelector('[data-group-key="appliances"]') as HTMLElement;
    fireEvent.click(within(group).getByRole('button', { name: 'Import CSV' }));
    await chooseCsv(
      'Location,Make,Model\nLoft,Baxi,800\nGarage,Ideal,Logic\nCellar,Vaillant,Eco\nAttic,Glow,Ultra\n',
    );

    const preview = screen.getByRole('region', { name: 'CSV import preview' });
    expect(within(preview).getByText('Ready to import 3 of 4 (limit 3)')).toBeTruthy();
    expect(
      within(preview).getByText('This will replace all existing appliances in this section.'),
    ).toBeTruthy();
    const header = within(preview).getByRole('checkbox', {
      name: 'First row used as column names',
    });
    expect((header as HTMLInputElement).checked).toBe(true);
    fireEvent.click(header);
    expect(within(preview).getByText('Ready to import 3 of 5 (limit 3)')).toBeTruthy();
    fireEvent.click(header);

    // The preview is open: Escape must not leave the step under it.
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(stepKey()).toBe('appliances');
    fireEvent.click(within(preview).getByRole('button', { name: 'Confirm import' }));
    const locations = [0, 1, 2, 3].map(
      (index) =>
        document
          .querySelector(`[data-field-path="appliances.${index}.location"] input`)
          ?.getAttribute('value') ?? null,
    );
    expect(locations).toEqual(['Loft', 'Garage', 'Cellar', null]);
    expect(screen.queryByRole('region', { name: 'CSV import preview' })).toBeNull();
  });

  it('shows what is wrong with an empty file in a red box and keeps the items', async () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary));
    next();
    await chooseCsv('\n\n');
    expect(screen.getByRole('alert').textContent).toBe('The CSV file appears to be empty.');
    expect(screen.getByDisplayValue('Kitchen')).toBeTruthy();
  });
});

describe('CertificateForm review and issue', () => {
  it('keeps Escape on the review page while the acknowledge panel is open', () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary));
    goToReview();
    fireEvent.click(screen.getByRole('button', { name: 'Acknowledge' }));
    expect(
      screen.getByText(
        'This check is advisory. If you have a valid reason to proceed, enter it below.',
      ),
    ).toBeTruthy();
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(stepKey()).toBe('review');

    fireEvent.click(screen.getByRole('button', { name: 'Acknowledge' }));
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(stepKey()).toBe('safety');
  });

  it('blocks issue on an unmet advisory check until it is acknowledged with a reason', async () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary));
    goToReview();
    expect(screen.getByText('CO alarm fitted (advisory)')).toBeTruthy();

    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: 'Submit certificate' })),
    );
    expect(
      screen.getByText(
        'Cannot submit: compliance requirements not met. Please review the checklist above.',
      ),
    ).toBeTruthy();
    expect(boundary.issueDeps.addCertificate).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole('button', { name: 'Acknowledge' }));
    const reason = screen.getByPlaceholderText(
      'Reason for overriding (e.g. customer refused, not applicable to this installation)',
    );
    const confirm = screen.getByRole('button', { name: 'Confirm & proceed' });
    fireEvent.change(reason, { target: { value: '   ' } });
    expect((confirm as HTMLButtonElement).disabled).toBe(true);
    fireEvent.change(reason, { target: { value: 'Customer refused an alarm' } });
    fireEvent.click(confirm);
    expect(screen.getByText('Acknowledged')).toBeTruthy();
    expect(
      screen.queryByText(
        'Required compliance checks are not met. Please review the items above before submitting.',
      ),
    ).toBeNull();

    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: 'Submit certificate' })),
    );
    expect(boundary.issueDeps.addCertificate).toHaveBeenCalledTimes(1);
    expect(boundary.issueDeps.addCertificate).toHaveBeenCalledWith(
      expect.objectContaining({
        propertyId: 'property-1',
        formData: expect.objectContaining({
          complianceAcknowledgements: { coAlarm: 'Customer refused an alarm' },
        }),
      }),
    );
    const sent = vi.mocked(boundary.issueDeps.addCertificate).mock.calls[0]?.[0];
    expect(sent?.id).toMatch(/^[0-9a-f-]{36}$/);
    expect(sent?.fileName).toBe('GS-01_12_High_St__AB1_2CD_2025-06-01.pdf');
    await vi.waitFor(() => expect(boundary.onIssued).toHaveBeenCalledWith(sent?.id));
  });

  it('never issues with an unmet required check, and Fix leads to its step', async () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary, { initialData: { ...testData, safe: false } }));
    goToReview();
    expect(screen.getAllByRole('button', { name: 'Acknowledge' })).toHaveLength(1);
    fireEvent.click(screen.getByRole('button', { name: 'Acknowledge' }));
    fireEvent.change(screen.getByRole('textbox', { name: 'Reason for overriding' }), {
      target: { value: 'Not applicable' },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Confirm & proceed' }));

    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: 'Submit certificate' })),
    );
    expect(
      screen.getByText(
        'Cannot submit: compliance requirements not met. Please review the checklist above.',
      ),
    ).toBeTruthy();
    expect(boundary.issueDeps.renderPdf).not.toHaveBeenCalled();
    expect(boundary.issueDeps.addCertificate).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole('button', { name: 'Fix' }));
    expect(stepKey()).toBe('safety');
  });

  it('shows the failure and keeps the form when creating the certificate fails', async () => {
    const boundary = fakeBoundary();
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    boundary.issueDeps.addCertificate = vi.fn(async () => {
      throw new Error('The backend could not be reached.');
    });
    render(renderableForm(boundary, { initialData: { ...testData, coAlarm: true } }));
    goToReview();
    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: 'Submit certificate' })),
    );
    expect(screen.getByRole('alert').textContent).toBe('The backend could not be reached.');
    expect(screen.getByRole('button', { name: 'Submit certificate' })).toBeTruthy();
    expect(boundary.issueDeps.afterIssue).not.toHaveBeenCalled();
    expect(boundary.onIssued).not.toHaveBeenCalled();
    expect(logged).toHaveBeenCalledWith('Failed to submit GS-01:', expect.any(Error));
    logged.mockRestore();
  });
});

describe('CertificateForm drawing ahead', () => {
  it('draws the PDF Submit would issue once the review page is shown, and not on a step page', async () => {
    const boundary = fakeBoundary();
    const drawPdfAhead = vi.fn();
    render(
      renderableForm(boundary, {
        initialData: { ...testData, coAlarm: true },
        drawPdfAhead,
      }),
    );
    next();
    await new Promise((resolve) => setTimeout(resolve, 700));
    expect(drawPdfAhead).not.toHaveBeenCalled();

    next();
    next();
    await vi.waitFor(() => expect(drawPdfAhead).toHaveBeenCalledTimes(1));
    const [schema, data] = drawPdfAhead.mock.calls[0] ?? [];
    expect(schema).toMatchObject({ typeCode: 'GS-01' });
    expect(data).toMatchObject({ propertyAddress: testData.propertyAddress, coAlarm: true });
  });
});

describe('CertificateForm retried issue', () => {
  it('sends the same certificate id and upload again after a save timed out', async () => {
    const boundary = fakeBoundary();
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const add = vi
      .fn<typeof boundary.issueDeps.addCertificate>()
      .mockRejectedValueOnce(new Error('Certificate save timed out'))
      .mockImplementation(async ({ id }) => id);
    boundary.issueDeps.addCertificate = add;
    render(renderableForm(boundary, { initialData: { ...testData, coAlarm: true } }));
    goToReview();
    const submit = () =>
      act(async () => fireEvent.click(screen.getByRole('button', { name: 'Submit certificate' })));

    await submit();
    expect(screen.getByRole('alert').textContent).toBe('Certificate save timed out');
    await submit();
    await vi.waitFor(() => expect(boundary.onIssued).toHaveBeenCalledTimes(1));

    const [first, second] = add.mock.calls.map(([certificate]) => certificate);
    expect(second?.id).toBe(first?.id);
    expect(second?.pdfUrl).toBe(first?.pdfUrl);
    const uploads = vi.mocked(boundary.issueDeps.uploadCertificateFile).mock.calls;
    expect(uploads.map(([, , certificateId]) => certificateId)).toEqual([first?.id, first?.id]);
    logged.mockRestore();
  });

  it('a correction goes to the backend as one call under the new id', async () => {
    const boundary = fakeBoundary();
    render(
      renderableForm(boundary, {
        initialData: { ...testData, coAlarm: true },
        params: { type: 'GS-01', edit: 'original-id' },
      }),
    );
    goToReview();
    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: 'Submit certificate' })),
    );
    await vi.waitFor(() => expect(boundary.onIssued).toHaveBeenCalledTimes(1));
    expect(boundary.issueDeps.addCertificate).not.toHaveBeenCalled();
    expect(boundary.issueDeps.issueCorrection).toHaveBeenCalledTimes(1);
    expect(boundary.issueDeps.issueCorrection).toHaveBeenCalledWith(
      'original-id',
      expect.objectContaining({ propertyId: 'property-1' }),
    );
  });
});

describe('CertificateForm drafts', () => {
  it('saves the latest data at once on "Save & exit", then leaves', async () => {
    const boundary = fakeBoundary();
    render(renderableForm(boundary));
    fireEvent.change(screen.getByLabelText('Property address *'), {
      target: { value: '3 New Rd' },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Save draft and exit' }));
    expect(
      screen.getByText('Your progress is saved as a draft. You can return to continue later.'),
    ).toBeTruthy();
    // The dialog is open: Escape belongs to it, not to the steps.
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Exit' })));
    expect(boundary.drafts.save).toHaveBeenCalledTimes(1);
    expect(boundary.drafts.save).toHaveBeenCalledWith(
      expect.objectContaining({ propertyAddress: '3 New Rd' }),
    );
    expect(boundary.onLeave).toHaveBeenCalledTimes(1);
  });
});
