/**
 * The listed fields of a change set, so that an update never writes a column its operation
 * does not own even when the caller passes a whole record.
 */
export function pickFields<T extends object, K extends keyof T>(
  values: T,
  keys: readonly K[],
): Partial<Pick<T, K>> {
  const picked: Partial<Pick<T, K>> = {};
  for (const key of keys) {
    if (Object.hasOwn(values, key) && values[key] !== undefined) picked[key] = values[key];
  }
  return picked;
}
