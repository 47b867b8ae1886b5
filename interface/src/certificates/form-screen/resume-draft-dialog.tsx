import { useId } from 'react';

/**
 * Asks whether to continue the unfinished draft. It has no close button on purpose: the form
 * cannot start, nor save, until one of the two answers is given.
 */
export function ResumeDraftDialog({
  onResume,
  onStartOver,
}: {
  onResume: () => void;
  onStartOver: () => void;
}) {
  const titleId = useId();
  return (
    <div className="dialog-backdrop">
      <div className="dialog" role="dialog" aria-modal="true" aria-labelledby={titleId}>
        <div className="dialog-header">
          <h2 id={titleId}>Resume your unfinished draft?</h2>
        </div>
        <div className="dialog-actions">
          <button type="button" className="button button-secondary" onClick={onStartOver}>
            Start over
          </button>
          <button type="button" className="button button-primary" onClick={onResume}>
            Resume draft
          </button>
        </div>
      </div>
    </div>
  );
}
