import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import {
  mcsCertificateField,
  pvInverterFields,
  pvModuleFields,
  systemSizeField,
} from '../shared/electrical-pv-parts';
import { radioGroup, required, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';

const withBattery = { field: 'batteryInstalled', op: 'eq', value: 'yes' } as const;

const installer = issuerSigner('Installer', 'installer', { dateLabel: 'Date' });
const client = issuerSigner('Client', 'client', { dateLabel: 'Date' });

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Handover Details',
    content: [
      {
        kind: 'section',
        key: 'handoverDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. PVH-2025-001'),
          workDate('handoverDate', 'Date of handover'),
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          {
            key: 'propertyAddress',
            type: 'textarea',
            label: 'Installation address',
            validation: { required: true },
          },
          { ...mcsCertificateField, validation: { required: true } },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'System Handed Over',
    content: [
      {
        kind: 'section',
        key: 'pvSystem',
        title: 'Solar PV',
        columns: 3,
        fields: [
          systemSizeField,
          ...pvModuleFields,
          ...pvInverterFields,
          {
            key: 'estimatedAnnualGeneration',
            type: 'number',
            label: 'Estimated annual generation',
            suffix: 'kWh',
            helpText: 'The MCS standard estimate given before installation',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'battery',
        title: 'Battery Storage',
        columns: 3,
        fields: [
          yesNo('batteryInstalled', 'Battery installed'),
          {
            key: 'batteryModel',
            type: 'text',
            label: 'Battery make / model',
            visibleWhen: withBattery,
          },
          {
            key: 'batteryCapacity',
            type: 'number',
            label: 'Usable capacity',
            suffix: 'kWh',
            visibleWhen: withBattery,
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'documentation',
    label: 'Documentation',
    title: 'Documents Handed Over',
    content: [
      {
        kind: 'section',
        key: 'documents',
        columns: 2,
        fields: [
          radioGroup(
            'mcsCertificateProvided',
            'MCS installation certificate',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'eicProvided',
            'BS 7671 Electrical Installation Certificate',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'g98NotificationCopy',
            'Copy of the DNO (G98/G99) notification',
            yesNoOptions,
            required,
          ),
          radioGroup('performanceEstimateCopy', 'MCS performance estimate', yesNoOptions, required),
          radioGroup(
            'systemManualProvided',
            'System operation and maintenance manual',
            yesNoOptions,
            required,
          ),
          radioGroup('moduleDatasheets', 'Module datasheets', yesNoOptions, required),
          radioGroup('inverterManual', 'Inverter manual', yesNoOptions, required),
          radioGroup('layoutDrawing', 'Array layout and string diagram', yesNoOptions, required),
          radioGroup('electricalSchematic', 'Electrical schematic', yesNoOptions, required),
          radioGroup(
            'testResultsProvided',
            'Commissioning and array test results',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'buildingRegsCompliance',
            'Building Regulations compliance certificate (or notice it will follow)',
            yesNoOptions,
            required,
          ),
          radioGroup('warrantyDocsProvided', 'Warranty documents', yesNoOptions, required),
        ],
      },
    ],
  },
  {
    key: 'training',
    label: 'Training',
    title: 'Client Training',
    content: [
      {
        kind: 'section',
        key: 'explained',
        title: 'Explained and demonstrated to the client',
        columns: 2,
        fields: [
          radioGroup(
            'isolationProcedureShown',
            'Safe shut-down and isolation procedure',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'inverterDisplayExplained',
            'Inverter display and status lights',
            yesNoOptions,
            required,
          ),
          radioGroup('monitoringAppSetup', 'Monitoring app set up', yesNoNaOptions, required),
          radioGroup('meterReadingShown', 'Reading the generation meter', yesNoOptions, required),
          radioGroup(
            'maintenanceRequirements',
            'Maintenance and inspection needs',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'emergencyProcedure',
            'What to do in an emergency, including telling the fire service about the PV',
            yesNoOptions,
            required,
          ),
          radioGroup('faultReporting', 'How to report a fault', yesNoOptions, required),
          radioGroup(
            'exportTariffSeg',
            'Applying for the Smart Export Guarantee',
            yesNoOptions,
            required,
          ),
          radioGroup('batteryOperationExplained', 'Battery operation', yesNoNaOptions, required),
          radioGroup('cleaningAdvice', 'Safe cleaning of the modules', yesNoOptions, required),
        ],
      },
    ],
  },
  {
    key: 'warranty',
    label: 'Warranty',
    title: 'Warranties & Consumer Protection',
    content: [
      {
        kind: 'section',
        key: 'warranties',
        columns: 3,
        fields: [
          {
            key: 'workmanshipWarrantyYears',
            type: 'number',
            label: 'Workmanship warranty',
            suffix: 'years',
            helpText: 'MCS requires at least 2 years',
            validation: { required: true, min: 0 },
          },
          yesNo('insuranceBackedWarranty', 'Insurance-backed guarantee provided'),
          {
            key: 'ibgProvider',
            type: 'text',
            label: 'Guarantee provider',
            visibleWhen: { field: 'insuranceBackedWarranty', op: 'eq', value: 'yes' },
          },
          {
            key: 'moduleProductWarrantyYears',
            type: 'number',
            label: 'Module product warranty',
            suffix: 'years',
            validation: { min: 0 },
          },
          {
            key: 'modulePerformanceWarrantyYears',
            type: 'number',
            label: 'Module performance warranty',
            suffix: 'years',
            validation: { min: 0 },
          },
          {
            key: 'inverterWarrantyYears',
            type: 'number',
            label: 'Inverter warranty',
            suffix: 'years',
            validation: { min: 0 },
          },
          {
            key: 'batteryWarrantyYears',
            type: 'number',
            label: 'Battery warranty',
            suffix: 'years',
            visibleWhen: withBattery,
            validation: { min: 0 },
          },
          yesNoNa('warrantyRegistered', 'Manufacturer warranties registered for the client'),
          {
            key: 'consumerCode',
            type: 'select',
            label: 'Consumer code',
            options: [
              { value: 'RECC', label: 'RECC' },
              { value: 'HIES', label: 'HIES' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Handover Declaration',
    content: [
      {
        kind: 'section',
        key: 'installer',
        title: 'Installer',
        columns: 2,
        fields: [
          {
            key: 'installerName',
            type: 'text',
            label: 'Installer name',
            validation: { required: true },
          },
          { key: 'installerCompany', type: 'text', label: 'Company' },
          { key: 'installerContact', type: 'text', label: 'Telephone' },
          { key: 'remarks', type: 'textarea', label: 'Remarks' },
          ...signerFields(installer),
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 2,
        fields: [
          {
            key: 'clientConfirmation',
            type: 'checkbox',
            label:
              'I have received the documents listed and had the operation of the system explained to me',
            colSpan: 2,
          },
          ...signerFields(client),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'RE-10',
  country: 'GB',
  title: 'Solar PV Client Handover Certificate',
  version: 1,
  issueDateField: 'handoverDate',
  steps,
  complianceChecklist: {
    title: 'Solar PV Handover Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Installation address recorded', field: 'propertyAddress' },
      { label: 'MCS certificate number recorded', field: 'mcsCertificateNumber' },
      yesCheck('MCS certificate handed over', 'mcsCertificateProvided'),
      yesCheck('Electrical Installation Certificate handed over', 'eicProvided'),
      yesCheck('DNO notification copy handed over', 'g98NotificationCopy'),
      yesCheck('Performance estimate handed over', 'performanceEstimateCopy'),
      yesCheck('System manual handed over', 'systemManualProvided'),
      yesCheck('Layout and string diagram handed over', 'layoutDrawing'),
      yesCheck('Test results handed over', 'testResultsProvided'),
      yesCheck('Building Regulations compliance addressed', 'buildingRegsCompliance'),
      yesCheck('Warranty documents handed over', 'warrantyDocsProvided'),
      yesCheck('Shut-down procedure shown', 'isolationProcedureShown'),
      yesCheck('Inverter display explained', 'inverterDisplayExplained'),
      yesCheck('Meter reading shown', 'meterReadingShown'),
      yesCheck('Maintenance needs explained', 'maintenanceRequirements'),
      yesCheck('Emergency procedure explained', 'emergencyProcedure'),
      yesCheck('Smart Export Guarantee explained', 'exportTariffSeg'),
      { label: 'Workmanship warranty stated', field: 'workmanshipWarrantyYears' },
      yesCheck('Insurance-backed guarantee provided', 'insuranceBackedWarranty'),
      { label: 'Installer signed', field: 'installerSignature' },
      { label: 'Client signed', field: 'clientSignature' },
      tickedCheck('Client confirmed receipt', 'clientConfirmation'),
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Solar PV Client Handover Certificate',
    subtitle: 'MCS MIS 3002 — Handover of a solar PV installation',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'handoverDate', label: 'Handed Over', format: 'date' },
      { key: 'clientName', label: 'Client' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'systemSizeKwp', label: 'System Size (kWp)' },
      { key: 'mcsCertificateNumber', label: 'MCS Certificate' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [signerOnPdf(installer), signerOnPdf(client)],
  }),
};

export default schema;
