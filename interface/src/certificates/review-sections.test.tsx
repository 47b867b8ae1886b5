import { cleanup, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { ReviewSections, type ReviewDisplay } from './review-sections';
import type { FormSchema } from './schema/types';

afterEach(cleanup);

const schema = {
  review: {
    sections: [
      {
        title: 'Details',
        fields: [
          { key: 'name', label: 'Name' },
          { key: 'phone', label: 'Phone' },
          { key: 'signature', label: 'Signature', format: 'signature' },
        ],
      },
    ],
  },
} as unknown as FormSchema;

function cell(label: string): string | null | undefined {
  return screen.queryByText(label, { selector: 'dt' })?.nextElementSibling?.textContent;
}

// The form's review step and a stored certificate read the same layout differently.
describe.each<{ display: ReviewDisplay; emptyPhone: string | undefined; svgSignature: string }>([
  { display: 'entered', emptyPhone: undefined, svgSignature: 'Not provided' },
  { display: 'stored', emptyPhone: '—', svgSignature: 'data:image/svg+xml,<svg/>' },
])('ReviewSections as $display', ({ display, emptyPhone, svgSignature }) => {
  it('shows filled fields, and empty ones only for a stored certificate', () => {
    render(<ReviewSections schema={schema} data={{ name: 'Pat', phone: '' }} display={display} />);
    expect(cell('Name')).toBe('Pat');
    expect(cell('Phone')).toBe(emptyPhone);
  });

  it('never draws an SVG signature as a picture', () => {
    render(
      <ReviewSections
        schema={schema}
        data={{ signature: 'data:image/svg+xml,<svg/>' }}
        display={display}
      />,
    );
    expect(cell('Signature')).toBe(svgSignature);
    expect(document.querySelector('img')).toBeNull();
  });

  it('draws a PNG signature', () => {
    const png = 'data:image/png;base64,iVBORw0KGgo=';
    render(<ReviewSections schema={schema} data={{ signature: png }} display={display} />);
    const section = screen.getByRole('heading', { name: 'Details' }).closest('section');
    expect(
      within(section as HTMLElement)
        .getByRole('img', { name: 'Signature' })
        .getAttribute('src'),
    ).toBe(png);
  });
});
