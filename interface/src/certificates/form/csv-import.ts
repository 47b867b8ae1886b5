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

/** Rows of untrimmed cells; a leading byte-order mark is dropped. */
function readRows(text: string): string[][] {
  const parsed = Papa.parse<string[]>(text.charCodeAt(0) === 0xfeff ? text.slice(1) : text, {
    delimiter: ',',
    skipEmptyLines: 'greedy',
  });
  if (parsed.errors.length > 0) throw new Error(CSV_PARSE_FAILED_MESSAGE);
  return parsed.data;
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

/** Why a cell could not become a value of its field. */
class CellProblem {
  constructor(readonly reason: string) {}
}

const notAChoice = new CellProblem('is not one of the choices');
const notADate = new CellProblem('is not a date');
const ticked = new Set(['yes', 'true', '1']);

/**
 * What a trimmed cell becomes in the field, or why it cannot; made once per column and called
 * for every row, so it allocates nothing per cell.
 */
type CellConverter = (cell: string) => unknown;

function converterFor(field: Field): CellConverter {
  switch (field.type) {
    case 'checkbox':
      return (cell) => ticked.has(cell.toLowerCase());
    case 'select':
    case 'radio-group': {
      // Value or label, either case; filled from the last option, so the first that matches wins.
      const choices = new Map<string, string>();
      for (const option of [...(field.options ?? [])].reverse()) {
        choices.set(option.label.toLowerCase(), option.value);
        choices.set(option.value.toLowerCase(), option.value);
      }
      return (cell) => (cell === '' ? '' : (choices.get(cell.toLowerCase()) ?? notAChoice));
    }
    case 'date':
      return (cell) => (cell === '' ? '' : (readDate(cell) ?? notADate));
    default:
      return (cell) => cell;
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

  const converters = columns.map((field) => (field ? converterFor(field) : undefined));
  const notes: string[] = [];
  const items = dataRows.map((row, index) => {
    const item: FormItem = { ...group.defaultItem };
    columns.forEach((field, column) => {
      const convert = converters[column];
      if (field === undefined || convert === undefined) return;
      const cell = (row[column] ?? '').trim();
      const value = convert(cell);
      if (value instanceof CellProblem) {
        item[field.key] = '';
        const rowNumber = firstDataRow + index + 1;
        notes.push(`Row ${rowNumber}, ${field.label}: \u201c${cell}\u201d ${value.reason}`);
      } else {
        item[field.key] = value;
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
