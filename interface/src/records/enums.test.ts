import { describe, expect, it } from 'vitest';
import { enumLabel, invoiceStatusLabels, jobStatusLabels, userRoleLabels } from './enums';

describe('enumLabel', () => {
  it.each<[Readonly<Record<string, string>>, string, string]>([
    [userRoleLabels, 'pm', 'Project Manager / Surveyor'],
    [jobStatusLabels, 'in_progress', 'In Progress'],
    [invoiceStatusLabels, 'partially_paid', 'Partial'],
    // Values the program does not know are shown as they are.
    [jobStatusLabels, 'on_hold', 'on_hold'],
    [jobStatusLabels, 'toString', 'toString'],
  ])('%#: %s', (labels, value, expected) => {
    expect(enumLabel(labels, value)).toBe(expected);
  });
});
