// The remote copy of an unfinished certificate form: one row per user and form type, so a
// draft follows its user to another device. Row security limits every call to the caller's
// own rows; the user id is still named in every filter so a call never reaches wider.
import { backend } from '../backend-client';
import { readOptionalRow, write } from '../common/backend-calls';

export interface RemoteFormDraft {
  formData: Record<string, unknown>;
  /** Milliseconds since the epoch. */
  updatedAt: number;
}

function draftRows(uid: string, formType: string) {
  return backend.from('form_drafts').select('*').eq('user_id', uid).eq('form_type', formType);
}

/** The user's draft of the form type, or null when there is none. */
export async function getFormDraft(
  uid: string,
  formType: string,
  signal?: AbortSignal,
): Promise<RemoteFormDraft | null> {
  const row = await readOptionalRow(draftRows(uid, formType), signal);
  if (row === null) return null;
  const formData = row['form_data'];
  const updatedAt = Date.parse(String(row['updated_at']));
  return {
    formData:
      typeof formData === 'object' && formData !== null && !Array.isArray(formData)
        ? (formData as Record<string, unknown>)
        : {},
    updatedAt: Number.isNaN(updatedAt) ? 0 : updatedAt,
  };
}

/** Inserts or replaces the user's draft of the form type. */
export function saveFormDraft(
  uid: string,
  formType: string,
  formData: Record<string, unknown>,
  updatedAt: number,
): Promise<void> {
  return write(
    backend.from('form_drafts').upsert(
      {
        user_id: uid,
        form_type: formType,
        form_data: formData,
        updated_at: new Date(updatedAt).toISOString(),
      },
      { onConflict: 'user_id,form_type' },
    ),
  );
}

export function deleteFormDraft(uid: string, formType: string): Promise<void> {
  return write(backend.from('form_drafts').delete().eq('user_id', uid).eq('form_type', formType));
}
