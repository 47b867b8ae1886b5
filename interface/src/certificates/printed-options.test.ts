import { beforeAll, describe, expect, it } from 'vitest';
import { itemOptions, schemaOptions, type OptionsByKey } from './field-options';
import { formatFieldValue } from './format-value';
import {
  checklistRows,
  coverValues,
  itemTableRows,
  valueTableRows,
} from './pdf/certificate-sections';
import { drawSignatures } from './pdf/certificate-signatures';
import { Pen } from './pdf/pen';
import { loadCatalogueSchemas } from '../testing/catalogue-schemas';
import type { Field, FormSchema, ValueFormat } from './schema/types';
import { isRepeatedReviewSection } from './schema/types';
import { formatOf } from './schemas/shared/layout';

// Every choice of every form must print as the label the engineer picked it by, wherever the
// certificate shows it: the review step and stored data, and the PDF's cover, tables and item
// tables. A label such as "IGEM/UP/1B" or "NICEIC" cannot be rebuilt from a stored code.

let schemas: FormSchema[] = [];

beforeAll(async () => {
  schemas = await loadCatalogueSchemas();
}, 120_000);

interface ChoiceField {
  field: Field;
  /** The repeating group's list key; absent for a top-level field. */
  listKey?: string;
}

function choiceFields(schema: FormSchema): ChoiceField[] {
  return schema.steps
    .flatMap((step) =>
      step.content.flatMap((content) =>
        content.kind === 'repeating'
          ? content.sections.flatMap((section) =>
              section.fields.map((field) => ({ field, listKey: content.key })),
            )
          : content.fields.map((field) => ({ field })),
      ),
    )
    .filter(({ field }) => (field.options?.length ?? 0) > 0);
}

/** How each place that shows a stored value prints one, given the value at its key. */
interface Place {
  name: string;
  print: (value: string) => string;
}

function placesOf(schema: FormSchema, key: string, listKey: string | undefined): Place[] {
  const choices = schemaOptions(schema);
  const places: Place[] = [];
  const reviewPlace = (name: string, options: OptionsByKey, format?: ValueFormat) =>
    places.push({ name, print: (value) => formatFieldValue(value, format, options.get(key)) });

  for (const entry of schema.review.sections) {
    if (isRepeatedReviewSection(entry)) {
      if (entry.key !== listKey) continue;
      for (const section of entry.sections) {
        for (const field of section.fields.filter((shown) => shown.key === key)) {
          reviewPlace(`review "${section.title}"`, itemOptions(choices, entry.key), field.format);
        }
      }
    } else if (listKey === undefined) {
      for (const field of entry.fields.filter((shown) => shown.key === key)) {
        reviewPlace(`review "${entry.title}"`, choices.topLevel, field.format);
      }
    }
  }

  for (const section of schema.pdf.sections) {
    if (listKey === undefined && section.kind === 'cover') {
      for (const field of section.fields.filter((shown) => shown.key === key)) {
        const cover = { ...section, fields: [field] };
        places.push({
          name: 'PDF cover',
          print: (value) => coverValues(cover, { [key]: value }, choices.topLevel)[0]?.value ?? '—',
        });
      }
    }
    if (listKey === undefined && section.kind === 'table') {
      for (const row of section.rows.filter((shown) => shown.key === key)) {
        const table = { ...section, rows: [row] };
        places.push({
          name: `PDF table "${section.title}"`,
          print: (value) =>
            valueTableRows(table, { [key]: value }, choices.topLevel)[0]?.[1] ?? '—',
        });
      }
    }
    if (section.kind === 'checklist' && section.key === listKey) {
      for (const column of section.columns.filter((shown) => shown.key === key)) {
        const table = { ...section, columns: [column] };
        const options = itemOptions(choices, listKey);
        places.push({
          name: `PDF checklist "${section.title}"`,
          print: (value) =>
            checklistRows(table, { [listKey]: [{ [key]: value }] }, options)[0]?.[0] ?? '—',
        });
      }
    }
    if (listKey === undefined && section.kind === 'signatures') {
      for (const signature of section.signatures) {
        for (const info of (signature.additionalInfo ?? []).filter((shown) => shown.key === key)) {
          // A box of its own is full width, the kind that prints its additional details.
          const box = { ...section, signatures: [{ ...signature, additionalInfo: [info] }] };
          places.push({
            name: `PDF signature "${signature.label}"`,
            print: (value) => {
              const pen = new Pen();
              drawSignatures(pen, box, { [key]: value }, choices.topLevel);
              const prefix = `${info.label}: `;
              const text = pen.operations.find(
                (op) => op.kind === 'text' && op.text.startsWith(prefix),
              );
              return text?.kind === 'text' ? text.text.slice(prefix.length) : '—';
            },
          });
        }
      }
    }
    if (section.kind === 'repeating' && section.key === listKey) {
      for (const column of section.columns.filter((shown) => shown.key === key)) {
        const table = { ...section, columns: [column] };
        const options = itemOptions(choices, listKey);
        places.push({
          name: `PDF item table "${section.title}"`,
          print: (value) =>
            itemTableRows(table, { [listKey]: [{ [key]: value }] }, options)[0]?.[0] ?? '—',
        });
      }
    }
  }
  return places;
}

describe('every option of every schema', () => {
  it('prints as its label in the review, the stored data and the PDF', () => {
    expect(schemas).toHaveLength(150);
    const wrong: string[] = [];
    let printedOptions = 0;
    for (const schema of schemas) {
      const name = `${schema.country}/${schema.typeCode}`;
      const choices = schemaOptions(schema);
      for (const { field, listKey } of choiceFields(schema)) {
        const options = listKey === undefined ? choices.topLevel : itemOptions(choices, listKey);
        const places: Place[] = [
          {
            name: 'form field',
            print: (value) => formatFieldValue(value, formatOf(field), options.get(field.key)),
          },
          ...placesOf(schema, field.key, listKey),
        ];
        for (const option of field.options ?? []) {
          for (const place of places) {
            const printed = place.print(option.value);
            printedOptions += 1;
            if (printed !== option.label) {
              wrong.push(`${name} ${field.key} "${option.value}" in ${place.name}: "${printed}"`);
            }
          }
        }
      }
    }
    expect(wrong).toEqual([]);
    // The walk reached the catalogue's choices, not an empty set.
    expect(printedOptions).toBeGreaterThan(1000);
  });
});
