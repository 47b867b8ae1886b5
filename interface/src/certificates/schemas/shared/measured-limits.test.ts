import { describe, expect, it } from 'vitest';
import { evaluateCompliance } from '../../schema/compliance';
import type { FormData, FormSchema, Step } from '../../schema/types';
import { validateStep } from '../../schema/validation';
import { evaluateWarnings, warningText } from '../../schema/warnings';
import drainage from '../GB/DR-01';
import installationCertificate from '../GB/EL-01';
import conditionReport from '../GB/EL-03';
import applianceService from '../GB/GS-02';
import ductLeakage from '../US/HV-04';

// Each limit a reading is judged by is the one the form itself records or the one its
// standard sets for that case, never a figure that belongs to another case.

function checkMet(schema: FormSchema, data: FormData, label: string): boolean | undefined {
  return evaluateCompliance(schema.complianceChecklist, data).find(
    (result) => result.label === label,
  )?.met;
}

function stepOf(schema: FormSchema, key: string): Step {
  const step = schema.steps.find((candidate) => candidate.key === key);
  if (step === undefined) throw new Error(`no step ${key}`);
  return step;
}

describe('duct leakage judged by the limit applied', () => {
  const label = 'Leakage within the limit applied where the result is Pass';

  it.each([
    ['pass', '3.9', '4', true],
    ['pass', '4', '4', true],
    ['pass', '3.5', '3', false],
    ['pass', '4.5', '4', false],
    ['pass', '2', '', false],
    ['fail', '4.5', '4', true],
    ['fail', '9', '3', true],
  ])('result %s at %s against %o is accepted: %s', (result, leakage, limit, met) => {
    const data = { result, leakagePer100: leakage, codeLimitPer100: limit };
    expect(checkMet(ductLeakage, data, label)).toBe(met);
  });
});

describe('combustion ratio judged by the appliance’s action level', () => {
  it.each([
    ['a boiler at 0.008', '0.008', '0.012', '0.006', ['maximum']],
    ['a gas fire at 0.020', '0.020', '0.012', '0.006', []],
    ['a gas fire over 0.020', '0.020', '0.015', '0.025', ['minimum']],
  ])('%s', (_name, level, maxRatio, minRatio, fired) => {
    const data = { ratioActionLevel: level, maxRateRatio: maxRatio, minRateRatio: minRatio };
    const messages = evaluateWarnings(applianceService.warnings, data).map(warningText);
    expect(messages.filter((message) => message.startsWith('CO/CO2'))).toEqual(
      fired.map(
        (rate) =>
          `CO/CO2 ratio at ${rate} rate above the appliance's action level: investigate combustion (BS 7967)`,
      ),
    );
  });
});

describe('RCD trip times', () => {
  it.each([
    [{ rcdX1ms: '250', rcdX5ms: '38' }, []],
    [{ rcdX1ms: '301', rcdX5ms: '12' }, ['Item 1: RCD trip time at IΔn exceeds 300 ms']],
    [{ rcdX1ms: '24', rcdX5ms: '41' }, ['Item 1: RCD trip time at 5 × IΔn exceeds 40 ms']],
  ])('warn alike on installation certificates and condition reports for %o', (circuit, fired) => {
    const rcdWarnings = (schema: FormSchema) =>
      evaluateWarnings(schema.warnings, { circuits: [circuit] })
        .map(warningText)
        .filter((message) => message.includes('RCD'));
    expect(rcdWarnings(installationCertificate)).toEqual(fired);
    expect(rcdWarnings(conditionReport)).toEqual(fired);
  });
});

describe('drain testing', () => {
  const testing = stepOf(drainage, 'testing');

  it.each([
    ['no test at all', { airTestDone: 'no', waterTestDone: 'no' }, ['waterTestDone']],
    ['nothing answered', {}, ['airTestDone', 'waterTestDone']],
    ['a passed air test', { airTestDone: 'yes', airTestResult: 'pass' }, []],
    [
      'a failed air test not followed by a water test',
      { airTestDone: 'yes', airTestResult: 'fail', waterTestDone: 'no' },
      ['waterTestDone'],
    ],
    [
      'a failed air test and a failed water test',
      { airTestDone: 'yes', airTestResult: 'fail', waterTestDone: 'yes', waterTestResult: 'fail' },
      [],
    ],
    [
      'a water test without its result',
      { airTestDone: 'no', waterTestDone: 'yes' },
      ['waterTestResult'],
    ],
  ])('%s leaves %o to answer', (_name, answers, missing) => {
    expect(Object.keys(validateStep(testing, answers)).sort()).toEqual([...missing].sort());
  });
});
