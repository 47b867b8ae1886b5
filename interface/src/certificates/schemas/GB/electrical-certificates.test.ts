import { describe, expect, it } from 'vitest';
import { evaluateCompliance } from '../../schema/compliance';
import { buildDefaultFormData } from '../../schema/defaults';
import type { FormData, FormSchema, Step } from '../../schema/types';
import { validateStep } from '../../schema/validation';
import { evaluateWarnings, warningText } from '../../schema/warnings';
import installationCertificate from './EL-01';
import dataCabling from './EL-06';
import lightningProtection from './EL-07';
import dangerNotice from './EL-08';
import threeCircuitMinorWorks from './EL-09';
import ssegCommissioning from './RE-06';

function stepOf(schema: FormSchema, key: string): Step {
  const step = schema.steps.find((candidate) => candidate.key === key);
  if (step === undefined) throw new Error(`no step ${key}`);
  return step;
}

function checkMet(schema: FormSchema, data: FormData, field: string): boolean | undefined {
  return evaluateCompliance(schema.complianceChecklist, data).find((r) => r.field === field)?.met;
}

describe('electrical installation certificate', () => {
  it('starts with the 28-item schedule, each item waiting for its outcome', () => {
    const data = buildDefaultFormData(installationCertificate, new Date(2025, 2, 10, 9));
    const items = data['inspectionItems'] as { code: string; status: string }[];
    expect(items.map((item) => item.code).slice(0, 3)).toEqual(['1.1', '1.2', '2.1']);
    expect(items).toHaveLength(28);
    const errors = validateStep(stepOf(installationCertificate, 'inspections'), data);
    expect(Object.keys(errors)).toHaveLength(28);
    expect(errors['inspectionItems.27.status']).toBe('Outcome is required');
    expect(data['issueDate']).toBe('2025-03-10');
    expect(data['designerSignatureDate']).toBe('');
  });

  it('warns per circuit, naming the circuit, only for readings past their limits', () => {
    const data = {
      circuits: [
        { zs: '0.82', maxZs: '1.37', rcdX1ms: '24', rcdX5ms: '12' },
        { zs: '1.61', maxZs: '1.37', rcdX1ms: '310', rcdX5ms: '45' },
        { zs: '', maxZs: '1.37', rcdX1ms: '', rcdX5ms: '' },
      ],
    };
    expect(evaluateWarnings(installationCertificate.warnings, data).map(warningText)).toEqual([
      'Item 2: Measured Zs exceeds the maximum permitted Zs',
      'Item 2: RCD trip time at IΔn exceeds 300 ms',
      'Item 2: RCD trip time at 5 × IΔn exceeds 40 ms',
    ]);
  });
});

describe('data cabling certificate', () => {
  it.each([
    [{ cableLength: '89.5', nextMargin: '3.2' }, []],
    [
      { cableLength: '94', nextMargin: '1.1' },
      ['Item 1: Link longer than the 90 m permanent link limit'],
    ],
    [
      { cableLength: '40', nextMargin: '-0.4' },
      ['Item 1: Negative NEXT margin: the link fails its test limit'],
    ],
  ])('link %o gives %o', (link, expected) => {
    expect(evaluateWarnings(dataCabling.warnings, { cableRuns: [link] }).map(warningText)).toEqual(
      expected,
    );
  });

  it('refuses issue while any link has failed', () => {
    expect(checkMet(dataCabling, { linksFailed: '0' }, 'linksFailed')).toBe(true);
    expect(checkMet(dataCabling, { linksFailed: '2' }, 'linksFailed')).toBe(false);
    expect(checkMet(dataCabling, { linksFailed: '' }, 'linksFailed')).toBe(false);
  });
});

describe('fields that apply only to some answers', () => {
  it.each([
    ['isolated', {}],
    ['isolation_refused', { refusedBy: 'Name of the person who refused isolation is required' }],
  ])('danger notice with action %s asks for the refuser: %o', (actionTaken, expected) => {
    const errors = validateStep(stepOf(dangerNotice, 'immediateAction'), {
      actionTaken,
      warningLabelFitted: 'yes',
      refusedBy: '',
    });
    expect(errors).toEqual(expected);
  });

  it('checks a second circuit only once it has been described', () => {
    const step = stepOf(threeCircuitMinorWorks, 'circuit2Tests');
    expect(validateStep(step, { circuit2Designation: '', circuit2Zs: '-1' })).toEqual({});
    expect(validateStep(step, { circuit2Designation: 'Garage', circuit2Zs: '-1' })).toEqual({
      circuit2Zs: 'Earth fault loop impedance Zs must be at least 0',
    });
    expect(
      evaluateWarnings(threeCircuitMinorWorks.warnings, {
        circuit1Zs: '0.9',
        circuit1MaxZs: '1.37',
        circuit2Zs: '2.9',
        circuit2MaxZs: '2.73',
      }).map(warningText),
    ).toEqual(['Circuit 2: measured Zs exceeds the maximum permitted Zs']);
  });
});

describe('SSEG commissioning confirmation', () => {
  it.each([
    ['16', true],
    ['15.9', true],
    ['16.5', false],
    ['', false],
  ])('a unit of %s A per phase is within the 16 A limit: %s', (current, met) => {
    expect(
      checkMet(ssegCommissioning, { ratedCurrentPerPhase: current }, 'ratedCurrentPerPhase'),
    ).toBe(met);
  });

  it('accepts only a 13-digit MPAN core', () => {
    const step = stepOf(ssegCommissioning, 'site');
    const errorsFor = (mpanImport: string) =>
      validateStep(step, { clientName: 'A Client', mpanImport })['mpanImport'];
    expect(errorsFor('1200012345678')).toBeUndefined();
    expect(errorsFor('12 0001 2345 678')).toBe('Enter the 13-digit MPAN core');
    expect(errorsFor('')).toBe('Import MPAN is required');
  });
});

describe('lightning protection test certificate', () => {
  it('can be issued for a failing system once every part has been examined', () => {
    const failing: FormData = {
      certRef: 'LPS-1',
      propertyAddress: '1 High Street',
      engineerName: 'A Tester',
      designStandard: 'bs_en_62305',
      lpsClass: 'III',
      airTerminationCondition: 'unsatisfactory',
      downConductorCondition: 'unsatisfactory',
      testClampsPresent: 'no',
      totalResistance: '14',
      testInstrument: 'Megger DET4TC2',
      bondingCondition: 'unsatisfactory',
      spdStatus: 'failed',
      overallResult: 'unsatisfactory',
      engineerSignature: 'data:image/png;base64,AAAA',
      compliesBS62305: true,
    };
    const results = evaluateCompliance(lightningProtection.complianceChecklist, failing);
    expect(results.filter((result) => !result.met)).toEqual([]);
    expect(evaluateWarnings(lightningProtection.warnings, failing).map(warningText)).toEqual([
      'Overall earth resistance above 10 Ω (BS EN 62305-3)',
    ]);
  });
});
