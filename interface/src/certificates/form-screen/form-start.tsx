import { useState, type ReactNode } from 'react';
import type { DraftKeeper } from '../form/drafts';
import type { OpenedForm } from '../form/open-form';
import type { FormData } from '../schema/types';
import { ResumeDraftDialog } from './resume-draft-dialog';

export interface FormStartData {
  data: FormData;
  /** What the property pre-fill wrote into `data`. */
  propertyWritten: Record<string, string>;
}

/**
 * Decides what the form starts from: with an unfinished draft the user chooses between it and
 * a fresh pre-filled form; until then the form (and so its saving) does not start.
 */
export function FormStart({
  opened,
  drafts,
  children,
}: {
  opened: OpenedForm;
  drafts: Pick<DraftKeeper, 'clear'>;
  children: (start: FormStartData) => ReactNode;
}) {
  const fresh: FormStartData = { data: opened.prefilled, propertyWritten: opened.propertyWritten };
  const [start, setStart] = useState<FormStartData | undefined>(opened.draft ? undefined : fresh);
  if (start) return children(start);
  const draft = opened.draft;
  return (
    <ResumeDraftDialog
      onResume={() =>
        setStart(draft ? { data: draft, propertyWritten: opened.draftPropertyWritten } : fresh)
      }
      onStartOver={() => {
        // Best effort: a draft that cannot be deleted is overwritten by the next save anyway.
        void drafts.clear().catch(() => undefined);
        setStart(fresh);
      }}
    />
  );
}
