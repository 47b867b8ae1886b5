import { Upload } from 'lucide-react';
import { useRef, useState, type ChangeEvent } from 'react';
import {
  CSV_PARSE_FAILED_MESSAGE,
  CSV_READ_FAILED_MESSAGE,
  csvPreviewText,
  csvReplaceText,
  parseCsvForGroup,
  type CsvImport,
} from '../form/csv-import';
import type { FormItem, RepeatingGroup } from '../schema/types';
import { useOverlay } from './overlay-tracker';

interface Preview {
  text: string;
  result: CsvImport;
}

function messageOf(error: unknown): string {
  return error instanceof Error && error.message ? error.message : CSV_PARSE_FAILED_MESSAGE;
}

/** " Import CSV" for a repeating group: choose a file, check the preview, replace the items. */
export function CsvImportButton({
  group,
  onImport,
}: {
  group: RepeatingGroup;
  onImport: (items: FormItem[]) => void;
}) {
  const inputRef = useRef<HTMLInputElement>(null);
  const [preview, setPreview] = useState<Preview>();
  const [error, setError] = useState<string>();
  const itemLabel = group.itemLabel.toLowerCase();
  useOverlay(preview !== undefined);

  function parse(text: string, useHeader?: boolean) {
    try {
      setPreview({ text, result: parseCsvForGroup(text, group, useHeader) });
      setError(undefined);
    } catch (failure) {
      setPreview(undefined);
      setError(messageOf(failure));
    }
  }

  async function chooseFile(event: ChangeEvent<HTMLInputElement>) {
    const file = event.target.files?.[0];
    // Reset so that choosing the same file again still reports a change.
    event.target.value = '';
    if (!file) return;
    let text: string;
    try {
      text = await file.text();
    } catch {
      setPreview(undefined);
      setError(CSV_READ_FAILED_MESSAGE);
      return;
    }
    parse(text);
  }

  function confirm() {
    if (!preview) return;
    onImport(preview.result.items.slice(0, preview.result.importCount));
    setPreview(undefined);
  }

  return (
    <div className="csv-import">
      <button
        type="button"
        className="button button-secondary"
        onClick={() => inputRef.current?.click()}
      >
        <Upload aria-hidden="true" size={16} /> Import CSV
      </button>
      <input
        ref={inputRef}
        type="file"
        accept=".csv,text/csv"
        hidden
        aria-label={`CSV file of ${itemLabel}s`}
        onChange={(event) => void chooseFile(event)}
      />
      {error && (
        <p className="error-notice" role="alert">
          {error}
        </p>
      )}
      {preview && (
        <div className="csv-preview" role="region" aria-label="CSV import preview">
          <p className="csv-preview-count">{csvPreviewText(preview.result, group)}</p>
          <label className="form-checkbox">
            <input
              type="checkbox"
              checked={preview.result.headerUsed}
              onChange={(event) => parse(preview.text, event.target.checked)}
            />
            <span>First row used as column names</span>
          </label>
          {preview.result.notes.length > 0 && (
            <ul className="csv-notes">
              {preview.result.notes.map((note) => (
                <li key={note}>{note}</li>
              ))}
            </ul>
          )}
          <p>{csvReplaceText(group)}</p>
          <div className="form-actions">
            <button type="button" className="button button-primary" onClick={confirm}>
              Confirm import
            </button>
            <button
              type="button"
              className="button button-secondary"
              onClick={() => setPreview(undefined)}
            >
              Cancel
            </button>
          </div>
        </div>
      )}
    </div>
  );
}
