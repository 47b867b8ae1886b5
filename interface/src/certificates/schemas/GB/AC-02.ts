import type { Field, FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import {
  customerSigner,
  declarationNote,
  issuerSigner,
  signerFields,
  signerOnPdf,
} from '../shared/declaration';
import { measurement, select } from '../shared/fields';
import { visitFields } from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryNaOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Air Conditioning Commissioning Report';

const engineer = issuerSigner('Commissioning engineer', 'engineer', {
  additionalInfo: [{ key: 'fgasCertNumber', label: 'F-gas certificate' }],
});

// The client signs to accept the system when it is handed over on the day.
const client = customerSigner('Client acceptance', true);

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
          { key: 'companyFgasCertNumber', type: 'text', label: 'Company F-gas certificate number' },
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
          measurement('refrigerantCharge', 'Total refrigerant charge', 'kg', 0, 2000),
          measurement('coolingCapacity', 'Rated cooling capacity', 'kW', 0, 5000),
          measurement('heatingCapacity', 'Rated heating capacity', 'kW', 0, 5000),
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
          measurement('supplyVoltage', 'Supply voltage', 'V', 0, 500),
          {
            key: 'phases',
            type: 'select',
            label: 'Supply',
            options: [
              { value: 'single', label: 'Single phase' },
              { value: 'three', label: 'Three phase' },
            ],
          },
          measurement('circuitProtection', 'Circuit protective device rating', 'A', 0, 400),
          select('rcdProtection', 'RCD protection', yesNoNaOptions),
          select('isolatorLocal', 'Isolator within sight of the outdoor unit', yesNoOptions),
          measurement('cableSize', 'Supply cable size', 'mm²', 0, 300),
          measurement('insulationResistance', 'Insulation resistance', 'MΩ', 0, 1000),
          measurement('earthContinuity', 'Protective conductor continuity (R1+R2)', 'Ω', 0, 100),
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
          select('pipeworkInsulated', 'Refrigerant pipework insulated', satisfactoryOptions),
          select('pipeworkSupported', 'Pipework supported and protected', satisfactoryOptions),
          {
            key: 'condensateDrainage',
            type: 'select',
            label: 'Condensate drainage',
            options: [
              { value: 'gravity', label: 'Gravity' },
              { value: 'pump', label: 'Condensate pump' },
            ],
          },
          select('condensatePumpTested', 'Condensate removal tested with water', passFailOptions),
          select(
            'wallPenetrationsSealed',
            'Wall and fire-compartment penetrations sealed',
            satisfactoryNaOptions,
          ),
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
          select('antiVibrationMounts', 'Anti-vibration mounts fitted', yesNoOptions),
          select(
            'clearancesManufacturer',
            "Manufacturer's airflow and service clearances",
            satisfactoryOptions,
          ),
          select('filtersFitted', 'Filters fitted and clean', yesNoOptions),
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
          measurement('ambientTemp', 'Outdoor ambient', '°C', -30, 55),
          measurement('returnAirTemp', 'Return air', '°C', -10, 50),
          measurement('supplyAirCooling', 'Supply air (cooling)', '°C', -10, 50),
          measurement('supplyAirHeating', 'Supply air (heating)', '°C', -10, 80),
          measurement('airflow', 'Indoor airflow (ducted units)', 'm³/h', 0, 100000),
          measurement('noiseLevel', 'Noise at 1 m from the outdoor unit', 'dB(A)', 0, 140),
        ],
      },
      {
        kind: 'section',
        key: 'refrigerationCircuit',
        title: 'Refrigeration Circuit',
        columns: 3,
        fields: [
          measurement('suctionPressure', 'Suction pressure', 'bar', 0, 60),
          measurement('dischargePressure', 'Discharge pressure', 'bar', 0, 60),
          measurement('superheat', 'Superheat', 'K', 0, 50),
          measurement('subcooling', 'Subcooling', 'K', 0, 50),
          measurement('runningCurrent', 'Running current', 'A', 0, 1000),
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
          select('tightnessTest', 'Pressure and tightness test (BS EN 378)', passFailOptions),
          select('labelFitted', 'F-gas label fitted', yesNoOptions),
          {
            key: 'co2Equivalent',
            type: 'number',
            label: 'Charge as CO2 equivalent',
            suffix: 't CO2e',
            validation: { min: 0, max: 100000 },
          },
          select('logbook', 'Equipment logbook provided', yesNoOptions),
          select('userInstructions', 'User instructions handed over and explained', yesNoOptions),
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
          declarationNote(
            "The engineer confirms the system has been commissioned to the manufacturer's instructions and BS EN 378, and the readings above were taken at handover.",
          ),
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
      yesCheck('Local isolator fitted', 'isolatorLocal'),
      { label: 'Insulation resistance recorded', field: 'insulationResistance' },
      passedCheck('Cooling mode tested', 'coolingMode'),
      passedCheck('Tightness test passed', 'tightnessTest'),
      yesCheck('F-gas label fitted', 'labelFitted'),
      yesCheck('Logbook provided', 'logbook'),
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
