import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { reviewFromSteps } from '../shared/layout';
import {
  domesticCategoryOptions,
  fireAlarmSchemeOptions,
  passFailOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
  passedCheck,
  yesCheck,
} from '../shared/life-safety-parts';
import { satisfactoryOptions, yesNoOptions } from '../shared/options';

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
          {
            key: 'category',
            type: 'select',
            label: 'Category of system',
            options: domesticCategoryOptions,
            validation: { required: true },
          },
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
          {
            key: 'visualInspection',
            type: 'select',
            label: 'Installation matches the design and is undamaged',
            options: satisfactoryOptions,
          },
          {
            key: 'falseAlarmAssessment',
            type: 'select',
            label: 'Detectors clear of likely false alarm sources',
            helpText: 'Cooking fumes, steam, dust, and detectors left with their covers on',
            options: yesNoOptions,
          },
          {
            key: 'zoneChartDisplayed',
            type: 'select',
            label: 'Zone chart displayed at the panel',
            options: yesNoOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'functionalTests',
        title: 'Functional Tests',
        columns: 2,
        fields: [
          {
            key: 'allDevicesFunctionTested',
            type: 'select',
            label: 'Every detector and call point operated',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'detectorsCorrectZone',
            type: 'select',
            label: 'Each device indicated in its correct zone',
            options: yesNoOptions,
          },
          {
            key: 'interlinkOperation',
            type: 'select',
            label: 'All sounders operate from any device',
            options: passFailOptions,
          },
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
          {
            key: 'mainsFailureTest',
            type: 'select',
            label: 'Mains failure indicated and system runs on battery',
            options: passFailOptions,
          },
          {
            key: 'faultSignalsTest',
            type: 'select',
            label: 'Fault signals indicated',
            options: passFailOptions,
          },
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
          {
            key: 'systemFitForHandover',
            type: 'select',
            label: 'System commissioned and fit for handover',
            options: yesNoOptions,
            validation: { required: true },
          },
          { key: 'nextServiceDue', type: 'date', label: 'First service due' },
          {
            key: 'outstandingWork',
            type: 'textarea',
            label: 'Work outstanding before the system can be accepted',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'signatures',
        title: 'Signatures',
        columns: 2,
        fields: [
          ...signatureWithDate({
            signatureKey: 'engineerSignature',
            signatureLabel: 'Commissioning engineer signature',
            dateKey: 'engineerSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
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
    signatures: [
      {
        label: 'Commissioning Engineer',
        signatureKey: 'engineerSignature',
        nameKey: 'engineerName',
        dateKey: 'engineerSignatureDate',
        additionalInfo: [{ key: 'orgMembershipNo', label: 'Scheme No.' }],
      },
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
