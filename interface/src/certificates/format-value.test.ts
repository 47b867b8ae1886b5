import { describe, expect, it } from 'vitest';
import { formatEnum, formatFieldValue, formatValue, getPath, setPath } from './format-value';

const data = {
  landlordName: 'A Landlord',
  appliances: [
    { location: 'Kitchen', make: 'Worcester' },
    { location: 'Loft', make: 'Vaillant' },
  ],
};

describe('getPath', () => {
  it.each([
    ['landlordName', 'A Landlord'],
    ['appliances.0.make', 'Worcester'],
    ['appliances.1.location', 'Loft'],
    ['appliances.3.make', undefined],
    ['appliances.length', undefined],
    ['appliances.0.make.first', undefined],
    ['landlordName.length', undefined],
    ['missing.deeper', undefined],
    ['constructor', undefined],
    ['toString', undefined],
  ])('reads %s', (path, expected) => {
    expect(getPath(data, path)).toBe(expected);
  });

  it('gives absent when the start is not a record or list', () => {
    expect(getPath(undefined, 'a')).toBeUndefined();
    expect(getPath('text', '0')).toBeUndefined();
  });
});

describe('setPath', () => {
  it('replaces only the addressed value and leaves the input unchanged', () => {
    const before = structuredClone(data);
    const after = setPath(data, 'appliances.1.make', 'Baxi');
    expect(data).toEqual(before);
    expect(after).toEqual({
      landlordName: 'A Landlord',
      appliances: [
        { location: 'Kitchen', make: 'Worcester' },
        { location: 'Loft', make: 'Baxi' },
      ],
    });
    expect(after.appliances).not.toBe(data.appliances);
    expect(after.appliances[1]).not.toBe(data.appliances[1]);
  });

  it.each([
    ['circuits.0.zs', { circuits: [{ zs: '1.2' }] }],
    ['supply.ze', { supply: { ze: '1.2' } }],
    ['top', { top: '1.2' }],
  ])('creates the missing containers for %s', (path, expected) => {
    expect(setPath({}, path, '1.2')).toEqual(expected);
  });

  it('leaves a list alone when asked to give it a named key', () => {
    expect(setPath(data, 'appliances.make', 'x')).toEqual(data);
  });

  it('stores a "__proto__" segment as plain data without touching any prototype', () => {
    const result = setPath({}, '__proto__.polluted', true);
    expect(Object.getPrototypeOf(result)).toBe(Object.prototype);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(getPath(result, '__proto__.polluted')).toBe(true);
  });
});

describe('formatEnum', () => {
  it.each([
    ['pass', 'Pass'],
    ['c2', 'C2'],
    ['', '—'],
    [undefined, '—'],
    [null, '—'],
    ['na', 'N/A'],
    ['NA', 'NA'],
    ['open_flue', 'Open Flue'],
    ['TN-C-S', 'TN C S'],
    ['attention_required', 'Attention Required'],
    ['change_of_occupancy', 'Change Of Occupancy'],
    ['room sealed (type c)', 'Room Sealed (Type C)'],
    ['2nd_fix', '2nd Fix'],
    [true, 'True'],
  ])('formats %s as %s', (value, expected) => {
    expect(formatEnum(value)).toBe(expected);
  });
});

describe('formatValue', () => {
  it.each([
    [undefined, 'date', '—'],
    [null, 'enum', '—'],
    ['', 'boolean', '—'],
    ['', 'signature', '—'],
    ['', undefined, '—'],
    ['open_flue', 'enum', 'Open Flue'],
    [true, 'boolean', 'Yes'],
    ['true', 'boolean', 'Yes'],
    ['yes', 'boolean', 'Yes'],
    ['Yes', 'boolean', 'No'],
    [false, 'boolean', 'No'],
    ['no', 'boolean', 'No'],
    [1, 'boolean', 'No'],
    ['data:image/png;base64,iVBORw0KGgo=', 'signature', '[Signed]'],
    [true, undefined, 'true'],
    [false, undefined, 'false'],
    [0, undefined, '0'],
    [1.5, 'dB', '1.5'],
    [230, '%', '230'],
    ['Kitchen', 'ppm', 'Kitchen'],
    ['not a date', 'date', 'not a date'],
    ['2025-02-30', 'date', '2025-02-30'],
    ['2025-13-01', 'date', '2025-13-01'],
    ['10/03/2025', 'date', '10/03/2025'],
  ])('formats %s with format %s as %s', (value, format, expected) => {
    expect(formatValue(value, format)).toBe(expected);
  });
});

describe('formatFieldValue', () => {
  const options = [
    { value: 'igem_up_1b', label: 'IGEM/UP/1B' },
    { value: 'NICEIC', label: 'NICEIC' },
    { value: 'bs88', label: 'BS 88 fuse' },
    { value: '3', label: '3 (three-phase)' },
  ];
  it.each([
    { value: 'igem_up_1b', format: 'enum', printed: 'IGEM/UP/1B' },
    { value: 'NICEIC', format: undefined, printed: 'NICEIC' },
    { value: 'bs88', format: 'enum', printed: 'BS 88 fuse' },
    { value: 3, format: undefined, printed: '3 (three-phase)' },
    // Values no option names (older records) keep the general formatting.
    { value: 'open_flue', format: 'enum', printed: 'Open Flue' },
    { value: 'natural_gas', format: undefined, printed: 'Natural Gas' },
    { value: 'maybe', format: 'boolean', printed: 'No' },
    { value: '', format: 'enum', printed: '—' },
    { value: undefined, format: 'enum', printed: '—' },
    // A signature is never read as a choice.
    { value: 'NICEIC', format: 'signature', printed: '[Signed]' },
  ])('$value ($format) → $printed', ({ value, format, printed }) => {
    expect(formatFieldValue(value, format, options)).toBe(printed);
  });

  it('prints by formatValue when the field has no options', () => {
    expect(formatFieldValue('open_flue', 'enum')).toBe('Open Flue');
    expect(formatFieldValue('2025-03-10', 'date')).toBe('10/03/2025');
  });
});
