import { describe, expect, it } from 'vitest';
import { findCertificateType } from './catalogue';
import { checkSchema } from '../testing/schema-checker';
import {
  cacheSchemaStepCount,
  estimateTime,
  getFormSchemaTypes,
  getSchemaStepCount,
  hasSchema,
  loadSchema,
} from './schema-registry';

describe('schema registry', () => {
  it('has no schema for an upload-only type and fails to load it with the set message', async () => {
    expect(hasSchema('GB', 'BR-01')).toBe(false);
    await expect(loadSchema('GB', 'BR-01')).rejects.toThrow('No schema registered for GB/BR-01');
  });

  it.each([
    ['XX', 'GS-01'],
    ['constructor', 'GS-01'],
    ['GB', 'constructor'],
    ['GB', 'gs-01'],
  ])('finds nothing for %s/%s', async (country, code) => {
    expect(hasSchema(country, code)).toBe(false);
    await expect(loadSchema(country, code)).rejects.toThrow(
      `No schema registered for ${country}/${code}`,
    );
  });

  it('loads a schema once and reuses it', async () => {
    expect(hasSchema('GB', 'GS-01')).toBe(true);
    const first = await loadSchema('GB', 'GS-01');
    expect(first.title).toBe('Gas Safety Record (CP12)');
    expect(await loadSchema('GB', 'GS-01')).toBe(first);
  });

  it('lists the form types of a country and none for an unknown one', () => {
    expect(getFormSchemaTypes('GB')).toEqual(expect.arrayContaining(['GS-01', 'EL-03']));
    expect(getFormSchemaTypes('GB')).not.toContain('BR-01');
    expect(getFormSchemaTypes('FR')).toEqual([]);
    expect(getFormSchemaTypes('toString')).toEqual([]);
  });

  it('remembers step counts per country and code', () => {
    expect(getSchemaStepCount('IE', 'ZZ-98')).toBe(0);
    cacheSchemaStepCount('IE', 'ZZ-98', 6);
    expect(getSchemaStepCount('IE', 'ZZ-98')).toBe(6);
    expect(getSchemaStepCount('GB', 'ZZ-98')).toBe(0);
  });

  it.each([
    [-1, ''],
    [0, ''],
    [1, '~2 min'],
    [4, '~2 min'],
    [5, '~5 min'],
    [6, '~5 min'],
    [7, '~10 min'],
    [8, '~10 min'],
    [9, '~15 min'],
    [11, '~15 min'],
    [Number.NaN, ''],
  ])('estimates %s steps as "%s"', (steps, expected) => {
    expect(estimateTime(steps)).toBe(expected);
  });
});

const registered = (['GB', 'IE', 'AU', 'US'] as const).flatMap((country) =>
  getFormSchemaTypes(country).map((code) => [country, code] as const),
);

describe.each(registered)('registered schema %s/%s', (country, code) => {
  it('loads, carries its own key, has a catalogue entry and passes the checker', async () => {
    const schema = await loadSchema(country, code);
    expect([schema.country, schema.typeCode]).toEqual([country, code]);
    expect(findCertificateType(country, code)).toBeDefined();
    expect(checkSchema(schema)).toEqual([]);
  });
});
