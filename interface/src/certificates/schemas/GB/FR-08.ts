import type { ChecklistItem, FormSchema, Section, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import {
  alarmCategoryField,
  alarmDeviceTypeOptions,
  alarmPanelFields,
  alarmSystemTypeField,
  certRefField,
  clientFields,
  fireAlarmSchemeOptions,
  fireCompanyFields,
  fireDisclaimer,
  premisesFields,
  yesNoQuestion,
} from '../shared/fire-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';

const deviceSections: readonly Section[] = [
  {
    key: 'device',
    columns: 3,
    fields: [
      { key: 'loop', type: 'text', label: 'Loop / circuit' },
      { key: 'address', type: 'text', label: 'Address' },
      { key: 'zone', type: 'text', label: 'Zone' },
      { key: 'deviceType', type: 'select', label: 'Device type', options: alarmDeviceTypeOptions },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'testMethod',
        type: 'select',
        label: 'Test method',
        options: [
          { value: 'smoke', label: 'Test smoke' },
          { value: 'heat', label: 'Heat source' },
          { value: 'co', label: 'CO test gas' },
          { value: 'filter', label: 'Beam test filter' },
          { value: 'key', label: 'Call point test key' },
          { value: 'sound_meter', label: 'Sound level meter' },
          { value: 'visual', label: 'Visual / panel indication' },
        ],
      },
      { key: 'result', type: 'select', label: 'Result', options: passFailNaOptions },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Client & Premises',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        columns: 2,
        fields: [
          certRefField('e.g. FA-COM-0087'),
          {
            key: 'commissioningDate',
            type: 'date',
            label: 'Date commissioned',
            defaultValue: 'today',
            validation: { required: true },
          },
          ...clientFields(),
          ...premisesFields,
          {
            key: 'extentCommissioned',
            type: 'textarea',
            label: 'Extent of the system commissioned',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'installationCertificateRef',
            type: 'text',
            label: 'Installation certificate ref',
          },
          { key: 'designCertificateRef', type: 'text', label: 'Design certificate ref' },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'System Details',
    content: [
      {
        kind: 'section',
        key: 'equipment',
        title: 'Category & Panel',
        columns: 2,
        fields: [
          alarmCategoryField('systemCategory'),
          alarmSystemTypeField,
          ...alarmPanelFields,
          { key: 'firmwareVersion', type: 'text', label: 'Firmware / configuration version' },
        ],
      },
      {
        kind: 'section',
        key: 'quantities',
        title: 'Quantities',
        columns: 3,
        fields: [
          { key: 'numberOfZones', type: 'number', label: 'Zones', validation: { min: 1 } },
          { key: 'numberOfLoops', type: 'number', label: 'Loops', validation: { min: 0 } },
          { key: 'numberOfDetectors', type: 'number', label: 'Detectors', validation: { min: 0 } },
          {
            key: 'numberOfCallPoints',
            type: 'number',
            label: 'Call points',
            validation: { min: 0 },
          },
          { key: 'numberOfSounders', type: 'number', label: 'Sounders', validation: { min: 0 } },
          {
            key: 'numberOfVads',
            type: 'number',
            label: 'Visual alarm devices',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'standby',
        title: 'Standby Power & Monitoring',
        columns: 2,
        fields: [
          {
            key: 'standbyBatteryAh',
            type: 'number',
            label: 'Batteries fitted',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          {
            key: 'requiredBatteryAh',
            type: 'number',
            label: 'Capacity required by calculation',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          yesNoQuestion('arcMonitoring', 'Monitored by an alarm receiving centre'),
          {
            key: 'arcName',
            type: 'text',
            label: 'Alarm receiving centre',
            visibleWhen: { field: 'arcMonitoring', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
  {
    key: 'commissioningTests',
    label: 'Tests',
    title: 'Commissioning Tests',
    content: [
      {
        kind: 'section',
        key: 'deviceTests',
        title: 'Devices',
        columns: 2,
        fields: [
          yesNoQuestion('detectorsTested', 'Every detector tested with the right stimulus'),
          yesNoQuestion('callPointsTested', 'Every manual call point tested'),
          yesNoQuestion('soundersTested', 'Every sounder and VAD operated'),
        ],
      },
      {
        kind: 'section',
        key: 'audibility',
        title: 'Audibility & Visibility',
        columns: 2,
        fields: [
          {
            key: 'minSoundLevel',
            type: 'number',
            label: 'Lowest sound level measured',
            suffix: 'dB(A)',
            helpText: 'At least 65 dB(A), or 5 dB above persistent background noise',
            validation: { min: 0, max: 140 },
          },
          {
            key: 'bedheadSoundLevel',
            type: 'number',
            label: 'Lowest level at a bedhead',
            suffix: 'dB(A)',
            helpText: 'At least 75 dB(A) where people sleep',
            validation: { min: 0, max: 140 },
          },
          yesNoQuestion('soundLevelsCompliant', 'Sound levels meet BS 5839-1 throughout'),
          yesNoQuestion('vadCoverageVerified', 'VAD coverage verified (BS EN 54-23)', {
            withNa: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'systemTests',
        title: 'System Functions',
        columns: 2,
        fields: [
          yesNoQuestion('causeEffectVerified', 'Cause and effect matches the design'),
          yesNoQuestion(
            'faultIndicationsTested',
            'Fault indications verified (open, short, earth, mains, battery)',
          ),
          yesNoQuestion('batteryStandbyVerified', 'Standby batteries meet the calculated capacity'),
          yesNoQuestion('arcSignalsVerified', 'Fire and fault signals confirmed by the ARC', {
            withNa: true,
          }),
          {
            key: 'ancillaryInterfaces',
            type: 'select',
            label: 'Door releases, plant shutdown and lift recall',
            options: passFailNaOptions,
          },
          yesNoQuestion('zoneChartCorrect', 'Zone chart matches the zones'),
          yesNoQuestion('labellingCorrect', 'Panel text matches device locations'),
          yesNoQuestion('installationInspected', 'Workmanship and cable support inspected'),
          yesNoQuestion('falseAlarmPotential', 'No likely sources of false alarm left'),
        ],
      },
      {
        kind: 'section',
        key: 'notes',
        columns: 1,
        fields: [
          {
            key: 'variationsAccepted',
            type: 'textarea',
            label: 'Variations found and accepted',
          },
          { key: 'testsNotes', type: 'textarea', label: 'Commissioning notes' },
        ],
      },
    ],
  },
  {
    key: 'deviceRecord',
    label: 'Devices',
    title: 'Device Test Record',
    content: [
      {
        kind: 'section',
        key: 'record',
        fields: [
          {
            key: 'deviceRecordRef',
            type: 'text',
            label: 'Full device list attached (reference)',
            helpText: 'Record here the devices tested, or attach the panel’s device report',
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'devices',
        itemLabel: 'Device',
        titleTemplate: '{address} {location}',
        minItems: 0,
        maxItems: 200,
        defaultItem: blankItem(deviceSections, { result: 'pass' }),
        sections: deviceSections,
      },
    ],
  },
  {
    key: 'testEquipment',
    label: 'Equipment',
    title: 'Test Equipment',
    content: [
      {
        kind: 'section',
        key: 'stimulus',
        title: 'Detector Test Equipment',
        columns: 2,
        fields: [
          { key: 'smokeTesterMake', type: 'text', label: 'Smoke tester / aerosol' },
          { key: 'heatTesterMake', type: 'text', label: 'Heat tester' },
        ],
      },
      {
        kind: 'section',
        key: 'meters',
        title: 'Meters',
        columns: 2,
        fields: [
          { key: 'soundMeterMake', type: 'text', label: 'Sound level meter make / model' },
          { key: 'soundMeterSerial', type: 'text', label: 'Sound level meter serial' },
          { key: 'soundMeterCalibrationDate', type: 'date', label: 'Sound meter calibrated' },
          {
            key: 'soundMeterClass',
            type: 'select',
            label: 'Sound meter class (BS EN 61672)',
            options: [
              { value: 'class_1', label: 'Class 1' },
              { value: 'class_2', label: 'Class 2' },
            ],
          },
          { key: 'multimeterMake', type: 'text', label: 'Insulation / continuity tester' },
          { key: 'multimeterCalibrationDate', type: 'date', label: 'Tester calibrated' },
          { key: 'otherEquipment', type: 'textarea', label: 'Other equipment', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Documents & Declaration',
    content: [
      {
        kind: 'section',
        key: 'documents',
        title: 'Documents',
        columns: 2,
        fields: [
          yesNoQuestion('asFittedDrawingsProvided', 'As-fitted drawings checked and provided'),
          yesNoQuestion('logBookProvided', 'Log book provided'),
          yesNoQuestion('operatingInstructionsProvided', 'Operating instructions provided'),
          { key: 'nextServiceDate', type: 'date', label: 'First service due' },
          { key: 'outstandingWork', type: 'textarea', label: 'Outstanding work', colSpan: 2 },
          {
            key: 'commissioningComplete',
            type: 'checkbox',
            label:
              'The system has been commissioned in accordance with BS 5839-1 and is free of faults, except as recorded',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'engineer',
        title: 'Commissioning Engineer',
        columns: 2,
        fields: [
          {
            key: 'engineerName',
            type: 'text',
            label: 'Engineer name',
            validation: { required: true },
          },
          { key: 'engineerQualifications', type: 'text', label: 'Qualifications' },
          ...fireCompanyFields('orgName', fireAlarmSchemeOptions),
          ...signatureWithDate({
            signatureKey: 'engineerSignature',
            signatureLabel: 'Engineer signature',
            dateKey: 'engineerSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Received on behalf of the client',
        columns: 2,
        fields: [
          { key: 'clientRepName', type: 'text', label: 'Name' },
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Client signature',
            dateKey: 'clientSignatureDate',
          }),
        ],
      },
    ],
  },
];

function mustBeYes(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'eq', value: 'yes' } };
}

function yesOrNa(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'in', value: ['yes', 'na'] } };
}

const schema: FormSchema = {
  typeCode: 'FR-08',
  country: 'GB',
  title: 'Fire Alarm Commissioning Certificate',
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'FR-08 Commissioning Requirements (BS 5839-1)',
    items: [
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'System category recorded', field: 'systemCategory' },
      mustBeYes('Every detector tested', 'detectorsTested'),
      mustBeYes('Every manual call point tested', 'callPointsTested'),
      mustBeYes('Every sounder and VAD operated', 'soundersTested'),
      mustBeYes('Sound levels meet BS 5839-1', 'soundLevelsCompliant'),
      yesOrNa('VAD coverage verified', 'vadCoverageVerified'),
      mustBeYes('Cause and effect verified', 'causeEffectVerified'),
      mustBeYes('Fault indications verified', 'faultIndicationsTested'),
      mustBeYes('Standby battery capacity verified', 'batteryStandbyVerified'),
      yesOrNa('ARC signalling verified', 'arcSignalsVerified'),
      mustBeYes('Zone chart correct', 'zoneChartCorrect'),
      mustBeYes('Device labelling correct', 'labellingCorrect'),
      { label: 'Sound level meter recorded', field: 'soundMeterMake' },
      mustBeYes('As-fitted drawings provided', 'asFittedDrawingsProvided'),
      mustBeYes('Log book provided', 'logBookProvided'),
      { label: 'Commissioning declared complete', field: 'commissioningComplete' },
      { label: 'Signed by the commissioning engineer', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Alarm Commissioning Certificate',
    subtitle: 'BS 5839-1 — Commissioning of fire detection and fire alarm systems',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'commissioningDate', label: 'Commissioned', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemCategory', label: 'Category' },
      { key: 'orgName', label: 'Commissioned by' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [
      {
        label: 'Commissioning engineer',
        signatureKey: 'engineerSignature',
        nameKey: 'engineerName',
        dateKey: 'engineerSignatureDate',
        additionalInfo: [
          { key: 'engineerQualifications', label: 'Qualifications' },
          { key: 'orgName', label: 'Company' },
        ],
      },
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientRepName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
