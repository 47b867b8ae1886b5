import type { FormParams } from './form-params';

// A draft belongs to what the form was opened for, so a correction, a copy and a new form for
// another property never overwrite each other's unfinished work.

export type DraftContext =
  | { kind: 'new' }
  | { kind: 'property'; propertyId: string }
  | { kind: 'copy'; sourceId: string }
  | { kind: 'correction'; certificateId: string };

/** A correction wins over a copy, a copy over a property, a property over a plain new form. */
export function draftContextFor(params: FormParams): DraftContext {
  if (params.edit !== undefined) return { kind: 'correction', certificateId: params.edit };
  if (params.sourceId !== undefined) return { kind: 'copy', sourceId: params.sourceId };
  if (params.propertyId !== undefined) return { kind: 'property', propertyId: params.propertyId };
  return { kind: 'new' };
}

/**
 * "GB_GS-01" for a new form without property (the key drafts were always saved under, so
 * those are still found), else "GB_GS-01_property-<id>", "GB_GS-01_copy-<id>",
 * "GB_GS-01_edit-<id>".
 */
export function draftFormType(country: string, typeCode: string, context: DraftContext): string {
  const base = `${country}_${typeCode}`;
  switch (context.kind) {
    case 'new':
      return base;
    case 'property':
      return `${base}_property-${context.propertyId}`;
    case 'copy':
      return `${base}_copy-${context.sourceId}`;
    case 'correction':
      return `${base}_edit-${context.certificateId}`;
  }
}

/** "dovrane_{userId or 'anon'}_{formType}_draft" */
export function draftName(userId: string | undefined, formType: string): string {
  return `dovrane_${userId ?? 'anon'}_${formType}_draft`;
}
