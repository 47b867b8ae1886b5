// The certificate's PDF drawn ahead, while the review page is read, so that Submit finds it
// ready instead of drawing a long report (a board of 64 circuits) after the press. One drawing
// is kept, for exactly the data and header it was drawn from; anything else is drawn afresh.
import type { CertificatePdfOptions } from '../pdf/certificate-pdf-options';
import type { FormData, FormSchema } from '../schema/types';

type Draw = (
  schema: FormSchema,
  data: FormData,
  options: CertificatePdfOptions,
) => Promise<Uint8Array>;

export interface PdfAhead {
  /** The PDF for these inputs: the one drawn ahead when they are the same, else a new one. */
  render: Draw;
  /** Starts drawing for these inputs; a failure is left for Submit to meet again. */
  prepare(schema: FormSchema, data: FormData, options: CertificatePdfOptions): void;
}

export function createPdfAhead(draw: Draw): PdfAhead {
  let kept: { key: string; pdf: Promise<Uint8Array> } | undefined;

  const render: Draw = (schema, data, options) => {
    const key = JSON.stringify([schema.country, schema.typeCode, data, options]);
    if (kept?.key === key) return kept.pdf;
    const pdf = draw(schema, data, options);
    kept = { key, pdf };
    // A failed drawing is not kept: the next press draws again.
    pdf.catch(() => {
      if (kept?.pdf === pdf) kept = undefined;
    });
    return pdf;
  };

  return {
    render,
    prepare(schema, data, options) {
      render(schema, data, options).catch(() => undefined);
    },
  };
}
