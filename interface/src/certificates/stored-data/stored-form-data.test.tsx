import { cleanup, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { StoredFormData } from './stored-form-data';

afterEach(cleanup);

/** The definition (value cell) next to the label, inside the named card. */
async function valueOf(card: string, label: string): Promise<HTMLElement> {
  const heading = await screen.findByRole('heading', { name: card });
  const section = heading.closest('section') as HTMLElement;
  const term = within(section).getByText(label, { selector: 'dt' });
  return term.nextElementSibling as HTMLElement;
}

describe('StoredFormData', () => {
  it('shows the pill and every review field, empty ones as "—"', async () => {
    render(
      <StoredFormData
        typeCode="GS-01"
        country="GB"
        formData={{ landlordName: 'Pat Landlord', engineerSignatureDate: '2025-06-01' }}
      />,
    );
    expect(await screen.findByText('Gas Safety Record (CP12) Form Data')).toBeTruthy();
    expect((await valueOf('Property & Landlord', 'Landlord / Agent name')).textContent).toBe(
      'Pat Landlord',
    );
    expect((await valueOf('Property & Landlord', 'Tenant name')).textContent).toBe('—');
    expect((await valueOf('Signatures', 'Engineer sign date')).textContent).toBe('01/06/2025');
  });

  it('keeps two columns unless the section asks for one', async () => {
    render(<StoredFormData typeCode="GS-01" country="GB" formData={{}} />);
    const summary = (await screen.findByRole('heading', { name: 'Summary' })).closest('section');
    const grid = summary?.querySelector('dl');
    expect(grid?.className).toBe('review-fields columns-2');
  });

  const png = 'data:image/png;base64,iVBORw0KGgo=';
  const jpeg = 'data:image/jpeg;base64,/9j/4AAQ';
  const svg = 'data:image/svg+xml,<svg xmlns="http://www.w3.org/2000/svg" onload="alert(1)"/>';
  it.each([
    { case: 'a PNG data address', value: png, image: png, text: '' },
    { case: 'a JPEG data address', value: jpeg, image: jpeg, text: '' },
    { case: 'an SVG data address', value: svg, image: undefined, text: svg },
    {
      case: 'a script address',
      value: 'javascript:alert(1)',
      image: undefined,
      text: 'javascript:alert(1)',
    },
    {
      case: 'a GIF data address',
      value: 'data:image/gif;base64,R0lG',
      image: undefined,
      text: 'data:image/gif;base64,R0lG',
    },
    {
      case: 'a shared copy',
      value: '[signature on file]',
      image: undefined,
      text: '[signature on file]',
    },
    { case: 'an empty value', value: '', image: undefined, text: 'Not provided' },
    { case: 'only spaces', value: '   ', image: undefined, text: 'Not provided' },
    { case: 'no value', value: undefined, image: undefined, text: 'Not provided' },
    { case: 'a number', value: 42, image: undefined, text: 'Not provided' },
  ])('signature as $case', async ({ value, image, text }) => {
    render(
      <StoredFormData typeCode="GS-01" country="GB" formData={{ engineerSignature: value }} />,
    );
    const cell = await valueOf('Signatures', 'Engineer signature');
    const picture = cell.querySelector('img');
    expect(picture?.getAttribute('src')).toBe(image);
    expect(cell.textContent).toBe(text);
  });

  it('draws repeated sections once per stored item', async () => {
    render(
      <StoredFormData
        typeCode="GS-01"
        country="GB"
        formData={{ appliances: [{ location: 'Kitchen' }, { location: 'Loft' }] }}
      />,
    );
    await screen.findByText('Gas Safety Record (CP12) Form Data');
    const locations = screen.getAllByText(/^(Kitchen|Loft)$/, { selector: 'dd' });
    expect(locations.map((cell) => cell.textContent)).toEqual(['Kitchen', 'Loft']);
  });

  it.each([
    { case: 'an unknown type code', typeCode: 'ZZ-99', country: 'GB' },
    { case: 'an unknown country', typeCode: 'GS-01', country: 'XX' },
    { case: 'a prototype key', typeCode: 'constructor', country: 'GB' },
  ])('shows nothing for $case', async ({ typeCode, country }) => {
    const { container } = render(
      <StoredFormData typeCode={typeCode} country={country} formData={{ any: 'value' }} />,
    );
    // Let the failed schema load settle before looking.
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(container.innerHTML).toBe('');
  });
});
