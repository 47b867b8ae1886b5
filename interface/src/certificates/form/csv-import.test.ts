import { describe, expect, it } from 'vitest';
import conditionReport from '../schemas/GB/EL-03';
import type { RepeatingGroup } from '../schema/types';
import { readingsGroup } from '../../testing/form-fixtures';
import { csvPreviewText, parseCsvForGroup } from './csv-import';
import { repeatingGroups } from './schema-fields';

const circuits = repeatingGroups(conditionReport).find(
  (group) => group.key === 'circuits',
) as RepeatingGroup;

describe('parseCsvForGroup', () => {
  it('reads 35 circuits with a quoted multi-line cell, CRLF and a BOM, and imports the first 30', () => {
    const header = 'Circuit number,Designation,Description,Device type,Curve,Rating';
    const lines = [header];
    lines.push('1,"Kitchen ring","Ring final,\r\nsecond line with ""quotes""",mcb,b,32');
    for (let n = 2; n <= 35; n += 1) lines.push(`${n},Circuit ${n},,RCBO,C,16`);
    const result = parseCsvForGroup(`\uFEFF${lines.join('\r\n')}\r\n`, circuits);

    expect(result.headerDetected).toBe(true);
    expect(result.items).toHaveLength(35);
    expect(result.importCount).toBe(30);
    expect(result.items[0]).toMatchObject({
      circuitNumber: '1',
      designation: 'Kitchen ring',
      description: 'Ring final,\r\nsecond line with "quotes"',
      deviceType: 'MCB',
      deviceCurve: 'B',
      deviceRating: '32',
      irTestVoltage: '500',
    });
    expect(result.items[34]).toMatchObject({ circuitNumber: '35', designation: 'Circuit 35' });
    expect(result.notes).toEqual([]);
    expect(csvPreviewText(result, circuits)).toBe('Ready to import 30 of 35 (limit 30)');
  });

  it('does not take a data row for a header because a one-letter value is inside a label', () => {
    // "B" is inside "Circuit number" and "1" inside nothing; neither makes this a header.
    const result = parseCsvForGroup(
      '1,Lights,Lighting,Upstairs,MCB,B,6\n2,Sockets,Ring,Ground,MCB,B,32\n',
      circuits,
    );
    expect(result.headerDetected).toBe(false);
    expect(result.items).toHaveLength(2);
    expect(result.items[0]).toMatchObject({
      circuitNumber: '1',
      designation: 'Lights',
      deviceCurve: 'B',
    });
  });

  it('takes the first row as a header only when most of its cells name fields', () => {
    const mostlyData = parseCsvForGroup(
      'Circuit number,Upstairs,Lighting,MCB\n',
      circuits,
      undefined,
    );
    expect(mostlyData.headerDetected).toBe(false);
    expect(mostlyData.items[0]).toMatchObject({
      circuitNumber: 'Circuit number',
      designation: 'Upstairs',
    });
  });

  it('maps header columns by name in any order and ignores unknown ones', () => {
    const result = parseCsvForGroup('Designation,Whatever,CIRCUIT-NUMBER\nCooker,x,7\n', circuits);
    expect(result.headerUsed).toBe(true);
    expect(result.items[0]).toMatchObject({ designation: 'Cooker', circuitNumber: '7' });
    expect(Object.values(result.items[0] ?? {})).not.toContain('x');
  });

  it('follows the toggle over detection', () => {
    const text = 'Position,Value\nHall,3\n';
    const asData = parseCsvForGroup(text, readingsGroup, false);
    expect(asData.headerDetected).toBe(true);
    expect(asData.headerUsed).toBe(false);
    expect(asData.items.map((item) => item.position)).toEqual(['Position', 'Hall']);
    const asHeader = parseCsvForGroup('Hall,3\nLoft,4\n', readingsGroup, true);
    expect(asHeader.items.map((item) => item.position)).toEqual(['Loft']);
  });

  it('converts checkbox, choice and date cells and notes the ones it cannot read', () => {
    const text = [
      'Position,Value,Passed,Tested on',
      'Hall,1,YES,01/02/2025',
      'Loft,2,no,2025-02-03',
      'Shed,3,1,32/13/2024',
      'Yard,4,true,',
    ].join('\n');
    const result = parseCsvForGroup(text, readingsGroup);
    expect(result.items.map((item) => [item.passed, item.testedOn])).toEqual([
      [true, '2025-02-01'],
      [false, '2025-02-03'],
      [true, ''],
      [true, ''],
    ]);
    expect(result.notes).toEqual(['Row 4, Tested on: \u201c32/13/2024\u201d is not a date']);
  });

  it('leaves an unknown choice empty with a note', () => {
    const result = parseCsvForGroup('Circuit number,Device type\n1,Breaker\n2,rcd\n', circuits);
    expect(result.items.map((item) => item.deviceType)).toEqual(['', 'RCD']);
    expect(result.notes).toEqual([
      'Row 2, Device type: \u201cBreaker\u201d is not one of the choices',
    ]);
  });

  it.each([
    ['', 'The CSV file appears to be empty.'],
    ['\r\n\r\n  \n', 'The CSV file appears to be empty.'],
    ['Position,Value\n', 'No data rows found after the header row.'],
    ['Position,Value\n"Hall,3\n', 'Failed to parse the CSV file. Please check the file format.'],
  ])('refuses %j with its message', (text, message) => {
    expect(() => parseCsvForGroup(text, readingsGroup)).toThrow(message);
  });
});

describe('csvPreviewText', () => {
  it.each([
    [1, 'Ready to import 1 reading'],
    [3, 'Ready to import 3 readings'],
    [5, 'Ready to import 3 of 5 (limit 3)'],
  ])('with %i rows says %s', (rows, expected) => {
    const text = Array.from({ length: rows }, (_, n) => `Room ${n},${n}`).join('\n');
    expect(csvPreviewText(parseCsvForGroup(text, readingsGroup, false), readingsGroup)).toBe(
      expected,
    );
  });
});
