import { beforeAll, describe, expect, it } from 'vitest';
import { loadSchema } from '../schema-registry';
import { buildDefaultFormData } from '../schema/defaults';
import type { FormData, FormSchema } from '../schema/types';
import { drawCertificate } from './certificate-pdf';
import { Pen } from './pen';
import { operations, pagesWithOnlyAHeader } from '../../testing/pdf-fixtures';

// Item tables of real certificates: a group nobody filled in prints no table (a clean chimney
// sweep has no defect row), and the rows a group does print show the labels of its choices.

const now = new Date(2025, 2, 10);
let chimney: FormSchema;
let condition: FormSchema;
let gasSafety: FormSchema;

beforeAll(async () => {
  [chimney, condition, gasSafety] = await Promise.all([
    loadSchema('GB', 'CH-01'),
    loadSchema('GB', 'EL-03'),
    loadSchema('GB', 'GS-01'),
  ]);
}, 60_000);

function draw(schema: FormSchema, data: FormData): Pen {
  const pen = new Pen();
  drawCertificate(pen, schema, data, { companyName: 'Acme' });
  return pen;
}

function headCells(pen: Pen): string[] {
  return operations(pen, 'cell')
    .filter((op) => op.section === 'head')
    .map((op) => op.text);
}

function bodyRows(pen: Pen, firstCell: string): string[][] {
  const body = operations(pen, 'cell').filter((op) => op.section === 'body');
  const rows = new Map<string, string[]>();
  for (const op of body) {
    const key = `${op.page}:${op.y}`;
    // A cell wrapped over lines reads as one text.
    rows.set(key, [...(rows.get(key) ?? []), op.text.replace(/\n/g, ' ')]);
  }
  return [...rows.values()].filter((row) => row[0] === firstCell);
}

describe('GB CH-01 defects', () => {
  it('prints no defects table on a clean certificate, though the group holds a preset row', () => {
    const data = buildDefaultFormData(chimney, now);
    expect(data.defects).toEqual([expect.objectContaining({ severity: 'advisory' })]);
    const pen = draw(chimney, data);
    expect(headCells(pen)).not.toContain('Severity');
    expect(operations(pen, 'cell').map((op) => op.text)).not.toContain('Advisory');
  });

  it('prints the table with a real defect, choices by their labels', () => {
    const data = buildDefaultFormData(chimney, now);
    const pen = draw(chimney, {
      ...data,
      defectsFound: 'yes',
      defects: [
        { location: 'flue', severity: 'dangerous', description: 'Liner split at bend' },
        { location: '', severity: 'advisory', description: '' },
      ],
    });
    expect(headCells(pen)).toContain('Severity');
    expect(bodyRows(pen, '1')).toEqual([
      expect.arrayContaining(['Flue / liner', 'Dangerous — do not use', 'Liner split at bend']),
    ]);
    // The untouched second row is left out.
    expect(bodyRows(pen, '2')).toEqual([]);
  });

  it('counts a preset severity changed by the engineer as a defect', () => {
    const data = buildDefaultFormData(chimney, now);
    const pen = draw(chimney, { ...data, defects: [{ severity: 'attention_required' }] });
    expect(operations(pen, 'cell').map((op) => op.text)).toContain('Attention required');
  });
});

describe('GB EL-03 agreed limitations', () => {
  it('prints no limitations table when none was agreed, and no page for an empty part', () => {
    const pen = draw(condition, buildDefaultFormData(condition, now));
    expect(headCells(pen)).not.toContain('Limitation');
    expect(pagesWithOnlyAHeader(pen, condition.pdf.title)).toEqual([]);
  });

  it('prints an agreed limitation', () => {
    const data = buildDefaultFormData(condition, now);
    const pen = draw(condition, { ...data, limitations: [{ limitation: 'Loft not accessed' }] });
    expect(headCells(pen)).toContain('Limitation');
    expect(bodyRows(pen, '1')).toContainEqual(['1', 'Loft not accessed']);
  });
});

describe('GB GS-01 appliance table', () => {
  it('prints the labels of the appliance choices, not their stored codes', () => {
    const data = buildDefaultFormData(gasSafety, now);
    const [first] = data.appliances as FormData[];
    const pen = draw(gasSafety, {
      ...data,
      appliances: [
        {
          ...first,
          location: 'Kitchen',
          type: 'Boiler',
          flueType: 'open_flue',
          flueFlowTest: 'pass',
          ventilation: 'satisfactory',
          safeToUse: 'yes',
        },
      ],
    });
    const texts = operations(pen, 'cell').map((op) => op.text);
    expect(texts).toEqual(expect.arrayContaining(['Open flue', 'Pass', 'Yes']));
    expect(texts).not.toContain('open_flue');
    expect(texts).not.toContain('satisfactory');
  });
});
