import type { Field, FieldOption, FormSchema, Step } from '../../schema/types';
import {
  customerSigner,
  signerFields,
  signerOnPdf,
  visitFields,
  type Signer,
} from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  satisfactoryNaOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Air Conditioning Commissioning Report';

const engineer: Signer = {
  role: 'Commissioning engineer',
  nameKey: 'engineerName',
  signatureKey: 'engineerSignature',
  dateKey: 'engineerSignatureDate',
  required: true,
  dateDefaultsToToday: true,
  additionalInfo: [{ key: 'fgasCertNumber', label: 'F-gas certificate' }],
};

// The client signs to accept the system when it is handed over on the day.
const client = customerSigner('Client acceptance', true);

const passFail: readonly FieldOption[] = passFailNaOptions.filter((o) => o.value !== 'na');

function reading(key: string, label: string, suffix: string, min: number, max: number): Field {
  return { key, type: 'number', label, suffix, validation: { min, max } };
}

function modeTest(key: string, label: string): Field {
  return { key, type: 'select', label, options: passFailNaOptions };
}

const steps: Step[] = [
  {
    key: 'project',
    label: 'Project',
    title: 'Project & Client',
    content: [
      {
        kind: 'section',
        key: 'visit',
        columns: 2,
        fields: [
          ...visitFields({
            dateKey: 'commissioningDate',
            dateLabel: 'Commissioning date',
            clientLabel: 'Client',
            addressLabel: 'Site address',
          }),
          { key: 'projectReference', type: 'text', label: 'Project / order reference' },
          {
            key: 'buildingUse',
            type: 'select',
            label: 'Building use',
            options: [
              { value: 'office', label: 'Office' },
              { value: 'retail', label: 'Retail' },
              { value: 'residential', label: 'Residential' },
              { value: 'hospitality', label: 'Hospitality' },
              { value: 'server_room', label: 'Server / comms room' },
              { value: 'healthcare', label: 'Healthcare' },
              { value: 'other', label: 'Other' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'engineer',
    label: 'Engineer',
    title: 'Commissioning Engineer',
    content: [
      {
        kind: 'section',
        key: 'engineerDetails',
        columns: 2,
        fields: [
          {
            key: 'engineerName',
            type: 'text',
            label: 'Engineer name',
            validation: { required: true },
          },
          {
            key: 'fgasCertNumber',
            type: 'text',
            label: 'Personal F-gas certificate number',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company name' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          { key: 'orgMembershipNo', type: 'text', label: 'Company F-gas certificate number' },
          { key: 'orgAddress', type: 'textarea', label: 'Company address' },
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
        key: 'systemDetails',
        columns: 2,
        fields: [
          {
            key: 'systemType',
            type: 'select',
            label: 'System type',
            validation: { required: true },
            options: [
              { value: 'split', label: 'Single split' },
              { value: 'multi_split', label: 'Multi-split' },
              { value: 'vrf', label: 'VRF / VRV' },
              { value: 'ducted', label: 'Ducted split' },
              { value: 'packaged', label: 'Packaged unit' },
            ],
          },
          { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'outdoorModel', type: 'text', label: 'Outdoor unit model' },
          {
            key: 'outdoorSerial',
            type: 'text',
            label: 'Outdoor unit serial number',
            validation: { required: true },
          },
          {
            key: 'indoorUnitCount',
            type: 'number',
            label: 'Number of indoor units',
            validation: { min: 0, max: 200 },
          },
          {
            key: 'refrigerantType',
            type: 'select',
            label: 'Refrigerant',
            options: [
              { value: 'R32', label: 'R32' },
              { value: 'R410A', label: 'R410A' },
              { value: 'R454B', label: 'R454B' },
              { value: 'R407C', label: 'R407C' },
              { value: 'other', label: 'Other' },
            ],
          },
          reading('refrigerantCharge', 'Total refrigerant charge', 'kg', 0, 2000),
          reading('coolingCapacity', 'Rated cooling capacity', 'kW', 0, 5000),
          reading('heatingCapacity', 'Rated heating capacity', 'kW', 0, 5000),
          { key: 'areasServed', type: 'text', label: 'Areas served' },
          {
            key: 'indoorUnitModels',
            type: 'textarea',
            label: 'Indoor units (model, serial, location)',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'electrical',
    label: 'Electrical',
    title: 'Electrical Supply & Protection (BS 7671)',
    content: [
      {
        kind: 'section',
        key: 'supply',
        columns: 3,
        fields: [
          reading('supplyVoltage', 'Supply voltage', 'V', 0, 500),
          {
            key: 'phases',
            type: 'select',
            label: 'Supply',
            options: [
              { value: 'single', label: 'Single phase' },
              { value: 'three', label: 'Three phase' },
            ],
          },
          reading('circuitProtection', 'Circuit protective device rating', 'A', 0, 400),
          {
            key: 'rcdProtection',
            type: 'select',
            label: 'RCD protection',
            options: yesNoNaOptions,
          },
          {
            key: 'isolatorLocal',
            type: 'select',
            label: 'Isolator within sight of the outdoor unit',
            options: yesNoOptions,
          },
          reading('cableSize', 'Supply cable size', 'mm²', 0, 300),
          reading('insulationResistance', 'Insulation resistance', 'MΩ', 0, 1000),
          reading('earthContinuity', 'Protective conductor continuity (R1+R2)', 'Ω', 0, 100),
          {
            key: 'electricalCertificateRef',
            type: 'text',
            label: 'Electrical certificate reference',
          },
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Installation Checks',
    content: [
      {
        kind: 'section',
        key: 'checks',
        columns: 2,
        fields: [
          {
            key: 'pipeworkInsulated',
            type: 'select',
            label: 'Refrigerant pipework insulated',
            options: satisfactoryOptions,
          },
          {
            key: 'pipeworkSupported',
            type: 'select',
            label: 'Pipework supported and protected',
            options: satisfactoryOptions,
          },
          {
            key: 'condensateDrainage',
            type: 'select',
            label: 'Condensate drainage',
            options: [
              { value: 'gravity', label: 'Gravity' },
              { value: 'pump', label: 'Condensate pump' },
            ],
          },
          {
            key: 'condensatePumpTested',
            type: 'select',
            label: 'Condensate removal tested with water',
            options: passFail,
          },
          {
            key: 'wallPenetrationsSealed',
            type: 'select',
            label: 'Wall and fire-compartment penetrations sealed',
            options: satisfactoryNaOptions,
          },
          {
            key: 'outdoorUnitMounting',
            type: 'select',
            label: 'Outdoor unit mounting',
            options: [
              { value: 'wall_bracket', label: 'Wall bracket' },
              { value: 'ground_stand', label: 'Ground stand' },
              { value: 'roof_frame', label: 'Roof frame' },
            ],
          },
          {
            key: 'antiVibrationMounts',
            type: 'select',
            label: 'Anti-vibration mounts fitted',
            options: yesNoOptions,
          },
          {
            key: 'clearancesManufacturer',
            type: 'select',
            label: "Manufacturer's airflow and service clearances",
            options: satisfactoryOptions,
          },
          {
            key: 'filtersFitted',
            type: 'select',
            label: 'Filters fitted and clean',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'readings',
    label: 'Readings',
    title: 'Performance Readings',
    content: [
      {
        kind: 'section',
        key: 'temperatures',
        title: 'Air Temperatures & Flow',
        columns: 3,
        fields: [
          reading('ambientTemp', 'Outdoor ambient', '°C', -30, 55),
          reading('returnAirTemp', 'Return air', '°C', -10, 50),
          reading('supplyAirCooling', 'Supply air (cooling)', '°C', -10, 50),
          reading('supplyAirHeating', 'Supply air (heating)', '°C', -10, 80),
          reading('airflow', 'Indoor airflow (ducted units)', 'm³/h', 0, 100000),
          reading('noiseLevel', 'Noise at 1 m from the outdoor unit', 'dB(A)', 0, 140),
        ],
      },
      {
        kind: 'section',
        key: 'refrigerationCircuit',
        title: 'Refrigeration Circuit',
        columns: 3,
        fields: [
          reading('suctionPressure', 'Suction pressure', 'bar', 0, 60),
          reading('dischargePressure', 'Discharge pressure', 'bar', 0, 60),
          reading('superheat', 'Superheat', 'K', 0, 50),
          reading('subcooling', 'Subcooling', 'K', 0, 50),
          reading('runningCurrent', 'Running current', 'A', 0, 1000),
        ],
      },
    ],
  },
  {
    key: 'controls',
    label: 'Controls',
    title: 'Controls & Operating Modes',
    content: [
      {
        kind: 'section',
        key: 'modes',
        columns: 2,
        fields: [
          {
            key: 'controllerType',
            type: 'select',
            label: 'Controller',
            options: [
              { value: 'wired', label: 'Wired wall controller' },
              { value: 'infrared', label: 'Infrared remote' },
              { value: 'central', label: 'Central controller' },
              { value: 'bms', label: 'Building management system' },
            ],
          },
          modeTest('coolingMode', 'Cooling mode'),
          modeTest('heatingMode', 'Heating mode'),
          modeTest('fanSpeeds', 'All fan speeds'),
          modeTest('louvres', 'Louvre / swing operation'),
          modeTest('timerSchedules', 'Timers and schedules set'),
          modeTest('setpointLimits', 'Set-point limits configured'),
          modeTest('bmsInterface', 'BMS interface / alarms'),
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'F-Gas & Regulatory Compliance',
    content: [
      {
        kind: 'section',
        key: 'regulatory',
        columns: 2,
        fields: [
          {
            key: 'tightnessTest',
            type: 'select',
            label: 'Pressure and tightness test (BS EN 378)',
            options: passFail,
          },
          {
            key: 'labelFitted',
            type: 'select',
            label: 'F-gas label fitted',
            options: yesNoOptions,
          },
          {
            key: 'co2Equivalent',
            type: 'number',
            label: 'Charge as CO2 equivalent',
            suffix: 't CO2e',
            validation: { min: 0, max: 100000 },
          },
          {
            key: 'logbook',
            type: 'select',
            label: 'Equipment logbook provided',
            options: yesNoOptions,
          },
          {
            key: 'userInstructions',
            type: 'select',
            label: 'User instructions handed over and explained',
            options: yesNoOptions,
          },
          {
            key: 'tm44Advised',
            type: 'checkbox',
            label:
              'Client advised that systems over 12 kW need an air conditioning energy inspection (TM44) at least every five years',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration & Acceptance',
    content: [
      {
        kind: 'section',
        key: 'signatures',
        fields: [
          {
            key: '_declaration',
            type: 'info',
            label:
              "The engineer confirms the system has been commissioned to the manufacturer's instructions and BS EN 378, and the readings above were taken at handover.",
          },
          ...signerFields(engineer),
          ...signerFields(client),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'AC-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'commissioningDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'AC-02 Commissioning Requirements',
    items: [
      { label: 'Commissioning date recorded', field: 'commissioningDate' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Engineer named', field: 'engineerName' },
      { label: 'Personal F-gas certificate number', field: 'fgasCertNumber' },
      { label: 'Outdoor unit serial number recorded', field: 'outdoorSerial' },
      { label: 'Refrigerant recorded', field: 'refrigerantType' },
      {
        label: 'Local isolator fitted',
        field: 'isolatorLocal',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Insulation resistance recorded', field: 'insulationResistance' },
      { label: 'Cooling mode tested', field: 'coolingMode', expect: { op: 'eq', value: 'pass' } },
      {
        label: 'Tightness test passed',
        field: 'tightnessTest',
        expect: { op: 'eq', value: 'pass' },
      },
      { label: 'F-gas label fitted', field: 'labelFitted', expect: { op: 'eq', value: 'yes' } },
      { label: 'Logbook provided', field: 'logbook', expect: { op: 'eq', value: 'yes' } },
      { label: 'Signed by the commissioning engineer', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'BS EN 378 — F-Gas Regulation — CIBSE commissioning practice',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'commissioningDate', label: 'Commissioning Date', format: 'date' },
      { key: 'propertyAddress', label: 'Site Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'manufacturer', label: 'Manufacturer' },
      { key: 'outdoorSerial', label: 'Outdoor Serial' },
    ],
    disclaimer:
      'Air conditioning should be maintained at least once a year; leak checks follow the F-gas Regulation.',
    signaturesTitle: 'Declaration & Acceptance',
    signatures: [signerOnPdf(engineer), signerOnPdf(client)],
  }),
};

export default schema;
