import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate, yesNo, yesNoNa } from '../shared/fields';
import {
  alarmCategoryField,
  alarmDeviceTypeOptions,
  alarmPanelFields,
  alarmSystemTypeField,
  clientRepSigner,
  fireAlarmSchemeOptions,
  fireCompanyFields,
  fireDisclaimer,
  premisesFields,
} from '../shared/fire-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { clientContactFields } from '../shared/property';

const engineer = issuerSigner('Commissioning engineer', 'engineer', {
  additionalInfo: [
    { key: 'engineerQualifications', label: 'Qualifications' },
    { key: 'orgName', label: 'Company' },
  ],
  signatureLabel: 'Engineer signature',
  dateLabel: 'Date',
});
const client = clientRepSigner;

const deviceSections: readonly Section[] = [
  {
    key: 'device',
    columns: 3,
    fields: [
      { key: 'loop', type: 'text', label: 'Loop / circuit' },
      { key: 'address', type: 'text', label: 'Address' },
      { key: 'zone', type: 'text', label: 'Zone' },
      select('deviceType', 'Device type', alarmDeviceTypeOptions),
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
      select('result', 'Result', passFailNaOptions),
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
          requiredCertRefField('Certificate reference', 'e.g. FA-COM-0087'),
          workDate('commissioningDate', 'Date commissioned'),
          ...clientContactFields(),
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
          yesNo('arcMonitoring', 'Monitored by an alarm receiving centre'),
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
          yesNo('detectorsTested', 'Every detector tested with the right stimulus'),
          yesNo('callPointsTested', 'Every manual call point tested'),
          yesNo('soundersTested', 'Every sounder and VAD operated'),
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
          yesNo('soundLevelsCompliant', 'Sound levels meet BS 5839-1 throughout'),
          yesNoNa('vadCoverageVerified', 'VAD coverage verified (BS EN 54-23)'),
        ],
      },
      {
        kind: 'section',
        key: 'systemTests',
        title: 'System Functions',
        columns: 2,
        fields: [
          yesNo('causeEffectVerified', 'Cause and effect matches the design'),
          yesNo(
            'faultIndicationsTested',
            'Fault indications verified (open, short, earth, mains, battery)',
          ),
          yesNo('batteryStandbyVerified', 'Standby batteries meet the calculated capacity'),
          yesNoNa('arcSignalsVerified', 'Fire and fault signals confirmed by the ARC'),
          select(
            'ancillaryInterfaces',
            'Door releases, plant shutdown and lift recall',
            passFailNaOptions,
          ),
          yesNo('zoneChartCorrect', 'Zone chart matches the zones'),
          yesNo('labellingCorrect', 'Panel text matches device locations'),
          yesNo('installationInspected', 'Workmanship and cable support inspected'),
          yesNo('falseAlarmPotential', 'No likely sources of false alarm left'),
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
        defaultItem: blankItem(deviceSections),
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
          yesNo('asFittedDrawingsProvided', 'As-fitted drawings checked and provided'),
          yesNo('logBookProvided', 'Log book provided'),
          yesNo('operatingInstructionsProvided', 'Operating instructions provided'),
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
          ...signerFields(engineer),
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Received on behalf of the client',
        columns: 2,
        fields: [{ key: 'clientRepName', type: 'text', label: 'Name' }, ...signerFields(client)],
      },
    ],
  },
];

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
      yesCheck('Every detector tested', 'detectorsTested'),
      yesCheck('Every manual call point tested', 'callPointsTested'),
      yesCheck('Every sounder and VAD operated', 'soundersTested'),
      yesCheck('Sound levels meet BS 5839-1', 'soundLevelsCompliant'),
      yesOrNaCheck('VAD coverage verified', 'vadCoverageVerified'),
      yesCheck('Cause and effect verified', 'causeEffectVerified'),
      yesCheck('Fault indications verified', 'faultIndicationsTested'),
      yesCheck('Standby battery capacity verified', 'batteryStandbyVerified'),
      yesOrNaCheck('ARC signalling verified', 'arcSignalsVerified'),
      yesCheck('Zone chart correct', 'zoneChartCorrect'),
      yesCheck('Device labelling correct', 'labellingCorrect'),
      { label: 'Sound level meter recorded', field: 'soundMeterMake' },
      yesCheck('As-fitted drawings provided', 'asFittedDrawingsProvided'),
      yesCheck('Log book provided', 'logBookProvided'),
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
    signatures: [signerOnPdf(engineer), signerOnPdf(client)],
  }),
};

export default schema;
