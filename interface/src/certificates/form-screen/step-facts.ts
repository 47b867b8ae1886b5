import { getPath } from '../format-value';
import type { FieldErrors, FormData, Section, Step } from '../schema/types';
import { isDisplayOnly } from '../schema/types';

function isRequired(field: { readonly validation?: { readonly required?: boolean } }): boolean {
  return field.validation?.required === true;
}

function stepSections(step: Step): Section[] {
  return step.content.flatMap((content) =>
    content.kind === 'repeating' ? [...content.sections] : [content],
  );
}

/** Whether any field of the step, in its sections or its repeating groups, is required. */
export function stepHasRequiredField(step: Step): boolean {
  return stepSections(step).some((section) => section.fields.some(isRequired));
}

/**
 * Whether the step's required top-level fields already hold values (visible or not), so the
 * page can say it was filled in from the profile. An unticked checkbox counts as a value.
 */
export function stepLooksPrefilled(step: Step, data: FormData, errors: FieldErrors): boolean {
  if (!stepHasRequiredField(step) || Object.keys(errors).length > 0) return false;
  return step.content.every(
    (content) =>
      content.kind === 'repeating' ||
      content.fields
        .filter((field) => !isDisplayOnly(field) && isRequired(field))
        .every((field) => {
          const value = getPath(data, field.key);
          return value !== undefined && value !== null && value !== '';
        }),
  );
}

/** The heading of the red error box: "1 field needs attention", "3 fields need attention". */
export function attentionHeading(count: number): string {
  return count === 1 ? '1 field needs attention' : `${count} fields need attention`;
}

/** The index of the first step holding a field with this key, top-level or in a group; else 0. */
export function stepIndexOfField(steps: readonly Step[], key: string): number {
  const index = steps.findIndex(
    (step) =>
      step.content.some((content) => content.kind === 'repeating' && content.key === key) ||
      stepSections(step).some((section) => section.fields.some((field) => field.key === key)),
  );
  return index < 0 ? 0 : index;
}

/** Whether a group's item sections hold enough fields for a CSV import to be worth offering. */
export function offersCsvImport(sections: readonly Section[]): boolean {
  return sections.reduce((count, section) => count + section.fields.length, 0) > 2;
}

/** Every data key a section's rendering reads: its fields and the keys its conditions test. */
export function sectionReadKeys(section: Section): string[] {
  const keys = new Set<string>();
  if (section.visibleWhen) keys.add(section.visibleWhen.field);
  for (const field of section.fields) {
    keys.add(field.key);
    if (field.visibleWhen) keys.add(field.visibleWhen.field);
  }
  return [...keys];
}
