import { X } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { searchOrganisationsPublic } from '../backend/organisations/organisations';
import type { OrganisationChoice } from './create-account';

const searchPauseMs = 300;
const minimumLength = 2;

export interface OrganisationSearchProps {
  chosen: OrganisationChoice | null;
  onChoose: (organisation: OrganisationChoice | null) => void;
}

/** Finds an existing organisation by name for the new user to ask to join. */
export function OrganisationSearch({ chosen, onChoose }: OrganisationSearchProps) {
  const [text, setText] = useState('');
  const [results, setResults] = useState<OrganisationChoice[]>([]);
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const query = text.trim();
    if (query.length < minimumLength) return;
    let current = true;
    const timer = setTimeout(() => {
      searchOrganisationsPublic(query).then(
        (found) => {
          if (!current) return;
          setResults(found);
          setOpen(true);
        },
        () => {
          if (current) setResults([]);
        },
      );
    }, searchPauseMs);
    // A newer keystroke cancels the pending search and ignores the answer of a running one.
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [text]);

  useEffect(() => {
    const onPress = (event: MouseEvent) => {
      if (box.current && !box.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', onPress);
    return () => document.removeEventListener('mousedown', onPress);
  }, []);

  // Results of an earlier, longer text are not shown once the text is too short to search.
  const shown = text.trim().length >= minimumLength ? results : [];

  if (chosen) {
    return (
      <div className="organisation-chosen">
        <div className="organisation-chosen-name">
          <span>{chosen.name}</span>
          <button
            type="button"
            className="icon-button"
            aria-label="Remove organisation"
            onClick={() => onChoose(null)}
          >
            <X aria-hidden="true" />
          </button>
        </div>
        <p className="hint">
          A request to join will be sent to the organisation admin for approval.
        </p>
      </div>
    );
  }

  return (
    <div className="organisation-search" ref={box}>
      <input
        type="search"
        name="organisation"
        placeholder="Search by company name..."
        autoComplete="off"
        value={text}
        onChange={(event) => setText(event.target.value)}
        onFocus={() => {
          if (shown.length > 0) setOpen(true);
        }}
      />
      {open && shown.length > 0 && (
        <ul className="organisation-results" role="listbox">
          {shown.map((organisation) => (
            <li key={organisation.id} role="option" aria-selected="false">
              <button
                type="button"
                onClick={() => {
                  onChoose({ id: organisation.id, name: organisation.name });
                  setText('');
                  setResults([]);
                  setOpen(false);
                }}
              >
                {organisation.name}
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
