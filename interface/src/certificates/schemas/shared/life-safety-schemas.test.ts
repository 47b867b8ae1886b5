import { describe, expect, it } from 'vitest';
import { compliancePasses, evaluateCompliance } from '../../schema/compliance';
import { buildDefaultFormData, localDateString } from '../../schema/defaults';
import type { FormData, FormSchema } from '../../schema/types';
import { validateStep } from '../../schema/validation';
import { loadSchema } from '../../schema-registry';

// The fire alarm, emergency lighting, smoke/CO alarm and security certificates, loaded
// through the registry as the form engine loads them.
const codes = [
  'FR-03',
  'FR-13',
  'FR-14',
  'FR-15',
  'FR-16',
  'FR-17',
  'FR-18',
  'FR-19',
  'FR-20',
  'FR-21',
  'FR-22',
  'FR-23',
  'IN-01',
  'IN-02',
  'SE-01',
  'SE-02',
  'SE-03',
] as const;

const openedOn = new Date(2025, 2, 10, 9, 30);
const today = localDateString(openedOn);

function signingDates(schema: FormSchema): Set<string> {
  const keys = new Set<string>();
  for (const section of schema.pdf.sections) {
    if (section.kind !== 'signatures') continue;
    for (const signature of section.signatures) {
      if (signature.dateKey !== undefined) keys.add(signature.dateKey);
    }
  }
  return keys;
}

function checkResult(schema: FormSchema, data: FormData, field: string) {
  const results = evaluateCompliance(schema.complianceChecklist, data).filter(
    (result) => result.field === field,
  );
  expect(results).toHaveLength(1);
  return results[0]!;
}

describe('life safety certificates', () => {
  it('propose today only as the issue date and as the date beside a signature', async () => {
    const schemas = await Promise.all(codes.map((code) => loadSchema('GB', code)));
    let proposed = 0;
    for (const schema of schemas) {
      const data = buildDefaultFormData(schema, openedOn);
      const startingToday = Object.keys(data).filter((key) => data[key] === today);
      const allowed = signingDates(schema);
      allowed.add(schema.issueDateField);
      expect(startingToday, schema.typeCode).toContain(schema.issueDateField);
      expect(
        startingToday.filter((key) => !allowed.has(key)),
        schema.typeCode,
      ).toEqual([]);
      proposed += startingToday.length;
    }
    expect(proposed).toBe(38);
  });

  it('cannot be issued from a blank form', async () => {
    for (const code of codes) {
      const schema = await loadSchema('GB', code);
      const results = evaluateCompliance(schema.complianceChecklist, buildDefaultFormData(schema));
      expect(compliancePasses(results, new Set()), code).toBe(false);
    }
  });

  it.each([
    ['FR-03', 'minEscapeRouteIlluminance', '0.8', '1'],
    ['FR-03', 'minOpenAreaIlluminance', '0.4', '0.5'],
    ['FR-13', 'soundLevelBedroom', '74', '75'],
    ['FR-13', 'insulationResistance', '1.5', '2'],
    ['FR-13', 'standbyHours', '12', '24'],
    ['FR-14', 'soundLevelBedroom', '72', '75.5'],
    ['FR-16', 'insulationResistance', '0.5', '200'],
  ] as const)('%s holds %s back below its limit', async (code, field, below, atLimit) => {
    const schema = await loadSchema('GB', code);
    const data = buildDefaultFormData(schema);
    expect(checkResult(schema, { ...data, [field]: below }, field).met).toBe(false);
    expect(checkResult(schema, { ...data, [field]: atLimit }, field).met).toBe(true);
    expect(checkResult(schema, { ...data, [field]: '' }, field).met).toBe(false);
  });

  it('asks for the police reference only when the alarm has police response', async () => {
    const schema = await loadSchema('GB', 'SE-01');
    const system = schema.steps.find((step) => step.key === 'system')!;
    const data = buildDefaultFormData(schema);
    expect(validateStep(system, { ...data, responseType: 'police' })).toMatchObject({
      policeUrn: 'Police unique reference number is required',
    });
    expect(validateStep(system, { ...data, responseType: 'keyholder' })).not.toHaveProperty(
      'policeUrn',
    );
  });

  it('issues an existing-site assessment that finds the lighting non-compliant', async () => {
    const schema = await loadSchema('GB', 'FR-21');
    const nonCompliantSite: FormData = {
      ...buildDefaultFormData(schema),
      certRef: 'FR-21-2025-001',
      propertyAddress: '1 High Street, AB1 2CD',
      buildingUse: 'office',
      escapeRoutesCovered: 'no',
      pointsOfEmphasisCovered: 'no',
      ratedDurationAdequate: 'no',
      functionalTestResult: 'fail',
      durationTestResult: 'fail',
      overallCompliance: 'non_compliant',
      complianceStatement: true,
      assessorName: 'A. Assessor',
      assessorSignature: 'data:image/png;base64,iVBORw0KGgo=',
    };
    const results = evaluateCompliance(schema.complianceChecklist, nonCompliantSite);
    expect(results.filter((result) => !result.met)).toEqual([]);
    expect(compliancePasses(results, new Set())).toBe(true);
  });
});
