import type { FormSchema, Step } from '../../schema/types';
import { customerSigner, declarationStep, issuerSigner, signerOnPdf } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import { coAlarmFields, serviceCheck, visitStep } from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  satisfactoryNaOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Solid Fuel Appliance Service Record';

const engineer = issuerSigner('Engineer', 'engineer', {
  additionalInfo: [{ key: 'hetasRegNumber', label: 'HETAS reg.' }],
});

const customer = customerSigner();

const depositOptions = [
  { value: 'light', label: 'Light' },
  { value: 'moderate', label: 'Moderate' },
  { value: 'heavy', label: 'Heavy' },
];

const steps: Step[] = [
  visitStep({ dateKey: 'serviceDate', dateLabel: 'Service date' }, [
    select('customerPresent', 'Customer present during the service', yesNoOptions),
  ]),
  {
    key: 'engineer',
    label: 'Engineer',
    title: 'Service Engineer',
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
          { key: 'hetasRegNumber', type: 'text', label: 'HETAS registration number' },
          { key: 'orgName', type: 'text', label: 'Company name' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          { key: 'orgAddress', type: 'textarea', label: 'Company address', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'appliance',
    label: 'Appliance',
    title: 'Appliance & Chimney',
    content: [
      {
        kind: 'section',
        key: 'applianceIdentity',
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
              { value: 'range_cooker', label: 'Range cooker' },
              { value: 'open_fire', label: 'Open fire with back boiler' },
              { value: 'boiler', label: 'Independent boiler' },
              { value: 'pellet_stove', label: 'Pellet stove' },
            ],
          },
          { key: 'applianceMake', type: 'text', label: 'Make' },
          { key: 'applianceModel', type: 'text', label: 'Model' },
          { key: 'applianceLocation', type: 'text', label: 'Room' },
          {
            key: 'fuelUsed',
            type: 'select',
            label: 'Fuel burned',
            options: [
              { value: 'wood', label: 'Wood logs' },
              { value: 'smokeless', label: 'Smokeless fuel' },
              { value: 'house_coal', label: 'House coal' },
              { value: 'mixed', label: 'Mixed' },
              { value: 'pellets', label: 'Pellets' },
            ],
          },
          {
            key: 'nominalOutput',
            type: 'number',
            label: 'Nominal output',
            suffix: 'kW',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'yearInstalled',
            type: 'number',
            label: 'Year installed',
            validation: { min: 1900, max: 2100 },
          },
          {
            key: 'chimneyType',
            type: 'select',
            label: 'Chimney',
            options: [
              { value: 'masonry_lined', label: 'Masonry, lined' },
              { value: 'masonry_unlined', label: 'Masonry, unlined' },
              { value: 'system_chimney', label: 'Factory-made system chimney' },
            ],
          },
          select('boilerStove', 'Appliance heats water (boiler)', yesNoOptions),
          select('smokeControlArea', 'Smoke control area', yesNoOptions),
          select('defraExempt', 'Defra exempt appliance', yesNoNaOptions, {
            visibleWhen: { field: 'smokeControlArea', op: 'eq', value: 'yes' },
          }),
        ],
      },
    ],
  },
  {
    key: 'serviceChecks',
    label: 'Checks',
    title: 'Service Checks',
    content: [
      {
        kind: 'section',
        key: 'applianceService',
        title: 'Appliance',
        columns: 2,
        fields: [
          serviceCheck('fireBricks', 'Fire bricks / firebox lining'),
          serviceCheck('grate', 'Grate and riddling mechanism'),
          serviceCheck('baffle', 'Baffle / throat plate'),
          serviceCheck('doorSeals', 'Door and glass rope seals'),
          serviceCheck('glass', 'Glass'),
          serviceCheck('airControls', 'Primary and secondary air controls'),
          serviceCheck('ashpan', 'Ash pan'),
          {
            ...serviceCheck('boilerWaterways', 'Boiler waterways descaled'),
            visibleWhen: { field: 'boilerStove', op: 'eq', value: 'yes' },
          },
          select('hearthCondition', 'Hearth condition', satisfactoryOptions),
          select('clearancesMaintained', 'Clearances to combustibles maintained', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'chimneyService',
        title: 'Chimney & Flue',
        columns: 2,
        fields: [
          select('chimneySwept', 'Chimney swept', yesNoOptions),
          select('sootDeposit', 'Soot removed', depositOptions),
          {
            key: 'tarDeposits',
            type: 'select',
            label: 'Tar / creosote deposits',
            options: [{ value: 'none', label: 'None' }, ...depositOptions],
          },
          serviceCheck('flueLinerCondition', 'Flue liner'),
          serviceCheck('flueConnector', 'Connecting flue pipe and joints'),
          serviceCheck('registerPlateAccess', 'Register plate and access hatch'),
          serviceCheck('terminalCondition', 'Terminal / cowl'),
          select('stackCondition', 'Chimney stack (visual from ground)', satisfactoryNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'tests',
        title: 'Tests & Ventilation',
        columns: 2,
        fields: [
          select('smokeTest', 'Flue smoke test', passFailNaOptions),
          select('spillageTest', 'Spillage test', passFailNaOptions),
          {
            key: 'flueDraught',
            type: 'number',
            label: 'Flue draught',
            suffix: 'Pa',
            validation: { min: -100, max: 100 },
          },
          select('ventilation', 'Air supply to the room', satisfactoryNaOptions),
          ...coAlarmFields,
        ],
      },
      {
        kind: 'section',
        key: 'fuel',
        title: 'Fuel',
        columns: 2,
        fields: [
          select('fuelStorage', 'Fuel stored dry and ventilated', satisfactoryNaOptions),
          {
            key: 'fuelMoistureContent',
            type: 'number',
            label: 'Wood moisture content (meter reading)',
            suffix: '%',
            helpText: 'Ready to Burn wood is 20% or less',
            validation: { min: 0, max: 100 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'parts',
        fields: [{ key: 'partsReplaced', type: 'textarea', label: 'Parts replaced' }],
      },
    ],
  },
  {
    key: 'outcome',
    label: 'Outcome',
    title: 'Service Outcome',
    content: [
      {
        kind: 'section',
        key: 'safety',
        columns: 2,
        fields: [
          select('applianceSafe', 'Appliance safe to use', yesNoOptions, required),
          {
            key: 'conditionRating',
            type: 'select',
            label: 'Overall condition',
            options: [
              { value: 'good', label: 'Good' },
              { value: 'attention_required', label: 'Attention required' },
              { value: 'unsafe', label: 'Unsafe — do not use' },
            ],
          },
          select('warningNoticeIssued', 'Warning notice issued', yesNoNaOptions),
          { key: 'nextServiceDate', type: 'date', label: 'Next service due' },
          { key: 'nextSweepDate', type: 'date', label: 'Next sweep due' },
          {
            key: 'fuelAdvice',
            type: 'checkbox',
            label: 'Customer advised on suitable fuel and burning practice',
          },
        ],
      },
      {
        kind: 'section',
        key: 'findings',
        title: 'Findings',
        fields: [
          { key: 'workCarriedOut', type: 'textarea', label: 'Work carried out' },
          { key: 'defects', type: 'textarea', label: 'Defects found' },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations' },
        ],
      },
    ],
  },
  declarationStep(
    [
      confirmation(
        'serviceDeclaration',
        "I confirm the appliance and its flue have been serviced to the manufacturer's instructions and HETAS guidance",
      ),
    ],
    [engineer, customer],
  ),
];

const schema: FormSchema = {
  typeCode: 'SF-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'SF-02 Solid Fuel Service Requirements',
    items: [
      { label: 'Service date recorded', field: 'serviceDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Engineer named', field: 'engineerName' },
      { label: 'Appliance type recorded', field: 'applianceType' },
      { label: 'Chimney sweeping recorded', field: 'chimneySwept' },
      { label: 'Flue smoke test result recorded', field: 'smokeTest' },
      { label: 'CO alarm checked', field: 'coAlarmPresent' },
      { label: 'Safe-to-use outcome recorded', field: 'applianceSafe' },
      { label: 'Service declaration made', field: 'serviceDeclaration' },
      { label: 'Signed by the engineer', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'HETAS — Building Regulations Approved Document J',
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'serviceDate', label: 'Service Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'applianceSafe', label: 'Safe to Use', format: 'enum' },
    ],
    disclaimer:
      'Solid fuel appliances should be serviced, and their chimneys swept, at least once a year.',
    signatures: [signerOnPdf(engineer), signerOnPdf(customer)],
  }),
};

export default schema;
