import type { Condition, FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { passedCheck, tickedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { installerFields, propertyAddressField } from '../shared/site-parts';

// Siting limits of Approved Document H2 and BS 6297 for the tank and its drainage field.
const PERCOLATION_MIN_S_PER_MM = 15;
const PERCOLATION_MAX_S_PER_MM = 100;
const TANK_TO_BUILDING_MIN_M = 7;
const FIELD_TO_WATERCOURSE_MIN_M = 10;
const FIELD_TO_ABSTRACTION_MIN_M = 50;

const dischargesToGround: Condition = {
  field: 'dischargePoint',
  op: 'in',
  value: ['drainage_field', 'drainage_mound'],
};

const installer = issuerSigner('Installer', 'installer', { dateLabel: 'Date' });

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property & Installer',
    title: 'Property & Installer',
    content: [
      {
        kind: 'section',
        key: 'propertyDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. STI-2025-004'),
          workDate('installationDate', 'Installation date'),
          propertyAddressField('Property address', { colSpan: 2 }),
          {
            key: 'clientName',
            type: 'text',
            label: 'Owner / operator',
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Owner phone' },
          { key: 'buildingControlRef', type: 'text', label: 'Building control reference' },
        ],
      },
      {
        kind: 'section',
        key: 'installer',
        title: 'Installer',
        columns: 3,
        fields: installerFields('Installer'),
      },
    ],
  },
  {
    key: 'system',
    label: 'System & Unit',
    title: 'System & Unit',
    content: [
      {
        kind: 'section',
        key: 'unit',
        columns: 2,
        fields: [
          {
            key: 'systemType',
            type: 'select',
            label: 'System',
            options: [
              { value: 'septic_tank', label: 'Septic tank' },
              { value: 'treatment_plant', label: 'Package sewage treatment plant' },
            ],
            validation: { required: true },
          },
          { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'model', type: 'text', label: 'Model' },
          {
            key: 'capacityLitres',
            type: 'number',
            label: 'Capacity',
            suffix: 'L',
            helpText: 'A septic tank holds at least 2,700 L for up to 4 people',
            validation: { min: 0 },
          },
          {
            key: 'populationEquivalent',
            type: 'number',
            label: 'Population served',
            suffix: 'people',
            validation: { min: 1 },
          },
          {
            key: 'dailyDischarge',
            type: 'number',
            label: 'Daily discharge',
            suffix: 'm³/day',
            helpText: 'General binding rules: up to 2 m³/day to ground, 5 m³/day to a watercourse',
            validation: { min: 0 },
          },
          {
            key: 'dischargePoint',
            type: 'select',
            label: 'Discharges to',
            helpText: 'Only a treatment plant may discharge to a watercourse',
            options: [
              { value: 'drainage_field', label: 'Drainage field (infiltration)' },
              { value: 'drainage_mound', label: 'Drainage mound' },
              { value: 'watercourse', label: 'Watercourse' },
              { value: 'reed_bed', label: 'Reed bed' },
            ],
            validation: { required: true },
          },
          {
            key: 'en12566Certified',
            type: 'checkbox',
            label: 'Unit certified to BS EN 12566',
          },
        ],
      },
    ],
  },
  {
    key: 'site',
    label: 'Site Conditions',
    title: 'Ground Conditions & Siting',
    content: [
      {
        kind: 'section',
        key: 'ground',
        title: 'Ground',
        columns: 2,
        fields: [
          { key: 'soilType', type: 'text', label: 'Soil type', placeholder: 'e.g. Sandy loam' },
          yesNo('floodRisk', 'Site at risk of flooding'),
          {
            key: 'percolationValue',
            type: 'number',
            label: 'Percolation value (Vp)',
            suffix: 's/mm',
            helpText: 'A drainage field needs Vp between 15 and 100',
            validation: { min: 0 },
          },
          { key: 'percolationTestDate', type: 'date', label: 'Percolation test date' },
          {
            key: 'waterTableDepth',
            type: 'number',
            label: 'Seasonal water table below ground',
            suffix: 'm',
            helpText: 'At least 1 m below the distribution pipes',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'distances',
        title: 'Separation Distances',
        columns: 2,
        fields: [
          {
            key: 'distanceToBuilding',
            type: 'number',
            label: 'Tank to nearest habitable building',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'distanceToWatercourse',
            type: 'number',
            label: 'Drainage field to nearest watercourse',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'distanceToBorehole',
            type: 'number',
            label: 'Drainage field to nearest well, borehole or spring',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'desludgingAccess',
            type: 'number',
            label: 'Tank to tanker access',
            suffix: 'm',
            helpText: 'Within 30 m of where a tanker can park',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'drainageField',
    label: 'Drainage Field',
    title: 'Drainage Field',
    content: [
      {
        kind: 'section',
        key: 'noField',
        visibleWhen: {
          field: 'dischargePoint',
          op: 'notIn',
          value: ['drainage_field', 'drainage_mound'],
        },
        fields: [
          {
            key: 'noFieldInfo',
            type: 'info',
            label: 'The system does not discharge to ground, so no drainage field is recorded.',
          },
        ],
      },
      {
        kind: 'section',
        key: 'field',
        columns: 2,
        visibleWhen: dischargesToGround,
        fields: [
          {
            key: 'fieldArea',
            type: 'number',
            label: 'Trench floor area',
            suffix: 'm²',
            helpText: 'Septic tank: A = population × Vp × 0.25; treatment plant: × 0.2',
            validation: { min: 0 },
          },
          {
            key: 'trenchLength',
            type: 'number',
            label: 'Total trench length',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'trenchWidth',
            type: 'number',
            label: 'Trench width',
            suffix: 'mm',
            helpText: 'Between 300 mm and 900 mm',
            validation: { min: 0 },
          },
          {
            key: 'fieldDepthToInvert',
            type: 'number',
            label: 'Depth to pipe invert',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'pipeMaterial',
            type: 'text',
            label: 'Distribution pipe',
            placeholder: 'e.g. 100 mm perforated PVC-U',
          },
          {
            key: 'aggregateSpec',
            type: 'text',
            label: 'Aggregate',
            placeholder: 'e.g. Clean 20–50 mm stone, 300 mm deep',
          },
          yesNo('distributionBox', 'Distribution chamber installed'),
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Installation',
    content: [
      {
        kind: 'section',
        key: 'tankInstallation',
        columns: 2,
        fields: [
          {
            key: 'tankBedding',
            type: 'select',
            label: 'Bedding and backfill',
            options: [
              { value: 'concrete', label: 'Concrete base and surround' },
              { value: 'granular', label: 'Granular backfill' },
              { value: 'manufacturer', label: 'As the manufacturer specifies' },
            ],
          },
          yesNoNa('anchoredAgainstFlotation', 'Anchored against flotation (high water table)'),
          yesNo('ventilationProvided', 'Tank ventilated'),
          yesNo('accessCoversSecure', 'Access covers secure and child-resistant'),
          yesNo('inletOutletLevels', 'Inlet and outlet at correct levels and falls'),
          yesNoNa('electricalSupply', 'Electrical supply installed and certified'),
          yesNoNa('alarmFitted', 'High-level / failure alarm fitted'),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Testing & Commissioning',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 2,
        fields: [
          select('watertightnessTest', 'Tank water-tightness test', passFailNaOptions, {
            validation: { required: true },
          }),
          {
            key: 'waterLevelDrop',
            type: 'number',
            label: 'Water level drop during test',
            suffix: 'mm',
            validation: { min: 0 },
          },
          select('pipeworkTested', 'Inlet drain air or water test', passFailNaOptions),
          yesNoNa('commissioned', 'Plant commissioned and running'),
          yesNoNa('effluentSampleTaken', 'Effluent sample taken'),
          { key: 'testNotes', type: 'textarea', label: 'Test notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Regulatory Compliance',
    content: [
      {
        kind: 'section',
        key: 'regulations',
        columns: 2,
        fields: [
          yesNo('generalBindingRules', 'Discharge meets the general binding rules'),
          yesNo('permitRequired', 'Environmental permit needed'),
          {
            key: 'permitRef',
            type: 'text',
            label: 'Permit reference',
            visibleWhen: { field: 'permitRequired', op: 'eq', value: 'yes' },
          },
          yesNo('partH2Compliance', 'Complies with Building Regulations Part H2'),
          yesNoNa('bs6297Compliance', 'Drainage field designed to BS 6297'),
          {
            key: 'desludgingFrequency',
            type: 'select',
            label: 'Desludging',
            options: [
              { value: '12', label: 'Every 12 months' },
              { value: '24', label: 'Every 24 months' },
              { value: 'manufacturer', label: 'As the manufacturer specifies' },
            ],
          },
          {
            key: 'maintenanceManualProvided',
            type: 'checkbox',
            label: 'Operation and maintenance manual handed over',
          },
          {
            key: 'ownerInformedGbr',
            type: 'checkbox',
            label: 'Owner told of their duties under the general binding rules',
          },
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
        key: 'signatures',
        columns: 2,
        fields: [
          { key: 'nextServiceDate', type: 'date', label: 'Next service due' },
          confirmation(
            'installerDeclaration',
            'The system was installed to the manufacturer’s instructions, Building Regulations Part H2 and BS 6297',
            { colSpan: 2 },
          ),
          ...signerFields(installer),
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Owner signature',
            dateKey: 'clientSignatureDate',
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'DR-03',
  country: 'GB',
  title: 'Septic Tank Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  // Tanks and plants need emptying and servicing at least yearly.
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'DR-03 Compliance Requirements',
    items: [
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Owner named', field: 'clientName' },
      { label: 'Installer named', field: 'installerName' },
      { label: 'System type stated', field: 'systemType' },
      tickedCheck('Unit certified to BS EN 12566', 'en12566Certified'),
      { label: 'Separation distances measured', field: 'distanceToBuilding' },
      passedCheck('Tank water-tightness test passed', 'watertightnessTest'),
      yesCheck('Access covers secure', 'accessCoversSecure'),
      yesCheck('Inlet and outlet levels correct', 'inletOutletLevels'),
      yesCheck('Meets the general binding rules', 'generalBindingRules'),
      yesCheck('Complies with Part H2', 'partH2Compliance'),
      yesOrNaCheck('Drainage field to BS 6297 or not needed', 'bs6297Compliance'),
      tickedCheck('Maintenance manual handed over', 'maintenanceManualProvided'),
      tickedCheck('Owner told of the general binding rules', 'ownerInformedGbr'),
      tickedCheck('Installer declaration confirmed', 'installerDeclaration'),
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  warnings: [
    {
      field: 'percolationValue',
      op: 'lt',
      value: PERCOLATION_MIN_S_PER_MM,
      message: 'Percolation value below 15 s/mm: the ground drains too fast for a drainage field',
    },
    {
      field: 'percolationValue',
      op: 'gt',
      value: PERCOLATION_MAX_S_PER_MM,
      message: 'Percolation value above 100 s/mm: the ground is unsuitable for a drainage field',
    },
    {
      field: 'distanceToBuilding',
      op: 'lt',
      value: TANK_TO_BUILDING_MIN_M,
      message: 'Tank closer than 7 m to a habitable building',
    },
    {
      field: 'distanceToWatercourse',
      op: 'lt',
      value: FIELD_TO_WATERCOURSE_MIN_M,
      message: 'Drainage field within 10 m of a watercourse',
    },
    {
      field: 'distanceToBorehole',
      op: 'lt',
      value: FIELD_TO_ABSTRACTION_MIN_M,
      message: 'Drainage field within 50 m of a well, borehole or spring',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Septic Tank Installation Certificate',
    subtitle: 'Building Regulations Part H2 — BS 6297 — General Binding Rules',
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installed', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Owner' },
      { key: 'systemType', label: 'System', format: 'enum' },
      { key: 'dischargePoint', label: 'Discharges To', format: 'enum' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    disclaimer:
      'If the property is sold, the owner must give the buyer written details of the system and its maintenance.',
    signatures: [
      signerOnPdf(installer),
      {
        label: 'Owner',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
