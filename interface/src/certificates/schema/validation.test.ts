import { describe, expect, it } from 'vitest';
import conditionReport from '../schemas/GB/EL-03';
import gasSafetyRecord from '../schemas/GB/GS-01';
import { buildDefaultFormData } from './defaults';
import type { Field, FormData, FormItem, RepeatingGroup, Step } from './types';
import { validateField, validateRepeatingGroup, validateSection, validateStep } from './validation';

const zip: Field = {
  key: 'zip',
  type: 'text',
  label: 'ZIP code',
  validation: {
    pattern: {
      regex: '^\\d{5}(-\\d{4})?$',
      message: 'Enter a valid ZIP code (e.g., 12345 or 12345-6789)',
    },
  },
};

describe('validateField', () => {
  it.each<[string, Field, unknown, string | undefined]>([
    [
      'an unticked required checkbox',
      { key: 'agreed', type: 'checkbox', label: 'Agreed', validation: { required: true } },
      false,
      'Agreed is required',
    ],
    [
      'a required number holding the schema default 0',
      { key: 'count', type: 'number', label: 'Count', validation: { required: true } },
      0,
      undefined,
    ],
    [
      'a required text holding spaces',
      { key: 'name', type: 'text', label: 'Name', validation: { required: true } },
      '   ',
      'Name is required',
    ],
    [
      'a required field never filled in',
      { key: 'name', type: 'text', label: 'Name', validation: { required: true } },
      undefined,
      'Name is required',
    ],
    ['an empty optional field with a pattern', zip, '', undefined],
    ['an absent optional field with a pattern', zip, undefined, undefined],
    [
      'a ZIP code without its fifth digit',
      zip,
      '1234',
      'Enter a valid ZIP code (e.g., 12345 or 12345-6789)',
    ],
    ['a ZIP+4 code', zip, '12345-6789', undefined],
    [
      'text shorter than minLength',
      { key: 'code', type: 'text', label: 'Code', validation: { minLength: 3 } },
      'ab',
      'Code must be at least 3 characters',
    ],
    [
      'text longer than maxLength',
      { key: 'code', type: 'text', label: 'Code', validation: { maxLength: 2 } },
      'abc',
      'Code must be at most 2 characters',
    ],
    [
      'maxLength counting characters, not UTF-16 units',
      { key: 'code', type: 'text', label: 'Code', validation: { maxLength: 2 } },
      '😀😀',
      undefined,
    ],
    [
      'a length failure before a pattern failure',
      { ...zip, validation: { ...zip.validation, minLength: 5 } },
      '12',
      'ZIP code must be at least 5 characters',
    ],
    [
      'a number below min',
      { key: 'ways', type: 'number', label: 'Ways', validation: { min: 1, max: 10 } },
      '0',
      'Ways must be at least 1',
    ],
    [
      'a number above max',
      { key: 'ways', type: 'number', label: 'Ways', validation: { min: 1, max: 10 } },
      '11',
      'Ways must be at most 10',
    ],
    [
      'a number within its bounds',
      { key: 'ways', type: 'number', label: 'Ways', validation: { min: 1, max: 10 } },
      '10',
      undefined,
    ],
    [
      'bounds on a text field',
      { key: 'ways', type: 'text', label: 'Ways', validation: { min: 1 } },
      '0',
      undefined,
    ],
    [
      'a pattern that does not compile',
      {
        key: 'x',
        type: 'text',
        label: 'X',
        validation: { pattern: { regex: '(', message: 'bad' } },
      },
      'abc',
      undefined,
    ],
    [
      'an info note marked required',
      { key: 'note', type: 'info', label: 'Note', validation: { required: true } },
      undefined,
      undefined,
    ],
  ])('%s', (_name, field, value, expected) => {
    expect(validateField(field, value)).toBe(expected);
  });
});

