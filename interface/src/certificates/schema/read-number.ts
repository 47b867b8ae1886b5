/**
 * The number a form value stands for: a finite number as is, or text that reads as one
 * ("0.15", " 42 "); blank or unreadable text, and every other kind of value, give none.
 */
export function readNumber(value: unknown): number | undefined {
  if (typeof value === 'number') return Number.isFinite(value) ? value : undefined;
  if (typeof value !== 'string' || value.trim() === '') return undefined;
  const parsed = Number(value);
  return Number.isFinite(parsed) ? parsed : undefined;
}
