import { Dialog } from './dialog';

export interface ConfirmDialogProps {
  title: string;
  question: string;
  /** The confirming button's text, such as "Delete". */
  confirmLabel: string;
  onConfirm: () => void;
  onCancel: () => void;
}

/** A yes-or-no question before an action that cannot be undone. */
export function ConfirmDialog({
  title,
  question,
  confirmLabel,
  onConfirm,
  onCancel,
}: ConfirmDialogProps) {
  return (
    <Dialog title={title} onClose={onCancel}>
      <p>{question}</p>
      <div className="dialog-actions">
        <button type="button" className="button button-secondary" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="button button-danger" onClick={onConfirm}>
          {confirmLabel}
        </button>
      </div>
    </Dialog>
  );
}
