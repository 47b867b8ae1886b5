import { describe, expect, it } from 'vitest';
import conditionReport from '../schemas/GB/EL-03';
import type { WarningRule } from './types';
import { evaluateWarnings, warningText } from './warnings';

describe('evaluateWarnings on EL-03 circuits', () => {
  const rules = conditionReport.warnings;

  it('names the item and the message of each rule that fires', () => {
    const data = {
      circuits: [
        { zs: '1.2', maxZs: '1.0', rcdX1ms: '310', rcdX5ms: '' },
        { zs: '0.8', maxZs: '1.0', rcdX1ms: '250', rcdX5ms: '45' },
      ],
    };
    expect(evaluateWarnings(rules, data).map(warningText)).toEqual([
      'Item 1: Measured Zs exceeds maximum Zs',
      'Item 1: RCD trip time at IΔn exceeds 300 ms',
      'Item 2: RCD trip time at 5 × IΔn exceeds 40 ms',
    ]);
  });

  it.each([
    ['an empty maximum', { zs: '1.2', maxZs: '' }],
    ['an unreadable reading', { zs: 'high', maxZs: '1.0' }],
    ['an absent reading', { maxZs: '1.0' }],
    ['a reading at the limit', { zs: '1.0', maxZs: '1.0', rcdX1ms: '300' }],
  ])('raises nothing for %s', (_name, circuit) => {
    expect(evaluateWarnings(rules, { circuits: [circuit] })).toEqual([]);
  });

  it('raises nothing when the group is missing', () => {
    expect(evaluateWarnings(rules, {})).toEqual([]);
  });
});

describe('evaluateWarnings on top-level rules', () => {
  it.each<[WarningRule['op'], string, boolean]>([
    ['gt', '10', false],
    ['gt', '10.5', true],
    ['lt', '10', false],
    ['lt', '9', true],
    ['gte', '10', true],
    ['lte', '10', true],
    ['lte', '11', false],
  ])('%s 10 on %s fires: %s', (op, reading, fires) => {
    const rule: WarningRule = { field: 'reading', op, value: 10, message: 'Out of range' };
    const expected = fires ? [{ message: 'Out of range' }] : [];
    expect(evaluateWarnings([rule], { reading })).toEqual(expected);
  });

  it('raises nothing for a rule with neither value nor compareField', () => {
    expect(
      evaluateWarnings([{ field: 'reading', op: 'gt', message: 'x' }], { reading: 5 }),
    ).toEqual([]);
  });

  it('shows a top-level warning without context', () => {
    expect(warningText({ message: 'CO level high' })).toBe('CO level high');
  });
});
