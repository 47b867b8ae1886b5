import { describe, expect, it } from 'vitest';
import { evaluateCompliance } from '../../schema/compliance';
import { buildDefaultFormData } from '../../schema/defaults';
import type { Field, FormData, FormSchema, Step } from '../../schema/types';
import { validateField, validateStep } from '../../schema/validation';
import { evaluateWarnings } from '../../schema/warnings';
import clearanceCertificate from './AS-03';
import septicTank from './DR-03';
import wasteTransferNote from './PR-01';
import radonReport from './RM-01';
import scaffoldHandover from './SC-01';
import scaffoldInspection from './SC-02';
import confinedSpacePermit from './SC-03';

function stepOf(schema: FormSchema, key: string): Step {
  const step = schema.steps.find((candidate) => candidate.key === key);
  if (step === undefined) throw new Error(`no step ${key}`);
  return step;
}

function fieldOf(schema: FormSchema, key: string): Field {
  for (const step of schema.steps) {
    for (const content of step.content) {
      if (content.kind !== 'section') continue;
      const field = content.fields.find((candidate) => candidate.key === key);
      if (field !== undefined) return field;
    }
  }
  throw new Error(`no field ${key}`);
}

function unmetChecks(schema: FormSchema, data: FormData): string[] {
  return evaluateCompliance(schema.complianceChecklist, data)
    .filter((result) => !result.met)
    .map((result) => result.label);
}

function warningMessages(schema: FormSchema, data: FormData): string[] {
  return evaluateWarnings(schema.warnings, data).map((warning) => warning.message);
}

describe('scaffold inspection schedule', () => {
  it('starts a new report with the thirteen points the handover certified, in order', () => {
    const items = buildDefaultFormData(scaffoldInspection)['inspectionItems'];
    const handoverQuestions = stepOf(scaffoldHandover, 'checks').content.flatMap((content) =>
      content.kind === 'section' ? content.fields.map((field) => field.label) : [],
    );
    expect(Array.isArray(items) && items.length).toBe(13);
    const schedule = items as Record<string, unknown>[];
    expect(schedule.map((item) => item['code'])).toEqual(
      Array.from({ length: 13 }, (_, index) => String(index + 1)),
    );
    expect(schedule.every((item) => item['status'] === '' && item['notes'] === '')).toBe(true);
    expect(handoverQuestions.slice(0, 13)).toEqual(schedule.map((item) => item['description']));
  });

  it('will not leave the checklist step until every point has a status', () => {
    const data = buildDefaultFormData(scaffoldInspection);
    const step = stepOf(scaffoldInspection, 'checklist');
    expect(Object.keys(validateStep(step, data))).toHaveLength(13);
    const items = (data['inspectionItems'] as Record<string, unknown>[]).map((item) => ({
      ...item,
      status: 'satisfactory',
    }));
    expect(validateStep(step, { ...data, inspectionItems: items })).toEqual({});
  });
});

describe('confined space atmosphere', () => {
  const safeAir = { oxygenReading: '20.9', lelReading: '0', h2sReading: '0', coReading: '2' };
  const gasChecks = [
    'Oxygen at least 19.5%',
    'Oxygen at most 23.5%',
    'Flammable gas at most 10% LEL',
    'Hydrogen sulphide at most 5 ppm',
    'Carbon monoxide at most 20 ppm',
  ];

  function gasFailures(readings: Record<string, string>): string[] {
    return unmetChecks(confinedSpacePermit, readings).filter((label) => gasChecks.includes(label));
  }

  it('passes the gas checks and raises no warning for normal air', () => {
    expect(gasFailures(safeAir)).toEqual([]);
    expect(warningMessages(confinedSpacePermit, safeAir)).toEqual([]);
  });

  it.each([
    ['oxygenReading', '18.0', 'Oxygen at least 19.5%', 'Oxygen below 19.5%'],
    ['oxygenReading', '24.0', 'Oxygen at most 23.5%', 'Oxygen above 23.5%'],
    ['lelReading', '12', 'Flammable gas at most 10% LEL', 'Flammable gas above 10% LEL'],
    ['h2sReading', '7', 'Hydrogen sulphide at most 5 ppm', 'Hydrogen sulphide above'],
    ['coReading', '35', 'Carbon monoxide at most 20 ppm', 'Carbon monoxide above'],
  ])('blocks issue and warns when %s reads %s', (key, reading, check, warning) => {
    const readings = { ...safeAir, [key]: reading };
    expect(gasFailures(readings)).toEqual([check]);
    const warnings = warningMessages(confinedSpacePermit, readings);
    expect(warnings).toHaveLength(1);
    expect(warnings[0]).toContain(warning);
  });

  it('treats readings at the limits as safe to enter', () => {
    const atLimits = { oxygenReading: '19.5', lelReading: '10', h2sReading: '5', coReading: '20' };
    expect(gasFailures(atLimits)).toEqual([]);
    expect(warningMessages(confinedSpacePermit, atLimits)).toEqual([]);
  });

  it('blocks issue when the atmosphere was not tested', () => {
    expect(gasFailures({})).toEqual(gasChecks);
    expect(warningMessages(confinedSpacePermit, {})).toEqual([]);
  });
});

