import type {
  Field,
  PdfColumn,
  PdfCoverSection,
  PdfLayout,
  PdfSection,
  PdfSignature,
  PdfValueField,
  RepeatingGroup,
  Review,
  ReviewEntry,
  ReviewField,
  Section,
  Step,
  ValueFormat,
} from '../../schema/types';
import { isDisplayOnly } from '../../schema/types';

// Most certificates print what the form asks, in the order it asks it. Deriving the review
// and the PDF from the steps keeps both in step with the form, so no recorded field can
// be left off the printed certificate. A schema with a fixed printed layout writes its own.

/** How a field's stored value is shown. */
export function formatOf(field: Field): ValueFormat | undefined {
  switch (field.type) {
    case 'date':
      return 'date';
    case 'select':
    case 'radio-group':
      return 'enum';
    case 'checkbox':
      return 'boolean';
    case 'signature':
      return 'signature';
    default:
      return undefined;
  }
}

function shownField(field: Field): ReviewField {
  const format = formatOf(field);
  const label = field.suffix ? `${field.label} (${field.suffix})` : field.label;
  return format === undefined ? { key: field.key, label } : { key: field.key, label, format };
}

function dataFields(section: Section): Field[] {
  return section.fields.filter((field) => !isDisplayOnly(field));
}

function sectionTitle(step: Step, section: Section): string {
  return section.title ?? step.title;
}

/** One review section per form section, and a repeated one per repeating group. */
export function reviewFromSteps(steps: readonly Step[]): Review {
  const sections: ReviewEntry[] = [];
  for (const step of steps) {
    for (const content of step.content) {
      if (content.kind === 'repeating') {
        sections.push({
          key: content.key,
          titleTemplate: content.titleTemplate,
          sections: content.sections.map((section) => ({
            title: section.title ?? content.itemLabel,
            fields: dataFields(section).map(shownField),
          })),
        });
      } else {
        const fields = dataFields(content).map(shownField);
        if (fields.length > 0) sections.push({ title: sectionTitle(step, content), fields });
      }
    }
  }
  return { sections };
}

/** Columns that fit an A4 page width beside the item number. */
const MAX_COLUMNS_PER_TABLE = 7;

function columnsOf(group: RepeatingGroup): PdfColumn[][] {
  const fields = group.sections.flatMap(dataFields).filter((field) => field.type !== 'signature');
  const tables: PdfColumn[][] = [];
  for (let start = 0; start < fields.length; start += MAX_COLUMNS_PER_TABLE) {
    const columns = fields.slice(start, start + MAX_COLUMNS_PER_TABLE).map((field) => {
      const shown = shownField(field);
      return shown.format === undefined
        ? { header: shown.label, key: shown.key }
        : { header: shown.label, key: shown.key, format: shown.format };
    });
    tables.push([{ header: 'No.', key: '_index', width: 10 }, ...columns]);
  }
  return tables;
}

export interface PdfLayoutOptions {
  readonly title: string;
  readonly subtitle?: string;
  /** The fields shown large on the cover, usually reference, address, client and date. */
  readonly coverFields: readonly PdfValueField[];
  readonly disclaimer?: string;
  readonly certRefField?: string;
  readonly expiryDateField?: string;
  /**
   * Signatures printed as signature blocks, each with the keys of its name and date;
   * the fields they name are left out of the tables.
   */
  readonly signatures: readonly PdfSignature[];
  /** Title of the signatures block; "Declaration" when absent. */
  readonly signaturesTitle?: string;
}

function signatureKeys(signatures: readonly PdfSignature[]): Set<string> {
  const keys = new Set<string>();
  for (const signature of signatures) {
    keys.add(signature.signatureKey);
    if (signature.nameKey !== undefined) keys.add(signature.nameKey);
    if (signature.dateKey !== undefined) keys.add(signature.dateKey);
    for (const info of signature.additionalInfo ?? []) keys.add(info.key);
  }
  return keys;
}

/**
 * The cover, then a table per form section and item tables per repeating group in form
 * order, then the signature blocks.
 */
export function pdfFromSteps(steps: readonly Step[], options: PdfLayoutOptions): PdfLayout {
  const inSignatures = signatureKeys(options.signatures);
  const cover: PdfCoverSection = {
    kind: 'cover',
    title: options.title,
    ...(options.subtitle === undefined ? {} : { subtitle: options.subtitle }),
    fields: options.coverFields,
    ...(options.disclaimer === undefined ? {} : { disclaimer: options.disclaimer }),
  };
  const sections: PdfSection[] = [cover];
  for (const step of steps) {
    for (const content of step.content) {
      if (content.kind === 'repeating') {
        for (const columns of columnsOf(content)) {
          sections.push({ kind: 'repeating', key: content.key, title: step.title, columns });
        }
        continue;
      }
      const rows = dataFields(content)
        .filter((field) => !inSignatures.has(field.key))
        .map(shownField);
      if (rows.length > 0)
        sections.push({ kind: 'table', title: sectionTitle(step, content), rows });
    }
  }
  if (options.signatures.length > 0) {
    sections.push({
      kind: 'signatures',
      title: options.signaturesTitle ?? 'Declaration',
      signatures: options.signatures,
    });
  }
  return {
    title: options.title,
    ...(options.subtitle === undefined ? {} : { subtitle: options.subtitle }),
    ...(options.certRefField === undefined ? {} : { certRefField: options.certRefField }),
    ...(options.expiryDateField === undefined ? {} : { expiryDateField: options.expiryDateField }),
    sections,
  };
}
