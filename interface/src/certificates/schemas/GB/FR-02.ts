import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate, yesNo, yesNoNa } from '../shared/fields';
import {
  alarmCategoryField,
  alarmDeviceTypeOptions,
  alarmPanelFields,
  alarmSystemTypeField,
  fireAlarmSchemeOptions,
  fireCableOptions,
  fireDisclaimer,
  fireInstallerFields,
  premisesFields,
} from '../shared/fire-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { clientContactFields } from '../shared/property';

const installer = issuerSigner('Installer', 'installer', {
  additionalInfo: [
    { key: 'installerQualifications', label: 'Qualifications' },
    { key: 'installerCompany', label: 'Company' },
  ],
  dateLabel: 'Date',
});

const deviceSections: readonly Section[] = [
  {
    key: 'device',
    columns: 3,
    fields: [
      { key: 'zone', type: 'text', label: 'Zone' },
      { key: 'address', type: 'text', label: 'Loop / address', placeholder: 'e.g. 1/023' },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Ground floor corridor',
        validation: { required: true },
      },
      select('deviceType', 'Device type', alarmDeviceTypeOptions),
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      select('result', 'Functional test', passFailNaOptions),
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
        title: 'Certificate',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. FA-INST-0142'),
          workDate('commissioningDate', 'Date commissioned'),
          { key: 'installationCompletedDate', type: 'date', label: 'Installation completed' },
          {
            key: 'buildingUse',
            type: 'text',
            label: 'Use of premises',
            placeholder: 'e.g. Offices, care home',
          },
        ],
      },
      {
        kind: 'section',
        key: 'clientPremises',
        title: 'Client & Premises',
        columns: 2,
        fields: [
          ...clientContactFields(),
          ...premisesFields,
          {
            key: 'extentOfSystem',
            type: 'textarea',
            label: 'Extent of the system covered by this certificate',
            colSpan: 2,
            validation: { required: true },
          },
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
        key: 'design',
        title: 'Category & Equipment',
        columns: 2,
        fields: [
          alarmCategoryField('systemCategory'),
          alarmSystemTypeField,
          ...alarmPanelFields,
          { key: 'firmwareVersion', type: 'text', label: 'Panel firmware version' },
          {
            key: 'numberOfZones',
            type: 'number',
            label: 'Detection zones',
            validation: { min: 1 },
          },
          {
            key: 'numberOfLoops',
            type: 'number',
            label: 'Addressable loops',
            validation: { min: 0 },
            visibleWhen: { field: 'systemType', op: 'in', value: ['addressable', 'hybrid'] },
          },
          {
            key: 'numberOfDevices',
            type: 'number',
            label: 'Total devices',
            validation: { min: 0 },
          },
          {
            key: 'numberOfRepeaters',
            type: 'number',
            label: 'Repeater panels',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'power',
        title: 'Power Supply & Wiring',
        columns: 2,
        fields: [
          {
            key: 'mainsSupplyCircuit',
            type: 'text',
            label: 'Mains supply circuit',
            placeholder: 'e.g. DB1 way 4, labelled "FIRE ALARM — DO NOT SWITCH OFF"',
            colSpan: 2,
          },
          {
            key: 'standbyBatteryCapacity',
            type: 'number',
            label: 'Standby battery capacity',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          {
            key: 'standbyPeriod',
            type: 'number',
            label: 'Standby period',
            suffix: 'h',
            helpText: 'At least 24 h, then 30 min in alarm; 72 h where nobody is present to act',
            validation: { min: 0 },
          },
          select('cableType', 'Fire alarm cable', fireCableOptions),
          yesNo('arcConnected', 'Monitored by an alarm receiving centre'),
          {
            key: 'arcName',
            type: 'text',
            label: 'Alarm receiving centre',
            visibleWhen: { field: 'arcConnected', op: 'eq', value: 'yes' },
          },
          {
            key: 'designCertificateRef',
            type: 'text',
            label: 'Design certificate reference',
          },
          {
            key: 'variations',
            type: 'textarea',
            label: 'Agreed variations from BS 5839-1',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'devices',
    label: 'Devices',
    title: 'Device Schedule',
    content: [
      {
        kind: 'repeating',
        key: 'devices',
        itemLabel: 'Device',
        titleTemplate: '{address} {location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(deviceSections),
        sections: deviceSections,
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Installation Tests & Commissioning',
    content: [
      {
        kind: 'section',
        key: 'wiringTests',
        title: 'Wiring Tests',
        columns: 2,
        fields: [
          {
            key: 'insulationResistance',
            type: 'number',
            label: 'Lowest insulation resistance',
            suffix: 'MΩ',
            helpText: 'At least 2 MΩ between conductors and to earth',
            validation: { min: 0, required: true },
          },
          {
            key: 'testVoltage',
            type: 'select',
            label: 'Insulation test voltage',
            options: [
              { value: '250', label: '250 V' },
              { value: '500', label: '500 V' },
            ],
          },
          { key: 'testInstrument', type: 'text', label: 'Test instrument (make / serial)' },
          {
            key: 'earthContinuity',
            type: 'number',
            label: 'Highest earth continuity',
            suffix: 'Ω',
            validation: { min: 0 },
          },
          {
            key: 'loopResistance',
            type: 'number',
            label: 'Highest loop resistance',
            suffix: 'Ω',
            helpText: 'Within the panel manufacturer’s limit for the loop',
            validation: { min: 0 },
            visibleWhen: { field: 'systemType', op: 'in', value: ['addressable', 'hybrid'] },
          },
        ],
      },
      {
        kind: 'section',
        key: 'functionalTests',
        title: 'Functional Tests',
        columns: 2,
        fields: [
          yesNo('allDevicesTested', 'Every detector and call point tested'),
          {
            key: 'soundPressureLevel',
            type: 'number',
            label: 'Lowest sound level measured',
            suffix: 'dB(A)',
            helpText: '65 dB(A) generally; 75 dB(A) at the bedhead where people sleep',
            validation: { min: 0, max: 140 },
          },
          yesNo('minimumSoundLevelMet', 'Minimum sound levels achieved throughout'),
          yesNoNa('vadsTested', 'Visual alarm devices cover their areas (BS EN 54-23)'),
          yesNo('causeEffectTested', 'Cause and effect verified against the design'),
          yesNo(
            'faultSignalsTested',
            'Fault warnings verified (mains, battery, open and short circuit, earth)',
          ),
          yesNo('batteryLoadTest', 'Standby battery capacity verified by calculation'),
          yesNoNa('arcSignalTested', 'Fire and fault signals received by the ARC'),
          yesNo('falseAlarmMeasures', 'Measures to limit false alarms applied'),
          yesNoNa('soakTestCompleted', 'Soak period completed without unwanted alarms'),
          {
            key: 'commissioningNotes',
            type: 'textarea',
            label: 'Commissioning notes',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Documentation & Compliance',
    content: [
      {
        kind: 'section',
        key: 'handover',
        title: 'Documents Handed Over',
        columns: 2,
        fields: [
          yesNo('asFittedDrawings', 'As-fitted drawings provided'),
          yesNo('logBookProvided', 'System log book provided'),
          yesNo('operatingInstructions', 'Operating and maintenance instructions provided'),
          yesNo('zonePlanDisplayed', 'Zone plan displayed at the panel'),
          yesNo('userTrainingGiven', 'Responsible person trained to use the system'),
          yesNoNa('sparesProvided', 'Call point test keys and spares provided'),
          {
            key: 'responsiblePersonName',
            type: 'text',
            label: 'Person responsible for the system',
          },
          { key: 'nextServiceDate', type: 'date', label: 'First service due' },
        ],
      },
      {
        kind: 'section',
        key: 'standards',
        title: 'Compliance',
        columns: 1,
        fields: [
          {
            key: 'compliesWithBs5839',
            type: 'checkbox',
            label:
              'The installation complies with BS 5839-1 and the design, except for the variations recorded',
          },
          {
            key: 'wiringCompliesBs7671',
            type: 'checkbox',
            label: 'The mains supply wiring complies with BS 7671',
          },
          { key: 'outstandingWorks', type: 'textarea', label: 'Outstanding works' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Declarations',
    content: [
      {
        kind: 'section',
        key: 'installer',
        title: 'Installer',
        columns: 2,
        fields: [...fireInstallerFields(fireAlarmSchemeOptions), ...signerFields(installer)],
      },
      {
        kind: 'section',
        key: 'commissioner',
        title: 'Commissioning Engineer',
        columns: 2,
        fields: [
          {
            key: 'commissioningEngineerName',
            type: 'text',
            label: 'Commissioning engineer',
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'commissioningSignature',
            signatureLabel: 'Commissioning engineer signature',
            dateKey: 'commissioningSignatureDate',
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
        fields: signatureWithDate({
          signatureKey: 'clientSignature',
          signatureLabel: 'Client signature',
          dateKey: 'clientSignatureDate',
          dateDefaultsToToday: true,
        }),
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-02',
  country: 'GB',
  title: 'Fire Alarm Installation Certificate',
  version: 2,
  issueDateField: 'commissioningDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'FR-02 Installation Requirements (BS 5839-1)',
    items: [
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'System category specified', field: 'systemCategory' },
      {
        label: 'Insulation resistance at least 2 MΩ',
        field: 'insulationResistance',
        expect: { op: 'gte', value: 2 },
      },
      yesCheck('Every detector and call point tested', 'allDevicesTested'),
      yesCheck('Minimum sound levels achieved', 'minimumSoundLevelMet'),
      yesCheck('Cause and effect verified', 'causeEffectTested'),
      yesCheck('Fault warnings verified', 'faultSignalsTested'),
      yesCheck('Standby battery capacity verified', 'batteryLoadTest'),
      yesCheck('As-fitted drawings provided', 'asFittedDrawings'),
      yesCheck('Log book provided', 'logBookProvided'),
      yesCheck('Operating instructions provided', 'operatingInstructions'),
      yesCheck('Zone plan displayed at the panel', 'zonePlanDisplayed'),
      yesCheck('Responsible person trained', 'userTrainingGiven'),
      { label: 'Installation complies with BS 5839-1', field: 'compliesWithBs5839' },
      { label: 'Signed by the installer', field: 'installerSignature' },
      { label: 'Signed by the commissioning engineer', field: 'commissioningSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Alarm Installation Certificate',
    subtitle: 'BS 5839-1 — Fire detection and fire alarm systems for buildings',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'commissioningDate', label: 'Commissioned', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemCategory', label: 'Category' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [
      signerOnPdf(installer),
      {
        label: 'Commissioning engineer',
        signatureKey: 'commissioningSignature',
        nameKey: 'commissioningEngineerName',
        dateKey: 'commissioningSignatureDate',
      },
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
    signaturesTitle: 'Declarations',
  }),
};

export default schema;