describe('septic tank siting', () => {
  const wellSited = {
    percolationValue: '40',
    distanceToBuilding: '9',
    distanceToWatercourse: '25',
    distanceToBorehole: '120',
  };

  it.each([
    [{}, []],
    [{ percolationValue: '12' }, ['Percolation value below 15 s/mm']],
    [{ percolationValue: '140' }, ['Percolation value above 100 s/mm']],
    [{ distanceToBuilding: '5' }, ['Tank closer than 7 m']],
    [{ distanceToWatercourse: '8' }, ['Drainage field within 10 m of a watercourse']],
    [{ distanceToBorehole: '30' }, ['Drainage field within 50 m of a well']],
  ])('warns for %j over a well-sited installation', (change, expected) => {
    const warnings = warningMessages(septicTank, { ...wellSited, ...change });
    expect(warnings).toHaveLength(expected.length);
    expected.forEach((start, index) => expect(warnings[index]).toContain(start));
  });

  it('asks for the drainage field only when the system discharges to ground', () => {
    const step = stepOf(septicTank, 'drainageField');
    const badField = { fieldArea: '-3' };
    expect(validateStep(step, { dischargePoint: 'watercourse', ...badField })).toEqual({});
    expect(
      Object.keys(validateStep(step, { dischargePoint: 'drainage_field', ...badField })),
    ).toEqual(['fieldArea']);
  });
});

describe('thresholds of the survey and test reports', () => {
  it.each([
    ['AS-03', { fibreConcentration: '0.009' }, 0, clearanceCertificate],
    ['AS-03', { fibreConcentration: '0.010' }, 1, clearanceCertificate],
    ['RM-01', { annualAverage: '90', testDurationDays: '91' }, 0, radonReport],
    ['RM-01', { annualAverage: '150', testDurationDays: '91' }, 1, radonReport],
    ['RM-01', { annualAverage: '200', testDurationDays: '91' }, 2, radonReport],
    ['RM-01', { annualAverage: '90', testDurationDays: '30' }, 1, radonReport],
  ])('%s: %j raises %i warning(s)', (_code, data, count, schema) => {
    expect(warningMessages(schema, data)).toHaveLength(count);
  });

  it('accepts a clearance where stage 4 does not apply but not one that failed stage 3', () => {
    const passed = {
      stage1Result: 'pass',
      stage2Result: 'pass',
      stage3Result: 'pass',
      stage4Result: 'na',
      overallResult: 'pass',
    };
    const stages = ['Stage 1 passed', 'Stage 2 passed', 'Stage 3 air test passed'];
    const stageChecks = (data: FormData) =>
      unmetChecks(clearanceCertificate, data).filter(
        (label) =>
          stages.includes(label) || label.startsWith('Stage 4') || label.startsWith('Overall'),
      );
    expect(stageChecks(passed)).toEqual([]);
    expect(stageChecks({ ...passed, stage3Result: 'fail', overallResult: 'fail' })).toEqual([
      'Stage 3 air test passed',
      'Overall clearance passed',
    ]);
  });
});

describe('waste transfer note', () => {
  it.each([
    ['17 09 04', undefined],
    ['170904', undefined],
    ['17 06 05*', undefined],
    ['17 09', 'Enter a six-digit List of Waste code, e.g. 17 09 04'],
    ['', 'List of Waste (EWC) code is required'],
  ])('checks the List of Waste code %j', (code, message) => {
    expect(validateField(fieldOf(wasteTransferNote, 'ewcCode'), code)).toBe(message);
  });

  it('refuses to issue a transfer note for hazardous waste', () => {
    expect(unmetChecks(wasteTransferNote, { hazardous: 'yes' })).toContain(
      'Waste is not hazardous (hazardous waste needs a consignment note)',
    );
    expect(unmetChecks(wasteTransferNote, { hazardous: 'no' })).not.toContain(
      'Waste is not hazardous (hazardous waste needs a consignment note)',
    );
  });
});
