import type { CertificatePdfOptions } from './certificate-pdf-options';
import { colours, lineHeight, page, type Pen } from './pen';

/** What both headers print, read from the layout and the form data once. */
export interface CertificateHeading {
  title: string;
  subtitle?: string;
  /** "" when the layout names no reference or it is empty. */
  reference: string;
  /** Formatted dates, absent when the form holds none. */
  issueDate?: string;
  nextDue?: string;
  options: CertificatePdfOptions;
}

const titleWidth = page.width - 30 - 70;
const titleStep = 10;
// Room kept under the last line of the band's text when a long title or subtitle grows it.
const bandPadding = 7;

function isBranded(options: CertificatePdfOptions): boolean {
  return Boolean(options.logoDataUrl) || Boolean(options.companyName);
}

/**
 * The first page's coloured band: title, subtitle and the reference column. The band is
 * 55 mm (80 with branding) and grows when a long subtitle wraps below it; content starts
 * 8 mm under it.
 */
export function drawHeaderBand(pen: Pen, heading: CertificateHeading): void {
  const branded = isBranded(heading.options);
  const top = branded ? 42 : 18;
  const titleLines = pen.wrap(heading.title, titleWidth, { size: 28, style: 'bold' });
  const subtitleTop = top + titleLines.length * titleStep + 2;
  const subtitleLines = heading.subtitle
    ? pen.wrap(heading.subtitle, titleWidth, { size: 14 })
    : [];
  const lastBaseline =
    subtitleLines.length > 0
      ? subtitleTop + (subtitleLines.length - 1) * lineHeight(14)
      : top + (titleLines.length - 1) * titleStep;
  const bandHeight = Math.max(branded ? 80 : 55, lastBaseline + bandPadding);

  pen.rect(0, 0, page.width, bandHeight, { fill: colours.primary });
  const white = { colour: colours.white };
  const { logoDataUrl, companyName } = heading.options;
  // Positions follow the logo being given: one the writer cannot read leaves a gap.
  if (logoDataUrl) pen.image(logoDataUrl, 15, 10, 18, 18);
  if (companyName) {
    pen.text(companyName, logoDataUrl ? 37 : 15, 20, { size: 20, style: 'bold', ...white });
  }
  titleLines.forEach((line, index) =>
    pen.text(line, 15, top + index * titleStep, { size: 28, style: 'bold', ...white }),
  );
  if (subtitleLines.length > 0) pen.text(subtitleLines, 15, subtitleTop, { size: 14, ...white });

  let columnY = top;
  const right = { align: 'right', ...white } as const;
  if (heading.reference) {
    pen.text(`Ref: ${heading.reference}`, 195, columnY, { size: 11, style: 'bold', ...right });
    columnY += 7;
  }
  if (heading.issueDate) {
    pen.text(`Date: ${heading.issueDate}`, 195, columnY, { size: 9, ...right });
    columnY += 6;
  }
  if (heading.nextDue)
    pen.text(`Next due: ${heading.nextDue}`, 195, columnY, { size: 9, ...right });
  pen.startBody(bandHeight + 8);
}

/** The slim header of later pages: title, reference line and a rule; content from 33 mm. */
export function drawContinuationHeader(pen: Pen, heading: CertificateHeading): void {
  const { logoDataUrl, companyName } = heading.options;
  if (logoDataUrl) pen.image(logoDataUrl, 15, 15, 10, 10);
  const x = logoDataUrl ? 28 : 15;
  pen.text(`${heading.title} — Full Details`, x, 19, { size: 12, style: 'bold' });
  const meta = [
    heading.reference ? `Ref: ${heading.reference}` : '',
    companyName ?? '',
    heading.issueDate ?? '',
  ].filter((part) => part !== '');
  if (meta.length > 0) pen.text(meta.join('  |  '), x, 24, { size: 8, colour: colours.muted });
  pen.line(15, 28, 195, 28, colours.ruleGrey);
  pen.startBody(33);
}
