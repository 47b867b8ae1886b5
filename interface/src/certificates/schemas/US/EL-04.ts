import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  licenseFields,
  usAddressFields,
} from '../shared/world-parts';

const installer = issuerSigner('Installer', 'installer', {
  additionalInfo: [{ key: 'licenseNumber', label: 'License / certification no.' }],
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Utility',
    content: [
      siteSection(usAddressFields, 'Installation Address'),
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
          select('batteryStorage', 'Energy storage system included (Article 706)', yesNoOptions),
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
          select('rapidShutdown', 'Rapid shutdown compliant (690.12)', yesNoOptions, required),
          select(
            'dcDisconnect',
            'PV system disconnecting means (690.13, 690.15)',
            yesNoOptions,
            required,
          ),
          select('arcFaultProtection', 'DC arc-fault protection (690.11)', yesNoNaOptions),
          select(
            'equipmentGrounding',
            'Equipment grounding and bonding of array (690.43)',
            yesNoOptions,
            required,
          ),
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
          select(
            'labelsInstalled',
            'Required labels and directory installed (690.56, 705.10)',
            yesNoOptions,
            required,
          ),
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
          select(
            'commissioningTest',
            'Commissioning test — inverter producing',
            passFailOptions,
            required,
          ),
          select('roofAttachmentsSealed', 'Roof attachments flashed and sealed', yesNoNaOptions),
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
          workDate('completionDate', 'Completion date'),
          ...licenseFields(
            installer,
            'Installer name',
            'Electrical license / NABCEP certification number',
          ),
          ...signerFields(installer),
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
      yesCheck('Rapid shutdown compliant', 'rapidShutdown'),
      yesCheck('PV disconnecting means installed', 'dcDisconnect'),
      yesCheck('Array grounded and bonded', 'equipmentGrounding'),
      yesOrNaCheck('DC arc-fault protection provided where required', 'arcFaultProtection'),
      yesCheck('Required labels installed', 'labelsInstalled'),
      passedCheck('Commissioning test passed', 'commissioningTest'),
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
    signatures: [signerOnPdf(installer), customerAcceptanceSignature],
  }),
};

export default schema;
