import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import { signaturesSection, signerOnPdf } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { reviewFromSteps } from '../shared/layout';
import { domesticCategoryOptions, fireAlarmSchemeOptions } from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  clientSigner,
  contractorFields,
  contractorSigner,
} from '../shared/life-safety-parts';
import { passFailOptions, satisfactoryOptions, yesNoOptions } from '../shared/options';

const engineer = contractorSigner(
  'Commissioning Engineer',
  'engineer',
  'Commissioning engineer signature',
);

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Dwelling & Commissioning Engineer',
    content: [
      certificateSection({ dateKey: 'commissioningDate', dateLabel: 'Date of commissioning' }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Dwelling',
        columns: 2,
        fields: clientFields,
      },
      {
        kind: 'section',
        key: 'commissioningEngineer',
        title: 'Commissioning Engineer',
        columns: 2,
        fields: contractorFields({
          nameKey: 'engineerName',
          nameLabel: 'Commissioning engineer',
          schemes: fireAlarmSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'System Commissioned',
    content: [
      {
        kind: 'section',
        key: 'systemSummary',
        columns: 2,
        fields: [
          select('category', 'Category of system', domesticCategoryOptions, required),
          {
            key: 'installationCertificateRef',
            type: 'text',
            label: 'Installation certificate reference',
            validation: { required: true },
          },
          {
            key: 'installingContractor',
            type: 'text',
            label: 'Installing contractor',
            helpText: 'When the system was installed by another firm',
          },
          { key: 'panelMake', type: 'text', label: 'Panel manufacturer' },
          { key: 'panelModel', type: 'text', label: 'Panel model' },
          { key: 'zoneCount', type: 'number', label: 'Zones', validation: { min: 1 } },
          { key: 'detectorCount', type: 'number', label: 'Detectors', validation: { min: 0 } },
          { key: 'sounderCount', type: 'number', label: 'Sounders', validation: { min: 0 } },
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning Checks',
    content: [
      {
        kind: 'section',
        key: 'inspection',
        title: 'Inspection',
        columns: 2,
        fields: [
          select(
            'visualInspection',
            'Installation matches the design and is undamaged',
            satisfactoryOptions,
          ),
          {
            key: 'falseAlarmAssessment',
            type: 'select',
            label: 'Detectors clear of likely false alarm sources',
            helpText: 'Cooking fumes, steam, dust, and detectors left with their covers on',
            options: yesNoOptions,
          },
          select('zoneChartDisplayed', 'Zone chart displayed at the panel', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'functionalTests',
        title: 'Functional Tests',
        columns: 2,
        fields: [
          select(
            'allDevicesFunctionTested',
            'Every detector and call point operated',
            passFailOptions,
            required,
          ),
          select('detectorsCorrectZone', 'Each device indicated in its correct zone', yesNoOptions),
          select('interlinkOperation', 'All sounders operate from any device', passFailOptions),
          {
            key: 'soundLevelBedroom',
            type: 'number',
            label: 'Lowest sound level at a bedhead',
            suffix: 'dB(A)',
            helpText: 'At least 75 dB(A) with doors closed',
            validation: { min: 0, max: 140 },
          },
          {
            key: 'soundLevelCirculation',
            type: 'number',
            label: 'Lowest sound level in circulation areas',
            suffix: 'dB(A)',
            validation: { min: 0, max: 140 },
          },
          select(
            'mainsFailureTest',
            'Mains failure indicated and system runs on battery',
            passFailOptions,
          ),
          select('faultSignalsTest', 'Fault signals indicated', passFailOptions),
        ],
      },
      {
        kind: 'section',
        key: 'standby',
        title: 'Standby Supply',
        columns: 2,
        fields: [
          {
            key: 'batteryCapacityRequired',
            type: 'number',
            label: 'Battery capacity required by calculation',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          {
            key: 'batteryCapacityFitted',
            type: 'number',
            label: 'Battery capacity fitted',
            suffix: 'Ah',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'notes',
        fields: [{ key: 'commissioningNotes', type: 'textarea', label: 'Commissioning notes' }],
      },
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Test Equipment Used',
    content: [
      {
        kind: 'section',
        key: 'testEquipment',
        columns: 2,
        fields: [
          { key: 'soundMeterMake', type: 'text', label: 'Sound level meter make and model' },
          { key: 'soundMeterSerial', type: 'text', label: 'Sound level meter serial number' },
          {
            key: 'soundMeterCalibrationDate',
            type: 'date',
            label: 'Sound level meter calibration date',
          },
          {
            key: 'detectorTester',
            type: 'text',
            label: 'Detector test equipment',
            placeholder: 'e.g. smoke aerosol and heat tester on pole',
          },
          { key: 'multimeterSerial', type: 'text', label: 'Multimeter serial number' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Commissioning Declaration',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: [
          select(
            'systemFitForHandover',
            'System commissioned and fit for handover',
            yesNoOptions,
            required,
          ),
          { key: 'nextServiceDue', type: 'date', label: 'First service due' },
          {
            key: 'outstandingWork',
            type: 'textarea',
            label: 'Work outstanding before the system can be accepted',
            colSpan: 2,
          },
        ],
      },
      signaturesSection([engineer, clientSigner], { columns: 2 }),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-14',
  country: 'GB',
  title: 'BS 5839-6 Domestic Fire Alarm Commissioning Certificate (Grade A)',
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'BS 5839-6 Grade A Commissioning Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Dwelling address recorded', field: 'propertyAddress' },
      { label: 'Category of system stated', field: 'category' },
      { label: 'Installation certificate referenced', field: 'installationCertificateRef' },
      passedCheck('Every detector and call point operated', 'allDevicesFunctionTested'),
      passedCheck('All sounders operate from any device', 'interlinkOperation'),
      {
        label: 'At least 75 dB(A) at every bedhead',
        field: 'soundLevelBedroom',
        expect: { op: 'gte', value: 75 },
      },
      passedCheck('Mains failure test passed', 'mainsFailureTest'),
      passedCheck('Fault signals indicated', 'faultSignalsTest'),
      { label: 'Battery capacity fitted recorded', field: 'batteryCapacityFitted' },
      { label: 'Sound level meter identified', field: 'soundMeterSerial' },
      yesCheck('System fit for handover', 'systemFitForHandover'),
      { label: 'Commissioning engineer signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Domestic Fire Alarm Commissioning Certificate',
    subtitle: 'BS 5839-6 — Grade A system',
    expiryDateField: 'nextServiceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'commissioningDate', label: 'Commissioned', format: 'date' },
      { key: 'propertyAddress', label: 'Dwelling' },
      { key: 'clientName', label: 'Client' },
      { key: 'category', label: 'Category', format: 'enum' },
      { key: 'systemFitForHandover', label: 'Fit for Handover', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [signerOnPdf(engineer), signerOnPdf(clientSigner)],
  }),
};

export default schema;
