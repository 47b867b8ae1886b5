import { useId } from 'react';
import type { Property } from '../../records/property';

/** The property a new form is for; choosing one fills its address into the form. */
export function PropertyChooser({
  properties,
  value,
  onChoose,
}: {
  properties: readonly Property[];
  value: string;
  onChoose: (id: string) => void;
}) {
  const id = useId();
  return (
    <div className="form-field property-chooser">
      <label className="form-label" htmlFor={id}>
        Select property
      </label>
      <select id={id} value={value} onChange={(event) => onChoose(event.target.value)}>
        <option value="">Select property...</option>
        {properties.map((property) => (
          <option key={property.id} value={property.id}>
            {`${property.address}, ${property.postcode}`}
          </option>
        ))}
      </select>
    </div>
  );
}
