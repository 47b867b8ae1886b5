import { describe, expect, it, vi } from 'vitest';
import type { FormSchema } from '../schema/types';
import { createPdfAhead } from './pdf-ahead';

const schema = { country: 'GB', typeCode: 'EL-01' } as FormSchema;
const pdf = new Uint8Array([37, 80, 68, 70]);

describe('createPdfAhead', () => {
  it('hands Submit the PDF drawn ahead for the same data and header, and draws anew after a change', async () => {
    const draw = vi.fn(async () => pdf);
    const ahead = createPdfAhead(draw);
    ahead.prepare(schema, { circuits: [{ designation: 'Lights' }] }, { companyName: 'Volt Ltd' });
    expect(
      await ahead.render(
        schema,
        { circuits: [{ designation: 'Lights' }] },
        { companyName: 'Volt Ltd' },
      ),
    ).toBe(pdf);
    expect(draw).toHaveBeenCalledTimes(1);

    await ahead.render(
      schema,
      { circuits: [{ designation: 'Sockets' }] },
      { companyName: 'Volt Ltd' },
    );
    await ahead.render(
      schema,
      { circuits: [{ designation: 'Sockets' }] },
      { companyName: 'Other Ltd' },
    );
    await ahead.render(
      { ...schema, typeCode: 'EL-03' },
      { circuits: [{ designation: 'Sockets' }] },
      { companyName: 'Other Ltd' },
    );
    expect(draw).toHaveBeenCalledTimes(4);
  });

  it('does not keep a failed drawing: the press draws again', async () => {
    const draw = vi
      .fn<() => Promise<Uint8Array>>()
      .mockRejectedValueOnce(new Error('The PDF writer could not be loaded.'))
      .mockResolvedValue(pdf);
    const ahead = createPdfAhead(draw);
    ahead.prepare(schema, {}, {});
    await vi.waitFor(() => expect(draw).toHaveBeenCalledTimes(1));
    await Promise.resolve();
    expect(await ahead.render(schema, {}, {})).toBe(pdf);
    expect(draw).toHaveBeenCalledTimes(2);
  });
});
