import { describe, expect, it } from 'vitest';
import { evaluateCondition, isTruthy, testValue } from './conditions';
import type { ConditionTest } from './types';

describe('testValue', () => {
  it.each<[string, unknown, ConditionTest, boolean]>([
    ['eq "yes" against a ticked checkbox', true, { op: 'eq', value: 'yes' }, false],
    ['eq true against a ticked checkbox', true, { op: 'eq', value: true }, true],
    ['eq the number 3 against the text "3"', '3', { op: 'eq', value: 3 }, false],
    ['eq true against the text "true"', 'true', { op: 'eq', value: true }, false],
    ['eq the same text', 'yes', { op: 'eq', value: 'yes' }, true],
    ['neq text against an absent value', undefined, { op: 'neq', value: 'x' }, true],
    ['neq the same text', 'x', { op: 'neq', value: 'x' }, false],
    ['in a list holding the value', 'a', { op: 'in', value: ['a', 'b'] }, true],
    ['in a list without the value', 'c', { op: 'in', value: ['a', 'b'] }, false],
    ['in a single text equal to the value', 'a', { op: 'in', value: 'a' }, false],
    ['notIn a list without the value', 'c', { op: 'notIn', value: ['a'] }, true],
    ['notIn a list holding the value', 'a', { op: 'notIn', value: ['a'] }, false],
    ['notIn a single text unlike the value', 'a', { op: 'notIn', value: 'b' }, false],
    ['truthy on "0"', '0', { op: 'truthy' }, true],
    ['truthy on "no"', 'no', { op: 'truthy' }, true],
    ['truthy on an empty list', [], { op: 'truthy' }, true],
    ['truthy on the number 0', 0, { op: 'truthy' }, false],
    ['truthy on NaN', Number.NaN, { op: 'truthy' }, false],
    ['truthy on ""', '', { op: 'truthy' }, false],
    ['truthy on absent', undefined, { op: 'truthy' }, false],
    ['falsy on ""', '', { op: 'falsy' }, true],
    ['falsy on false', false, { op: 'falsy' }, true],
    ['falsy on "false"', 'false', { op: 'falsy' }, false],
    ['lte 0.18 on the text "0.15"', '0.15', { op: 'lte', value: 0.18 }, true],
    ['lte 0.18 on ""', '', { op: 'lte', value: 0.18 }, false],
    ['lte 0.18 on "abc"', 'abc', { op: 'lte', value: 0.18 }, false],
    ['lte 0.18 on absent', undefined, { op: 'lte', value: 0.18 }, false],
    ['lte 0.18 on the number 0.18', 0.18, { op: 'lte', value: 0.18 }, true],
    ['lte 0.18 on "0.2"', '0.2', { op: 'lte', value: 0.18 }, false],
    ['lte a text operand', '0.15', { op: 'lte', value: '0.18' }, false],
    ['gte 5 on "5"', '5', { op: 'gte', value: 5 }, true],
    ['gte 5 on 4', 4, { op: 'gte', value: 5 }, false],
  ])('%s', (_name, value, test, expected) => {
    expect(testValue(value, test)).toBe(expected);
  });

  it('lets an operator it does not know hold', () => {
    expect(testValue('x', { op: 'between' } as unknown as ConditionTest)).toBe(true);
  });
});

describe('evaluateCondition', () => {
  const data = { gasType: 'lpg', appliances: [{ type: 'boiler' }], notes: '' };

  it('holds when there is no condition', () => {
    expect(evaluateCondition(undefined, data)).toBe(true);
  });

  it('reads the field from the scope it is given', () => {
    expect(evaluateCondition({ field: 'gasType', op: 'eq', value: 'lpg' }, data)).toBe(true);
    const item = data.appliances[0];
    expect(evaluateCondition({ field: 'type', op: 'eq', value: 'boiler' }, item)).toBe(true);
    expect(evaluateCondition({ field: 'type', op: 'eq', value: 'boiler' }, data)).toBe(false);
  });

  it('holds a truthy check on a repeating group as soon as the list exists', () => {
    expect(evaluateCondition({ field: 'appliances', op: 'truthy' }, { appliances: [] })).toBe(true);
    expect(evaluateCondition({ field: 'appliances', op: 'truthy' }, {})).toBe(false);
  });
});

describe('isTruthy', () => {
  it.each([
    [{}, true],
    [-1, true],
    [null, false],
  ])('%s is truthy: %s', (value, expected) => {
    expect(isTruthy(value)).toBe(expected);
  });
});
