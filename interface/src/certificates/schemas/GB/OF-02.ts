import type { FormSchema, Step } from '../../schema/types';
import { customerSigner, declarationStep, issuerSigner, signerOnPdf } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import {
  analyserFields,
  coAlarmFields,
  landlordField,
  oftecTechnicianFields,
  oilApplianceTypeOptions,
  oilBurnerTypeOptions,
  oilCombustionFields,
  serviceCheck,
  visitStep,
} from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryNaOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Oil Appliance Service Record';

const technician = issuerSigner('Technician', 'technician', {
  additionalInfo: [{ key: 'oftecRegNumber', label: 'OFTEC reg.' }],
});

const customer = customerSigner();

const steps: Step[] = [
  visitStep({ dateKey: 'serviceDate', dateLabel: 'Service date' }, [
    landlordField,
    select('customerPresent', 'Customer present during the service', yesNoOptions),
  ]),
  {
    key: 'technician',
    label: 'Technician',
    title: 'OFTEC Registered Technician',
    content: [
      {
        kind: 'section',
        key: 'technicianDetails',
        columns: 2,
        fields: [...oftecTechnicianFields],
      },
    ],
  },
  {
    key: 'appliance',
    label: 'Appliance',
    title: 'Appliance & Burner',
    content: [
      {
        kind: 'section',
        key: 'applianceIdentity',
        title: 'Appliance',
        columns: 2,
        fields: [
          select('applianceType', 'Appliance type', oilApplianceTypeOptions),
          {
            key: 'applianceMake',
            type: 'text',
            label: 'Appliance make',
            validation: { required: true },
          },
          { key: 'applianceModel', type: 'text', label: 'Appliance model' },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          {
            key: 'heatOutput',
            type: 'number',
            label: 'Rated heat output',
            suffix: 'kW',
            validation: { min: 0, max: 500 },
          },
          {
            key: 'installationYear',
            type: 'number',
            label: 'Year installed',
            validation: { min: 1950, max: 2100 },
          },
          {
            key: 'fuelType',
            type: 'select',
            label: 'Fuel',
            options: [
              { value: 'kerosene', label: 'Kerosene (Class C2)' },
              { value: 'gas_oil', label: 'Gas oil (Class D)' },
              { value: 'hvo', label: 'HVO' },
              { value: 'b30k', label: 'B30K bio-kerosene blend' },
            ],
          },
          {
            key: 'flueType',
            type: 'select',
            label: 'Flue type',
            options: [
              { value: 'conventional', label: 'Conventional flue' },
              { value: 'balanced', label: 'Balanced flue' },
              { value: 'low_level_discharge', label: 'Low level discharge' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'burnerIdentity',
        title: 'Burner',
        columns: 2,
        fields: [
          select('burnerType', 'Burner type', oilBurnerTypeOptions),
          { key: 'burnerMake', type: 'text', label: 'Burner make' },
          { key: 'burnerModel', type: 'text', label: 'Burner model' },
          { key: 'lastServiceDate', type: 'date', label: 'Date of previous service' },
          select('manufacturerInstructions', "Manufacturer's instructions available", yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'serviceChecks',
    label: 'Checks',
    title: 'Service Checks & Combustion',
    content: [
      {
        kind: 'section',
        key: 'burnerService',
        title: 'Burner',
        columns: 2,
        fields: [
          serviceCheck('burnerHead', 'Burner head and blast tube'),
          select('nozzleReplaced', 'Nozzle replaced', yesNoOptions),
          {
            key: 'nozzleSpec',
            type: 'text',
            label: 'Nozzle fitted',
            placeholder: 'e.g. 0.55 60° S',
          },
          serviceCheck('electrodes', 'Ignition electrodes (gap and position)'),
          serviceCheck('photocell', 'Photocell'),
          serviceCheck('controlBox', 'Control box lockout'),
          serviceCheck('burnerFanMotor', 'Fan and motor'),
          serviceCheck('oilPumpFilter', 'Oil pump filter'),
        ],
      },
      {
        kind: 'section',
        key: 'applianceService',
        title: 'Appliance & Flue',
        columns: 2,
        fields: [
          serviceCheck('heatExchanger', 'Heat exchanger surfaces'),
          serviceCheck('baffles', 'Baffles and turbulators'),
          serviceCheck('combustionChamber', 'Combustion chamber and fire boards'),
          serviceCheck('sealsGaskets', 'Door seals and gaskets'),
          serviceCheck('condensateTrap', 'Condensate trap'),
          serviceCheck('flueways', 'Flueways'),
          serviceCheck('flueTerminal', 'Flue terminal and guard'),
        ],
      },
      {
        kind: 'section',
        key: 'oilSupply',
        title: 'Oil Supply & Tank',
        columns: 2,
        fields: [
          serviceCheck('oilLineFilter', 'Oil line filter'),
          serviceCheck(
            'flexibleOilHose',
            'Flexible oil hose',
            'Replace at the interval the burner maker gives',
          ),
          select('fireValveTest', 'Fire valve tested', passFailOptions),
          serviceCheck('oilSupplyPipework', 'Oil supply pipework'),
          {
            key: 'tankMaterial',
            type: 'select',
            label: 'Tank material',
            options: [
              { value: 'plastic', label: 'Plastic' },
              { value: 'steel', label: 'Steel' },
            ],
          },
          {
            key: 'tankCapacity',
            type: 'number',
            label: 'Tank capacity',
            suffix: 'litres',
            validation: { min: 0, max: 100000 },
          },
          select('tankCondition', 'Tank condition (splits, bulging, rust)', satisfactoryOptions),
          select('tankBase', 'Tank base and supports', satisfactoryOptions),
          select('bundCondition', 'Bund free of oil and water', satisfactoryNaOptions),
          {
            key: 'waterInTank',
            type: 'select',
            label: 'Water in tank',
            options: [
              { value: 'none', label: 'None found' },
              { value: 'removed', label: 'Found and removed' },
              { value: 'present', label: 'Present — removal advised' },
            ],
          },
          select('tankGauge', 'Contents gauge working', yesNoNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'combustion',
        title: 'Combustion Readings',
        columns: 2,
        fields: [
          {
            key: 'pumpPressure',
            type: 'number',
            label: 'Pump pressure',
            suffix: 'bar',
            validation: { min: 0, max: 25 },
          },
          {
            key: 'pumpVacuum',
            type: 'number',
            label: 'Pump vacuum (suction lift)',
            suffix: 'inHg',
            validation: { min: 0, max: 30 },
          },
          ...oilCombustionFields,
          {
            key: 'flueDraught',
            type: 'number',
            label: 'Flue draught',
            suffix: 'Pa',
            validation: { min: -100, max: 100 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'controls',
        title: 'Controls & Safety',
        columns: 2,
        fields: [
          select('controlsOperation', 'Controls operate correctly', passFailNaOptions),
          select('overheatThermostat', 'Overheat thermostat tested', passFailNaOptions),
          select('frostThermostat', 'Frost thermostat', passFailNaOptions),
          {
            key: 'systemPressure',
            type: 'number',
            label: 'System pressure (sealed systems)',
            suffix: 'bar',
            validation: { min: 0, max: 6 },
          },
          select('ventilation', 'Combustion ventilation', satisfactoryNaOptions),
          ...coAlarmFields,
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
            key: 'conditionClassification',
            type: 'select',
            label: 'Condition',
            options: [
              { value: 'satisfactory', label: 'Satisfactory' },
              { value: 'advisory', label: 'Advisory — work recommended' },
              { value: 'at_risk', label: 'At risk — warning notice' },
              { value: 'immediately_dangerous', label: 'Immediately dangerous — isolated' },
            ],
          },
          select('warningNoticeIssued', 'Warning notice issued (OFTEC CD/14)', yesNoNaOptions),
          {
            key: 'warningNoticeRef',
            type: 'text',
            label: 'Warning notice reference',
            visibleWhen: { field: 'warningNoticeIssued', op: 'eq', value: 'yes' },
          },
          { key: 'nextServiceDate', type: 'date', label: 'Next service due' },
        ],
      },
      {
        kind: 'section',
        key: 'work',
        title: 'Work & Findings',
        fields: [
          { key: 'workCarriedOut', type: 'textarea', label: 'Work carried out' },
          { key: 'partsFitted', type: 'textarea', label: 'Parts fitted' },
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
        "I confirm the appliance, burner and oil supply have been serviced to the manufacturer's instructions and OFTEC requirements",
      ),
    ],
    [technician, customer],
  ),
];

const schema: FormSchema = {
  typeCode: 'OF-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'OF-02 Oil Service Record Requirements',
    items: [
      { label: 'Service date recorded', field: 'serviceDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Technician named', field: 'technicianName' },
      { label: 'OFTEC registration number', field: 'oftecRegNumber' },
      { label: 'Appliance make recorded', field: 'applianceMake' },
      { label: 'Fire valve tested', field: 'fireValveTest' },
      { label: 'Smoke number recorded', field: 'smokeNumber' },
      { label: 'CO2 recorded', field: 'co2Percent' },
      { label: 'Combustion efficiency recorded', field: 'efficiency' },
      { label: 'Flueways inspected', field: 'flueways' },
      { label: 'Safe-to-use outcome recorded', field: 'applianceSafe' },
      { label: 'Condition classified', field: 'conditionClassification' },
      { label: 'Service declaration made', field: 'serviceDeclaration' },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  warnings: [
    {
      field: 'smokeNumber',
      op: 'gt',
      value: 1,
      message: 'Smoke number above 1: the burner is not burning cleanly',
    },
    {
      field: 'co2Percent',
      op: 'lt',
      value: 10,
      message: "CO2 below 10%: too much excess air; set the burner to the maker's figure",
    },
    {
      field: 'flueGasTemp',
      op: 'gt',
      value: 250,
      message: 'Flue gas temperature above 250 °C: heat exchanger fouled or burner over-fired',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'OFTEC CD/11 — BS 5410-1',
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'serviceDate', label: 'Service Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'applianceSafe', label: 'Safe to Use', format: 'enum' },
    ],
    disclaimer: 'Oil-fired appliances should be serviced at least once every 12 months.',
    signatures: [signerOnPdf(technician), signerOnPdf(customer)],
  }),
};

export default schema;
