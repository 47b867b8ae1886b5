import { memo, useCallback, useId, type ChangeEvent } from 'react';
import type { Field } from '../schema/types';
import { SignaturePad } from './signature-pad';

export type ChangeHandler = (path: string, value: unknown) => void;

export interface FieldControlProps {
  field: Field;
  /** The data path of the value, e.g. "appliances.0.location". */
  path: string;
  value: unknown;
  error?: string;
  onChange: ChangeHandler;
}

function asText(value: unknown): string {
  return value === undefined || value === null ? '' : String(value);
}

function spanClass(field: Field): string {
  return field.colSpan === 2 || field.colSpan === 3 ? ` span-${field.colSpan}` : '';
}

/** One field of a form step, drawn by its type; redraws only when its own value or error does. */
export const FieldControl = memo(function FieldControl({
  field,
  path,
  value,
  error,
  onChange,
}: FieldControlProps) {
  const id = useId();
  const labelId = `${id}-label`;
  const messageId = `${id}-message`;
  const setText = useCallback(
    (event: ChangeEvent<HTMLInputElement | HTMLTextAreaElement | HTMLSelectElement>) =>
      onChange(path, event.target.value),
    [onChange, path],
  );
  const setSignature = useCallback((next: string) => onChange(path, next), [onChange, path]);

  if (field.type === 'heading') {
    return (
      <h4 className="form-subheading full-width" data-field-path={path}>
        {field.label}
      </h4>
    );
  }
  if (field.type === 'info') {
    return (
      <div className="form-info full-width" data-field-path={path}>
        <p>{field.label}</p>
        {field.helpText && <p className="hint">{field.helpText}</p>}
      </div>
    );
  }

  const required = field.validation?.required === true;
  const label = required ? `${field.label} *` : field.label;
  const invalid = error !== undefined;
  const described = field.helpText || invalid ? messageId : undefined;
  const inputClass = invalid ? 'invalid' : undefined;
  const common = {
    id,
    'aria-invalid': invalid || undefined,
    'aria-describedby': described,
    className: inputClass,
  };

  let control;
  switch (field.type) {
    case 'checkbox':
      control = (
        <label className="form-checkbox">
          <input
            {...common}
            type="checkbox"
            checked={value === true}
            onChange={(event) => onChange(path, event.target.checked)}
          />
          <span id={labelId}>{label}</span>
        </label>
      );
      break;
    case 'radio-group':
      control = (
        <div className="form-radios" role="radiogroup" aria-labelledby={labelId}>
          {(field.options ?? []).map((option) => (
            <label key={option.value} className="form-radio">
              <input
                type="radio"
                name={path}
                value={option.value}
                checked={value === option.value}
                onChange={() => onChange(path, option.value)}
              />
              <span>{option.label}</span>
            </label>
          ))}
        </div>
      );
      break;
    case 'select':
      control = (
        <select {...common} value={asText(value)} onChange={setText}>
          <option value="">{field.placeholder ?? 'Select...'}</option>
          {(field.options ?? []).map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      );
      break;
    case 'textarea':
      control = (
        <textarea
          {...common}
          rows={3}
          placeholder={field.placeholder}
          value={asText(value)}
          onChange={setText}
        />
      );
      break;
    case 'signature':
      control = (
        <SignaturePad
          value={typeof value === 'string' ? value : ''}
          onChange={setSignature}
          labelId={labelId}
          invalid={invalid}
        />
      );
      break;
    case 'date':
      control = <input {...common} type="date" value={asText(value)} onChange={setText} />;
      break;
    case 'number':
    case 'text':
    default:
      control = (
        <span className="form-input-row">
          <input
            {...common}
            type="text"
            inputMode={field.type === 'number' ? 'decimal' : undefined}
            placeholder={field.placeholder}
            value={asText(value)}
            onChange={setText}
          />
          {field.suffix && <span className="form-suffix">{field.suffix}</span>}
        </span>
      );
  }

  const ownLabel = field.type !== 'checkbox';
  return (
    <div className={`form-field${spanClass(field)}`} data-field-path={path}>
      {ownLabel &&
        (field.type === 'radio-group' || field.type === 'signature' ? (
          <span className="form-label" id={labelId}>
            {label}
          </span>
        ) : (
          <label className="form-label" id={labelId} htmlFor={id}>
            {label}
          </label>
        ))}
      {control}
      {invalid ? (
        <p className="form-field-error" id={messageId}>
          {error}
        </p>
      ) : (
        field.helpText && (
          <p className="hint" id={messageId}>
            {field.helpText}
          </p>
        )
      )}
    </div>
  );
});
