import { beforeAll, describe, expect, it } from 'vitest';
import { loadCatalogueSchemas } from '../../testing/catalogue-schemas';
import { buildDefaultFormData } from '../schema/defaults';
import type { FormSchema } from '../schema/types';
import { drawCertificate } from './certificate-pdf';
import { page, Pen } from './pen';
import { isPrintable } from './pdf-font';
import { bottomOf, isFooter, pagesWithOnlyAHeader } from '../../testing/pdf-fixtures';

let schemas: FormSchema[] = [];

beforeAll(async () => {
  schemas = await loadCatalogueSchemas();
}, 120_000);

/** Every text anywhere under a value. */
function stringsIn(value: unknown, found: string[] = []): string[] {
  if (typeof value === 'string') found.push(value);
  else if (Array.isArray(value)) for (const item of value) stringsIn(item, found);
  else if (value !== null && typeof value === 'object') {
    for (const item of Object.values(value)) stringsIn(item, found);
  }
  return found;
}

/** Labels of every choice of every field, in sections and repeating groups alike. */
function optionLabels(value: unknown, found: string[] = []): string[] {
  if (Array.isArray(value)) for (const item of value) optionLabels(item, found);
  else if (value !== null && typeof value === 'object') {
    const record = value as Record<string, unknown>;
    if (Array.isArray(record.options)) {
      for (const option of record.options as { label?: unknown }[]) {
        if (typeof option.label === 'string') found.push(option.label);
      }
    }
    for (const item of Object.values(record)) optionLabels(item, found);
  }
  return found;
}

describe('all 150 schemas', () => {
  it('print every character of their layouts and option labels in the embedded font', () => {
    expect(schemas).toHaveLength(150);
    const missing: Record<string, string> = {};
    for (const schema of schemas) {
      for (const text of [...stringsIn(schema.pdf), ...optionLabels(schema.steps)]) {
        for (const character of text) {
          if (character !== '\n' && !isPrintable(character.codePointAt(0)!)) {
            missing[character] = `${schema.country}/${schema.typeCode}`;
          }
        }
      }
    }
    expect(missing).toEqual({});
  });

  it('render with their default data: numbered pages, nothing under the footer line', () => {
    const now = new Date(2025, 2, 10);
    const problems: string[] = [];
    for (const schema of schemas) {
      const name = `${schema.country}/${schema.typeCode}`;
      const pen = new Pen();
      drawCertificate(pen, schema, buildDefaultFormData(schema, now), { companyName: 'Acme' });
      const total = pen.pageCount;
      const footers = pen.operations.filter(isFooter);
      if (total < 1 || footers.length !== total)
        problems.push(`${name}: ${footers.length} footers`);
      footers.forEach((op, index) => {
        if (op.kind !== 'text' || !op.text.endsWith(`Page ${index + 1} of ${total}`)) {
          problems.push(`${name}: footer ${index + 1}`);
        }
      });
      const lowest = Math.max(...pen.operations.filter((op) => !isFooter(op)).map(bottomOf));
      if (lowest > page.tableBottom)
        problems.push(`${name}: content down to ${lowest.toFixed(1)} mm`);
      const lonely = pagesWithOnlyAHeader(pen, schema.pdf.title);
      if (lonely.length > 0) problems.push(`${name}: header alone on page ${lonely.join(', ')}`);
      const bytes = pen.output();
      if (new TextDecoder().decode(bytes.slice(0, 5)) !== '%PDF-') problems.push(`${name}: bytes`);
    }
    expect(problems).toEqual([]);
  }, 120_000);
});
