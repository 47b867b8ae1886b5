import { describe, expect, it } from 'vitest';
import { evaluateCompliance } from '../../schema/compliance';
import { itemCardTitle } from '../../schema/item-title';
import type { FormSchema, PdfRepeatingSection, RepeatingGroup } from '../../schema/types';
import { deriveIndexRow } from '../../../testing/schema-checker';
import conditionReport from './EL-03';
import gasSafetyRecord from './GS-01';

// The rows the published schema index gives for the two flagship schemas.
describe.each([
  {
    schema: gasSafetyRecord,
    title: 'Gas Safety Record (CP12)',
    version: 1,
    issueDateField: 'engineerSignatureDate',
    validity: '12',
    steps:
      'property: Property · engineer: Engineer · installation: Pipework · appliances: Appliances · summary: Summary',
    fields: 50,
    groups: ['appliances'],
    checks: '10',
  },
  {
    schema: conditionReport,
    title: 'Electrical Installation Condition Report (EICR)',
    version: 2,
    issueDateField: 'inspectionDate',
    validity: '60',
    steps:
      'meta: Report · installation: Installation · supply: Supply · inspections: Inspections · observations: Observations · assessment: Assessment · circuits: Circuits · declarations: Declarations',
    fields: 100,
    groups: ['limitations', 'inspectionItems', 'observations', 'circuits'],
    checks: '10; 3 warnings',
  },
])('index row of GB $schema.typeCode', ({ schema, ...outline }) => {
  it('matches the published outline', () => {
    const row = deriveIndexRow(schema);
    expect({
      title: row.title,
      version: row.version,
      issueDateField: row.issueDateField,
      validity: row.validity,
      steps: row.steps.join(' · '),
      fields: row.fieldCount,
      groups: row.groups,
      checks: row.checksText,
    }).toEqual(outline);
  });
});

function groupOf(schema: FormSchema, key: string): RepeatingGroup {
  for (const step of schema.steps) {
    for (const content of step.content) {
      if (content.kind === 'repeating' && content.key === key) return content;
    }
  }
  throw new Error(`no group ${key}`);
}

describe('flagship schema details', () => {
  it('titles GS-01 appliance cards by position with the item label as written', () => {
    const appliances = groupOf(gasSafetyRecord, 'appliances');
    expect(appliances.itemLabel).toBe('appliance');
    expect([0, 1].map((index) => itemCardTitle(appliances, {}, index))).toEqual([
      'Appliance 1',
      'Appliance 2',
    ]);
  });

  it('prints the GS-01 record number as its PDF reference', () => {
    expect(gasSafetyRecord.pdf.certRefField).toBe('recordNumber');
    expect(conditionReport.pdf.certRefField).toBe('certRef');
  });

  it('prints the EL-03 circuit schedule as three item tables each starting with the number', () => {
    const circuitTables = conditionReport.pdf.sections.filter(
      (section): section is PdfRepeatingSection =>
        section.kind === 'repeating' && section.key === 'circuits',
    );
    expect(circuitTables).toHaveLength(3);
    expect(circuitTables.map((table) => table.columns[0]?.key)).toEqual([
      'circuitNumber',
      'circuitNumber',
      'circuitNumber',
    ]);
  });

  it('leaves EL-03 validity to the catalogue', () => {
    expect(conditionReport.defaultValidityMonths).toBeUndefined();
    expect(gasSafetyRecord.defaultValidityMonths).toBe(12);
  });
});

describe('condition report overall assessment', () => {
  const label = 'Overall condition "Unsatisfactory" where C1, C2 or FI observations are recorded';

  function assessmentMet(overallCondition: string, codes: readonly string[]): boolean | undefined {
    const data = {
      overallCondition,
      observations: codes.map((code) => ({ code, description: 'Observed' })),
    };
    return evaluateCompliance(conditionReport.complianceChecklist, data).find(
      (result) => result.label === label,
    )?.met;
  }

  it.each([
    ['Satisfactory', [], true],
    ['Satisfactory', ['C3'], true],
    ['Satisfactory', ['C3', 'C2'], false],
    ['Satisfactory', ['C1'], false],
    ['Satisfactory', ['FI'], false],
    ['Unsatisfactory', ['C2', 'FI'], true],
    ['Unsatisfactory', [], true],
  ] as const)('%s with observations %o is accepted: %s', (overall, codes, met) => {
    expect(assessmentMet(overall, codes)).toBe(met);
  });

  it('offers the schedule outcomes of a condition report and keeps "PASS" as acceptable', () => {
    const status = groupOf(conditionReport, 'inspectionItems')
      .sections.flatMap((section) => section.fields)
      .find((field) => field.key === 'status');
    expect(status?.options?.map((option) => option.label)).toEqual([
      'Acceptable',
      'C1',
      'C2',
      'C3',
      'FI',
      'N/V',
      'LIM',
      'N/A',
    ]);
    expect(status?.options?.find((option) => option.value === 'PASS')?.label).toBe('Acceptable');
  });
});
