import { describe, expect, it } from 'vitest';
import { evaluateCompliance } from '../../schema/compliance';
import { buildDefaultFormData } from '../../schema/defaults';
import type { FormData, FormSchema, Step } from '../../schema/types';
import { validateStep } from '../../schema/validation';
import { evaluateWarnings, warningText } from '../../schema/warnings';
import ventilationCommissioning from '../GB/EN-03';
import soundInsulationTest from '../GB/TH-01';
import watersafeCertificate from '../GB/WS-02';
import rpzValveTest from '../GB/WS-03';
import irishCompletionCertificate from '../IE/EL-01';

// The readings, defaults and checks of these certificates drive what an engineer is told
// on the review page; these tests feed them through the real form engine functions.

function warningsOf(schema: FormSchema, data: FormData): string[] {
  return evaluateWarnings(schema.warnings, data).map(warningText);
}

function stepOf(schema: FormSchema, key: string): Step {
  const step = schema.steps.find((candidate) => candidate.key === key);
  if (step === undefined) throw new Error(`no step ${key}`);
  return step;
}

function checkMet(schema: FormSchema, data: FormData, label: string): boolean | undefined {
  return evaluateCompliance(schema.complianceChecklist, data).find((r) => r.label === label)?.met;
}

describe('ventilation commissioning room results', () => {
  it('warns only about the room whose measured flows fall short, naming its position', () => {
    const data = {
      roomResults: [
        {
          roomName: 'Kitchen',
          designFlow: '13',
          measuredFlow: '14',
          designBoost: '30',
          measuredBoost: '31',
        },
        {
          roomName: 'Bathroom',
          designFlow: '8',
          measuredFlow: '8.5',
          designBoost: '15',
          measuredBoost: '6',
        },
        { roomName: 'WC', designFlow: '6', measuredFlow: '', designBoost: '', measuredBoost: '' },
      ],
    };
    expect(warningsOf(ventilationCommissioning, data)).toEqual([
      'Item 2: Measured boost rate below the design rate',
      'Item 2: Boost rate lower than the continuous rate: check the fan speed settings',
    ]);
  });
});

describe('RPZ valve test readings', () => {
  it.each([
    {
      name: 'a healthy valve',
      readings: {
        reliefValveOpening: '220',
        checkValve1Differential: '450',
        checkValve2Differential: '150',
        heightAboveFloor: '450',
      },
      expected: [],
    },
    {
      name: 'a first check valve that holds no more than the relief opening point',
      readings: { reliefValveOpening: '220', checkValve1Differential: '200' },
      expected: ['Check valve 1 differential does not exceed the relief valve opening point'],
    },
    {
      name: 'a weak relief valve set low to the floor',
      readings: {
        reliefValveOpening: '120',
        checkValve2Differential: '40',
        heightAboveFloor: '150',
      },
      expected: [
        'Relief valve opened below 140 mbar differential: service or replace the valve',
        'Check valve 2 held less than 70 mbar: it may not be closing tightly',
        'Relief outlet less than 300 mm above the floor: it could be submerged',
      ],
    },
    { name: 'a test not yet recorded', readings: {}, expected: [] },
  ])('$name', ({ readings, expected }) => {
    expect(warningsOf(rpzValveTest, readings)).toEqual(expected);
  });
});

describe('WaterSafe certificate defaults', () => {
  it('starts dated today and asks for G3 evidence only once an unvented system is chosen', () => {
    const data = buildDefaultFormData(watersafeCertificate, new Date(2025, 2, 10));
    expect([data['completionDate'], data['plumberSignatureDate']]).toEqual([
      '2025-03-10',
      '2025-03-10',
    ]);
    const g3 = 'Unvented work by a G3-qualified installer';
    expect(checkMet(watersafeCertificate, data, g3)).toBe(true);
    const unvented = { ...data, hotWaterSystem: 'unvented', unventedG3Certified: 'no' };
    expect(checkMet(watersafeCertificate, unvented, g3)).toBe(false);
  });
});

describe('sound insulation test limits', () => {
  it('judges results against the requirement on the form, 45 dB unless changed', () => {
    const data = { ...buildDefaultFormData(soundInsulationTest), airborneResult: '44' };
    const airborneShort = 'Airborne sound insulation below the Approved Document E minimum';
    expect(warningsOf(soundInsulationTest, data)).toEqual([airborneShort]);
    // A material change of use needs only 43 dB.
    expect(warningsOf(soundInsulationTest, { ...data, airborneRequirement: '43' })).toEqual([]);
    expect(
      warningsOf(soundInsulationTest, { ...data, airborneResult: '47', impactLnTw: '63' }),
    ).toEqual(['Impact sound transmission above the Approved Document E maximum']);
  });
});

describe('Irish completion certificate address step', () => {
  it.each([
    { mprn: '', error: 'MPRN is required' },
    { mprn: '12345', error: 'Enter the 11-digit MPRN' },
    { mprn: '1001234567X', error: 'Enter the 11-digit MPRN' },
    { mprn: '10012345678', error: undefined },
  ])('MPRN "$mprn"', ({ mprn, error }) => {
    const data = {
      ...buildDefaultFormData(irishCompletionCertificate),
      addressLine1: '1 Main St',
      mprn,
    };
    expect(validateStep(stepOf(irishCompletionCertificate, 'property'), data)['mprn']).toBe(error);
  });
});
