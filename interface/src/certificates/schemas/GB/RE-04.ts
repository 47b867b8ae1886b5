import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { customerSigner, declarationStep, issuerSigner, signerOnPdf } from '../shared/declaration';
import { confirmation, measurement, select } from '../shared/fields';
import { visitFields } from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';

const title = 'Ground Source Heat Pump Borehole Certificate';

const contractor = issuerSigner('Drilling contractor', 'contractor', {
  additionalInfo: [{ key: 'mcsCertNumber', label: 'MCS no.' }],
});

const customer = customerSigner();

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Site & Customer',
    content: [
      {
        kind: 'section',
        key: 'visit',
        columns: 2,
        fields: visitFields({
          dateKey: 'commissioningDate',
          dateLabel: 'Ground loop commissioning date',
          addressLabel: 'Site address',
        }),
      },
    ],
  },
  {
    key: 'installer',
    label: 'Installer',
    title: 'Drilling Contractor',
    content: [
      {
        kind: 'section',
        key: 'contractorDetails',
        columns: 2,
        fields: [
          {
            key: 'contractorName',
            type: 'text',
            label: 'Lead driller / engineer',
            validation: { required: true },
          },
          { key: 'contractorCompany', type: 'text', label: 'Company name' },
          { key: 'contractorContact', type: 'text', label: 'Company phone' },
          {
            key: 'mcsCertNumber',
            type: 'text',
            label: 'MCS certification number',
            validation: { required: true },
          },
          { key: 'contractorAddress', type: 'textarea', label: 'Company address', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'borehole',
    label: 'Borehole',
    title: 'Boreholes',
    content: [
      {
        kind: 'section',
        key: 'boreholes',
        columns: 2,
        fields: [
          {
            key: 'numberOfBoreholes',
            type: 'number',
            label: 'Number of boreholes',
            validation: { required: true, min: 1, max: 200 },
          },
          measurement('boreholeDepth', 'Depth of each borehole', 'm', 1, 500),
          measurement('boreholeDiameter', 'Borehole diameter', 'mm', 50, 400),
          measurement('boreholeSpacing', 'Spacing between boreholes', 'm', 0, 100),
          {
            key: 'drillingMethod',
            type: 'select',
            label: 'Drilling method',
            options: [
              { value: 'rotary_air', label: 'Rotary, air flush' },
              { value: 'dth_hammer', label: 'Down-the-hole hammer' },
              { value: 'rotary_mud', label: 'Rotary, mud flush' },
              { value: 'sonic', label: 'Sonic' },
            ],
          },
          { key: 'gridReference', type: 'text', label: 'Borehole grid reference(s)' },
          {
            key: 'geology',
            type: 'textarea',
            label: 'Geology encountered',
            placeholder: 'e.g. 0–6 m clay, 6–120 m sandstone',
            colSpan: 2,
          },
          {
            key: 'groutType',
            type: 'select',
            label: 'Grout',
            options: [
              { value: 'thermally_enhanced', label: 'Thermally enhanced bentonite grout' },
              { value: 'bentonite', label: 'Standard bentonite grout' },
              { value: 'cement_bentonite', label: 'Cement-bentonite grout' },
            ],
          },
          measurement('groutConductivity', 'Grout thermal conductivity', 'W/m·K', 0, 5),
        ],
      },
    ],
  },
  {
    key: 'loop',
    label: 'Loop',
    title: 'Ground Loop',
    content: [
      {
        kind: 'section',
        key: 'loopDetails',
        columns: 2,
        fields: [
          {
            key: 'pipeMaterial',
            type: 'select',
            label: 'Loop pipe',
            options: [
              { value: 'pe100', label: 'PE100' },
              { value: 'pe100_rc', label: 'PE100-RC' },
              { value: 'pe_x', label: 'PE-X' },
            ],
          },
          {
            key: 'pipeSize',
            type: 'text',
            label: 'Pipe size / SDR',
            placeholder: 'e.g. 32 mm SDR11',
          },
          {
            key: 'loopConfiguration',
            type: 'select',
            label: 'Loop type',
            options: [
              { value: 'single_u', label: 'Single U' },
              { value: 'double_u', label: 'Double U' },
              { value: 'coaxial', label: 'Coaxial' },
            ],
          },
          measurement('totalLoopLength', 'Total loop length installed', 'm', 0, 100000),
          { key: 'headerLocation', type: 'text', label: 'Header / manifold location' },
          {
            key: 'antifreeze',
            type: 'select',
            label: 'Heat transfer fluid',
            options: [
              { value: 'meg', label: 'Monoethylene glycol' },
              { value: 'mpg', label: 'Monopropylene glycol' },
              { value: 'ethanol', label: 'Ethanol (bio-ethanol)' },
              { value: 'potassium', label: 'Potassium formate / acetate' },
            ],
          },
          measurement('antifreezeConcentration', 'Concentration', '%', 0, 100),
          measurement('freezePoint', 'Freeze point (refractometer)', '°C', -50, 0),
        ],
      },
    ],
  },
  {
    key: 'trt',
    label: 'TRT',
    title: 'Thermal Response Test',
    content: [
      {
        kind: 'section',
        key: 'responseTest',
        columns: 2,
        fields: [
          {
            key: 'trtCarriedOut',
            type: 'select',
            label: 'Thermal response test carried out',
            helpText: 'Recommended for larger ground arrays to confirm the design values',
            options: yesNoOptions,
          },
          {
            key: 'trtDate',
            type: 'date',
            label: 'Date of test',
            visibleWhen: { field: 'trtCarriedOut', op: 'eq', value: 'yes' },
          },
          measurement('trtDuration', 'Test duration', 'h', 0, 500),
          measurement('groundConductivity', 'Ground thermal conductivity', 'W/m·K', 0, 10),
          measurement('undisturbedGroundTemp', 'Undisturbed ground temperature', '°C', -5, 40),
          measurement('boreholeResistance', 'Borehole thermal resistance', 'm·K/W', 0, 1),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Pressure & Flow Testing',
    content: [
      {
        kind: 'section',
        key: 'pressureFlow',
        columns: 2,
        fields: [
          measurement('pressureTestPressure', 'Test pressure', 'bar', 0, 25),
          measurement('pressureTestDuration', 'Test duration', 'min', 0, 2880),
          measurement('pressureDrop', 'Pressure drop over the test', 'bar', 0, 25),
          select('pressureTestResult', 'Pressure test result', passFailOptions),
          select('flushedPurged', 'Loops flushed and purged of air', yesNoOptions),
          measurement('designFlowRate', 'Design ground loop flow rate', 'l/min', 0, 2000),
          measurement('measuredFlowRate', 'Measured ground loop flow rate', 'l/min', 0, 2000),
        ],
      },
    ],
  },
  {
    key: 'heatPumpConnection',
    label: 'Connection',
    title: 'Heat Pump Connection',
    content: [
      {
        kind: 'section',
        key: 'heatPump',
        columns: 2,
        fields: [
          { key: 'heatPumpMake', type: 'text', label: 'Heat pump make' },
          { key: 'heatPumpModel', type: 'text', label: 'Heat pump model' },
          measurement('ratedOutput', 'Rated heat output', 'kW', 0, 1000),
          measurement(
            'designMinBrineTemp',
            'Design minimum brine temperature',
            '°C',
            -20,
            20,
            'From the ground loop design (MCS MIS 3005)',
          ),
          select(
            'isolationValves',
            'Isolation and fill / flush valves at the heat pump',
            yesNoOptions,
          ),
          measurement('brineSystemPressure', 'Brine circuit pressure', 'bar', 0, 6),
        ],
      },
    ],
  },
  {
    key: 'environmental',
    label: 'Environmental',
    title: 'Environmental & Regulatory',
    content: [
      {
        kind: 'section',
        key: 'regulatory',
        columns: 2,
        fields: [
          select(
            'bgsNotified',
            'British Geological Survey notified (boreholes over 15 m)',
            yesNoNaOptions,
          ),
          {
            key: 'spzCheck',
            type: 'select',
            label: 'Groundwater source protection zone',
            options: [
              { value: 'outside', label: 'Outside any protection zone' },
              { value: 'spz1', label: 'Zone 1 (Environment Agency consulted)' },
              { value: 'spz2_3', label: 'Zone 2 or 3' },
            ],
          },
          {
            key: 'wasteDisposal',
            type: 'select',
            label: 'Drilling arisings and fluids',
            options: [
              { value: 'licensed_site', label: 'Removed to a licensed site' },
              { value: 'spread_on_site', label: 'Spread on site (inert, agreed)' },
              { value: 'settlement_tank', label: 'Settled and discharged under permit' },
            ],
          },
          select('siteReinstated', 'Site reinstated', yesNoOptions),
        ],
      },
    ],
  },
  declarationStep(
    [
      confirmation(
        'mcsCompliance',
        'I confirm the boreholes and ground loop have been drilled, installed, tested and commissioned in accordance with MCS MIS 3005 and the GSHPA vertical borehole standard',
      ),
    ],
    [contractor, customer],
  ),
];

const schema: FormSchema = {
  typeCode: 'RE-04',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'RE-04 Ground Loop Requirements',
    items: [
      { label: 'Commissioning date recorded', field: 'commissioningDate' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Contractor named', field: 'contractorName' },
      { label: 'MCS certification number', field: 'mcsCertNumber' },
      { label: 'Number of boreholes recorded', field: 'numberOfBoreholes' },
      { label: 'Borehole depth recorded', field: 'boreholeDepth' },
      { label: 'Grout recorded', field: 'groutType' },
      { label: 'Loop pipe recorded', field: 'pipeMaterial' },
      { label: 'Total loop length recorded', field: 'totalLoopLength' },
      { label: 'Heat transfer fluid recorded', field: 'antifreeze' },
      { label: 'Fluid concentration recorded', field: 'antifreezeConcentration' },
      passedCheck('Pressure test passed', 'pressureTestResult'),
      yesCheck('Loops flushed and purged', 'flushedPurged'),
      { label: 'Ground loop flow rate measured', field: 'measuredFlowRate' },
      { label: 'Heat pump model recorded', field: 'heatPumpModel' },
      yesCheck('Isolation valves fitted', 'isolationValves'),
      yesOrNaCheck('British Geological Survey notified where required', 'bgsNotified'),
      yesCheck('Site reinstated', 'siteReinstated'),
      { label: 'MCS compliance declared', field: 'mcsCompliance' },
      { label: 'Signed by the contractor', field: 'contractorSignature' },
    ],
  },
  warnings: [
    {
      field: 'freezePoint',
      op: 'gt',
      compareField: 'designMinBrineTemp',
      message: 'Fluid freeze point is above the design minimum brine temperature',
    },
    {
      field: 'measuredFlowRate',
      op: 'lt',
      compareField: 'designFlowRate',
      message: 'Ground loop flow below the design flow rate',
    },
    {
      field: 'boreholeSpacing',
      op: 'lt',
      value: 6,
      message: 'Boreholes less than 6 m apart: check the design allows for thermal interference',
    },
    {
      field: 'groutConductivity',
      op: 'lt',
      compareField: 'groundConductivity',
      message: 'Grout conducts heat worse than the ground: it will limit the borehole output',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'MCS MIS 3005 — BS EN 15450 — VDI 4640',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'commissioningDate', label: 'Commissioning Date', format: 'date' },
      { key: 'propertyAddress', label: 'Site Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'numberOfBoreholes', label: 'Boreholes' },
      { key: 'boreholeDepth', label: 'Depth (m)' },
    ],
    disclaimer:
      'Keep this record with the heat pump documents: it is needed for any future work on the ground array.',
    signatures: [signerOnPdf(contractor), signerOnPdf(customer)],
  }),
};

export default schema;
