import type { Field, FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { passedCheck, tickedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { earthingArrangementOptions, electricalSchemeOptions } from '../shared/electrical-parts';
import {
  mcsCertificateField,
  pvInverterFields,
  pvModuleFields,
} from '../shared/electrical-pv-parts';
import { radioGroup, required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions } from '../shared/options';
import { addressFields } from '../shared/property';

interface ProtectionSetting {
  readonly key: string;
  readonly label: string;
  readonly suffix: string;
  /** The setting and trip time the unit was type-tested to. */
  readonly required: string;
  readonly min: number;
  readonly max: number;
}

// The interface protection settings of ENA Engineering Recommendation G83/2, Table 2.
const protectionSettings: readonly ProtectionSetting[] = [
  {
    key: 'underVoltageSetting',
    label: 'Under voltage stage 1',
    suffix: 'V',
    required: '200.1 V, 2.5 s',
    min: 150,
    max: 230,
  },
  {
    key: 'overVoltage1Setting',
    label: 'Over voltage stage 1',
    suffix: 'V',
    required: '262.2 V, 1.0 s',
    min: 230,
    max: 300,
  },
  {
    key: 'overVoltage2Setting',
    label: 'Over voltage stage 2',
    suffix: 'V',
    required: '273.7 V, 0.5 s',
    min: 230,
    max: 300,
  },
  {
    key: 'underFrequency1Setting',
    label: 'Under frequency stage 1',
    suffix: 'Hz',
    required: '47.5 Hz, 20 s',
    min: 45,
    max: 50,
  },
  {
    key: 'underFrequency2Setting',
    label: 'Under frequency stage 2',
    suffix: 'Hz',
    required: '47.0 Hz, 0.5 s',
    min: 45,
    max: 50,
  },
  {
    key: 'overFrequency1Setting',
    label: 'Over frequency stage 1',
    suffix: 'Hz',
    required: '51.5 Hz, 90 s',
    min: 50,
    max: 55,
  },
  {
    key: 'overFrequency2Setting',
    label: 'Over frequency stage 2',
    suffix: 'Hz',
    required: '52.0 Hz, 0.5 s',
    min: 50,
    max: 55,
  },
  {
    key: 'reconnectionDelay',
    label: 'Reconnection delay',
    suffix: 's',
    required: 'at least 20 s',
    min: 0,
    max: 600,
  },
];

const protectionFields: readonly Field[] = protectionSettings.map((setting) => ({
  key: setting.key,
  type: 'number',
  label: setting.label,
  suffix: setting.suffix,
  helpText: `G83/2: ${setting.required}`,
  validation: { min: setting.min, max: setting.max },
}));

const installer = issuerSigner('Installer', 'installer', { dateLabel: 'Date' });

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate & DNO Notification',
    content: [
      {
        kind: 'section',
        key: 'certificateDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. G83-2025-001'),
          workDate('commissioningDate', 'Date of commissioning'),
          {
            key: 'dnoName',
            type: 'select',
            label: 'Distribution network operator',
            options: [
              { value: 'UKPN', label: 'UK Power Networks' },
              { value: 'NGED', label: 'National Grid Electricity Distribution' },
              { value: 'SSEN', label: 'Scottish and Southern Electricity Networks' },
              { value: 'SPEN', label: 'SP Energy Networks' },
              { value: 'ENWL', label: 'Electricity North West' },
              { value: 'NPG', label: 'Northern Powergrid' },
              { value: 'NIE', label: 'NIE Networks' },
              { value: 'IDNO', label: 'Independent network operator (IDNO)' },
            ],
            validation: { required: true },
          },
          {
            key: 'notificationType',
            type: 'radio-group',
            label: 'Connection procedure',
            options: [
              { value: 'single_premises', label: 'Single premises — connect and notify' },
              { value: 'multiple_premises', label: 'Multiple premises — DNO agreed in advance' },
            ],
          },
          { key: 'dnoNotificationRef', type: 'text', label: 'DNO reference' },
          {
            key: 'notificationSubmittedDate',
            type: 'date',
            label: 'Date the confirmation was sent to the DNO',
            helpText: 'G83/2 requires it within 28 days of commissioning',
          },
        ],
      },
    ],
  },
  {
    key: 'site',
    label: 'Site',
    title: 'Site & Customer',
    content: [
      {
        kind: 'section',
        key: 'customer',
        title: 'Customer',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Customer name',
            validation: { required: true },
          },
          { key: 'siteContact', type: 'text', label: 'Contact on site' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Telephone' },
        ],
      },
      {
        kind: 'section',
        key: 'siteAddress',
        title: 'Site Address',
        columns: 2,
        fields: addressFields,
      },
      {
        kind: 'section',
        key: 'metering',
        title: 'Premises & Metering',
        columns: 2,
        fields: [
          {
            key: 'mpanImport',
            type: 'text',
            label: 'Import MPAN',
            placeholder: '13-digit core number',
            validation: {
              required: true,
              pattern: { regex: '^\\d{13}$', message: 'Enter the 13-digit MPAN core' },
            },
          },
          {
            key: 'mpanExport',
            type: 'text',
            label: 'Export MPAN (if issued)',
            validation: {
              pattern: { regex: '^\\d{13}$', message: 'Enter the 13-digit MPAN core' },
            },
          },
          { key: 'meterSerial', type: 'text', label: 'Import meter serial number' },
          { key: 'energySupplier', type: 'text', label: 'Energy supplier' },
          {
            key: 'propertyType',
            type: 'select',
            label: 'Premises',
            options: [
              { value: 'domestic', label: 'Domestic' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'agricultural', label: 'Agricultural' },
            ],
          },
          yesNo('existingGeneration', 'Other generation already connected at the premises'),
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Generating Unit',
    content: [
      {
        kind: 'section',
        key: 'array',
        title: 'Array',
        columns: 3,
        fields: [
          {
            key: 'primaryEnergySource',
            type: 'select',
            label: 'Primary energy source',
            options: [
              { value: 'solar_pv', label: 'Solar PV' },
              { value: 'wind', label: 'Wind' },
              { value: 'micro_chp', label: 'Micro-CHP' },
              { value: 'hydro', label: 'Hydro' },
              { value: 'fuel_cell', label: 'Fuel cell' },
            ],
            defaultValue: 'solar_pv',
          },
          ...pvModuleFields,
          {
            key: 'arrayPeakPower',
            type: 'number',
            label: 'Array peak power',
            suffix: 'kWp',
            validation: { min: 0 },
          },
          {
            key: 'arrayOrientation',
            type: 'text',
            label: 'Orientation',
            placeholder: 'e.g. South, 180°',
          },
          {
            key: 'arrayPitch',
            type: 'number',
            label: 'Pitch',
            suffix: '°',
            validation: { min: 0, max: 90 },
          },
          {
            key: 'estimatedAnnualGeneration',
            type: 'number',
            label: 'Estimated annual generation',
            suffix: 'kWh',
            validation: { min: 0 },
          },
          mcsCertificateField,
        ],
      },
      {
        kind: 'section',
        key: 'inverter',
        title: 'Inverter (Generating Unit)',
        columns: 3,
        fields: [
          ...pvInverterFields,
          {
            key: 'typeTestReference',
            type: 'text',
            label: 'G83/2 type test reference',
            helpText: 'From the ENA type test register or the manufacturer’s declaration',
            validation: { required: true },
          },
          {
            key: 'inverterRatedOutput',
            type: 'number',
            label: 'Rated AC output',
            suffix: 'kW',
            validation: { required: true, min: 0 },
          },
          {
            key: 'ratedCurrentPerPhase',
            type: 'number',
            label: 'Total rated current per phase',
            suffix: 'A',
            helpText: 'G83/2 covers up to 16 A per phase; above that G59 applies',
            validation: { required: true, min: 0 },
          },
          {
            key: 'phases',
            type: 'radio-group',
            label: 'Connection',
            options: [
              { value: '1', label: 'Single phase' },
              { value: '3', label: 'Three phase' },
            ],
          },
          {
            key: 'connectionPhase',
            type: 'select',
            label: 'Phase connected to',
            options: [
              { value: 'L1', label: 'L1' },
              { value: 'L2', label: 'L2' },
              { value: 'L3', label: 'L3' },
            ],
            helpText: 'For a single-phase unit on a three-phase supply',
            visibleWhen: { field: 'phases', op: 'eq', value: '1' },
          },
          yesNo('batteryStorage', 'Battery storage installed'),
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Protection Settings & Commissioning',
    content: [
      {
        kind: 'section',
        key: 'protection',
        title: 'Interface Protection Settings (as read from the unit)',
        columns: 3,
        fields: [
          ...protectionFields,
          {
            key: 'lossOfMainsMethod',
            type: 'select',
            label: 'Loss of mains protection method',
            options: [
              { value: 'active', label: 'Active (frequency shift / impedance)' },
              { value: 'rocof', label: 'Rate of change of frequency' },
              { value: 'vector_shift', label: 'Vector shift' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'installationChecks',
        title: 'Installation Checks',
        columns: 2,
        fields: [
          select(
            'earthingArrangement',
            'Earthing arrangement',
            earthingArrangementOptions,
            required,
          ),
          radioGroup(
            'lossOfMainsTest',
            'Unit disconnects when the AC supply is isolated',
            passFailOptions,
            required,
          ),
          { key: 'isolatorLocation', type: 'text', label: 'AC isolator location' },
          yesNo('isolatorLockable', 'AC isolator lockable in the off position'),
          yesNoNa('dcIsolatorFitted', 'DC isolator fitted'),
          yesNo('labelsFitted', 'Dual supply labels at the origin, meter and isolators'),
          yesNo('circuitChartUpdated', 'Circuit diagram and schedule updated'),
          {
            key: 'acCableCsa',
            type: 'number',
            label: 'AC cable csa',
            suffix: 'mm²',
            validation: { min: 0 },
          },
          {
            key: 'dcCableCsa',
            type: 'number',
            label: 'DC cable csa',
            suffix: 'mm²',
            validation: { min: 0 },
          },
          {
            key: 'ocpdRating',
            type: 'number',
            label: 'Protective device rating for the generator circuit',
            suffix: 'A',
            validation: { min: 0 },
          },
          select('exportLimitation', 'Export limitation scheme', passFailNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'generationMeter',
        title: 'Generation Meter',
        columns: 2,
        fields: [
          { key: 'generationMeterSerial', type: 'text', label: 'Meter serial number' },
          {
            key: 'generationMeterReading',
            type: 'number',
            label: 'Reading at commissioning',
            suffix: 'kWh',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Installer Declaration',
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
          { key: 'installerAddress', type: 'textarea', label: 'Company address' },
          {
            key: 'installerAccreditation',
            type: 'text',
            label: 'MCS installer certification number',
          },
          select('orgScheme', 'Electrical competent person scheme', electricalSchemeOptions),
          { key: 'orgMembershipNo', type: 'text', label: 'Scheme membership number' },
        ],
      },
      {
        kind: 'section',
        key: 'confirmation',
        title: 'Confirmation',
        columns: 2,
        fields: [
          {
            key: 'declarationConfirmed',
            type: 'checkbox',
            label:
              'The SSEG has been installed and commissioned in accordance with G83/2 and BS 7671, and its protection settings are as type tested',
            colSpan: 2,
          },
          yesNo('dnoNotifiedWithin28Days', 'This confirmation sent to the DNO within 28 days'),
          yesNo('customerCopyProvided', 'Copy given to the customer'),
          ...signerFields(installer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'RE-06',
  country: 'GB',
  title: 'Solar PV G83/2 SSEG Installation Commissioning Confirmation',
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'G83/2 Commissioning Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'DNO identified', field: 'dnoName' },
      { label: 'Customer named', field: 'clientName' },
      { label: 'Site address recorded', field: 'addressLine1' },
      { label: 'Site postcode recorded', field: 'postcode' },
      { label: 'Import MPAN recorded', field: 'mpanImport' },
      { label: 'Inverter manufacturer recorded', field: 'inverterManufacturer' },
      { label: 'Inverter model recorded', field: 'inverterModel' },
      { label: 'G83/2 type test reference recorded', field: 'typeTestReference' },
      { label: 'Rated output recorded', field: 'inverterRatedOutput' },
      {
        label: 'Within the G83/2 limit of 16 A per phase',
        field: 'ratedCurrentPerPhase',
        expect: { op: 'lte', value: 16 },
      },
      { label: 'Earthing arrangement recorded', field: 'earthingArrangement' },
      passedCheck('Loss of mains disconnection proved', 'lossOfMainsTest'),
      yesCheck('AC isolator lockable off', 'isolatorLockable'),
      yesOrNaCheck('DC isolator fitted where needed', 'dcIsolatorFitted'),
      yesCheck('Warning labels fitted', 'labelsFitted'),
      yesCheck('Circuit diagram updated', 'circuitChartUpdated'),
      { label: 'Generation meter recorded', field: 'generationMeterSerial' },
      { label: 'Installer named', field: 'installerName' },
      yesCheck('DNO notified within 28 days', 'dnoNotifiedWithin28Days'),
      tickedCheck('Installation to G83/2 confirmed', 'declarationConfirmed'),
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'SSEG Installation Commissioning Confirmation',
    subtitle: 'ENA Engineering Recommendation G83/2 — Appendix 3',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'commissioningDate', label: 'Commissioned', format: 'date' },
      { key: 'dnoName', label: 'DNO', format: 'enum' },
      { key: 'dnoNotificationRef', label: 'DNO Reference' },
      { key: 'clientName', label: 'Customer' },
      { key: 'addressLine1', label: 'Site' },
      { key: 'postcode', label: 'Postcode' },
      { key: 'mpanImport', label: 'Import MPAN' },
      { key: 'inverterRatedOutput', label: 'Rated Output (kW)' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
