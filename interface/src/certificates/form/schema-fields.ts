import type { Field, FormSchema, RepeatingGroup } from '../schema/types';
import { isRepeatingGroup } from '../schema/types';
import { topLevelFields as fieldsWithConditions } from '../schemas/shared/schema-walk';

// Walks over a schema's fields, for the pre-fill and merge rules that depend on field types.

/** Every top-level field (outside repeating groups), in step order. */
export function topLevelFields(schema: FormSchema): Field[] {
  return fieldsWithConditions(schema).map(({ field }) => field);
}

export function repeatingGroups(schema: FormSchema): RepeatingGroup[] {
  return schema.steps.flatMap((step) => step.content.filter(isRepeatingGroup));
}

/** Every field of a group's item sections, in order. */
export function groupFields(group: RepeatingGroup): Field[] {
  return group.sections.flatMap((section) => section.fields);
}

/** A value a pre-fill may write over: absent, "" or an unticked box. */
export function isEmptyValue(value: unknown): boolean {
  return value === undefined || value === null || value === '' || value === false;
}
