import type { FormSchema, Step } from '../../schema/types';
import { customerSigner, declarationStep, issuerSigner, signerOnPdf } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import { analyserFields, coAlarmFields, serviceCheck, visitStep } from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryNaOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Biomass Boiler Service Certificate';

const engineer = issuerSigner('Service engineer', 'engineer', {
  additionalInfo: [{ key: 'hetasRegNumber', label: 'Registration no.' }],
});

const customer = customerSigner();

const steps: Step[] = [
  visitStep({ dateKey: 'serviceDate', dateLabel: 'Service date' }),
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
          {
            key: 'hetasRegNumber',
            type: 'text',
            label: 'HETAS / manufacturer registration number',
          },
          { key: 'orgName', type: 'text', label: 'Company name' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          { key: 'mcsCertNumber', type: 'text', label: 'MCS certification number' },
          { key: 'orgAddress', type: 'textarea', label: 'Company address' },
        ],
      },
    ],
  },
  {
    key: 'boiler',
    label: 'Boiler',
    title: 'Biomass Boiler',
    content: [
      {
        kind: 'section',
        key: 'boilerIdentity',
        columns: 2,
        fields: [
          { key: 'boilerMake', type: 'text', label: 'Make', validation: { required: true } },
          { key: 'boilerModel', type: 'text', label: 'Model', validation: { required: true } },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          {
            key: 'ratedOutput',
            type: 'number',
            label: 'Rated output',
            suffix: 'kW',
            validation: { min: 0, max: 2000 },
          },
          {
            key: 'fuelType',
            type: 'select',
            label: 'Fuel',
            options: [
              { value: 'pellets', label: 'Wood pellets' },
              { value: 'chip', label: 'Wood chip' },
              { value: 'logs', label: 'Logs' },
            ],
          },
          {
            key: 'feedType',
            type: 'select',
            label: 'Fuel feed',
            options: [
              { value: 'auger', label: 'Automatic auger' },
              { value: 'vacuum', label: 'Automatic vacuum feed' },
              { value: 'manual', label: 'Manual loading' },
            ],
          },
          {
            key: 'installationYear',
            type: 'number',
            label: 'Year installed',
            validation: { min: 1990, max: 2100 },
          },
          {
            key: 'runningHours',
            type: 'number',
            label: 'Burner running hours',
            suffix: 'h',
            validation: { min: 0 },
          },
          {
            key: 'schemeReference',
            type: 'text',
            label: 'RHI / Boiler Upgrade Scheme reference',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'fuelSystem',
    label: 'Fuel System',
    title: 'Fuel Store & Feed System',
    content: [
      {
        kind: 'section',
        key: 'fuelStore',
        title: 'Fuel Store & Fuel',
        columns: 2,
        fields: [
          select(
            'fuelStoreCondition',
            'Fuel store dry and free of fines build-up',
            satisfactoryOptions,
          ),
          select(
            'fuelStoreVentilation',
            'Pellet store ventilated (CO build-up)',
            satisfactoryNaOptions,
          ),
          {
            key: 'fuelQuality',
            type: 'select',
            label: 'Fuel quality',
            options: [
              { value: 'enplus_a1', label: 'ENplus A1 pellets' },
              { value: 'enplus_a2', label: 'ENplus A2 pellets' },
              { value: 'bsl_chip', label: 'Chip from a BSL-listed supplier' },
              { value: 'ready_to_burn', label: 'Ready to Burn logs' },
              { value: 'unverified', label: 'Unverified' },
            ],
          },
          { key: 'fuelSupplier', type: 'text', label: 'Fuel supplier' },
          { key: 'fuelCertificate', type: 'text', label: 'Supplier BSL / ENplus number' },
          {
            key: 'moistureContent',
            type: 'number',
            label: 'Fuel moisture content',
            suffix: '%',
            validation: { min: 0, max: 100 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'feed',
        title: 'Feed System',
        columns: 2,
        fields: [
          serviceCheck('augerCondition', 'Auger / feed mechanism and motor'),
          serviceCheck('feedSystemCleaned', 'Feed chute and hopper cleaned'),
          {
            key: 'burnBackTest',
            type: 'select',
            label: 'Burn-back protection tested',
            helpText: 'Rotary valve, drop chute or sprinkler that stops fire reaching the store',
            options: passFailOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'combustionChamber',
    label: 'Combustion',
    title: 'Combustion Chamber',
    content: [
      {
        kind: 'section',
        key: 'chamber',
        columns: 2,
        fields: [
          serviceCheck('grate', 'Grate / burner pot cleaned and air holes clear'),
          serviceCheck('ashRemoval', 'Ash and clinker removed; ash system emptied'),
          serviceCheck('igniter', 'Ignition element'),
          serviceCheck('refractory', 'Refractory lining'),
          serviceCheck('doorSeals', 'Door seals'),
          serviceCheck('combustionFan', 'Combustion air fan'),
        ],
      },
    ],
  },
  {
    key: 'heatExchangerFlue',
    label: 'HX & Flue',
    title: 'Heat Exchanger & Flue',
    content: [
      {
        kind: 'section',
        key: 'heatExchanger',
        columns: 2,
        fields: [
          serviceCheck('heatExchangerCleaned', 'Heat exchanger tubes cleaned'),
          serviceCheck('turbulators', 'Turbulators / cleaning mechanism'),
          serviceCheck('flueConnector', 'Flue connector and flue fan'),
          select('chimneySwept', 'Chimney swept', yesNoOptions),
          {
            key: 'flueDraught',
            type: 'number',
            label: 'Flue draught',
            suffix: 'Pa',
            validation: { min: -100, max: 100 },
          },
          {
            key: 'flueGasTemp',
            type: 'number',
            label: 'Flue gas temperature at full load',
            suffix: '°C',
            validation: { min: 0, max: 600 },
          },
        ],
      },
    ],
  },
  {
    key: 'emissions',
    label: 'Emissions',
    title: 'Combustion Emissions',
    content: [
      {
        kind: 'section',
        key: 'gases',
        title: 'Flue Gas Analysis',
        columns: 3,
        fields: [
          {
            key: 'o2Percent',
            type: 'number',
            label: 'O2',
            suffix: '%',
            validation: { min: 0, max: 21 },
          },
          {
            key: 'co2Percent',
            type: 'number',
            label: 'CO2',
            suffix: '%',
            validation: { min: 0, max: 21 },
          },
          { key: 'coPpm', type: 'number', label: 'CO', suffix: 'ppm', validation: { min: 0 } },
          {
            key: 'lambda',
            type: 'number',
            label: 'Lambda (excess air ratio)',
            validation: { min: 0, max: 10 },
          },
          {
            key: 'combustionEfficiency',
            type: 'number',
            label: 'Combustion efficiency',
            suffix: '%',
            validation: { min: 0, max: 110 },
          },
        ],
      },
      { kind: 'section', key: 'analyser', title: 'Analyser', columns: 3, fields: analyserFields },
    ],
  },
  {
    key: 'controlsSafety',
    label: 'Controls',
    title: 'Controls & Safety Devices',
    content: [
      {
        kind: 'section',
        key: 'safetyDevices',
        columns: 2,
        fields: [
          select('controlsOperation', 'Boiler controller and sensors', passFailOptions),
          select('errorLogReviewed', 'Controller fault log reviewed', yesNoOptions),
          { key: 'softwareVersion', type: 'text', label: 'Controller software version' },
          select('overheatStat', 'Overheat thermostat tested', passFailOptions),
          select('pressureReliefValve', 'Pressure relief valve tested', passFailOptions),
          select('heatDumpCircuit', 'Heat dump / emergency cooling circuit', passFailNaOptions),
          {
            key: 'expansionVessel',
            type: 'number',
            label: 'Expansion vessel pre-charge',
            suffix: 'bar',
            validation: { min: 0, max: 6 },
          },
          {
            key: 'systemPressure',
            type: 'number',
            label: 'System pressure',
            suffix: 'bar',
            validation: { min: 0, max: 6 },
          },
          {
            key: 'bufferTankTemp',
            type: 'number',
            label: 'Buffer / accumulator tank temperature',
            suffix: '°C',
            validation: { min: 0, max: 100 },
          },
          select('ventilation', 'Plant room ventilation', satisfactoryOptions),
          ...coAlarmFields,
        ],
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
          select('applianceSafe', 'Boiler safe to use', yesNoOptions, required),
          select('warningNoticeIssued', 'Warning notice issued', yesNoNaOptions),
          { key: 'nextServiceDate', type: 'date', label: 'Next service due' },
        ],
      },
      {
        kind: 'section',
        key: 'findings',
        title: 'Work & Findings',
        fields: [
          { key: 'workCarriedOut', type: 'textarea', label: 'Work carried out' },
          { key: 'partsReplaced', type: 'textarea', label: 'Parts replaced' },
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
        "I confirm the boiler, fuel feed and flue have been serviced to the manufacturer's instructions",
      ),
    ],
    [engineer, customer],
  ),
];

const schema: FormSchema = {
  typeCode: 'RE-05',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'RE-05 Biomass Service Requirements',
    items: [
      { label: 'Service date recorded', field: 'serviceDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Engineer named', field: 'engineerName' },
      { label: 'Boiler model recorded', field: 'boilerModel' },
      { label: 'Burn-back protection tested', field: 'burnBackTest' },
      { label: 'Ash system inspected', field: 'ashRemoval' },
      { label: 'Heat exchanger inspected', field: 'heatExchangerCleaned' },
      { label: 'Chimney sweeping recorded', field: 'chimneySwept' },
      { label: 'O2 recorded', field: 'o2Percent' },
      { label: 'CO recorded', field: 'coPpm' },
      { label: 'Overheat thermostat tested', field: 'overheatStat' },
      { label: 'Pressure relief valve tested', field: 'pressureReliefValve' },
      { label: 'CO alarm checked', field: 'coAlarmPresent' },
      { label: 'Service declaration made', field: 'serviceDeclaration' },
      { label: 'Signed by the engineer', field: 'engineerSignature' },
    ],
  },
  warnings: [
    {
      field: 'moistureContent',
      op: 'gt',
      value: 25,
      message:
        'Fuel moisture above 25%: too wet for automatic boilers (pellets should be under 10%)',
    },
    {
      field: 'flueGasTemp',
      op: 'gt',
      value: 200,
      message: 'Flue gas above 200 °C: heat exchanger fouled or turbulators not working',
    },
    {
      field: 'coPpm',
      op: 'gt',
      value: 400,
      message: 'CO above 400 ppm: poor combustion; check the air settings, grate and fuel',
    },
    {
      field: 'o2Percent',
      op: 'gt',
      value: 12,
      message: 'O2 above 12% at full load: too much excess air or air leaking into the boiler',
    },
    {
      field: 'combustionEfficiency',
      op: 'lt',
      value: 85,
      message: 'Combustion efficiency below 85%: clean and re-tune before handing back',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: "HETAS — MCS — manufacturer's service schedule",
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'serviceDate', label: 'Service Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'boilerMake', label: 'Boiler' },
      { key: 'applianceSafe', label: 'Safe to Use', format: 'enum' },
    ],
    disclaimer:
      'Biomass boilers should be serviced at least annually; RHI and warranty terms may require it.',
    signatures: [signerOnPdf(engineer), signerOnPdf(customer)],
  }),
};

export default schema;
