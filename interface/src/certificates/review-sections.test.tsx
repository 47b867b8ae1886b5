import { cleanup, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { ReviewSections, type ReviewDisplay } from './review-sections';
import type { FormSchema } from './schema/types';

afterEach(cleanup);

const schema = {
  steps: [],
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

describe('ReviewSections choices', () => {
  const schemeOptions = [{ value: 'niceic', label: 'NICEIC' }];
  const deviceOptions = [{ value: 'bs88', label: 'BS 88 fuse' }];
  const withChoices = {
    steps: [
      {
        key: 'details',
        label: 'Details',
        title: 'Details',
        content: [
          {
            kind: 'section',
            key: 'scheme',
            fields: [{ key: 'scheme', type: 'select', label: 'Scheme', options: schemeOptions }],
          },
          {
            kind: 'repeating',
            key: 'circuits',
            itemLabel: 'Circuit',
            titleTemplate: 'Circuit {n}',
            defaultItem: { device: '' },
            sections: [
              {
                key: 'circuit',
                fields: [
                  { key: 'device', type: 'select', label: 'Device', options: deviceOptions },
                ],
              },
            ],
          },
        ],
      },
    ],
    review: {
      sections: [
        { title: 'Details', fields: [{ key: 'scheme', label: 'Scheme', format: 'enum' }] },
        {
          key: 'circuits',
          titleTemplate: 'Circuit {n}',
          sections: [
            { title: 'Circuit', fields: [{ key: 'device', label: 'Device', format: 'enum' }] },
          ],
        },
      ],
    },
  } as unknown as FormSchema;

  it.each<ReviewDisplay>(['entered', 'stored'])(
    'shows %s choices by their labels, top-level and in items, and unknown values by formatEnum',
    (display) => {
      render(
        <ReviewSections
          schema={withChoices}
          data={{ scheme: 'niceic', circuits: [{ device: 'bs88' }, { device: 'old_rewireable' }] }}
          display={display}
        />,
      );
      expect(cell('Scheme')).toBe('NICEIC');
      const devices = screen.getAllByText('Device', { selector: 'dt' });
      expect(devices.map((dt) => dt.nextElementSibling?.textContent)).toEqual([
        'BS 88 fuse',
        'Old Rewireable',
      ]);
    },
  );
});