describe('validateSection', () => {
  const section = {
    key: 'details',
    fields: [
      {
        key: 'gasType',
        type: 'select',
        label: 'Gas type',
        options: [{ value: 'lpg', label: 'LPG' }],
      },
      {
        key: 'tankLocation',
        type: 'text',
        label: 'Tank location',
        validation: { required: true },
        visibleWhen: { field: 'gasType', op: 'eq', value: 'lpg' },
      },
    ],
  } as const satisfies Parameters<typeof validateSection>[0];

  it('validates a field only while it is visible', () => {
    expect(validateSection(section, { gasType: 'natural_gas' })).toEqual({});
    expect(validateSection(section, { gasType: 'lpg' })).toEqual({
      tankLocation: 'Tank location is required',
    });
  });

  it('skips a hidden section', () => {
    const hidden = { ...section, visibleWhen: { field: 'hasTank', op: 'truthy' } } as const;
    expect(validateSection(hidden, { gasType: 'lpg', hasTank: false })).toEqual({});
  });
});

describe('validateRepeatingGroup', () => {
  const group: RepeatingGroup = {
    kind: 'repeating',
    key: 'appliances',
    itemLabel: 'Appliance',
    titleTemplate: 'Appliance {n}',
    minItems: 1,
    defaultItem: { location: '', flue: '' },
    sections: [
      {
        key: 'identity',
        fields: [
          { key: 'location', type: 'text', label: 'Location', validation: { required: true } },
          {
            key: 'flueNotes',
            type: 'text',
            label: 'Flue notes',
            validation: { required: true },
            visibleWhen: { field: 'flue', op: 'eq', value: 'open_flue' },
          },
        ],
      },
    ],
  };

  it('reports too few items under the group key', () => {
    expect(validateRepeatingGroup(group, { appliances: [] })).toEqual({
      appliances: 'At least 1 appliance(s) required',
    });
  });

  it('reports item errors under their data paths, with item-relative conditions', () => {
    const items: FormItem[] = [
      { location: 'Kitchen', flue: 'room_sealed' },
      { location: '', flue: 'open_flue', flueNotes: '' },
    ];
    expect(validateRepeatingGroup(group, { appliances: items })).toEqual({
      'appliances.1.location': 'Location is required',
      'appliances.1.flueNotes': 'Flue notes is required',
    });
  });

  it('skips a hidden group and a group whose value is not a list', () => {
    const hidden: RepeatingGroup = { ...group, visibleWhen: { field: 'hasGas', op: 'truthy' } };
    expect(validateRepeatingGroup(hidden, { hasGas: false, appliances: [] })).toEqual({});
    expect(validateRepeatingGroup(group, {})).toEqual({});
  });
});

function stepOf(steps: readonly Step[], key: string): Step {
  const step = steps.find((candidate) => candidate.key === key);
  if (step === undefined) throw new Error(`no step ${key}`);
  return step;
}

describe('validateStep', () => {
  it('unites section and group errors of a GS-01 step', () => {
    const data = buildDefaultFormData(gasSafetyRecord);
    expect(validateStep(stepOf(gasSafetyRecord.steps, 'appliances'), data)).toEqual({
      'appliances.0.location': 'Location is required',
      'appliances.0.type': 'Type is required',
    });
    expect(validateStep(stepOf(gasSafetyRecord.steps, 'property'), data)).toEqual({
      landlordName: 'Name is required',
      landlordAddress: 'Address is required',
      propertyAddress: 'Property address is required',
    });
  });

  it('keeps the EL-03 inspections step closed until every item has a status', () => {
    const step = stepOf(conditionReport.steps, 'inspections');
    const data: FormData = {
      ...buildDefaultFormData(conditionReport),
      inspectedBy: 'A. Inspector',
    };
    const errors = validateStep(step, data);
    expect(Object.keys(errors)).toHaveLength(30);
    expect(errors['inspectionItems.29.status']).toBe('Status is required');

    const items = data.inspectionItems as FormItem[];
    const answered = items.map((item, index) => ({
      ...item,
      status: index === 0 ? 'LIM' : 'PASS',
    }));
    expect(validateStep(step, { ...data, inspectionItems: answered })).toEqual({});
  });
});
