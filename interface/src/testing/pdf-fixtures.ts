import type { FormSchema, PdfLayout } from '../certificates/schema/types';
import type { Pen, PenOperation } from '../certificates/pdf/pen';

/** A 1 × 1 PNG: the smallest image the writer accepts. */
export const tinyPng =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';

/** A schema with only a PDF layout; the renderer reads nothing else but the issue date key. */
export function layoutSchema(pdf: Partial<PdfLayout>): FormSchema {
  return {
    typeCode: 'TS-01',
    country: 'GB',
    title: 'Test Record',
    version: 1,
    issueDateField: 'inspectionDate',
    steps: [],
    complianceChecklist: { title: 'Checks', items: [] },
    review: { sections: [] },
    pdf: { title: 'Test Record', sections: [], ...pdf },
  };
}

type Kind = PenOperation['kind'];
export type OperationOf<K extends Kind> = Extract<PenOperation, { kind: K }>;

export function operations<K extends Kind>(pen: Pen, kind: K, page?: number): OperationOf<K>[] {
  return pen.operations.filter(
    (op): op is OperationOf<K> => op.kind === kind && (page === undefined || op.page === page),
  );
}

export function textOp(pen: Pen, text: string): OperationOf<'text'> | undefined {
  return operations(pen, 'text').find((op) => op.text === text);
}

export function isFooter(op: PenOperation): boolean {
  return op.kind === 'text' && op.text.startsWith('Generated with Dovrane');
}

/** The lowest point an operation reaches (a text's baseline, a box's or cell's bottom). */
export function bottomOf(op: PenOperation): number {
  switch (op.kind) {
    case 'page':
      return 0;
    case 'text':
      return op.y;
    case 'line':
      return Math.max(op.y1, op.y2);
    default:
      return op.y + op.height;
  }
}

/** Pages whose only content is the slim continuation header. */
export function pagesWithOnlyAHeader(pen: Pen, title: string): number[] {
  const headerTexts = new Set([`${title} — Full Details`]);
  const lonely: number[] = [];
  for (let page = 1; page <= pen.pageCount; page += 1) {
    const onPage = pen.operations.filter((op) => op.page === page && op.kind !== 'page');
    const hasHeader = onPage.some((op) => op.kind === 'text' && headerTexts.has(op.text));
    const content = onPage.filter(
      (op) => !isFooter(op) && op.kind !== 'line' && !(op.kind === 'text' && op.y <= 24),
    );
    if (hasHeader && content.length === 0) lonely.push(page);
  }
  return lonely;
}
