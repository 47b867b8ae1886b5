import { memo } from 'react';
import { getPath } from '../format-value';
import { evaluateCondition } from '../schema/conditions';
import type { FieldErrors, Section } from '../schema/types';
import { FieldControl, type ChangeHandler } from './field-control';
import { sectionReadKeys } from './step-facts';

export interface FormSectionProps {
  section: Section;
  /** The form data, or the item for a section inside a repeating group. */
  scope: unknown;
  /** "" for top-level sections, "appliances.0" inside an item. */
  pathPrefix: string;
  errors: FieldErrors;
  onChange: ChangeHandler;
}

function columnsClass(columns: Section['columns']): string {
  return columns === 2 || columns === 3 ? `columns-${columns}` : 'columns-1';
}

function FormSectionView({ section, scope, pathPrefix, errors, onChange }: FormSectionProps) {
  if (!evaluateCondition(section.visibleWhen, scope)) return null;
  return (
    <section className="form-section">
      {section.title && <h3>{section.title}</h3>}
      <div className={`form-grid ${columnsClass(section.columns)}`}>
        {section.fields
          .filter((field) => evaluateCondition(field.visibleWhen, scope))
          .map((field) => {
            const path = pathPrefix ? `${pathPrefix}.${field.key}` : field.key;
            return (
              <FieldControl
                key={field.key}
                field={field}
                path={path}
                value={getPath(scope, field.key)}
                error={errors[path]}
                onChange={onChange}
              />
            );
          })}
      </div>
    </section>
  );
}

/** A section redraws only when a value it shows or tests changes, not on every keystroke. */
function sameSectionInputs(previous: FormSectionProps, next: FormSectionProps): boolean {
  if (
    previous.section !== next.section ||
    previous.pathPrefix !== next.pathPrefix ||
    previous.errors !== next.errors ||
    previous.onChange !== next.onChange
  ) {
    return false;
  }
  if (previous.scope === next.scope) return true;
  return sectionReadKeys(next.section).every(
    (key) => getPath(previous.scope, key) === getPath(next.scope, key),
  );
}

export const FormSection = memo(FormSectionView, sameSectionInputs);
