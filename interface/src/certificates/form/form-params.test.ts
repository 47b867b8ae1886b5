import { describe, expect, it } from 'vitest';
import { draftContextFor, draftFormType, draftName } from './draft-keys';
import { readFormParams } from './form-params';

const ID_A = '11111111-1111-4111-8111-111111111111';
const ID_B = '22222222-2222-4222-8222-222222222222';

describe('readFormParams', () => {
  it('keeps well-formed ids and type codes', () => {
    const search = new URLSearchParams(
      `type=GS-01&propertyId=${ID_A}&jobId=${ID_B}&sourceId=${ID_A}&edit=${ID_B}`,
    );
    expect(readFormParams(search)).toEqual({
      type: 'GS-01',
      propertyId: ID_A,
      jobId: ID_B,
      sourceId: ID_A,
      edit: ID_B,
    });
  });

  it.each([
    ['type=gs-01', {}],
    ['type=GS-1', {}],
    ['type=GS-01%27%3B--', {}],
    [`propertyId=${ID_A}x`, {}],
    ["edit=1' or '1'='1", {}],
    ['sourceId=../../etc/passwd', {}],
    [`type=EL-03&jobId=not-a-uuid&propertyId=${ID_A}`, { type: 'EL-03', propertyId: ID_A }],
  ])('drops malformed values from %s', (query, expected) => {
    expect(readFormParams(new URLSearchParams(query))).toEqual(expected);
  });
});

describe('draft keys', () => {
  it.each([
    [{}, 'GB_GS-01'],
    [{ propertyId: ID_A }, `GB_GS-01_property-${ID_A}`],
    [{ propertyId: ID_A, sourceId: ID_B }, `GB_GS-01_copy-${ID_B}`],
    [{ propertyId: ID_A, sourceId: ID_A, edit: ID_B }, `GB_GS-01_edit-${ID_B}`],
    [{ jobId: ID_A }, 'GB_GS-01'],
  ])('a form opened with %o keeps its draft under %s', (params, formType) => {
    expect(draftFormType('GB', 'GS-01', draftContextFor(params))).toBe(formType);
  });

  it('names drafts per user, with "anon" before sign-in', () => {
    expect(draftName('u1', 'GB_GS-01')).toBe('dovrane_u1_GB_GS-01_draft');
    expect(draftName(undefined, 'GB_GS-01')).toBe('dovrane_anon_GB_GS-01_draft');
  });

  it('gives a name the older split pattern still takes apart into user and form type', () => {
    const name = draftName(ID_A, `GB_GS-01_edit-${ID_B}`);
    const match = /^dovrane_([^_]+)_(.+)_draft$/.exec(name);
    expect(match?.slice(1)).toEqual([ID_A, `GB_GS-01_edit-${ID_B}`]);
  });
});
