import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import { customerSigner, declarationStep, issuerSigner, signerOnPdf } from '../shared/declaration';
import { confirmation, measurement, select } from '../shared/fields';
import { landlordField, visitStep } from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Unvented Hot Water Storage Vessel Commissioning Record';

const installer = issuerSigner('Installer', 'installer', {
  additionalInfo: [{ key: 'g3QualificationRef', label: 'G3 qualification' }],
});

// The householder signs on the day the system and its safety devices are explained.
const customer = customerSigner('Householder', true);

const steps: Step[] = [
  visitStep(
    {
      dateKey: 'commissioningDate',
      dateLabel: 'Commissioning date',
      clientLabel: 'Householder name',
    },
    [
      landlordField,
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
  ),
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
          measurement('capacity', 'Nominal capacity', 'litres', 0, 2000),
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
          select('en12897Compliant', 'Vessel marked as BS EN 12897 compliant', yesNoOptions),
          measurement('heatLoss', 'Standing heat loss (data plate)', 'kWh/24h', 0, 10),
          select('insulationIntact', 'Factory insulation intact', yesNoOptions),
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
          select('solarCoil', 'Solar coil connected', yesNoNaOptions),
          measurement('immersionRating', 'Immersion heater rating', 'kW', 0, 12),
          select('secondaryReturn', 'Secondary return circuit', yesNoOptions),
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
            ...measurement('expansionVesselVolume', 'Expansion vessel volume', 'litres', 0, 500),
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
          select('tpValveFitted', 'Temperature and pressure relief valve fitted', yesNoOptions),
          measurement('tpValvePressure', 'T&P valve pressure setting', 'bar', 0, 16),
          measurement(
            'tpValveTemperature',
            'T&P valve temperature setting',
            '°C',
            0,
            100,
            'Normally 90 °C',
          ),
          measurement('expansionReliefPressure', 'Expansion relief valve setting', 'bar', 0, 16),
          { key: 'inletControlMake', type: 'text', label: 'Cold inlet control group make' },
          measurement('prvSetting', 'Pressure reducing valve setting', 'bar', 0, 10),
          select('strainerFitted', 'Line strainer fitted', yesNoOptions),
          select('checkValve', 'Single check valve fitted', yesNoOptions),
          select(
            'energyCutOutFitted',
            'Non-self-resetting energy cut-out on every heat source',
            yesNoOptions,
          ),
          select(
            'motorisedValve',
            'Two-port valve on the primary wired to the cut-out',
            yesNoNaOptions,
          ),
          measurement('cylinderStatSetting', 'Cylinder thermostat setting', '°C', 0, 90),
          select('balancedCold', 'Balanced cold supply to mixers / showers', yesNoNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'discharge',
        title: 'Discharge Pipework',
        columns: 2,
        fields: [
          select('tundishFitted', 'Tundish fitted', yesNoOptions),
          select(
            'tundishVisible',
            'Tundish visible and in the same space as the vessel',
            yesNoOptions,
          ),
          measurement('d1Size', 'D1 pipe size', 'mm', 0, 100),
          measurement(
            'd1Length',
            'D1 length, valve to tundish',
            'mm',
            0,
            5000,
            'No more than 600 mm',
          ),
          measurement('d2Size', 'D2 pipe size', 'mm', 0, 100),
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
          measurement('d2EquivalentLength', 'D2 equivalent length (with bends)', 'm', 0, 100),
          measurement(
            'd2MaxLength',
            'Maximum D2 length permitted for this size',
            'm',
            0,
            100,
            'From the G3 table or the manufacturer',
          ),
          select('d2Fall', 'D2 falls continuously (at least 1 in 200)', yesNoOptions),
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
          select('dischargeSafe', 'Discharge visible and safe to people', satisfactoryOptions),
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
          measurement('incomingStaticPressure', 'Incoming static pressure', 'bar', 0, 20),
          measurement('incomingDynamicPressure', 'Incoming dynamic pressure', 'bar', 0, 20),
          measurement('flowRate', 'Incoming flow rate', 'l/min', 0, 200),
          measurement(
            'operatingPressure',
            'Operating pressure after the reducing valve',
            'bar',
            0,
            10,
          ),
          measurement(
            'vesselPrecharge',
            'Expansion vessel pre-charge',
            'bar',
            0,
            10,
            'Set to the reducing valve setting',
          ),
          measurement('waterHardness', 'Water hardness', 'ppm CaCO3', 0, 1000),
          select('scaleReducer', 'Scale reducer fitted', yesNoNaOptions),
          select('strainerCleaned', 'Strainer cleaned after flushing', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'temperatures',
        title: 'Temperatures',
        columns: 3,
        fields: [
          measurement('storedTemp', 'Stored water temperature', '°C', 0, 95, 'At least 60 °C'),
          measurement('primaryFlowTemp', 'Primary flow temperature', '°C', 0, 95),
          select('tmvFitted', 'Blending valve on bath supply', yesNoNaOptions),
          measurement(
            'bathOutletTemp',
            'Bath hot water temperature',
            '°C',
            0,
            95,
            'No more than 48 °C',
          ),
          measurement('furthestOutletFlow', 'Flow at furthest hot outlet', 'l/min', 0, 100),
          measurement('furthestOutletTemp', 'Temperature at furthest hot outlet', '°C', 0, 95),
          measurement('timeTo50', 'Time to reach 50 °C at furthest outlet', 's', 0, 600),
          select('pipeInsulation', 'Hot and primary pipework insulated', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'tests',
        title: 'Functional Tests',
        columns: 2,
        fields: [
          select('systemFlushed', 'System flushed before use', yesNoOptions),
          select('leakTest', 'Checked for leaks', passFailOptions),
          select('tpTest', 'T&P valve manually operated and reseated', passFailOptions),
          select(
            'expansionTest',
            'Expansion relief valve manually operated and reseated',
            passFailOptions,
          ),
          select('cutOutTest', 'Energy cut-out operation tested', passFailOptions),
          select(
            'immersionOperation',
            'Immersion heater and its cut-out operate',
            passFailNaOptions,
          ),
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
          select(
            'instructionsLeft',
            'User and installation instructions left with the householder',
            yesNoOptions,
          ),
          select('benchmarkChecklist', 'Benchmark checklist completed', yesNoOptions),
          select('warningLabel', 'Warning label fixed in a visible position', yesNoOptions),
          select('accessForMaintenance', 'Access for maintenance of valves', yesNoOptions),
          select(
            'customerDemonstrated',
            'Householder shown the controls and what a discharge means',
            yesNoOptions,
          ),
          select('annualService', 'Annual service advised', yesNoOptions),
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
  declarationStep(
    [
      confirmation(
        'complianceDeclaration',
        "I confirm the unvented hot water system has been installed and commissioned in accordance with Building Regulations Part G3 and the manufacturer's instructions",
      ),
    ],
    [installer, customer],
  ),
];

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
      yesCheck('T&P relief valve fitted', 'tpValveFitted'),
      passedCheck('T&P relief valve tested', 'tpTest'),
      passedCheck('Expansion relief valve tested', 'expansionTest'),
      yesCheck('Energy cut-out fitted', 'energyCutOutFitted'),
      passedCheck('Energy cut-out tested', 'cutOutTest'),
      yesCheck('Tundish fitted', 'tundishFitted'),
      yesCheck('Tundish visible', 'tundishVisible'),
      {
        label: 'Discharge safe and visible',
        field: 'dischargeSafe',
        expect: { op: 'eq', value: 'satisfactory' },
      },
      { label: 'Pressure reducing valve setting recorded', field: 'prvSetting' },
      passedCheck('No leaks', 'leakTest'),
      yesCheck('Instructions left with the householder', 'instructionsLeft'),
      yesCheck('Benchmark checklist completed', 'benchmarkChecklist'),
      yesCheck('Warning label fixed', 'warningLabel'),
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
