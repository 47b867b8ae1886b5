import { getPath } from '../format-value';
import type { FormData, FormSchema } from '../schema/types';
import {
  drawContinuationHeader,
  drawHeaderBand,
  type CertificateHeading,
} from './certificate-header';
import type { CertificatePdfOptions } from './certificate-pdf-options';
import {
  checklistRows,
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
  drawHeaderBand(pen, heading);
  let headedPages = 1;

  // A section starting on a page nobody has headed yet gives that page the slim header. On a
  // page that already holds content (a signature box spilled onto it) the header would be
  // drawn over it, so that page stays as it is.
  const headNewPages = () => {
    if (pen.pageCount > headedPages && pen.y <= page.top) drawContinuationHeader(pen, heading);
    headedPages = pen.pageCount;
  };

  for (const section of schema.pdf.sections) {
    switch (section.kind) {
      case 'cover':
        drawCover(pen, section, data);
        break;
      case 'page-break':
        pen.addPage();
        headedPages = pen.pageCount;
        drawContinuationHeader(pen, heading);
        break;
      case 'checklist': {
        const rows = checklistRows(section, data);
        if (rows.length === 0) break;
        const pagesBefore = pen.pageCount;
        drawChecklist(pen, section, rows);
        // Its own continuation pages carry the repeated header row instead of the slim header.
        if (pen.pageCount > pagesBefore) headedPages = pen.pageCount;
        break;
      }
      case 'table': {
        const rows = valueTableRows(section, data);
        if (rows.length === 0) break;
        pen.ensureSpace(20);
        headNewPages();
        drawValueTable(pen, section, rows);
        headedPages = pen.pageCount;
        break;
      }
      case 'repeating': {
        const rows = itemTableRows(section, data);
        if (rows.length === 0) break;
        pen.ensureSpace(20);
        headNewPages();
        drawItemTable(pen, section, rows);
        headedPages = pen.pageCount;
        break;
      }
      case 'signatures':
        if (section.signatures.length === 0) break;
        pen.ensureSpace(45);
        headNewPages();
        drawSignatures(pen, section, data);
        break;
    }
  }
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
