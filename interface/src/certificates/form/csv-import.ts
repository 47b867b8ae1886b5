import Papa from 'papaparse';
import type { Field, FormItem, RepeatingGroup } from '../schema/types';
import { isDisplayOnly } from '../schema/types';
import { groupFields } from './schema-fields';
import { isDateOnly } from './issue-dates';

// Imports the rows of a spreadsheet's CSV export into a repeating group. A header row is
// recognised by its cells naming the group's fields; every cell is converted to what its
// field holds, and a cell that cannot be converted is left empty with a note saying so.

export interface CsvImport {
  /** All data rows mapped over `defaultItem` (not yet cut to `maxItems`). */
  items: FormItem[];
  /** The first row was taken as column names. */
  headerUsed: boolean;
  /** What detection said (the toggle's initial value). */
  headerDetected: boolean;
  /** min(items.length, maxItems). */
  importCount: number;
  /** "Row 4, Date: “32/13/2024” is not a date" … */
  notes: string[];
}

export const CSV_EMPTY_MESSAGE = 'The CSV file appears to be empty.';
export const CSV_NO_DATA_MESSAGE = 'No data rows found after the header row.';
export const CSV_PARSE_FAILED_MESSAGE =
  'Failed to parse the CSV file. Please check the file format.';
export const CSV_READ_FAILED_MESSAGE = 'Failed to read the file.';

/** Lower-case letters and digits only, so "Circuit No." and "circuit no" compare equal. */
function normalise(text: string): string {
  return text.toLowerCase().replace(/[^a-z0-9]/g, '');
}

/**
 * Equal, or one containing the other where the shorter has at least three characters, so a
 * one-letter value such as curve "B" is not taken for a column named "Circuit number".
 */
function labelsMatch(cell: string, label: string): boolean {
  if (cell === '' || label === '') return false;
  if (cell === label) return true;
  const [shorter, longer] = cell.length <= label.length ? [cell, label] : [label, cell];
  return shorter.length >= 3 && longer.includes(shorter);
}

/** The fields a column can fill: not display-only, and not a drawn signature. */
function importableFields(group: RepeatingGroup): Field[] {
  return groupFields(group).filter((field) => !isDisplayOnly(field) && field.type !== 'signature');
}

function readRows(text: string): string[][] {
  const parsed = Papa.parse<string[]>(text.replace(/^\uFEFF/, ''), {
    delimiter: ',',
    skipEmptyLines: 'greedy',
  });
  if (parsed.errors.length > 0) throw new Error(CSV_PARSE_FAILED_MESSAGE);
  return parsed.data.map((row) => row.map((cell) => cell.trim()));
}

function detectHeader(firstRow: readonly string[], fields: readonly Field[]): boolean {
  const cells = firstRow.map(normalise).filter((cell) => cell !== '');
  const labels = fields.map((field) => normalise(field.label));
  const matching = cells.filter((cell) => labels.some((label) => labelsMatch(cell, label)));
  return cells.length > 0 && matching.length * 2 > cells.length;
}

/** The field each column fills (undefined: column ignored). */
function columnsByHeader(
  header: readonly string[],
  fields: readonly Field[],
): (Field | undefined)[] {
  const free = new Set(fields);
  const columns = header.map((cell) => {
    const normalised = normalise(cell);
    const field = fields.find(
      (candidate) => free.has(candidate) && labelsMatch(normalised, normalise(candidate.label)),
    );
    if (field) free.delete(field);
    return field;
  });
  const mapped = columns.filter((field) => field !== undefined).length;
  // A header that names too few fields is more likely data than names: fall back to position.
  return mapped * 2 < Math.min(header.length, fields.length) ? [...fields] : columns;
}

const DAY_MONTH_YEAR = /^(\d{1,2})\/(\d{1,2})\/(\d{4})$/;

function readDate(cell: string): string | undefined {
  if (isDateOnly(cell)) return cell;
  const match = DAY_MONTH_YEAR.exec(cell);
  if (!match) return undefined;
  const [, day = '', month = '', year = ''] = match;
  const text = `${year}-${month.padStart(2, '0')}-${day.padStart(2, '0')}`;
  return isDateOnly(text) ? text : undefined;
}

type Converted = { value: unknown } | { problem: string };

function convertCell(cell: string, field: Field): Converted {
  switch (field.type) {
    case 'checkbox':
      return { value: ['yes', 'true', '1'].includes(cell.toLowerCase()) };
    case 'select':
    case 'radio-group': {
      if (cell === '') return { value: '' };
      const wanted = cell.toLowerCase();
      const option = (field.options ?? []).find(
        (candidate) =>
          candidate.value.toLowerCase() === wanted || candidate.label.toLowerCase() === wanted,
      );
      return option ? { value: option.value } : { problem: 'is not one of the choices' };
    }
    case 'date': {
      if (cell === '') return { value: '' };
      const date = readDate(cell);
      return date === undefined ? { problem: 'is not a date' } : { value: date };
    }
    default:
      return { value: cell };
  }
}

/** Reads a CSV export into items of the group; throws an Error carrying the user's message. */
export function parseCsvForGroup(
  text: string,
  group: RepeatingGroup,
  useHeader?: boolean,
): CsvImport {
  const rows = readRows(text);
  const [firstRow] = rows;
  if (firstRow === undefined) throw new Error(CSV_EMPTY_MESSAGE);
  const fields = importableFields(group);
  const headerDetected = detectHeader(firstRow, fields);
  const headerUsed = useHeader ?? headerDetected;
  const columns = headerUsed ? columnsByHeader(firstRow, fields) : [...fields];
  const firstDataRow = headerUsed ? 1 : 0;
  const dataRows = rows.slice(firstDataRow);
  if (dataRows.length === 0) throw new Error(CSV_NO_DATA_MESSAGE);

  const notes: string[] = [];
  const items = dataRows.map((row, index) => {
    const item: FormItem = { ...group.defaultItem };
    columns.forEach((field, column) => {
      if (field === undefined) return;
      const cell = row[column] ?? '';
      const converted = convertCell(cell, field);
      if ('value' in converted) {
        item[field.key] = converted.value;
      } else {
        item[field.key] = '';
        const rowNumber = firstDataRow + index + 1;
        notes.push(`Row ${rowNumber}, ${field.label}: \u201c${cell}\u201d ${converted.problem}`);
      }
    });
    return item;
  });
  const importCount = Math.min(items.length, group.maxItems ?? items.length);
  return { items, headerUsed, headerDetected, importCount, notes };
}

function plural(count: number, word: string): string {
  return `${count} ${word}${count === 1 ? '' : 's'}`;
}

/** How many items the import will really bring in: "Ready to import 3 circuits". */
export function csvPreviewText(result: CsvImport, group: RepeatingGroup): string {
  const total = result.items.length;
  if (result.importCount < total) {
    return `Ready to import ${result.importCount} of ${total} (limit ${group.maxItems ?? total})`;
  }
  return `Ready to import ${plural(total, group.itemLabel.toLowerCase())}`;
}

/** The warning under the preview that the list is replaced. */
export function csvReplaceText(group: RepeatingGroup): string {
  return `This will replace all existing ${group.itemLabel.toLowerCase()}s in this section.`;
}
