import type { Condition, Field, FormSchema } from '../../schema/types';

// Walks a schema's fields, for the form engine's pre-fill and the trade tests' inspections.

/** Top-level fields with the condition that can hide them, their own or their section's. */
export function topLevelFields(schema: FormSchema): { field: Field; hiddenBy?: Condition }[] {
  return schema.steps.flatMap((step) =>
    step.content.flatMap((content) =>
      content.kind === 'section'
        ? content.fields.map((field) => {
            const hiddenBy = field.visibleWhen ?? content.visibleWhen;
            return hiddenBy === undefined ? { field } : { field, hiddenBy };
          })
        : [],
    ),
  );
}

/**
 * Labels of the checklist items whose field the form can hide. A hidden field keeps its
 * empty value, so such a check could never be met.
 */
export function checksOnHideableFields(schema: FormSchema): string[] {
  const hideable = new Set(
    topLevelFields(schema)
      .filter(({ hiddenBy }) => hiddenBy !== undefined)
      .map(({ field }) => field.key),
  );
  return schema.complianceChecklist.items
    .filter((item) => hideable.has(item.field))
    .map((item) => item.label);
}
