import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { confirmation, select } from '../shared/fields';
import {
  flueGasFields,
  gasEngineerFields,
  gasTypeOptions,
  visitStep,
} from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';

const title = 'Gas Boiler Commissioning Record';

const engineer = issuerSigner('Commissioning engineer', 'engineer', {
  additionalInfo: [
    { key: 'gasSafeRegNumber', label: 'Gas Safe reg.' },
    { key: 'engineerId', label: 'Licence no.' },
  ],
});

// The customer signs to confirm the boiler and controls were demonstrated on the day.
const customer = customerSigner('Customer', true);

const steps: Step[] = [
  visitStep({ dateKey: 'commissioningDate', dateLabel: 'Commissioning date' }, [
    {
      key: 'installationType',
      type: 'select',
      label: 'Installation',
      options: [
        { value: 'new_build', label: 'New build' },
        { value: 'replacement', label: 'Boiler replacement' },
        { value: 'conversion', label: 'System conversion (e.g. regular to combi)' },
      ],
    },
  ]),
  {
    key: 'engineer',
    label: 'Engineer',
    title: 'Installer & Commissioning Engineer',
    content: [
      {
        kind: 'section',
        key: 'engineerDetails',
        columns: 2,
        fields: [
          ...gasEngineerFields,
          {
            key: 'buildingRegsNotification',
            type: 'text',
            label: 'Building Regulations notification number',
            helpText: 'Issued when the work is notified through Gas Safe Register',
          },
        ],
      },
    ],
  },
  {
    key: 'boiler',
    label: 'Boiler',
    title: 'Boiler Details',
    content: [
      {
        kind: 'section',
        key: 'boilerIdentity',
        columns: 2,
        fields: [
          { key: 'boilerMake', type: 'text', label: 'Boiler make', validation: { required: true } },
          {
            key: 'boilerModel',
            type: 'text',
            label: 'Boiler model',
            validation: { required: true },
          },
          {
            key: 'serialNumber',
            type: 'text',
            label: 'Serial number',
            validation: { required: true },
          },
          { key: 'gcNumber', type: 'text', label: 'GC number' },
          {
            key: 'boilerType',
            type: 'select',
            label: 'Boiler type',
            validation: { required: true },
            options: [
              { value: 'combi', label: 'Combination' },
              { value: 'system', label: 'System' },
              { value: 'regular', label: 'Regular (heat only)' },
            ],
          },
          {
            key: 'gasType',
            type: 'select',
            label: 'Gas type',
            defaultValue: 'natural_gas',
            options: gasTypeOptions,
          },
          {
            key: 'flueType',
            type: 'select',
            label: 'Flue system',
            options: [
              { value: 'horizontal', label: 'Room sealed, horizontal' },
              { value: 'vertical', label: 'Room sealed, vertical' },
              { value: 'plume_kit', label: 'Horizontal with plume management kit' },
              { value: 'flue_gas_heat_recovery', label: 'With flue gas heat recovery' },
            ],
          },
          {
            key: 'maxHeatInput',
            type: 'number',
            label: 'Maximum rated heat input',
            suffix: 'kW',
            validation: { min: 0, max: 150 },
          },
          select('rangeRated', 'Boiler range rated to the heat load', yesNoNaOptions),
          {
            key: 'rangeRatedOutput',
            type: 'number',
            label: 'Range rated output',
            suffix: 'kW',
            validation: { min: 0, max: 150 },
            visibleWhen: { field: 'rangeRated', op: 'eq', value: 'yes' },
          },
          {
            key: 'condensateTermination',
            type: 'select',
            label: 'Condensate termination',
            options: [
              { value: 'internal_stack', label: 'Internal soil stack' },
              { value: 'internal_waste', label: 'Internal waste (with trap)' },
              { value: 'external_gully', label: 'External gully / soakaway' },
              { value: 'condensate_pump', label: 'Condensate pump' },
            ],
          },
          select(
            'condensateExternalProtected',
            'External condensate pipe 32 mm minimum and insulated (BS 6798)',
            yesNoNaOptions,
          ),
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'System, Controls & Water Treatment',
    content: [
      {
        kind: 'section',
        key: 'controls',
        title: 'Controls',
        columns: 2,
        fields: [
          {
            key: 'controlsType',
            type: 'select',
            label: 'Time and temperature control',
            options: [
              { value: 'programmable_stat', label: 'Programmable room thermostat' },
              { value: 'programmer_stat', label: 'Programmer and room thermostat' },
              { value: 'smart_stat', label: 'Smart thermostat' },
              { value: 'zoned', label: 'Zoned controls' },
            ],
          },
          {
            key: 'boilerPlusMeasure',
            type: 'select',
            label: 'Additional energy saving measure (combination boilers)',
            helpText: 'Approved Document L requires one of these with a new combination boiler',
            options: [
              { value: 'weather_compensation', label: 'Weather compensation' },
              { value: 'load_compensation', label: 'Load compensation' },
              { value: 'smart_optimisation', label: 'Smart thermostat with optimisation' },
              { value: 'fghrs', label: 'Flue gas heat recovery' },
            ],
            visibleWhen: { field: 'boilerType', op: 'eq', value: 'combi' },
          },
          select('boilerInterlock', 'Boiler interlock provided', yesNoOptions),
          select('trvsFitted', 'TRVs fitted', yesNoNaOptions),
          select('automaticBypass', 'Automatic bypass fitted', yesNoNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'waterTreatment',
        title: 'Water Treatment (BS 7593)',
        columns: 2,
        fields: [
          select('systemFlushed', 'System flushed and cleansed', yesNoOptions),
          { key: 'cleanerProduct', type: 'text', label: 'Cleaner used' },
          { key: 'inhibitorProduct', type: 'text', label: 'Inhibitor added' },
          select('filterFitted', 'System filter fitted', yesNoOptions),
          {
            key: 'waterHardness',
            type: 'number',
            label: 'Water hardness',
            suffix: 'ppm CaCO3',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'scaleReducer',
            type: 'select',
            label: 'Scale reducer fitted',
            helpText: 'Required on the hot water supply where hardness exceeds 200 ppm',
            options: yesNoNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'commissioningChecks',
    label: 'Checks',
    title: 'Commissioning Checks & Readings',
    content: [
      {
        kind: 'section',
        key: 'gasReadings',
        title: 'Gas Supply',
        columns: 2,
        fields: [
          select('gasTightness', 'Gas tightness test', passFailOptions),
          {
            key: 'workingInletPressure',
            type: 'number',
            label: 'Working inlet pressure',
            suffix: 'mbar',
            validation: { required: true, min: 0, max: 100 },
          },
          {
            key: 'gasRate',
            type: 'number',
            label: 'Gas rate',
            suffix: 'm³/h',
            validation: { required: true, min: 0, max: 20 },
          },
          {
            key: 'measuredHeatInput',
            type: 'number',
            label: 'Heat input (from gas rate)',
            suffix: 'kW',
            validation: { min: 0, max: 150 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'combustion',
        title: 'Combustion Analysis',
        columns: 3,
        fields: [
          ...flueGasFields('maxRate', 'maximum rate'),
          ...flueGasFields('minRate', 'minimum rate'),
        ],
      },
      {
        kind: 'section',
        key: 'heating',
        title: 'Central Heating & Hot Water',
        columns: 2,
        fields: [
          {
            key: 'flowTemp',
            type: 'number',
            label: 'Central heating flow temperature',
            suffix: '°C',
            validation: { min: 0, max: 95 },
          },
          {
            key: 'returnTemp',
            type: 'number',
            label: 'Central heating return temperature',
            suffix: '°C',
            validation: { min: 0, max: 95 },
          },
          {
            key: 'systemPressure',
            type: 'number',
            label: 'System pressure (cold)',
            suffix: 'bar',
            validation: { min: 0, max: 6 },
          },
          {
            key: 'dhwFlowRate',
            type: 'number',
            label: 'Hot water flow rate',
            suffix: 'l/min',
            validation: { min: 0, max: 50 },
            visibleWhen: { field: 'boilerType', op: 'eq', value: 'combi' },
          },
          {
            key: 'coldInletTemp',
            type: 'number',
            label: 'Cold water inlet temperature',
            suffix: '°C',
            validation: { min: 0, max: 40 },
            visibleWhen: { field: 'boilerType', op: 'eq', value: 'combi' },
          },
          {
            key: 'hotWaterTemp',
            type: 'number',
            label: 'Hot water outlet temperature',
            suffix: '°C',
            validation: { min: 0, max: 90 },
            visibleWhen: { field: 'boilerType', op: 'eq', value: 'combi' },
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
            'flueIntegrity',
            'Flue integrity check (air/gas ratio or sampling points)',
            passFailOptions,
          ),
          select(
            'condensateTrapFilled',
            'Condensate trap filled and discharge checked',
            yesNoOptions,
          ),
          select('coAlarmFitted', 'CO alarm fitted', yesNoNaOptions),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Handover & Declaration',
    content: [
      {
        kind: 'section',
        key: 'handover',
        fields: [
          {
            key: 'instructionsLeft',
            type: 'checkbox',
            label:
              "Manufacturer's literature, including the Benchmark checklist, left with the customer",
          },
          {
            key: 'customerDemonstrated',
            type: 'checkbox',
            label: 'Operation of the boiler and system controls demonstrated to the customer',
          },
          confirmation(
            'complianceDeclaration',
            "I confirm the boiler has been installed and commissioned in accordance with the manufacturer's instructions and the Building Regulations",
          ),
        ],
      },
      signaturesSection([engineer, customer]),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'GS-04',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'GS-04 Commissioning Checklist Requirements',
    items: [
      { label: 'Commissioning date recorded', field: 'commissioningDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Gas Safe registration number', field: 'gasSafeRegNumber' },
      { label: 'Boiler serial number recorded', field: 'serialNumber' },
      passedCheck('Gas tightness test passed', 'gasTightness'),
      { label: 'Working inlet pressure recorded', field: 'workingInletPressure' },
      { label: 'Gas rate recorded', field: 'gasRate' },
      { label: 'Combustion analysis at maximum rate recorded', field: 'maxRateRatio' },
      passedCheck('Flue integrity confirmed', 'flueIntegrity'),
      yesCheck('Condensate trap filled', 'condensateTrapFilled'),
      yesCheck('System flushed (BS 7593)', 'systemFlushed'),
      { label: 'Inhibitor added', field: 'inhibitorProduct' },
      yesCheck('Boiler interlock provided', 'boilerInterlock'),
      yesCheck('System filter fitted', 'filterFitted'),
      { label: 'Controls demonstrated to the customer', field: 'customerDemonstrated' },
      { label: 'Signed by the commissioning engineer', field: 'engineerSignature' },
    ],
  },
  warnings: [
    {
      field: 'maxRateRatio',
      op: 'gt',
      value: 0.008,
      message: 'CO/CO2 ratio at maximum rate above 0.008: do not hand over until investigated',
    },
    {
      field: 'minRateRatio',
      op: 'gt',
      value: 0.008,
      message: 'CO/CO2 ratio at minimum rate above 0.008: do not hand over until investigated',
    },
    {
      field: 'maxRateCo',
      op: 'gt',
      value: 350,
      message: "CO above 350 ppm at maximum rate: check against the manufacturer's limit",
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Benchmark commissioning checklist — Building Regulations Part L and GSIUR 1998',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'commissioningDate', label: 'Commissioning Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'boilerMake', label: 'Boiler Make' },
      { key: 'serialNumber', label: 'Serial Number' },
    ],
    disclaimer:
      "The boiler should be serviced every 12 months to the manufacturer's instructions to keep its warranty.",
    signatures: [signerOnPdf(engineer), signerOnPdf(customer)],
  }),
};

export default schema;
