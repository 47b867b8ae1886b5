import { describe, expect, it } from 'vitest';
import { compliancePasses, evaluateCompliance } from '../../schema/compliance';
import { buildDefaultFormData } from '../../schema/defaults';
import type { ChecklistItem, Field, FormData, FormSchema, WarningRule } from '../../schema/types';
import { evaluateWarnings, warningText } from '../../schema/warnings';
import { checksOnHideableFields, topLevelFields } from '../shared/schema-walk';
import airConditioningCommissioning from './AC-02';
import chimneySweeping from './CH-01';
import fGasInstallation from './FG-01';
import gasService from './GS-02';
import systemCleansing from './GS-03';
import boilerCommissioning from './GS-04';
import commercialCatering from './GS-05';
import underfloorHeating from './HV-01';
import unventedHotWater from './HW-01';
import oilInstallation from './OF-01';
import oilService from './OF-02';
import boreholeCertificate from './RE-04';
import biomassService from './RE-05';
import solidFuelInstallation from './SF-01';
import solidFuelService from './SF-02';

const heatingSchemas: readonly FormSchema[] = [
  gasService,
  systemCleansing,
  boilerCommissioning,
  commercialCatering,
  oilInstallation,
  oilService,
  solidFuelInstallation,
  solidFuelService,
  unventedHotWater,
  underfloorHeating,
  chimneySweeping,
  boreholeCertificate,
  biomassService,
  fGasInstallation,
  airConditioningCommissioning,
];

function schemaOf(code: string): FormSchema {
  const schema = heatingSchemas.find((candidate) => candidate.typeCode === code);
  if (schema === undefined) throw new Error(`no heating schema ${code}`);
  return schema;
}

/** An answer the form offers that meets the check, or undefined when none does. */
function answerMeeting(item: ChecklistItem, field: Field | undefined): unknown {
  const expect = item.expect ?? { op: 'truthy' as const };
  const offered = field?.options?.map((option) => option.value);
  switch (expect.op) {
    case 'truthy':
      if (field === undefined) return undefined;
      if (field.type === 'checkbox') return true;
      return offered?.[0] ?? 'recorded';
    case 'eq':
      if (field?.type === 'checkbox') return expect.value === true ? true : undefined;
      return offered?.includes(String(expect.value)) ? expect.value : undefined;
    case 'in':
      return Array.isArray(expect.value)
        ? expect.value.find((value) => offered?.includes(value))
        : undefined;
    default:
      return undefined;
  }
}

/** Which rules fire, named "{field} {op}" and tested one by one with the real evaluator. */
function firedRules(rules: readonly WarningRule[] | undefined, data: FormData): string[] {
  return (rules ?? [])
    .filter((rule) => evaluateWarnings([rule], data).length > 0)
    .map((rule) => `${rule.field} ${rule.op}`);
}

describe.each(heatingSchemas.map((schema) => [schema.typeCode, schema] as const))(
  'heating schema %s',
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

    it('can be issued once every check is answered with a choice the form offers', () => {
      const fields = new Map(topLevelFields(schema).map(({ field }) => [field.key, field]));
      const data = buildDefaultFormData(schema, new Date(2025, 2, 10));
      const unanswerable: string[] = [];
      for (const item of schema.complianceChecklist.items) {
        const field = fields.get(item.field);
        // A group key holds its list of items from the start.
        if (field === undefined && Array.isArray(data[item.field])) continue;
        const answer = answerMeeting(item, field);
        if (answer === undefined) unanswerable.push(item.label);
        else data[item.field] = answer;
      }
      expect(unanswerable).toEqual([]);
      const results = evaluateCompliance(schema.complianceChecklist, data);
      expect(results.filter((result) => !result.met).map((result) => result.label)).toEqual([]);
      expect(compliancePasses(results, new Set())).toBe(true);
    });
  },
);

describe('advisory checks', () => {
  it.each([
    ['GS-02', 'gasTightness', 'Gas tightness test passed'],
    ['GS-03', 'magneticFilterInstalled', 'Magnetic filter installed (BS 7593:2019)'],
  ] as const)('%s lets the user acknowledge "%s" instead of meeting it', (code, field, label) => {
    const schema = schemaOf(code);
    const advisory = schema.complianceChecklist.items.filter(
      (item) => item.severity === 'advisory',
    );
    expect(advisory.map((item) => [item.field, item.label])).toEqual([[field, label]]);
    const everythingElseMet = evaluateCompliance(schema.complianceChecklist, {}).map((result) =>
      result.field === field ? result : { ...result, met: true },
    );
    expect(compliancePasses(everythingElseMet, new Set())).toBe(false);
    expect(compliancePasses(everythingElseMet, new Set([field]))).toBe(true);
  });
});

