import type { FieldOption, FormSchema, ItemDefaults } from './schema/types';
import { isRepeatingGroup } from './schema/types';

// Where a schema's fields offer choices, the printed value is the label the engineer picked,
// not the stored code; these maps let the review, the stored-data display and the PDF find
// those choices by the data key they print.

/** The choices of the fields at each data key; a key used twice holds both fields' choices. */
export type OptionsByKey = ReadonlyMap<string, readonly FieldOption[]>;

export interface SchemaOptions {
  /** Fields outside repeating groups, by their key in the form data. */
  readonly topLevel: OptionsByKey;
  /** Fields inside each repeating group, by the group's list key, then the item key. */
  readonly items: ReadonlyMap<string, OptionsByKey>;
}

const noOptions: OptionsByKey = new Map();
const cache = new WeakMap<FormSchema, SchemaOptions>();

function addOptions(
  byKey: Map<string, readonly FieldOption[]>,
  key: string,
  options: readonly FieldOption[] | undefined,
): void {
  if (options === undefined || options.length === 0) return;
  byKey.set(key, [...(byKey.get(key) ?? []), ...options]);
}

/** The choices of every field of a schema, built once per schema. */
export function schemaOptions(schema: FormSchema): SchemaOptions {
  const cached = cache.get(schema);
  if (cached) return cached;
  const topLevel = new Map<string, readonly FieldOption[]>();
  const items = new Map<string, Map<string, readonly FieldOption[]>>();
  for (const step of schema.steps) {
    for (const content of step.content) {
      if (isRepeatingGroup(content)) {
        const byKey = items.get(content.key) ?? new Map<string, readonly FieldOption[]>();
        for (const section of content.sections) {
          for (const field of section.fields) addOptions(byKey, field.key, field.options);
        }
        items.set(content.key, byKey);
      } else {
        for (const field of content.fields) addOptions(topLevel, field.key, field.options);
      }
    }
  }
  const built: SchemaOptions = { topLevel, items };
  cache.set(schema, built);
  return built;
}

/** The choices of the item fields of the repeating group stored at a list key. */
export function itemOptions(options: SchemaOptions, listKey: string): OptionsByKey {
  return options.items.get(listKey) ?? noOptions;
}

/** The `defaultItem` of the repeating group stored at a list key; none for an unknown key. */
export function groupDefaults(schema: FormSchema, listKey: string): ItemDefaults {
  for (const step of schema.steps) {
    for (const content of step.content) {
      if (isRepeatingGroup(content) && content.key === listKey) return content.defaultItem;
    }
  }
  return {};
}
