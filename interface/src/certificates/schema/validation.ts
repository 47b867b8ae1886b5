import { getPath } from '../format-value';
import { evaluateCondition } from './conditions';
import { readNumber } from './read-number';
import type { Field, FieldErrors, RepeatingGroup, Section, Step } from './types';
import { isDisplayOnly } from './types';

function isRequiredEmpty(value: unknown): boolean {
  if (value === undefined || value === null || value === false) return true;
  return typeof value === 'string' && value.trim() === '';
}

function compiledPattern(regex: string): RegExp | undefined {
  try {
    return new RegExp(regex);
  } catch {
    // The schema checker reports a pattern that does not compile; the form stays usable.
    return undefined;
  }
}

function textOf(value: unknown): string | undefined {
  if (typeof value === 'string') return value;
  if (typeof value === 'number') return String(value);
  return undefined;
}

/**
 * The single message of a field's first failed rule, or none. Callers skip hidden fields;
 * display-only fields and fields without rules always pass.
 */
export function validateField(field: Field, value: unknown): string | undefined {
  const rules = field.validation;
  if (rules === undefined || isDisplayOnly(field)) return undefined;
  const { label } = field;
  if (rules.required && isRequiredEmpty(value)) return `${label} is required`;
  if (value === undefined || value === null || value === '') return undefined;

  const text = textOf(value);
  if (text !== undefined) {
    const length = Array.from(text).length;
    if (rules.minLength !== undefined && length < rules.minLength) {
      return `${label} must be at least ${rules.minLength} characters`;
    }
    if (rules.maxLength !== undefined && length > rules.maxLength) {
      return `${label} must be at most ${rules.maxLength} characters`;
    }
    if (rules.pattern !== undefined) {
      const pattern = compiledPattern(rules.pattern.regex);
      if (pattern !== undefined && !pattern.test(text)) return rules.pattern.message;
    }
  }

  if (field.type === 'number') {
    const number = readNumber(value);
    if (number !== undefined && rules.min !== undefined && number < rules.min) {
      return `${label} must be at least ${rules.min}`;
    }
    if (number !== undefined && rules.max !== undefined && number > rules.max) {
      return `${label} must be at most ${rules.max}`;
    }
  }
  return undefined;
}

/**
 * Errors of a visible section's visible fields. `scope` is the form data, or the item for a
 * section inside a repeating group; `pathPrefix` ("appliances.0.") makes the error keys
 * data paths.
 */
export function validateSection(section: Section, scope: unknown, pathPrefix = ''): FieldErrors {
  const errors: FieldErrors = {};
  if (!evaluateCondition(section.visibleWhen, scope)) return errors;
  for (const field of section.fields) {
    if (!evaluateCondition(field.visibleWhen, scope)) continue;
    const message = validateField(field, getPath(scope, field.key));
    if (message !== undefined) errors[`${pathPrefix}${field.key}`] = message;
  }
  return errors;
}

/** The group's minimum-items error under its key, then every item's section errors. */
export function validateRepeatingGroup(group: RepeatingGroup, data: unknown): FieldErrors {
  const errors: FieldErrors = {};
  const items = getPath(data, group.key);
  if (!evaluateCondition(group.visibleWhen, data) || !Array.isArray(items)) return errors;
  if (group.minItems !== undefined && items.length < group.minItems) {
    errors[group.key] = `At least ${group.minItems} ${group.itemLabel.toLowerCase()}(s) required`;
  }
  items.forEach((item: unknown, index) => {
    for (const section of group.sections) {
      Object.assign(errors, validateSection(section, item, `${group.key}.${index}.`));
    }
  });
  return errors;
}

/** Every error of a step; a step without errors may be left forward. */
export function validateStep(step: Step, data: unknown): FieldErrors {
  const errors: FieldErrors = {};
  for (const content of step.content) {
    Object.assign(
      errors,
      content.kind === 'repeating'
        ? validateRepeatingGroup(content, data)
        : validateSection(content, data),
    );
  }
  return errors;
}
