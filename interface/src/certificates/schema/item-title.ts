import { getPath } from '../format-value';

const PLACEHOLDER = /\{([A-Za-z0-9_]+)\}/g;
const POSITION_NAMES = new Set(['index', '_index', 'n']);

function asText(value: unknown): string {
  return value === undefined || value === null ? '' : String(value);
}

/**
 * Fills a title template for the item at `index` (counted from 0): `{name}` takes the item's
 * value, `{index}`, `{_index}` and `{n}` its position from 1. The result is trimmed and may
 * be empty.
 */
export function fillTitleTemplate(template: string, item: unknown, index: number): string {
  return template
    .replace(PLACEHOLDER, (_match, name: string) =>
      POSITION_NAMES.has(name) ? String(index + 1) : asText(getPath(item, name)),
    )
    .trim();
}

/** The card title of an item in the form: the filled template, else "{itemLabel} {position}". */
export function itemCardTitle(
  group: { readonly titleTemplate: string; readonly itemLabel: string },
  item: unknown,
  index: number,
): string {
  return fillTitleTemplate(group.titleTemplate, item, index) || `${group.itemLabel} ${index + 1}`;
}
