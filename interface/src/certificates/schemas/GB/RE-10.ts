import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import {
  mcsCertificateField,
  mustBeYes,
  pvInverterFields,
  pvModuleFields,
  systemSizeField,
  yesNoQuestion,
} from '../shared/electrical-pv-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';

const withBattery = { field: 'batteryInstalled', op: 'eq', value: 'yes' } as const;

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
          {
            key: 'certRef',
            type: 'text',
            label: 'Certificate reference',
            placeholder: 'e.g. PVH-2025-001',
            validation: { required: true },
          },
          {
            key: 'handoverDate',
            type: 'date',
            label: 'Date of handover',
            defaultValue: 'today',
            validation: { required: true },
          },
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
          {
            key: 'batteryInstalled',
            type: 'radio-group',
            label: 'Battery installed',
            options: yesNoOptions,
          },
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
          yesNoQuestion('mcsCertificateProvided', 'MCS installation certificate'),
          yesNoQuestion('eicProvided', 'BS 7671 Electrical Installation Certificate'),
          yesNoQuestion('g98NotificationCopy', 'Copy of the DNO (G98/G99) notification'),
          yesNoQuestion('performanceEstimateCopy', 'MCS performance estimate'),
          yesNoQuestion('systemManualProvided', 'System operation and maintenance manual'),
          yesNoQuestion('moduleDatasheets', 'Module datasheets'),
          yesNoQuestion('inverterManual', 'Inverter manual'),
          yesNoQuestion('layoutDrawing', 'Array layout and string diagram'),
          yesNoQuestion('electricalSchematic', 'Electrical schematic'),
          yesNoQuestion('testResultsProvided', 'Commissioning and array test results'),
          yesNoQuestion(
            'buildingRegsCompliance',
            'Building Regulations compliance certificate (or notice it will follow)',
          ),
          yesNoQuestion('warrantyDocsProvided', 'Warranty documents'),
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
          yesNoQuestion('isolationProcedureShown', 'Safe shut-down and isolation procedure'),
          yesNoQuestion('inverterDisplayExplained', 'Inverter display and status lights'),
          yesNoQuestion('monitoringAppSetup', 'Monitoring app set up', yesNoNaOptions),
          yesNoQuestion('meterReadingShown', 'Reading the generation meter'),
          yesNoQuestion('maintenanceRequirements', 'Maintenance and inspection needs'),
          yesNoQuestion(
            'emergencyProcedure',
            'What to do in an emergency, including telling the fire service about the PV',
          ),
          yesNoQuestion('faultReporting', 'How to report a fault'),
          yesNoQuestion('exportTariffSeg', 'Applying for the Smart Export Guarantee'),
          yesNoQuestion('batteryOperationExplained', 'Battery operation', yesNoNaOptions),
          yesNoQuestion('cleaningAdvice', 'Safe cleaning of the modules'),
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
          {
            key: 'insuranceBackedWarranty',
            type: 'radio-group',
            label: 'Insurance-backed guarantee provided',
            options: yesNoOptions,
          },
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
          {
            key: 'warrantyRegistered',
            type: 'radio-group',
            label: 'Manufacturer warranties registered for the client',
            options: yesNoNaOptions,
          },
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
          ...signatureWithDate({
            signatureKey: 'installerSignature',
            signatureLabel: 'Installer signature',
            dateKey: 'installerSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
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
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Client signature',
            dateKey: 'clientSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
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
      mustBeYes('MCS certificate handed over', 'mcsCertificateProvided'),
      mustBeYes('Electrical Installation Certificate handed over', 'eicProvided'),
      mustBeYes('DNO notification copy handed over', 'g98NotificationCopy'),
      mustBeYes('Performance estimate handed over', 'performanceEstimateCopy'),
      mustBeYes('System manual handed over', 'systemManualProvided'),
      mustBeYes('Layout and string diagram handed over', 'layoutDrawing'),
      mustBeYes('Test results handed over', 'testResultsProvided'),
      mustBeYes('Building Regulations compliance addressed', 'buildingRegsCompliance'),
      mustBeYes('Warranty documents handed over', 'warrantyDocsProvided'),
      mustBeYes('Shut-down procedure shown', 'isolationProcedureShown'),
      mustBeYes('Inverter display explained', 'inverterDisplayExplained'),
      mustBeYes('Meter reading shown', 'meterReadingShown'),
      mustBeYes('Maintenance needs explained', 'maintenanceRequirements'),
      mustBeYes('Emergency procedure explained', 'emergencyProcedure'),
      mustBeYes('Smart Export Guarantee explained', 'exportTariffSeg'),
      { label: 'Workmanship warranty stated', field: 'workmanshipWarrantyYears' },
      mustBeYes('Insurance-backed guarantee provided', 'insuranceBackedWarranty'),
      { label: 'Installer signed', field: 'installerSignature' },
      { label: 'Client signed', field: 'clientSignature' },
      {
        label: 'Client confirmed receipt',
        field: 'clientConfirmation',
        expect: { op: 'eq', value: true },
      },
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
    signatures: [
      {
        label: 'Installer',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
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
