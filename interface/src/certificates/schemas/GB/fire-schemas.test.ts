import { describe, expect, it } from 'vitest';
import { compliancePasses, evaluateCompliance } from '../../schema/compliance';
import { evaluateCondition } from '../../schema/conditions';
import { buildDefaultFormData } from '../../schema/defaults';
import type { Field, FormSchema } from '../../schema/types';
import { evaluateWarnings, warningText } from '../../schema/warnings';
import { checksOnHideableFields, topLevelFields } from '../shared/schema-walk';
import fireRiskAssessment from './FR-01';
import alarmInstallation from './FR-02';
import sprinklerInstallation from './FR-04';
import fireDoorInstallation from './FR-05';
import fireStopping from './FR-06';
import extinguisherService from './FR-07';
import alarmCommissioning from './FR-08';
import alarmAcceptance from './FR-09';
import alarmVerification from './FR-10';
import alarmModification from './FR-11';
import domesticAlarmDesign from './FR-12';

const fireSchemas: readonly FormSchema[] = [
  fireRiskAssessment,
  alarmInstallation,
  sprinklerInstallation,
  fireDoorInstallation,
  fireStopping,
  extinguisherService,
  alarmCommissioning,
  alarmAcceptance,
  alarmVerification,
  alarmModification,
  domesticAlarmDesign,
];

function schemaOf(code: string): FormSchema {
  const schema = fireSchemas.find((candidate) => candidate.typeCode === code);
  if (schema === undefined) throw new Error(`no fire schema ${code}`);
  return schema;
}

function fieldOf(schema: FormSchema, key: string): Field {
  const found = topLevelFields(schema).find(({ field }) => field.key === key);
  if (found === undefined) throw new Error(`${schema.typeCode} has no field ${key}`);
  return found.field;
}

describe.each(fireSchemas.map((schema) => [schema.typeCode, schema] as const))(
  'fire schema %s',
  (_code, schema) => {
    it('starts a new form dated today and refuses to issue it blank', () => {
      const data = buildDefaultFormData(schema, new Date(2025, 2, 10, 9, 30));
      expect(data[schema.issueDateField]).toBe('2025-03-10');
      const results = evaluateCompliance(schema.complianceChecklist, data);
      expect(compliancePasses(results, new Set())).toBe(false);
    });

    it('never makes a required check depend on an answer the form can hide', () => {
      expect(checksOnHideableFields(schema)).toEqual([]);
    });
  },
);

describe('numeric limits in the checklists', () => {
  it.each([
    ['FR-02', 'insulationResistance', '1.5', false],
    ['FR-02', 'insulationResistance', '2', true],
    ['FR-02', 'insulationResistance', '', false],
    ['FR-11', 'insulationResistance', '0.8', false],
    ['FR-11', 'insulationResistance', '200', true],
    ['FR-04', 'spareHeadsProvided', '0', false],
    ['FR-04', 'spareHeadsProvided', '6', true],
    ['FR-12', 'soundLevelDesign', '65', false],
    ['FR-12', 'soundLevelDesign', '75', true],
    ['FR-12', 'maxZoneArea', '2500', false],
    ['FR-12', 'maxZoneArea', '1800', true],
    ['FR-12', 'zoneSearchDistance', '61', false],
  ] as const)('%s: %s of "%s" meets its check: %s', (code, key, value, met) => {
    const results = evaluateCompliance(schemaOf(code).complianceChecklist, { [key]: value });
    const forField = results.filter((result) => result.field === key);
    expect(forField).toHaveLength(1);
    expect(forField[0]!.met).toBe(met);
  });
});

describe('fire door readings', () => {
  const wellFitted = {
    hingeSideGap: '3',
    lockSideGap: '3.5',
    headGap: '3',
    meetingStileGap: '',
    thresholdGap: '8',
    hingeCount: '3',
    openingForce: '28',
    frameFixingCentres: '450',
  };

  it('raises nothing for a door fitted within its tolerances', () => {
    expect(evaluateWarnings(fireDoorInstallation.warnings, wellFitted)).toEqual([]);
  });

  it('names every reading outside its limit', () => {
    const badlyFitted = {
      hingeSideGap: '5',
      lockSideGap: '4',
      headGap: '6',
      meetingStileGap: '4.5',
      thresholdGap: '12',
      hingeCount: '2',
      openingForce: '41',
      frameFixingCentres: '750',
    };
    expect(evaluateWarnings(fireDoorInstallation.warnings, badlyFitted).map(warningText)).toEqual([
      'Hinge-side gap exceeds 4 mm',
      'Head gap exceeds 4 mm',
      'Meeting-stile gap exceeds 4 mm',
      'Threshold gap exceeds 10 mm',
      'Fewer than three hinges on the leaf',
      'Opening force exceeds 30 N (Approved Document M)',
      'Frame fixings more than 600 mm apart',
    ]);
  });
});

describe('questions that only apply to some answers', () => {
  it.each([
    ['FR-01', 'alarmCategory', { alarmSystemPresent: 'no' }, { alarmSystemPresent: 'yes' }],
    ['FR-04', 'airTestPressure', { systemType: 'wet' }, { systemType: 'pre_action' }],
    ['FR-04', 'pumpDutyFlow', { pumpType: 'none' }, { pumpType: 'diesel' }],
    [
      'FR-05',
      'meetingStileGap',
      { leafConfiguration: 'single' },
      { leafConfiguration: 'leaf_and_half' },
    ],
    [
      'FR-09',
      'acceptanceConditions',
      { acceptanceStatus: 'accepted' },
      { acceptanceStatus: 'not_accepted' },
    ],
    ['FR-10', 'sampleDescription', { verificationScope: 'full' }, { verificationScope: 'sample' }],
  ] as const)('%s hides %s until it applies', (code, key, hidden, shown) => {
    const condition = fieldOf(schemaOf(code), key).visibleWhen;
    expect(condition).toBeDefined();
    expect(evaluateCondition(condition, hidden)).toBe(false);
    expect(evaluateCondition(condition, shown)).toBe(true);
  });
});
