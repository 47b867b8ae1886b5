import { useEffect, useRef } from 'react';
import { getTradesForCountry } from './catalogue';

export interface TradeSelectorProps {
  country: string;
  /** Selected trade keys, in the order the user chose them. */
  selected: readonly string[];
  onChange: (selected: string[]) => void;
}

/** The trades of a country as toggle buttons, for the profile forms. */
export function TradeSelector({ country, selected, onChange }: TradeSelectorProps) {
  const trades = getTradesForCountry(country);
  const previousCountry = useRef(country);

  // A trade the new country does not know cannot stay on the profile; trades both countries
  // share (gas, electrical, plumbing) survive the change.
  useEffect(() => {
    if (previousCountry.current === country) return;
    previousCountry.current = country;
    const known = new Set(getTradesForCountry(country).map((trade) => trade.key));
    const kept = selected.filter((key) => known.has(key));
    if (kept.length !== selected.length) onChange(kept);
  }, [country, selected, onChange]);

  function toggle(key: string) {
    onChange(selected.includes(key) ? selected.filter((k) => k !== key) : [...selected, key]);
  }

  return (
    <div className="grid grid-cols-2 gap-2 md:grid-cols-3">
      {trades.map((trade) => {
        const pressed = selected.includes(trade.key);
        return (
          <button
            key={trade.key}
            type="button"
            aria-pressed={pressed}
            onClick={() => toggle(trade.key)}
            className={
              pressed
                ? 'rounded-lg border border-primary bg-primary/10 px-3 py-2 text-sm font-medium text-primary'
                : 'rounded-lg border border-gray-300 bg-white px-3 py-2 text-sm text-gray-700 hover:border-gray-400'
            }
          >
            {trade.label}
          </button>
        );
      })}
    </div>
  );
}