describe('warning limits', () => {
  it.each([
    [
      'GS-02',
      {
        ratioActionLevel: '0.008',
        maxRateRatio: '0.0012',
        minRateRatio: '0.0009',
        workingPressure: '20.5',
      },
      [],
    ],
    [
      'GS-02',
      {
        ratioActionLevel: '0.008',
        maxRateRatio: '0.0095',
        minRateRatio: '0.011',
        workingPressure: '17',
      },
      ['maxRateRatio gt', 'minRateRatio gt', 'workingPressure lt'],
    ],
    ['GS-03', { tdsDifferencePercent: '6', phValue: '7.8', ironContent: '0.4' }, []],
    [
      'GS-03',
      { tdsDifferencePercent: '18', phValue: '9.1', ironContent: '3' },
      ['tdsDifferencePercent gt', 'phValue gt', 'ironContent gt'],
    ],
    ['GS-03', { phValue: '6.0' }, ['phValue lt']],
    ['GS-04', { maxRateRatio: '0.0015', minRateRatio: '0.001', maxRateCo: '120' }, []],
    [
      'GS-04',
      { maxRateRatio: '0.009', minRateRatio: '0.0085', maxRateCo: '420' },
      ['maxRateRatio gt', 'minRateRatio gt', 'maxRateCo gt'],
    ],
    ['OF-01', { smokeNumber: '0', flueGasTemp: '185', distanceToBuilding: '2.5' }, []],
    [
      'OF-01',
      { smokeNumber: '2', flueGasTemp: '275', distanceToBuilding: '1.2' },
      ['smokeNumber gt', 'flueGasTemp gt', 'distanceToBuilding lt'],
    ],
    ['OF-02', { smokeNumber: '1', co2Percent: '11.8', flueGasTemp: '190' }, []],
    [
      'OF-02',
      { smokeNumber: '3', co2Percent: '9.2', flueGasTemp: '260' },
      ['smokeNumber gt', 'co2Percent lt', 'flueGasTemp gt'],
    ],
    [
      'HW-01',
      {
        d2EquivalentLength: '7.5',
        d2MaxLength: '9',
        d1Length: '300',
        storedTemp: '60',
        bathOutletTemp: '46',
        vesselPrecharge: '3',
        prvSetting: '3',
      },
      [],
    ],
    [
      'HW-01',
      {
        d2EquivalentLength: '11',
        d2MaxLength: '9',
        d1Length: '750',
        storedTemp: '55',
        bathOutletTemp: '52',
        vesselPrecharge: '1.5',
        prvSetting: '3',
      },
      [
        'd2EquivalentLength gt',
        'd1Length gt',
        'storedTemp lt',
        'bathOutletTemp gt',
        'vesselPrecharge lt',
      ],
    ],
    // Without the permitted length there is nothing to compare the D2 run with.
    ['HW-01', { d2EquivalentLength: '40', d2MaxLength: '' }, []],
    ['HV-01', { pressureDrop: '0.1', maxSurfaceTemp: '27', screedAgeAtHeatUp: '28' }, []],
    [
      'HV-01',
      { pressureDrop: '0.5', maxSurfaceTemp: '31', screedAgeAtHeatUp: '14' },
      ['pressureDrop gt', 'maxSurfaceTemp gt', 'screedAgeAtHeatUp lt'],
    ],
    [
      'RE-04',
      {
        freezePoint: '-14',
        designMinBrineTemp: '-5',
        measuredFlowRate: '32',
        designFlowRate: '30',
        boreholeSpacing: '8',
        groutConductivity: '2.0',
        groundConductivity: '2.0',
      },
      [],
    ],
    [
      'RE-04',
      {
        freezePoint: '-3',
        designMinBrineTemp: '-5',
        measuredFlowRate: '24',
        designFlowRate: '30',
        boreholeSpacing: '5',
        groutConductivity: '0.8',
        groundConductivity: '2.4',
      },
      ['freezePoint gt', 'measuredFlowRate lt', 'boreholeSpacing lt', 'groutConductivity lt'],
    ],
    [
      'RE-05',
      {
        moistureContent: '8',
        flueGasTemp: '150',
        coPpm: '120',
        o2Percent: '8',
        combustionEfficiency: '91',
      },
      [],
    ],
    [
      'RE-05',
      {
        moistureContent: '32',
        flueGasTemp: '230',
        coPpm: '650',
        o2Percent: '14',
        combustionEfficiency: '80',
      },
      [
        'moistureContent gt',
        'flueGasTemp gt',
        'coPpm gt',
        'o2Percent gt',
        'combustionEfficiency lt',
      ],
    ],
    [
      'FG-01',
      {
        vacuumLevel: '350',
        superheat: '6',
        subcooling: '5',
        runningCurrent: '7.2',
        ratedCurrent: '9.5',
      },
      [],
    ],
    [
      'FG-01',
      {
        vacuumLevel: '1200',
        superheat: '2',
        subcooling: '1',
        runningCurrent: '10.4',
        ratedCurrent: '9.5',
      },
      ['vacuumLevel gt', 'superheat lt', 'subcooling lt', 'runningCurrent gt'],
    ],
    ['FG-01', { superheat: '15' }, ['superheat gt']],
  ] as const)('%s readings %j raise %j', (code, data, expected) => {
    expect(firedRules(schemaOf(code).warnings, data)).toEqual(expected);
  });

  it('checks each catering appliance against its own data plate', () => {
    const data = {
      appliances: [
        { dataPlatePressure: '10', operatingPressure: '10.2' },
        { dataPlatePressure: '12.5', operatingPressure: '9' },
        { dataPlatePressure: '', operatingPressure: '8' },
      ],
    };
    expect(evaluateWarnings(commercialCatering.warnings, data).map(warningText)).toEqual([
      'Item 2: Burner pressure below the data plate setting: check the supply and governor',
    ]);
  });
});
