import type { OptionsByKey } from '../field-options';
import { formatFieldValue, getPath } from '../format-value';
import type { FormData, PdfSignature, PdfSignaturesSection } from '../schema/types';
import { hasValue } from './certificate-values';
import { colours, page, type Pen } from './pen';
import { formatDocumentDate } from './pen-format';

const boxHeight = 35;
const rowAdvance = 40;
const pairWidth = (page.contentWidth - 10) / 2;

function drawBox(
  pen: Pen,
  signature: PdfSignature,
  data: FormData,
  x: number,
  width: number,
  fullWidth: boolean,
  options: OptionsByKey,
): void {
  const y = pen.y;
  pen.rect(x, y, width, boxHeight, { fill: colours.boxFill, border: colours.ruleGrey, radius: 2 });
  pen.text(`${signature.label}:`, x + 3, y + 5, { size: 8, style: 'bold', colour: colours.muted });

  if (fullWidth) {
    const shown = (signature.additionalInfo ?? []).filter((info) =>
      hasValue(getPath(data, info.key)),
    );
    shown.forEach((info, index) => {
      const value = formatFieldValue(getPath(data, info.key), undefined, options.get(info.key));
      pen.text(`${info.label}: ${value}`, 55 + 50 * index, y + 5, {
        size: 7,
        colour: colours.muted,
      });
    });
  }

  const image = getPath(data, signature.signatureKey);
  if (typeof image === 'string' && image.startsWith('data:')) {
    if (!pen.image(image, x + 3, y + 7, 50, 17)) {
      pen.text('[Signature captured digitally]', x + 3, y + 15, { size: 8 });
    }
  }

  const name = signature.nameKey ? getPath(data, signature.nameKey) : undefined;
  const date = signature.dateKey ? getPath(data, signature.dateKey) : undefined;
  const bottom = [
    hasValue(name) ? String(name) : '',
    hasValue(date) ? formatDocumentDate(date) : '',
  ].filter((part) => part !== '');
  if (bottom.length > 0) {
    pen.text(bottom.join('  —  '), x + 3, y + 32, { size: 7, colour: colours.muted });
  }
}

/** Two signatures sit side by side; any other number get a full-width box each. */
export function drawSignatures(
  pen: Pen,
  section: PdfSignaturesSection,
  data: FormData,
  options: OptionsByKey,
): void {
  pen.ensureSpace(50);
  pen.text(section.title, page.margin, pen.y, { size: 10, style: 'bold' });
  pen.y += 5;
  const [first, second] = section.signatures;
  if (section.signatures.length === 2 && first && second) {
    pen.ensureSpace(rowAdvance);
    drawBox(pen, first, data, page.margin, pairWidth, false, options);
    drawBox(pen, second, data, page.margin + pairWidth + 10, pairWidth, false, options);
    pen.y += rowAdvance;
    return;
  }
  for (const signature of section.signatures) {
    pen.ensureSpace(rowAdvance);
    drawBox(pen, signature, data, page.margin, page.contentWidth, true, options);
    pen.y += rowAdvance;
  }
}
