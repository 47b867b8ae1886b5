import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  usAddressFields,
} from '../shared/world-parts';

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Utility',
    content: [
      {
        kind: 'section',
        key: 'site',
        title: 'Installation Address',
        columns: 2,
        fields: usAddressFields,
      },
      {
        kind: 'section',
        key: 'owner',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'System owner',
            validation: { required: true },
          },
          { key: 'utilityName', type: 'text', label: 'Interconnecting utility' },
        ],
      },
    ],
  },
  {
    key: 'design',
    label: 'System Design',
    title: 'System Design',
    content: [
      {
        kind: 'section',
        key: 'size',
        title: 'System Size',
        columns: 2,
        fields: [
          {
            key: 'systemSizeDc',
            type: 'number',
            label: 'Array size (DC, STC)',
            suffix: 'kW',
            validation: { required: true, min: 0 },
          },
          {
            key: 'systemSizeAc',
            type: 'number',
            label: 'Inverter output (AC)',
            suffix: 'kW',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'modules',
        title: 'PV Modules',
        columns: 3,
        fields: [
          { key: 'moduleMake', type: 'text', label: 'Module manufacturer' },
          { key: 'moduleModel', type: 'text', label: 'Module model' },
          {
            key: 'moduleCount',
            type: 'number',
            label: 'Number of modules',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'inverters',
        title: 'Inverters & Storage',
        columns: 2,
        fields: [
          {
            key: 'inverterType',
            type: 'select',
            label: 'Inverter type',
            options: [
              { value: 'string', label: 'String inverter' },
              { value: 'string_optimizers', label: 'String inverter with optimizers' },
              { value: 'microinverters', label: 'Microinverters' },
              { value: 'hybrid', label: 'Hybrid (battery-ready) inverter' },
            ],
          },
          { key: 'inverterMake', type: 'text', label: 'Inverter manufacturer' },
          { key: 'inverterModel', type: 'text', label: 'Inverter model' },
          {
            key: 'batteryStorage',
            type: 'select',
            label: 'Energy storage system included (Article 706)',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'electrical',
    label: 'Electrical',
    title: 'Electrical — NEC Article 690 & 705',
    content: [
      {
        kind: 'section',
        key: 'dcSide',
        title: 'DC Circuits',
        columns: 2,
        fields: [
          {
            key: 'maxSystemVoltage',
            type: 'number',
            label: 'Maximum DC system voltage (690.7)',
            suffix: 'V',
            helpText: 'Temperature-corrected Voc; not above 600 V on one- and two-family dwellings',
            validation: { min: 0 },
          },
          {
            key: 'rapidShutdown',
            type: 'select',
            label: 'Rapid shutdown compliant (690.12)',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'dcDisconnect',
            type: 'select',
            label: 'PV system disconnecting means (690.13, 690.15)',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'arcFaultProtection',
            type: 'select',
            label: 'DC arc-fault protection (690.11)',
            options: yesNoNaOptions,
          },
          {
            key: 'equipmentGrounding',
            type: 'select',
            label: 'Equipment grounding and bonding of array (690.43)',
            options: yesNoOptions,
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'interconnection',
        title: 'Interconnection',
        columns: 2,
        fields: [
          {
            key: 'interconnectionMethod',
            type: 'select',
            label: 'Point of connection (705.11 / 705.12)',
            options: [
              { value: 'load_side_120', label: 'Load side — 120% busbar rule' },
              { value: 'load_side_sum', label: 'Load side — sum of breakers' },
              { value: 'supply_side', label: 'Supply side tap' },
              { value: 'main_breaker_derate', label: 'Load side with main breaker derated' },
            ],
          },
          {
            key: 'backfeedBreakerRating',
            type: 'number',
            label: 'Backfed breaker / OCPD rating',
            suffix: 'A',
            validation: { min: 0 },
          },
          { key: 'acDisconnectLocation', type: 'text', label: 'AC disconnect location' },
          {
            key: 'labelsInstalled',
            type: 'select',
            label: 'Required labels and directory installed (690.56, 705.10)',
            options: yesNoOptions,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Commissioning & Inspection',
    content: [
      {
        kind: 'section',
        key: 'commissioning',
        columns: 2,
        fields: [
          {
            key: 'permitNumber',
            type: 'text',
            label: 'Building / electrical permit number',
            validation: { required: true },
          },
          {
            key: 'ahjInspection',
            type: 'select',
            label: 'AHJ final inspection',
            options: [
              { value: 'passed', label: 'Passed' },
              { value: 'scheduled', label: 'Scheduled' },
              { value: 'not_required', label: 'Not required' },
            ],
          },
          {
            key: 'utilityPto',
            type: 'select',
            label: 'Utility permission to operate',
            options: [
              { value: 'received', label: 'Received' },
              { value: 'pending', label: 'Pending' },
            ],
          },
          {
            key: 'insulationResistance',
            type: 'number',
            label: 'Array insulation resistance',
            suffix: 'MΩ',
            validation: { min: 0 },
          },
          {
            key: 'commissioningTest',
            type: 'select',
            label: 'Commissioning test — inverter producing',
            options: [
              { value: 'pass', label: 'Pass' },
              { value: 'fail', label: 'Fail' },
            ],
            validation: { required: true },
          },
          {
            key: 'roofAttachmentsSealed',
            type: 'select',
            label: 'Roof attachments flashed and sealed',
            options: yesNoNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Installer Declaration & Customer Acceptance',
    content: [
      {
        kind: 'section',
        key: 'installer',
        title: 'Installer',
        columns: 2,
        fields: [
          {
            key: 'completionDate',
            type: 'date',
            label: 'Completion date',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'installerName',
            type: 'text',
            label: 'Installer name',
            validation: { required: true },
          },
          {
            key: 'registrationNumber',
            type: 'text',
            label: 'Electrical license / NABCEP certification number',
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'installerSignature',
            signatureLabel: 'Installer signature',
            dateKey: 'installerSignatureDate',
            dateLabel: 'Date signed',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      customerAcceptanceSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-04',
  country: 'US',
  title: 'Photovoltaic (Solar PV) Installation Certificate',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'NEC Article 690 Requirements',
    items: [
      { label: 'Permit number recorded', field: 'permitNumber' },
      {
        label: 'Rapid shutdown compliant',
        field: 'rapidShutdown',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'PV disconnecting means installed',
        field: 'dcDisconnect',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Array grounded and bonded',
        field: 'equipmentGrounding',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'DC arc-fault protection provided where required',
        field: 'arcFaultProtection',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      {
        label: 'Required labels installed',
        field: 'labelsInstalled',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Commissioning test passed',
        field: 'commissioningTest',
        expect: { op: 'eq', value: 'pass' },
      },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Solar PV Installation Certificate',
    subtitle: 'NFPA 70 (NEC) Article 690 Solar Photovoltaic Systems and Article 705',
    coverFields: [
      { key: 'addressLine1', label: 'Installation address' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'System owner' },
      { key: 'systemSizeDc', label: 'Array size (kW DC)' },
      { key: 'completionDate', label: 'Completion date', format: 'date' },
    ],
    signatures: [
      {
        label: 'Installer',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
        additionalInfo: [{ key: 'registrationNumber', label: 'License / certification no.' }],
      },
      customerAcceptanceSignature,
    ],
  }),
};

export default schema;
