import { groupDefaults, itemOptions, schemaOptions } from '../field-options';
import { getPath } from '../format-value';
import type {
  FormData,
  FormSchema,
  PdfChecklistSection,
  PdfCoverSection,
  PdfRepeatingSection,
  PdfSignaturesSection,
  PdfTableSection,
} from '../schema/types';
import {
  drawContinuationHeader,
  drawHeaderBand,
  type CertificateHeading,
} from './certificate-header';
import type { CertificatePdfOptions } from './certificate-pdf-options';
import {
  checklistRows,
  coverValues,
  drawChecklist,
  drawCover,
  drawItemTable,
  drawValueTable,
  itemTableRows,
  valueTableRows,
} from './certificate-sections';
import { drawSignatures } from './certificate-signatures';
import { signatureJpegs } from './signature-jpegs';
import { hasValue } from './certificate-values';
import { Pen, page } from './pen';
import { formatDocumentDate } from './pen-format';

function headingOf(
  schema: FormSchema,
  data: FormData,
  options: CertificatePdfOptions,
): CertificateHeading {
  const { pdf } = schema;
  const reference = pdf.certRefField ? getPath(data, pdf.certRefField) : undefined;
  const issueDate = getPath(data, pdf.issueDateField ?? schema.issueDateField);
  const nextDue = pdf.expiryDateField ? getPath(data, pdf.expiryDateField) : undefined;
  return {
    title: pdf.title,
    ...(pdf.subtitle ? { subtitle: pdf.subtitle } : {}),
    reference: hasValue(reference) ? String(reference) : '',
    ...(hasValue(issueDate) ? { issueDate: formatDocumentDate(issueDate) } : {}),
    ...(hasValue(nextDue) ? { nextDue: formatDocumentDate(nextDue) } : {}),
    options,
  };
}

/** A layout section with what it will print, worked out before anything is drawn. */
type PlannedSection =
  | { kind: 'cover'; section: PdfCoverSection; values: { label: string; value: string }[] }
  | { kind: 'page-break' }
  | { kind: 'checklist'; section: PdfChecklistSection; rows: string[][] }
  | { kind: 'table'; section: PdfTableSection; rows: string[][] }
  | { kind: 'repeating'; section: PdfRepeatingSection; rows: string[][] }
  | { kind: 'signatures'; section: PdfSignaturesSection };

function plan(schema: FormSchema, data: FormData): PlannedSection[] {
  const choices = schemaOptions(schema);
  return schema.pdf.sections.map((section): PlannedSection => {
    switch (section.kind) {
      case 'cover':
        return { kind: 'cover', section, values: coverValues(section, data, choices.topLevel) };
      case 'page-break':
        return { kind: 'page-break' };
      case 'checklist':
        return {
          kind: 'checklist',
          section,
          rows: checklistRows(section, data, itemOptions(choices, section.key)),
        };
      case 'table':
        return { kind: 'table', section, rows: valueTableRows(section, data, choices.topLevel) };
      case 'repeating': {
        const options = itemOptions(choices, section.key);
        const defaults = groupDefaults(schema, section.key);
        return {
          kind: 'repeating',
          section,
          rows: itemTableRows(section, data, options, defaults),
        };
      }
      case 'signatures':
        return { kind: 'signatures', section };
    }
  });
}

function prints(planned: PlannedSection): boolean {
  switch (planned.kind) {
    case 'cover':
      return planned.values.length > 0 || Boolean(planned.section.disclaimer);
    case 'page-break':
      return false;
    case 'signatures':
      return planned.section.signatures.length > 0;
    default:
      return planned.rows.length > 0;
  }
}

/** Whether anything prints between a page break and the next one (or the end). */
function partPrints(sections: readonly PlannedSection[], breakIndex: number): boolean {
  for (const planned of sections.slice(breakIndex + 1)) {
    if (planned.kind === 'page-break') return false;
    if (prints(planned)) return true;
  }
  return false;
}

/**
 * Draws a certificate with the pen: the header band, then the layout's sections in order,
 * then the footers. Later pages get the slim header where a section starts on them.
 */
export function drawCertificate(
  pen: Pen,
  schema: FormSchema,
  data: FormData,
  options: CertificatePdfOptions,
): void {
  const heading = headingOf(schema, data, options);
  const signatureOptions = schemaOptions(schema).topLevel;
  drawHeaderBand(pen, heading);
  let headedPages = 1;

  // A section starting on a page nobody has headed yet gives that page the slim header. On a
  // page that already holds content (a signature box spilled onto it) the header would be
  // drawn over it, so that page stays as it is.
  const headNewPages = () => {
    if (pen.pageCount > headedPages && pen.y <= page.top) drawContinuationHeader(pen, heading);
    headedPages = pen.pageCount;
  };

  const sections = plan(schema, data);
  sections.forEach((planned, index) => {
    switch (planned.kind) {
      case 'cover':
        drawCover(pen, planned.section, planned.values);
        break;
      case 'page-break':
        // A part with nothing to print (no observations on a clean report) gets no page of
        // its own: it would be a page holding only the slim header.
        if (!partPrints(sections, index)) break;
        pen.addPage();
        headedPages = pen.pageCount;
        drawContinuationHeader(pen, heading);
        break;
      case 'checklist': {
        if (planned.rows.length === 0) break;
        const pagesBefore = pen.pageCount;
        drawChecklist(pen, planned.section, planned.rows);
        // Its own continuation pages carry the repeated header row instead of the slim header.
        if (pen.pageCount > pagesBefore) headedPages = pen.pageCount;
        break;
      }
      case 'table':
        if (planned.rows.length === 0) break;
        pen.ensureSpace(20);
        headNewPages();
        drawValueTable(pen, planned.section, planned.rows);
        headedPages = pen.pageCount;
        break;
      case 'repeating':
        if (planned.rows.length === 0) break;
        pen.ensureSpace(20);
        headNewPages();
        drawItemTable(pen, planned.section, planned.rows);
        headedPages = pen.pageCount;
        break;
      case 'signatures':
        if (planned.section.signatures.length === 0) break;
        pen.ensureSpace(45);
        headNewPages();
        drawSignatures(pen, planned.section, data, signatureOptions);
        break;
    }
  });
  pen.drawFooters();
}

/** The certificate PDF's bytes (application/pdf) for a schema and its filled form. */
export async function renderCertificatePdf(
  schema: FormSchema,
  data: FormData,
  options: CertificatePdfOptions,
): Promise<Uint8Array> {
  const pen = new Pen({ printImages: await signatureJpegs(schema, data), record: false });
  drawCertificate(pen, schema, data, options);
  return pen.output();
}
