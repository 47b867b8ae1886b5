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
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Unvented Hot Water Storage Vessel Commissioning Record';

const installer: Signer = {
  role: 'Installer',
  nameKey: 'installerName',
  signatureKey: 'installerSignature',
  dateKey: 'installerSignatureDate',
  required: true,
  dateDefaultsToToday: true,
  additionalInfo: [{ key: 'g3QualificationRef', label: 'G3 qualification' }],
};

// The householder signs on the day the system and its safety devices are explained.
const customer = customerSigner('Householder', true);

const passFail: readonly FieldOption[] = passFailNaOptions.filter((o) => o.value !== 'na');

function reading(
  key: string,
  label: string,
  suffix: string,
  max: number,
  helpText?: string,
): Field {
  return {
    key,
    type: 'number',
    label,
    suffix,
    validation: { min: 0, max },
    ...(helpText === undefined ? {} : { helpText }),
  };
}

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Customer',
    content: [
      {
        kind: 'section',
        key: 'visit',
        columns: 2,
        fields: [
          ...visitFields({
            dateKey: 'commissioningDate',
            dateLabel: 'Commissioning date',
            clientLabel: 'Householder name',
          }),
          { key: 'landlordName', type: 'text', label: 'Landlord / agent (if let)' },
          {
            key: 'installationType',
            type: 'select',
            label: 'Installation',
            options: [
              { value: 'new_build', label: 'New build' },
              { value: 'replacement_unvented', label: 'Replacing an unvented cylinder' },
              { value: 'conversion', label: 'Converting from a vented system' },
            ],
          },
          {
            key: 'propertyType',
            type: 'select',
            label: 'Property type',
            options: [
              { value: 'house', label: 'House' },
              { value: 'flat', label: 'Flat' },
              { value: 'commercial', label: 'Commercial' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'installer',
    label: 'Installer',
    title: 'Installer & Notification',
    content: [
      {
        kind: 'section',
        key: 'installerDetails',
        title: 'Installer',
        columns: 2,
        fields: [
          {
            key: 'installerName',
            type: 'text',
            label: 'Installer name',
            validation: { required: true },
          },
          { key: 'installerCompany', type: 'text', label: 'Company name' },
          { key: 'installerContact', type: 'text', label: 'Company phone' },
          { key: 'orgAddress', type: 'textarea', label: 'Company address' },
          {
            key: 'g3QualificationRef',
            type: 'text',
            label: 'Unvented hot water (G3) qualification number',
            validation: { required: true },
          },
          { key: 'g3CardExpiry', type: 'date', label: 'G3 qualification expiry' },
        ],
      },
      {
        kind: 'section',
        key: 'notification',
        title: 'Building Regulations Notification',
        columns: 2,
        fields: [
          { key: 'orgScheme', type: 'text', label: 'Competent person scheme' },
          { key: 'orgMembershipNo', type: 'text', label: 'Scheme membership number' },
          {
            key: 'notificationMethod',
            type: 'select',
            label: 'Work notified through',
            options: [
              { value: 'competent_person', label: 'Competent person scheme' },
              { value: 'building_control', label: 'Local authority building control' },
            ],
          },
          { key: 'notificationRef', type: 'text', label: 'Notification reference' },
        ],
      },
    ],
  },
  {
    key: 'cylinder',
    label: 'Cylinder',
    title: 'Storage Vessel (BS EN 12897)',
    content: [
      {
        kind: 'section',
        key: 'vessel',
        title: 'Vessel',
        columns: 2,
        fields: [
          {
            key: 'cylinderType',
            type: 'select',
            label: 'Cylinder type',
            validation: { required: true },
            options: [
              { value: 'indirect', label: 'Indirect' },
              { value: 'direct', label: 'Direct (electric)' },
              { value: 'heat_pump', label: 'Heat pump cylinder' },
              { value: 'solar', label: 'Solar twin coil' },
            ],
          },
          {
            key: 'manufacturer',
            type: 'text',
            label: 'Manufacturer',
            validation: { required: true },
          },
          { key: 'model', type: 'text', label: 'Model' },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          reading('capacity', 'Nominal capacity', 'litres', 2000),
          {
            key: 'cylinderMaterial',
            type: 'select',
            label: 'Vessel material',
            options: [
              { value: 'stainless_steel', label: 'Stainless steel' },
              { value: 'copper', label: 'Copper' },
              { value: 'enamelled_steel', label: 'Enamelled steel' },
            ],
          },
          { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Airing cupboard' },
          {
            key: 'en12897Compliant',
            type: 'select',
            label: 'Vessel marked as BS EN 12897 compliant',
            options: yesNoOptions,
          },
          reading('heatLoss', 'Standing heat loss (data plate)', 'kWh/24h', 10),
          {
            key: 'insulationIntact',
            type: 'select',
            label: 'Factory insulation intact',
            options: yesNoOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'heating',
        title: 'Heat Sources & Expansion',
        columns: 2,
        fields: [
          {
            key: 'heatSource',
            type: 'select',
            label: 'Primary heat source',
            options: [
              { value: 'gas_boiler', label: 'Gas boiler' },
              { value: 'oil_boiler', label: 'Oil boiler' },
              { value: 'heat_pump', label: 'Heat pump' },
              { value: 'immersion_only', label: 'Immersion heater only' },
              { value: 'solid_fuel', label: 'Solid fuel (with heat leak)' },
            ],
          },
          {
            key: 'solarCoil',
            type: 'select',
            label: 'Solar coil connected',
            options: yesNoNaOptions,
          },
          reading('immersionRating', 'Immersion heater rating', 'kW', 12),
          {
            key: 'secondaryReturn',
            type: 'select',
            label: 'Secondary return circuit',
            options: yesNoOptions,
          },
          {
            key: 'expansionMethod',
            type: 'select',
            label: 'Expansion',
            options: [
              { value: 'external_vessel', label: 'External expansion vessel' },
              { value: 'internal_bubble', label: 'Internal air gap (bubble top)' },
            ],
          },
          {
            ...reading('expansionVesselVolume', 'Expansion vessel volume', 'litres', 500),
            visibleWhen: { field: 'expansionMethod', op: 'eq', value: 'external_vessel' },
          },
        ],
      },
    ],
  },
  {
    key: 'safetyDevices',
    label: 'Safety',
    title: 'Safety Devices (Building Regulations G3)',
    content: [
      {
        kind: 'section',
        key: 'valves',
        title: 'Valves & Controls',
        columns: 2,
        fields: [
          {
            key: 'tpValveFitted',
            type: 'select',
            label: 'Temperature and pressure relief valve fitted',
            options: yesNoOptions,
          },
          reading('tpValvePressure', 'T&P valve pressure setting', 'bar', 16),
          reading(
            'tpValveTemperature',
            'T&P valve temperature setting',
            '°C',
            100,
            'Normally 90 °C',
          ),
          reading('expansionReliefPressure', 'Expansion relief valve setting', 'bar', 16),
          { key: 'inletControlMake', type: 'text', label: 'Cold inlet control group make' },
          reading('prvSetting', 'Pressure reducing valve setting', 'bar', 10),
          {
            key: 'strainerFitted',
            type: 'select',
            label: 'Line strainer fitted',
            options: yesNoOptions,
          },
          {
            key: 'checkValve',
            type: 'select',
            label: 'Single check valve fitted',
            options: yesNoOptions,
          },
          {
            key: 'energyCutOutFitted',
            type: 'select',
            label: 'Non-self-resetting energy cut-out on every heat source',
            options: yesNoOptions,
          },
          {
            key: 'motorisedValve',
            type: 'select',
            label: 'Two-port valve on the primary wired to the cut-out',
            options: yesNoNaOptions,
          },
          reading('cylinderStatSetting', 'Cylinder thermostat setting', '°C', 90),
          {
            key: 'balancedCold',
            type: 'select',
            label: 'Balanced cold supply to mixers / showers',
            options: yesNoNaOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'discharge',
        title: 'Discharge Pipework',
        columns: 2,
        fields: [
          {
            key: 'tundishFitted',
            type: 'select',
            label: 'Tundish fitted',
            options: yesNoOptions,
          },
          {
            key: 'tundishVisible',
            type: 'select',
            label: 'Tundish visible and in the same space as the vessel',
            options: yesNoOptions,
          },
          reading('d1Size', 'D1 pipe size', 'mm', 100),
          reading('d1Length', 'D1 length, valve to tundish', 'mm', 5000, 'No more than 600 mm'),
          reading('d2Size', 'D2 pipe size', 'mm', 100),
          {
            key: 'd2Material',
            type: 'select',
            label: 'D2 material',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'other_metal', label: 'Other metal' },
              { value: 'plastic', label: 'Plastic (approved for discharge)' },
            ],
          },
          reading('d2EquivalentLength', 'D2 equivalent length (with bends)', 'm', 100),
          reading(
            'd2MaxLength',
            'Maximum D2 length permitted for this size',
            'm',
            100,
            'From the G3 table or the manufacturer',
          ),
          {
            key: 'd2Fall',
            type: 'select',
            label: 'D2 falls continuously (at least 1 in 200)',
            options: yesNoOptions,
          },
          {
            key: 'dischargeTermination',
            type: 'select',
            label: 'Discharge terminates',
            options: [
              { value: 'gully', label: 'Above a trapped gully' },
              { value: 'hopper', label: 'Into a hopper' },
              { value: 'wall', label: 'Low level wall discharge with guard' },
              { value: 'roof', label: 'Onto a roof (not a walkway)' },
              { value: 'soil_stack', label: 'Into a soil stack via approved device' },
            ],
          },
          {
            key: 'dischargeSafe',
            type: 'select',
            label: 'Discharge visible and safe to people',
            options: satisfactoryOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning Tests & Readings',
    content: [
      {
        kind: 'section',
        key: 'pressures',
        title: 'Supply & Pressures',
        columns: 3,
        fields: [
          reading('incomingStaticPressure', 'Incoming static pressure', 'bar', 20),
          reading('incomingDynamicPressure', 'Incoming dynamic pressure', 'bar', 20),
          reading('flowRate', 'Incoming flow rate', 'l/min', 200),
          reading('operatingPressure', 'Operating pressure after the reducing valve', 'bar', 10),
          reading(
            'vesselPrecharge',
            'Expansion vessel pre-charge',
            'bar',
            10,
            'Set to the reducing valve setting',
          ),
          reading('waterHardness', 'Water hardness', 'ppm CaCO3', 1000),
          {
            key: 'scaleReducer',
            type: 'select',
            label: 'Scale reducer fitted',
            options: yesNoNaOptions,
          },
          {
            key: 'strainerCleaned',
            type: 'select',
            label: 'Strainer cleaned after flushing',
            options: yesNoOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'temperatures',
        title: 'Temperatures',
        columns: 3,
        fields: [
          reading('storedTemp', 'Stored water temperature', '°C', 95, 'At least 60 °C'),
          reading('primaryFlowTemp', 'Primary flow temperature', '°C', 95),
          {
            key: 'tmvFitted',
            type: 'select',
            label: 'Blending valve on bath supply',
            options: yesNoNaOptions,
          },
          reading('bathOutletTemp', 'Bath hot water temperature', '°C', 95, 'No more than 48 °C'),
          reading('furthestOutletFlow', 'Flow at furthest hot outlet', 'l/min', 100),
          reading('furthestOutletTemp', 'Temperature at furthest hot outlet', '°C', 95),
          reading('timeTo50', 'Time to reach 50 °C at furthest outlet', 's', 600),
          {
            key: 'pipeInsulation',
            type: 'select',
            label: 'Hot and primary pipework insulated',
            options: yesNoOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'tests',
        title: 'Functional Tests',
        columns: 2,
        fields: [
          {
            key: 'systemFlushed',
            type: 'select',
            label: 'System flushed before use',
            options: yesNoOptions,
          },
          { key: 'leakTest', type: 'select', label: 'Checked for leaks', options: passFail },
          {
            key: 'tpTest',
            type: 'select',
            label: 'T&P valve manually operated and reseated',
            options: passFail,
          },
          {
            key: 'expansionTest',
            type: 'select',
            label: 'Expansion relief valve manually operated and reseated',
            options: passFail,
          },
          {
            key: 'cutOutTest',
            type: 'select',
            label: 'Energy cut-out operation tested',
            options: passFail,
          },
          {
            key: 'immersionOperation',
            type: 'select',
            label: 'Immersion heater and its cut-out operate',
            options: passFailNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Notes',
    title: 'Inspection Notes & Handover',
    content: [
      {
        kind: 'section',
        key: 'handover',
        title: 'Handover',
        columns: 2,
        fields: [
          {
            key: 'instructionsLeft',
            type: 'select',
            label: 'User and installation instructions left with the householder',
            options: yesNoOptions,
          },
          {
            key: 'benchmarkChecklist',
            type: 'select',
            label: 'Benchmark checklist completed',
            options: yesNoOptions,
          },
          {
            key: 'warningLabel',
            type: 'select',
            label: 'Warning label fixed in a visible position',
            options: yesNoOptions,
          },
          {
            key: 'accessForMaintenance',
            type: 'select',
            label: 'Access for maintenance of valves',
            options: yesNoOptions,
          },
          {
            key: 'customerDemonstrated',
            type: 'select',
            label: 'Householder shown the controls and what a discharge means',
            options: yesNoOptions,
          },
          {
            key: 'annualService',
            type: 'select',
            label: 'Annual service advised',
            options: yesNoOptions,
          },
          { key: 'nextServiceDate', type: 'date', label: 'First service due' },
        ],
      },
      {
        kind: 'section',
        key: 'notes',
        title: 'Notes',
        fields: [
          { key: 'observations', type: 'textarea', label: 'Observations' },
          { key: 'defects', type: 'textarea', label: 'Defects found' },
          { key: 'remedialActions', type: 'textarea', label: 'Remedial actions' },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'statement',
        fields: [
          {
            key: 'complianceDeclaration',
            type: 'checkbox',
            label:
              "I confirm the unvented hot water system has been installed and commissioned in accordance with Building Regulations Part G3 and the manufacturer's instructions",
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'signatures',
        title: 'Signatures',
        fields: [...signerFields(installer), ...signerFields(customer)],
      },
    ],
  },
];

const yes = { op: 'eq', value: 'yes' } as const;
const pass = { op: 'eq', value: 'pass' } as const;

const schema: FormSchema = {
  typeCode: 'HW-01',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'HW-01 Unvented Hot Water (G3) Requirements',
    items: [
      { label: 'Commissioning date recorded', field: 'commissioningDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Installer named', field: 'installerName' },
      { label: 'G3 qualification recorded', field: 'g3QualificationRef' },
      { label: 'Vessel manufacturer recorded', field: 'manufacturer' },
      { label: 'T&P relief valve fitted', field: 'tpValveFitted', expect: yes },
      { label: 'T&P relief valve tested', field: 'tpTest', expect: pass },
      { label: 'Expansion relief valve tested', field: 'expansionTest', expect: pass },
      { label: 'Energy cut-out fitted', field: 'energyCutOutFitted', expect: yes },
      { label: 'Energy cut-out tested', field: 'cutOutTest', expect: pass },
      { label: 'Tundish fitted', field: 'tundishFitted', expect: yes },
      { label: 'Tundish visible', field: 'tundishVisible', expect: yes },
      {
        label: 'Discharge safe and visible',
        field: 'dischargeSafe',
        expect: { op: 'eq', value: 'satisfactory' },
      },
      { label: 'Pressure reducing valve setting recorded', field: 'prvSetting' },
      { label: 'No leaks', field: 'leakTest', expect: pass },
      { label: 'Instructions left with the householder', field: 'instructionsLeft', expect: yes },
      { label: 'Benchmark checklist completed', field: 'benchmarkChecklist', expect: yes },
      { label: 'Warning label fixed', field: 'warningLabel', expect: yes },
      { label: 'Part G3 declaration made', field: 'complianceDeclaration' },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  warnings: [
    {
      field: 'd2EquivalentLength',
      op: 'gt',
      compareField: 'd2MaxLength',
      message: 'D2 equivalent length exceeds the maximum for its size: increase the pipe size',
    },
    {
      field: 'd1Length',
      op: 'gt',
      value: 600,
      message: 'More than 600 mm of pipe between the relief valve and the tundish',
    },
    {
      field: 'storedTemp',
      op: 'lt',
      value: 60,
      message: 'Stored water below 60 °C: Legionella risk (HSG274 Part 2)',
    },
    {
      field: 'bathOutletTemp',
      op: 'gt',
      value: 48,
      message: 'Bath hot water above 48 °C: Part G3 requires a blending valve limiting it to 48 °C',
    },
    {
      field: 'vesselPrecharge',
      op: 'lt',
      compareField: 'prvSetting',
      message: 'Expansion vessel pre-charge below the reducing valve setting: recharge the vessel',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Building Regulations Part G3 — BS EN 12897',
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'commissioningDate', label: 'Commissioning Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Householder' },
      { key: 'manufacturer', label: 'Vessel Manufacturer' },
      { key: 'serialNumber', label: 'Serial Number' },
    ],
    disclaimer:
      'Unvented systems must be serviced every year by a G3 qualified person. Water discharging from the tundish is a warning: switch off the heat sources and call an installer.',
    signatures: [signerOnPdf(installer), signerOnPdf(customer)],
  }),
};

export default schema;
