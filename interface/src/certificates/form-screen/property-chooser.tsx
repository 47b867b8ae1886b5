import { useId, type ReactNode } from 'react';
import type { Property } from '../../records/property';

/** The property a new certificate is for, as "{address}, {postcode}"; `children` follow it. */
export function PropertyChooser({
  label = 'Select property',
  properties,
  value,
  onChoose,
  children,
}: {
  label?: string;
  properties: readonly Property[];
  value: string;
  onChoose: (id: string) => void;
  children?: ReactNode;
}) {
  const id = useId();
  return (
    <div className="form-field property-chooser">
      <label className="form-label" htmlFor={id}>
        {label}
      </label>
      <select id={id} value={value} onChange={(event) => onChoose(event.target.value)}>
        <option value="">Select property...</option>
        {properties.map((property) => (
          <option key={property.id} value={property.id}>
            {`${property.address}, ${property.postcode}`}
          </option>
        ))}
      </select>
      {children}
    </div>
  );
}
