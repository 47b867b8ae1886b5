import { describe, expect, it } from 'vitest';
import conditionReport from '../schemas/GB/EL-03';
import gasSafetyRecord from '../schemas/GB/GS-01';
import { compliancePasses, evaluateCompliance } from './compliance';
import { buildDefaultFormData } from './defaults';
import type { ComplianceChecklist } from './types';

function resultFor(checklist: ComplianceChecklist, data: unknown, label: string) {
  const result = evaluateCompliance(checklist, data).find((item) => item.label === label);
  if (result === undefined) throw new Error(`no check "${label}"`);
  return result;
}

describe('evaluateCompliance', () => {
  const gsChecks = gasSafetyRecord.complianceChecklist;

  it('meets the GS-01 appliance checks as soon as the list exists', () => {
    const data = buildDefaultFormData(gasSafetyRecord);
    const applianceChecks = evaluateCompliance(gsChecks, data).filter(
      (result) => result.field === 'appliances',
    );
    expect(applianceChecks.map((result) => result.met)).toEqual([true, true, true]);
  });

  it('blocks GS-01 on "Gas Safe registration number" while it is empty', () => {
    const data = buildDefaultFormData(gasSafetyRecord);
    expect(resultFor(gsChecks, data, 'Gas Safe registration number')).toEqual({
      label: 'Gas Safe registration number',
      met: false,
      field: 'gasSafeRegNumber',
      severity: 'required',
    });
    const filled = { ...data, gasSafeRegNumber: '123456' };
    expect(resultFor(gsChecks, filled, 'Gas Safe registration number').met).toBe(true);
  });

  it.each([
    [false, false],
    ['true', false],
    [true, true],
  ])('meets "Complies with BS 7671 confirmed" for %s: %s', (ticked, met) => {
    const data = { ...buildDefaultFormData(conditionReport), compliesBS7671: ticked };
    const result = resultFor(
      conditionReport.complianceChecklist,
      data,
      'Complies with BS 7671 confirmed',
    );
    expect(result.met).toBe(met);
  });

  it('gives no results for a schema without a checklist', () => {
    expect(evaluateCompliance(undefined, {})).toEqual([]);
  });
});

describe('checks that apply only in some cases', () => {
  const checklist: ComplianceChecklist = {
    title: 'Checks',
    items: [
      {
        label: 'Failed where a reading failed',
        field: 'result',
        expect: { op: 'eq', value: 'fail' },
        when: { anyItemOf: 'readings', field: 'outcome', op: 'eq', value: 'fail' },
      },
      {
        label: 'Within the limit where passed',
        field: 'reading',
        expect: { op: 'lte' },
        compareField: 'limit',
        when: { field: 'result', op: 'eq', value: 'pass' },
      },
    ],
  };

  it.each([
    ['no readings at all', { result: 'pass', reading: '3', limit: '4' }, [true, true]],
    [
      'readings that all passed',
      { result: 'pass', readings: [{ outcome: 'pass' }] },
      [true, false],
    ],
    [
      'a failed reading claimed as a pass',
      { result: 'pass', reading: '3', limit: '4', readings: [{ outcome: 'fail' }] },
      [false, true],
    ],
    ['a failed result over its limit', { result: 'fail', reading: '5', limit: '4' }, [true, true]],
    ['a pass over its limit', { result: 'pass', reading: '5', limit: '4' }, [true, false]],
    ['a pass with no limit recorded', { result: 'pass', reading: '1', limit: '' }, [true, false]],
  ])('%s', (_name, data, met) => {
    expect(evaluateCompliance(checklist, data).map((result) => result.met)).toEqual(met);
  });
});

describe('compliancePasses', () => {
  const checklist: ComplianceChecklist = {
    title: 'Checks',
    items: [
      { label: 'Tightness', field: 'tightness', expect: { op: 'eq', value: 'pass' } },
      { label: 'Filter fitted', field: 'filter', severity: 'advisory' },
    ],
  };

  it.each([
    ['every check met', { tightness: 'pass', filter: true }, [], true],
    ['an unmet advisory check not acknowledged', { tightness: 'pass' }, [], false],
    ['an unmet advisory check acknowledged', { tightness: 'pass' }, ['filter'], true],
    [
      'an unmet required check, even if "acknowledged"',
      { tightness: 'fail' },
      ['tightness', 'filter'],
      false,
    ],
  ])('%s', (_name, data, acknowledged, passes) => {
    const results = evaluateCompliance(checklist, data);
    expect(compliancePasses(results, new Set(acknowledged))).toBe(passes);
  });
});
