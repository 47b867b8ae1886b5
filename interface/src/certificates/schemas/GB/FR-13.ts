import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, tickedCheck, yesCheck } from '../shared/checks';
import { signaturesSection, signerOnPdf } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  domesticCategoryOptions,
  dwellingTypeOptions,
  fireAlarmSchemeOptions,
  fireResistingCableOptions,
  gradeADeviceOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  clientSigner,
  contractorFields,
  contractorSigner,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const installer = contractorSigner('Installer', 'installer');

const deviceSections: readonly Section[] = [
  {
    key: 'device',
    columns: 2,
    fields: [
      { key: 'zone', type: 'text', label: 'Zone', placeholder: 'e.g. 1' },
      { key: 'deviceAddress', type: 'text', label: 'Device address / loop' },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. First floor landing',
        validation: { required: true },
      },
      select('deviceType', 'Device type', gradeADeviceOptions, required),
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      {
        key: 'siting',
        type: 'select',
        label: 'Sited as BS 5839-6 requires',
        helpText: 'Ceiling detectors at least 300 mm from walls and light fittings',
        options: yesNoOptions,
      },
      select('result', 'Tested', passFailOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Dwelling & Installer',
    content: [
      certificateSection({ dateKey: 'installationDate', dateLabel: 'Date installation completed' }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Dwelling',
        columns: 2,
        fields: clientFields,
      },
      {
        kind: 'section',
        key: 'installer',
        title: 'Installer',
        columns: 2,
        fields: contractorFields({
          nameKey: 'installerName',
          nameLabel: 'Installer name',
          companyKey: 'installerCompany',
          schemes: fireAlarmSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Grade A System',
    content: [
      {
        kind: 'section',
        key: 'systemDesign',
        title: 'Design Basis',
        columns: 2,
        fields: [
          select('category', 'Category of system', domesticCategoryOptions, required),
          select('dwellingType', 'Dwelling', dwellingTypeOptions),
          {
            key: 'storeys',
            type: 'number',
            label: 'Storeys',
            validation: { min: 1, max: 50 },
          },
          {
            key: 'designCertificateRef',
            type: 'text',
            label: 'Design certificate reference',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'controlEquipment',
        title: 'Control & Indicating Equipment (BS EN 54-2 / BS EN 54-4)',
        columns: 2,
        fields: [
          { key: 'panelMake', type: 'text', label: 'Panel manufacturer' },
          { key: 'panelModel', type: 'text', label: 'Panel model' },
          {
            key: 'panelLocation',
            type: 'text',
            label: 'Panel location',
            validation: { required: true },
          },
          { key: 'zoneCount', type: 'number', label: 'Number of zones', validation: { min: 1 } },
          {
            key: 'batteryCapacity',
            type: 'number',
            label: 'Standby battery capacity',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          {
            key: 'standbyHours',
            type: 'number',
            label: 'Standby period provided',
            suffix: 'h',
            helpText: 'At least 24 hours followed by 30 minutes in alarm',
            validation: { min: 0 },
          },
          select('arcConnected', 'Signals to an alarm receiving centre', yesNoOptions),
          {
            key: 'arcName',
            type: 'text',
            label: 'Alarm receiving centre',
            visibleWhen: { field: 'arcConnected', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
  {
    key: 'devices',
    label: 'Devices',
    title: 'Devices Installed',
    content: [
      {
        kind: 'repeating',
        key: 'devices',
        itemLabel: 'Device',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 100,
        defaultItem: blankItem(deviceSections),
        sections: deviceSections,
      },
    ],
  },
  {
    key: 'wiring',
    label: 'Wiring',
    title: 'Wiring & Power Supply',
    content: [
      {
        kind: 'section',
        key: 'cabling',
        title: 'Cabling',
        columns: 2,
        fields: [
          select('cableType', 'Cable type', fireResistingCableOptions, required),
          { key: 'cableMake', type: 'text', label: 'Cable manufacturer and type' },
          select(
            'cableSupportFireResistant',
            'Cables supported by non-combustible fixings',
            yesNoOptions,
          ),
          select('segregation', 'Segregated from other services', yesNoOptions),
          {
            key: 'cableRoutesRecorded',
            type: 'checkbox',
            label: 'Cable routes marked on the as-fitted drawings',
          },
        ],
      },
      {
        kind: 'section',
        key: 'mainsSupply',
        title: 'Mains Supply',
        columns: 2,
        fields: [
          {
            key: 'mainsSupplyCircuit',
            type: 'text',
            label: 'Supply circuit',
            placeholder: 'e.g. Consumer unit way 3',
          },
          {
            key: 'supplyProtectiveDevice',
            type: 'text',
            label: 'Protective device',
            placeholder: 'e.g. 6 A Type B MCB',
          },
          {
            key: 'rcdProtected',
            type: 'select',
            label: 'Supply protected by an RCD serving other circuits',
            helpText: 'An RCD should not also protect other circuits of the dwelling',
            options: yesNoNaOptions,
          },
          select(
            'mainsIsolationLabelled',
            'Isolator labelled "FIRE ALARM — DO NOT SWITCH OFF"',
            yesNoOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'wiringTests',
        title: 'Wiring Tests',
        columns: 3,
        fields: [
          {
            key: 'insulationResistance',
            type: 'number',
            label: 'Insulation resistance (500 V)',
            suffix: 'MΩ',
            helpText: 'At least 2 MΩ',
            validation: { min: 0 },
          },
          {
            key: 'earthContinuity',
            type: 'number',
            label: 'Earth continuity',
            suffix: 'Ω',
            validation: { min: 0 },
          },
          {
            key: 'earthLoopImpedance',
            type: 'number',
            label: 'Earth fault loop impedance',
            suffix: 'Ω',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'tests',
    label: 'Tests',
    title: 'Functional Tests',
    content: [
      {
        kind: 'section',
        key: 'deviceTests',
        title: 'Detection & Alarm',
        columns: 2,
        fields: [
          select('detectorsTested', 'Every detector tested with smoke or heat', passFailOptions),
          select('mcpsTested', 'Manual call points tested', passFailNaOptions),
          select('soundersAudible', 'All sounders operate from every detector', yesNoOptions),
          {
            key: 'soundLevelBedroom',
            type: 'number',
            label: 'Lowest sound level at a bedhead, doors closed',
            suffix: 'dB(A)',
            helpText: 'At least 75 dB(A)',
            validation: { min: 0, max: 140 },
          },
          {
            key: 'soundLevelElsewhere',
            type: 'number',
            label: 'Lowest sound level elsewhere',
            suffix: 'dB(A)',
            helpText: 'At least 65 dB(A)',
            validation: { min: 0, max: 140 },
          },
          select(
            'panelZonesCorrect',
            'Zone indications correct and zone chart displayed',
            yesNoOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'powerTests',
        title: 'Power & Signalling',
        columns: 2,
        fields: [
          select('standbyBatteryTest', 'System operates on standby battery', passFailOptions),
          select('mainsFailureIndication', 'Mains failure indicated', passFailOptions),
          select('faultIndication', 'Open and short circuit faults indicated', passFailOptions),
          select(
            'arcSignalTest',
            'Signals received by the alarm receiving centre',
            passFailNaOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'falseAlarms',
        fields: [
          {
            key: 'falseAlarmMeasures',
            type: 'textarea',
            label: 'Measures taken to limit false alarms',
            placeholder: 'e.g. heat detector in kitchen, multi-sensor near bathroom',
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Installation Declaration',
    content: [
      {
        kind: 'section',
        key: 'statements',
        fields: [
          {
            key: 'variations',
            type: 'textarea',
            label: 'Variations from the design or from BS 5839-6',
          },
          confirmation(
            'compliesDesign',
            'The system has been installed in accordance with the design and with BS 5839-6 for a Grade A system, save for the variations above',
          ),
          {
            key: 'documentationProvided',
            type: 'checkbox',
            label: 'As-fitted drawings, user instructions and log book left with the occupier',
          },
          {
            key: 'userInstructed',
            type: 'checkbox',
            label: 'Occupier shown how to operate, silence and test the system',
          },
          { key: 'nextServiceDue', type: 'date', label: 'First service due' },
        ],
      },
      signaturesSection([installer, clientSigner], { columns: 2 }),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-13',
  country: 'GB',
  title: 'BS 5839-6 Domestic Fire Alarm Installation Certificate (Grade A)',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'BS 5839-6 Grade A Installation Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Dwelling address recorded', field: 'propertyAddress' },
      { label: 'Category of system stated', field: 'category' },
      { label: 'Design certificate referenced', field: 'designCertificateRef' },
      { label: 'Panel location recorded', field: 'panelLocation' },
      { label: 'Devices listed', field: 'devices' },
      {
        label: 'Fire-resisting cable or radio-linked devices used',
        field: 'cableType',
        expect: { op: 'in', value: ['enhanced', 'standard', 'radio'] },
      },
      yesCheck('Mains isolator labelled', 'mainsIsolationLabelled'),
      yesCheck('Cables supported by non-combustible fixings', 'cableSupportFireResistant'),
      {
        label: 'Insulation resistance at least 2 MΩ',
        field: 'insulationResistance',
        expect: { op: 'gte', value: 2 },
      },
      { label: 'Earth continuity recorded', field: 'earthContinuity' },
      passedCheck('Every detector tested', 'detectorsTested'),
      yesCheck('All sounders operate from every detector', 'soundersAudible'),
      {
        label: 'At least 75 dB(A) at every bedhead',
        field: 'soundLevelBedroom',
        expect: { op: 'gte', value: 75 },
      },
      {
        label: 'Standby period at least 24 hours',
        field: 'standbyHours',
        expect: { op: 'gte', value: 24 },
      },
      passedCheck('System operates on standby battery', 'standbyBatteryTest'),
      passedCheck('Mains failure indicated', 'mainsFailureIndication'),
      passedCheck('Faults indicated', 'faultIndication'),
      tickedCheck('Compliance with the design declared', 'compliesDesign'),
      tickedCheck('Documentation left with the occupier', 'documentationProvided'),
      { label: 'Installer named', field: 'installerName' },
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Domestic Fire Alarm Installation Certificate',
    subtitle: 'BS 5839-6 — Grade A system',
    expiryDateField: 'nextServiceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'propertyAddress', label: 'Dwelling' },
      { key: 'clientName', label: 'Client' },
      { key: 'category', label: 'Category', format: 'enum' },
      { key: 'designCertificateRef', label: 'Design Certificate' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [signerOnPdf(installer), signerOnPdf(clientSigner)],
  }),
};

export default schema;
