import { describe, expect, it } from 'vitest';
import conditionReport from '../schemas/GB/EL-03';
import gasSafetyRecord from '../schemas/GB/GS-01';
import { buildDefaultFormData, localDateString } from './defaults';
import { farApartTimeZones, useTimeZone } from '../../testing/time-zones';
import type { FormItem, FormSchema, RepeatingGroup } from './types';

// 11:00 UTC on 10 March 2025 is already 11 March in Kiritimati and still 10 March in Los Angeles.
const moment = new Date('2025-03-10T11:00:00Z');
const localToday = { 'Pacific/Kiritimati': '2025-03-11', 'America/Los_Angeles': '2025-03-10' };

describe.each(farApartTimeZones)('"today" in $timeZone', (zone) => {
  useTimeZone(zone);

  it('is the local calendar date', () => {
    expect(localDateString(moment)).toBe(localToday[zone.timeZone]);
  });

  it('starts the GS-01 issue date (the engineer signature date) as today', () => {
    const data = buildDefaultFormData(gasSafetyRecord, moment);
    expect(gasSafetyRecord.issueDateField).toBe('engineerSignatureDate');
    expect(data.engineerSignatureDate).toBe(localToday[zone.timeZone]);
    expect(data.tenantSignatureDate).toBe(localToday[zone.timeZone]);
  });
});

describe('buildDefaultFormData', () => {
  it('gives GS-01 its defaults, no keys for notes, and one appliance', () => {
    const data = buildDefaultFormData(gasSafetyRecord, moment);
    expect(data).toMatchObject({
      recordNumber: '',
      isAgent: false,
      tenantPresent: 'yes',
      gasType: 'natural_gas',
      ecvAccessible: 'yes',
      overallTightness: 'pass',
      engineerSignature: '',
    });
    expect(data).not.toHaveProperty('_tenantNotice');
    expect(data.appliances).toEqual([
      {
        location: '',
        type: '',
        make: '',
        model: '',
        serialNumber: '',
        flueType: 'na',
        flueFlowTest: 'na',
        spillageTest: 'na',
        ventilation: 'na',
        operatingPressure: '',
        burnerPressure: '',
        gasRate: '',
        safetyDevices: 'na',
        visualCondition: 'na',
        safeToUse: 'yes',
        turnedOff: 'no',
        warningNotice: 'no',
        defects: '',
        remedialAction: '',
      },
    ]);
  });

  it('starts EL-03 with the 30 inspection items, their codes and descriptions, and empty status', () => {
    const data = buildDefaultFormData(conditionReport, moment);
    const items = data.inspectionItems as FormItem[];
    expect(items).toHaveLength(30);
    expect(items.map((item) => item.code)).toEqual([
      ...['1.1', '1.2', '1.3', '1.4', '1.5', '2.1', '2.2', '2.3', '2.4', '2.5'],
      ...['3.1', '3.2', '3.3', '3.4', '3.5', '3.6', '4.1', '4.2', '4.3', '4.4', '4.5'],
      ...['5.1', '5.2', '5.3', '5.4', '6.1', '6.2', '7.1', '7.2', '7.3'],
    ]);
    expect(items[0]).toEqual({
      code: '1.1',
      description: 'Service cable adequately secured and protected',
      status: '',
      notes: '',
    });
    expect(items[19]?.description).toBe('RCD protection where required (socket-outlets ≤32A)');
    expect(items[29]).toEqual({
      code: '7.3',
      description: 'Diagrams and documentation available',
      status: '',
      notes: '',
    });
  });

  it('gives EL-03 its other defaults', () => {
    const data = buildDefaultFormData(conditionReport, moment);
    expect(data).toMatchObject({
      edition: 'BS 7671:2018+A2:2022 (18th Edition)',
      nominalVoltage: '230',
      nominalFrequency: '50',
      mainBondingPresent: false,
      compliesBS7671: false,
      reviewerSignatureDate: '',
      limitations: [{ limitation: '' }],
      observations: [{ code: '', location: '', description: '', regulation: '' }],
    });
    expect(data).not.toHaveProperty('info_codes');
    const circuits = data.circuits as FormItem[];
    expect(circuits).toHaveLength(1);
    expect(circuits[0]?.irTestVoltage).toBe('500');
    expect(circuits[0]?.zs).toBe('');
    expect(Object.keys(circuits[0] ?? {})).toHaveLength(26);
  });

  const group = (overrides: Partial<RepeatingGroup>): FormSchema => ({
    typeCode: 'ZZ-01',
    country: 'GB',
    title: 'Fixture',
    version: 1,
    issueDateField: 'date',
    steps: [
      {
        key: 'only',
        label: 'Only',
        title: 'Only',
        content: [
          {
            kind: 'repeating',
            key: 'items',
            itemLabel: 'Item',
            titleTemplate: 'Item {n}',
            defaultItem: { name: '', checked: false },
            sections: [
              {
                key: 'item',
                fields: [
                  { key: 'name', type: 'text', label: 'Name', defaultValue: 'ignored' },
                  { key: 'checked', type: 'checkbox', label: 'Checked' },
                ],
              },
            ],
            ...overrides,
          },
        ],
      },
    ],
    complianceChecklist: { title: 'Checks', items: [] },
    review: { sections: [] },
    pdf: { title: 'Fixture', sections: [] },
  });

  it.each([
    [0, 1],
    [1, 1],
    [3, 3],
  ])('starts a group with minItems %i with %i items from defaultItem only', (minItems, count) => {
    const items = buildDefaultFormData(group({ minItems })).items as FormItem[];
    expect(items).toEqual(Array.from({ length: count }, () => ({ name: '', checked: false })));
  });

  it('gives every item its own copy of defaultItem', () => {
    const items = buildDefaultFormData(group({ minItems: 2 })).items as FormItem[];
    expect(items[0]).not.toBe(items[1]);
  });
});
