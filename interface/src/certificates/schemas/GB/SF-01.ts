import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { confirmation, select } from '../shared/fields';
import { coAlarmFields, visitFields } from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'HETAS Certificate of Compliance';

const installer = issuerSigner('HETAS registered installer', 'installer', {
  additionalInfo: [{ key: 'hetasRegNumber', label: 'HETAS reg.' }],
});

const customer = customerSigner();

function millimetres(key: string, label: string, helpText?: string) {
  return {
    key,
    type: 'number' as const,
    label,
    suffix: 'mm',
    validation: { min: 0, max: 5000 },
    ...(helpText === undefined ? {} : { helpText }),
  };
}

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property, Installer & Appliance',
    content: [
      {
        kind: 'section',
        key: 'visit',
        title: 'Installation',
        columns: 2,
        fields: [
          ...visitFields({ dateKey: 'installationDate', dateLabel: 'Installation date' }),
          {
            key: 'installationType',
            type: 'select',
            label: 'Installation',
            options: [
              { value: 'new', label: 'New appliance, new chimney or liner' },
              { value: 'new_appliance', label: 'New appliance into existing lined chimney' },
              { value: 'replacement', label: 'Like-for-like replacement' },
            ],
          },
          {
            key: 'propertyType',
            type: 'select',
            label: 'Property type',
            options: [
              { value: 'house', label: 'House' },
              { value: 'bungalow', label: 'Bungalow' },
              { value: 'flat', label: 'Flat' },
              { value: 'commercial', label: 'Commercial' },
            ],
          },
        ],
      },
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
          {
            key: 'hetasRegNumber',
            type: 'text',
            label: 'HETAS registration number',
            validation: { required: true },
          },
          { key: 'installerCompany', type: 'text', label: 'Company name' },
          { key: 'installerContact', type: 'text', label: 'Company phone' },
        ],
      },
      {
        kind: 'section',
        key: 'appliance',
        title: 'Appliance',
        columns: 2,
        fields: [
          {
            key: 'applianceType',
            type: 'select',
            label: 'Appliance type',
            validation: { required: true },
            options: [
              { value: 'wood_stove', label: 'Wood burning stove' },
              { value: 'multi_fuel_stove', label: 'Multi-fuel stove' },
              { value: 'boiler_stove', label: 'Stove with boiler' },
              { value: 'range_cooker', label: 'Range cooker' },
              { value: 'open_fire', label: 'Open fire' },
              { value: 'pellet_stove', label: 'Pellet stove' },
            ],
          },
          { key: 'applianceMake', type: 'text', label: 'Make', validation: { required: true } },
          { key: 'applianceModel', type: 'text', label: 'Model', validation: { required: true } },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          {
            key: 'fuelType',
            type: 'select',
            label: 'Fuel to be burned',
            options: [
              { value: 'wood', label: 'Wood logs (Ready to Burn)' },
              { value: 'smokeless', label: 'Manufactured smokeless fuel' },
              { value: 'multi_fuel', label: 'Wood and smokeless fuel' },
              { value: 'pellets', label: 'Wood pellets' },
            ],
          },
          {
            key: 'nominalOutput',
            type: 'number',
            label: 'Nominal heat output',
            suffix: 'kW',
            validation: { min: 0, max: 100 },
          },
          select('smokeControlArea', 'Property in a smoke control area', yesNoOptions),
          select('defraExempt', 'Appliance exempt for smoke control areas (Defra)', yesNoOptions, {
            visibleWhen: { field: 'smokeControlArea', op: 'eq', value: 'yes' },
          }),
          select('ecodesign', 'Ecodesign compliant appliance', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'hearthFlue',
    label: 'Hearth & Flue',
    title: 'Hearth, Chimney & Flue (Approved Document J)',
    content: [
      {
        kind: 'section',
        key: 'hearth',
        title: 'Hearth',
        columns: 3,
        fields: [
          {
            key: 'hearthType',
            type: 'select',
            label: 'Hearth type',
            options: [
              { value: 'constructional', label: 'Constructional hearth' },
              { value: 'superimposed', label: 'Superimposed on a constructional hearth' },
              { value: 'low_temperature', label: 'Hearth for appliances ≤ 100 °C base' },
            ],
          },
          { key: 'hearthMaterial', type: 'text', label: 'Hearth material' },
          millimetres(
            'hearthThickness',
            'Hearth thickness',
            'Constructional hearths at least 125 mm',
          ),
        ],
      },
      {
        kind: 'section',
        key: 'chimney',
        title: 'Chimney & Liner',
        columns: 2,
        fields: [
          {
            key: 'chimneyType',
            type: 'select',
            label: 'Chimney type',
            options: [
              { value: 'masonry_lined', label: 'Masonry chimney with liner' },
              { value: 'masonry_clay_liner', label: 'Masonry chimney, clay liners' },
              { value: 'factory_made', label: 'Factory-made system chimney' },
              { value: 'block_flue', label: 'Pumice / block flue system' },
            ],
          },
          select('chimneyCondition', 'Chimney condition before installation', satisfactoryOptions),
          select('chimneySwept', 'Chimney swept before installation', yesNoNaOptions),
          {
            key: 'linerType',
            type: 'select',
            label: 'Liner',
            options: [
              { value: 'flexible_316', label: 'Flexible stainless 316' },
              { value: 'flexible_904', label: 'Flexible stainless 904' },
              { value: 'rigid', label: 'Rigid twin-wall' },
              { value: 'pumice', label: 'Pumice / concrete' },
              { value: 'clay', label: 'Clay' },
              { value: 'none', label: 'None (system chimney)' },
            ],
          },
          millimetres(
            'linerDiameter',
            'Flue internal diameter',
            'At least 150 mm unless the appliance allows 125 mm',
          ),
          select('linerInsulated', 'Liner insulated', yesNoNaOptions),
          {
            key: 'flueDesignation',
            type: 'text',
            label: 'Chimney designation (BS EN 1443)',
            placeholder: 'e.g. T450 N1 D V2 G50',
          },
          {
            key: 'flueHeight',
            type: 'number',
            label: 'Flue height from appliance outlet',
            suffix: 'm',
            helpText: 'At least 4.5 m',
            validation: { min: 0, max: 50 },
          },
          select('bendsWithin45', 'No bend more than 45° from vertical', yesNoOptions),
          { key: 'connectingPipeMaterial', type: 'text', label: 'Connecting flue pipe material' },
          millimetres('connectingPipeDiameter', 'Connecting flue pipe diameter'),
          select('registerPlate', 'Register plate with inspection hatch', yesNoNaOptions),
          select('sweepingAccess', 'Access for sweeping the whole flue', yesNoOptions),
          {
            key: 'terminalType',
            type: 'text',
            label: 'Terminal / cowl',
            placeholder: 'e.g. Rain cap with bird guard',
          },
          select(
            'terminalPosition',
            'Terminal height and position (Approved Document J)',
            passFailOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'flueTests',
        title: 'Flue Tests',
        columns: 2,
        fields: [
          select('smokeTest', 'Flue smoke (coring) test', passFailOptions),
          select('spillageTest', 'Spillage test with appliance lit', passFailOptions),
          {
            key: 'flueDraught',
            type: 'number',
            label: 'Flue draught at operating temperature',
            suffix: 'Pa',
            validation: { min: -100, max: 100 },
          },
          select('noticePlate', 'Chimney notice plate fixed', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'distances',
    label: 'Distances',
    title: 'Clearances & Distances',
    content: [
      {
        kind: 'section',
        key: 'hearthSize',
        title: 'Hearth Size & Projection',
        columns: 2,
        fields: [
          millimetres('hearthWidth', 'Hearth width'),
          millimetres('hearthDepth', 'Hearth depth'),
          millimetres(
            'hearthFrontProjection',
            'Hearth projection in front of the appliance',
            'At least 225 mm for closed appliances, 300 mm for open fires',
          ),
          millimetres(
            'hearthSideProjection',
            'Hearth projection beside the appliance',
            'At least 150 mm',
          ),
        ],
      },
      {
        kind: 'section',
        key: 'combustibles',
        title: 'Distances to Combustible Material',
        columns: 2,
        fields: [
          millimetres('clearanceFront', 'In front of the appliance'),
          millimetres('clearanceSides', 'Beside the appliance'),
          millimetres('clearanceRear', 'Behind the appliance'),
          millimetres('clearanceAbove', 'Above the appliance (beam, lintel)'),
          millimetres(
            'fluePipeToCombustible',
            'Flue pipe to combustible material',
            'At least three times the flue diameter for single-wall pipe',
          ),
          millimetres('recessWallThickness', 'Fireplace recess wall thickness'),
          select('manufacturerClearancesMet', "Manufacturer's clearances met", yesNoOptions),
          select('adjClearancesMet', 'Approved Document J separations met', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Ventilation, CO Alarm & Commissioning',
    content: [
      {
        kind: 'section',
        key: 'ventilation',
        title: 'Air Supply',
        columns: 3,
        fields: [
          {
            key: 'ventilationRequired',
            type: 'select',
            label: 'Permanent air supply required',
            helpText:
              'Above 5 kW, or always for open fires and older houses with low air permeability',
            options: yesNoOptions,
          },
          {
            key: 'ventArea',
            type: 'number',
            label: 'Free area of air vent',
            suffix: 'cm²',
            validation: { min: 0, max: 5000 },
            visibleWhen: { field: 'ventilationRequired', op: 'eq', value: 'yes' },
          },
          {
            key: 'ventLocation',
            type: 'text',
            label: 'Vent location',
            visibleWhen: { field: 'ventilationRequired', op: 'eq', value: 'yes' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'coAlarm',
        title: 'Carbon Monoxide Alarm',
        columns: 2,
        fields: [
          ...coAlarmFields,
          { key: 'coAlarmMake', type: 'text', label: 'CO alarm make / model' },
          {
            key: 'coAlarmLocation',
            type: 'text',
            label: 'CO alarm position',
            helpText: 'In the same room, 1–3 m from the appliance',
          },
        ],
      },
      {
        kind: 'section',
        key: 'commissioning',
        title: 'Commissioning',
        columns: 2,
        fields: [
          select('applianceCommissioned', 'Appliance lit and flue drawing correctly', yesNoOptions),
          select('controlsOperational', 'Air controls and door operate correctly', yesNoOptions),
          select('doorSealsGlass', 'Door seals and glass', satisfactoryOptions),
          select(
            'heatLeakCircuit',
            'Heat leak radiator / gravity circuit (boiler stoves)',
            yesNoNaOptions,
            {
              visibleWhen: {
                field: 'applianceType',
                op: 'in',
                value: ['boiler_stove', 'range_cooker'],
              },
            },
          ),
          select('instructionsLeft', "Manufacturer's instructions left", yesNoOptions),
          select('customerDemonstrated', 'Safe operation explained to the customer', yesNoOptions),
          {
            key: 'sweepingAdvice',
            type: 'checkbox',
            label: 'Customer advised the chimney must be swept at least once a year',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Notification & Declarations',
    content: [
      {
        kind: 'section',
        key: 'work',
        fields: [
          { key: 'workDescription', type: 'textarea', label: 'Description of work' },
          { key: 'additionalNotes', type: 'textarea', label: 'Additional notes' },
        ],
      },
      {
        kind: 'section',
        key: 'notification',
        title: 'Building Regulations',
        columns: 3,
        fields: [
          {
            key: 'notificationMethod',
            type: 'select',
            label: 'Work notified through',
            options: [
              { value: 'hetas_cps', label: 'HETAS competent person scheme' },
              { value: 'building_control', label: 'Local authority building control' },
            ],
          },
          { key: 'notificationRef', type: 'text', label: 'Notification reference' },
          { key: 'nextServiceDate', type: 'date', label: 'First service and sweep due' },
        ],
      },
      {
        kind: 'section',
        key: 'statement',
        fields: [
          confirmation(
            'buildingRegsCompliance',
            "I confirm this installation complies with the Building Regulations (Approved Document J) and the manufacturer's instructions",
          ),
        ],
      },
      signaturesSection([installer, customer]),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SF-01',
  country: 'GB',
  title,
  version: 2,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'SF-01 Solid Fuel Installation Requirements',
    items: [
      { label: 'Installation date recorded', field: 'installationDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'HETAS registration number', field: 'hetasRegNumber' },
      { label: 'Appliance model recorded', field: 'applianceModel' },
      { label: 'Hearth thickness recorded', field: 'hearthThickness' },
      yesOrNaCheck('Chimney swept or new', 'chimneySwept'),
      passedCheck('Flue smoke test passed', 'smokeTest'),
      passedCheck('Spillage test passed', 'spillageTest'),
      passedCheck('Terminal position compliant', 'terminalPosition'),
      yesCheck('Notice plate fixed', 'noticePlate'),
      yesCheck('CO alarm fitted', 'coAlarmPresent'),
      yesCheck("Manufacturer's clearances met", 'manufacturerClearancesMet'),
      { label: 'Building Regulations compliance declared', field: 'buildingRegsCompliance' },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Building Regulations Approved Document J — HETAS',
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'applianceMake', label: 'Appliance Make' },
      { key: 'applianceModel', label: 'Appliance Model' },
    ],
    disclaimer:
      'Keep this certificate with the property documents: it is evidence of Building Regulations compliance.',
    signatures: [signerOnPdf(installer), signerOnPdf(customer)],
  }),
};

export default schema;
