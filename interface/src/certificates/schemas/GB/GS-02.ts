import type { FormSchema, Step } from '../../schema/types';
import { customerSigner, declarationStep, issuerSigner, signerOnPdf } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import {
  analyserFields,
  flueGasFields,
  gasEngineerFields,
  gasTypeOptions,
  landlordField,
  serviceCheck,
  serviceCheckDone,
  unsafeSituationOptions,
  visitStep,
} from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  satisfactoryNaOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Gas Service & Maintenance Record';

const engineer = issuerSigner('Engineer', 'engineer', {
  additionalInfo: [
    { key: 'gasSafeRegNumber', label: 'Gas Safe reg.' },
    { key: 'engineerId', label: 'Licence no.' },
  ],
});

const customer = customerSigner();

const steps: Step[] = [
  visitStep({ dateKey: 'serviceDate', dateLabel: 'Service date' }, [
    landlordField,
    {
      key: 'visitType',
      type: 'select',
      label: 'Type of visit',
      defaultValue: 'annual_service',
      options: [
        { value: 'annual_service', label: 'Annual service' },
        { value: 'breakdown', label: 'Breakdown / repair' },
        { value: 'maintenance', label: 'Planned maintenance' },
        { value: 'landlord_service', label: 'Landlord service with safety check' },
      ],
    },
  ]),
  {
    key: 'engineer',
    label: 'Engineer',
    title: 'Gas Safe Registered Engineer',
    content: [{ kind: 'section', key: 'engineerDetails', columns: 2, fields: gasEngineerFields }],
  },
  {
    key: 'appliance',
    label: 'Appliance',
    title: 'Appliance Details',
    content: [
      {
        kind: 'section',
        key: 'applianceIdentity',
        title: 'Appliance',
        columns: 2,
        fields: [
          {
            key: 'applianceType',
            type: 'select',
            label: 'Appliance type',
            validation: { required: true },
            options: [
              { value: 'combi_boiler', label: 'Combination boiler' },
              { value: 'system_boiler', label: 'System boiler' },
              { value: 'regular_boiler', label: 'Regular (heat only) boiler' },
              { value: 'back_boiler', label: 'Back boiler unit' },
              { value: 'gas_fire', label: 'Gas fire' },
              { value: 'water_heater', label: 'Water heater' },
              { value: 'warm_air', label: 'Warm air heater' },
              { value: 'cooker', label: 'Cooker / hob' },
            ],
          },
          {
            key: 'applianceLocation',
            type: 'text',
            label: 'Location',
            placeholder: 'e.g. Kitchen',
            validation: { required: true },
          },
          { key: 'applianceMake', type: 'text', label: 'Make', validation: { required: true } },
          { key: 'applianceModel', type: 'text', label: 'Model' },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          { key: 'gcNumber', type: 'text', label: 'GC number' },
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
            label: 'Flue type',
            options: [
              { value: 'room_sealed_fanned', label: 'Room sealed, fanned' },
              { value: 'room_sealed_natural', label: 'Room sealed, natural draught' },
              { value: 'open_flue', label: 'Open flue' },
              { value: 'flueless', label: 'Flueless' },
            ],
          },
          {
            key: 'ratedHeatInput',
            type: 'number',
            label: 'Rated heat input (data plate)',
            suffix: 'kW',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'yearInstalled',
            type: 'number',
            label: 'Year installed',
            validation: { min: 1950, max: 2100 },
          },
          { key: 'lastServiceDate', type: 'date', label: 'Date of previous service' },
          select('manufacturerInstructions', "Manufacturer's instructions available", yesNoOptions),
          select('benchmarkPresent', 'Benchmark checklist present', yesNoNaOptions),
        ],
      },
    ],
  },
  {
    key: 'componentInspection',
    label: 'Inspection',
    title: 'Component Inspection & Service',
    content: [
      {
        kind: 'section',
        key: 'combustionComponents',
        title: 'Burner & Combustion',
        columns: 2,
        fields: [
          serviceCheck('burner', 'Burner and injectors'),
          serviceCheck('heatExchanger', 'Heat exchanger'),
          serviceCheck('ignitionSystem', 'Ignition system / electrodes'),
          serviceCheck(
            'flameSupervision',
            'Flame supervision device',
            'Flame failure device or ionisation probe shuts off gas on flame loss',
          ),
          serviceCheck('gasValve', 'Gas valve / multifunctional control'),
          serviceCheck('fanPressureSwitch', 'Fan and air pressure switch'),
          serviceCheck('sealsGaskets', 'Case seals and combustion chamber gaskets'),
        ],
      },
      {
        kind: 'section',
        key: 'waterComponents',
        title: 'Water Side & Controls',
        columns: 2,
        fields: [
          serviceCheck('condensateTrap', 'Condensate trap and discharge pipe'),
          serviceCheck('expansionVessel', 'Expansion vessel charge'),
          serviceCheck('pressureReliefValve', 'Pressure relief valve'),
          serviceCheck('electricalConnections', 'Electrical connections and fuse rating'),
          serviceCheck('controls', 'Programmer, thermostats and controls'),
        ],
      },
      {
        kind: 'section',
        key: 'flueComponents',
        title: 'Flue',
        columns: 2,
        fields: [
          serviceCheck('flueRoute', 'Flue route, joints and supports'),
          serviceCheck('flueTerminal', 'Flue terminal position and guard'),
        ],
      },
      {
        kind: 'section',
        key: 'componentNotesSection',
        fields: [
          { key: 'componentNotes', type: 'textarea', label: 'Inspection notes' },
          { key: 'partsReplaced', type: 'textarea', label: 'Parts replaced' },
        ],
      },
    ],
  },
  {
    key: 'testsMeasurements',
    label: 'Tests',
    title: 'Tests & Measurements',
    content: [
      {
        kind: 'section',
        key: 'pressures',
        title: 'Pressures & Gas Rate',
        columns: 3,
        fields: [
          {
            key: 'standingPressure',
            type: 'number',
            label: 'Standing pressure',
            suffix: 'mbar',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'workingPressure',
            type: 'number',
            label: 'Working pressure at appliance',
            suffix: 'mbar',
            helpText: 'Natural gas 20 mbar nominal; LPG 37 mbar',
            validation: { required: true, min: 0, max: 100 },
          },
          {
            key: 'burnerPressure',
            type: 'number',
            label: 'Burner pressure',
            suffix: 'mbar',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'gasRate',
            type: 'number',
            label: 'Gas rate (metered)',
            suffix: 'm³/h',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'measuredHeatInput',
            type: 'number',
            label: 'Heat input (calculated)',
            suffix: 'kW',
            validation: { min: 0, max: 1000 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'tightness',
        title: 'Gas Tightness',
        columns: 2,
        fields: [
          select('gasTightness', 'Gas tightness test (IGEM/UP/1B)', passFailNaOptions),
          {
            key: 'tightnessDrop',
            type: 'number',
            label: 'Pressure drop over test period',
            suffix: 'mbar',
            validation: { min: 0, max: 50 },
            visibleWhen: { field: 'gasTightness', op: 'neq', value: 'na' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'flueGasAnalysis',
        title: 'Flue Gas Analysis',
        columns: 3,
        fields: [
          ...flueGasFields('maxRate', 'maximum rate'),
          ...flueGasFields('minRate', 'minimum rate'),
          {
            // The acceptable ratio depends on the appliance, so the readings are judged against
            // the level recorded for this one rather than a boiler's.
            key: 'ratioActionLevel',
            type: 'number',
            label: 'CO/CO2 action level for this appliance',
            helpText:
              "The manufacturer's figure; without one, BS 7967's level for the appliance type: 0.008 for boilers and warm air heaters, 0.020 for gas fires",
            validation: { required: true, min: 0, max: 1 },
          },
          {
            key: 'flueGasTemp',
            type: 'number',
            label: 'Flue gas temperature',
            suffix: '°C',
            validation: { min: 0, max: 400 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'safetyTests',
        title: 'Flue & Safety Tests',
        columns: 2,
        fields: [
          select('flueFlowTest', 'Flue flow test', passFailNaOptions),
          {
            key: 'spillageTest',
            type: 'select',
            label: 'Spillage test',
            helpText: 'Open-flued appliances, with doors and extract fans as in use',
            options: passFailNaOptions,
          },
          select('ventilation', 'Ventilation', satisfactoryNaOptions),
          select('safetyDeviceOperation', 'Safety devices operate correctly', passFailNaOptions),
        ],
      },
      { kind: 'section', key: 'analyser', title: 'Analyser', columns: 3, fields: analyserFields },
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
        title: 'Safety',
        columns: 2,
        fields: [
          select('applianceSafe', 'Appliance safe to use', yesNoOptions, required),
          {
            key: 'safetyClassification',
            type: 'select',
            label: 'Unsafe situation classification',
            defaultValue: 'none',
            options: unsafeSituationOptions,
          },
          select('warningNoticeIssued', 'Warning notice issued and labelled', yesNoOptions, {
            visibleWhen: { field: 'safetyClassification', op: 'neq', value: 'none' },
          }),
          select('applianceIsolated', 'Appliance isolated (with permission)', yesNoOptions, {
            visibleWhen: {
              field: 'safetyClassification',
              op: 'eq',
              value: 'immediately_dangerous',
            },
          }),
          select('coAlarmPresent', 'CO alarm present', yesNoOptions),
          select('coAlarmTested', 'CO alarm tested', passFailNaOptions),
          select('benchmarkUpdated', 'Benchmark service record updated', yesNoNaOptions),
          { key: 'nextServiceDate', type: 'date', label: 'Next service due' },
        ],
      },
      {
        kind: 'section',
        key: 'findings',
        title: 'Findings',
        fields: [
          { key: 'defectsFound', type: 'textarea', label: 'Defects found' },
          { key: 'remedialAction', type: 'textarea', label: 'Remedial action taken' },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations' },
          { key: 'customerAdvice', type: 'textarea', label: 'Advice given to the customer' },
        ],
      },
    ],
  },
  declarationStep(
    [
      confirmation(
        'serviceDeclaration',
        "I confirm the appliance has been serviced to the manufacturer's instructions and checked in accordance with the Gas Safety (Installation and Use) Regulations 1998",
      ),
    ],
    [engineer, customer],
  ),
];

const schema: FormSchema = {
  typeCode: 'GS-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'GS-02 Service Record Requirements',
    items: [
      { label: 'Service date recorded', field: 'serviceDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Gas Safe registration number', field: 'gasSafeRegNumber' },
      { label: 'Engineer licence number', field: 'engineerId' },
      { label: 'Appliance type and make identified', field: 'applianceMake' },
      { label: 'Appliance location recorded', field: 'applianceLocation' },
      { label: 'Working pressure recorded', field: 'workingPressure' },
      {
        label: 'Gas tightness test passed',
        field: 'gasTightness',
        expect: { op: 'eq', value: 'pass' },
        severity: 'advisory',
        helpText: 'A tightness test is not required on every service visit',
      },
      { label: 'Flue flow test result recorded', field: 'flueFlowTest' },
      { label: 'Spillage test result recorded', field: 'spillageTest' },
      { label: 'Flue gas analysis at maximum rate recorded', field: 'maxRateRatio' },
      {
        label: 'Heat exchanger inspected',
        field: 'heatExchanger',
        expect: { op: 'in', value: [...serviceCheckDone, 'defect'] },
      },
      { label: 'Safe-to-use outcome recorded', field: 'applianceSafe' },
      { label: 'Signed by the engineer', field: 'engineerSignature' },
    ],
  },
  warnings: [
    {
      field: 'maxRateRatio',
      op: 'gt',
      compareField: 'ratioActionLevel',
      message:
        "CO/CO2 ratio at maximum rate above the appliance's action level: investigate combustion (BS 7967)",
    },
    {
      field: 'minRateRatio',
      op: 'gt',
      compareField: 'ratioActionLevel',
      message:
        "CO/CO2 ratio at minimum rate above the appliance's action level: investigate combustion (BS 7967)",
    },
    {
      field: 'workingPressure',
      op: 'lt',
      value: 19,
      message:
        'Working pressure at the appliance below 19 mbar: check the supply for pressure loss',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Gas Safety (Installation and Use) Regulations 1998',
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
      'This record covers the appliance named above only; it is not a landlord gas safety record unless stated.',
    signatures: [signerOnPdf(engineer), signerOnPdf(customer)],
  }),
};

export default schema;
