import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { measurement, select } from '../shared/fields';
import { visitFields } from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'F-Gas Installation & Commissioning Certificate';

const engineer = issuerSigner('F-gas engineer', 'engineer', {
  additionalInfo: [{ key: 'fgasCertNumber', label: 'F-gas certificate' }],
});

const operator = customerSigner('Operator');

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Site & Operator',
    content: [
      {
        kind: 'section',
        key: 'visit',
        columns: 2,
        fields: visitFields({
          dateKey: 'installationDate',
          dateLabel: 'Installation date',
          clientLabel: 'Operator (owner of the equipment)',
          addressLabel: 'Site address',
        }),
      },
    ],
  },
  {
    key: 'engineer',
    label: 'Engineer',
    title: 'Certified Engineer & Company',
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
            key: 'fgasCertNumber',
            type: 'text',
            label: 'Personal F-gas certificate number',
            helpText: 'Category I certificate for installation of stationary equipment',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company name' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          {
            key: 'fgasCertBody',
            type: 'text',
            label: 'Company certification body',
            placeholder: 'e.g. REFCOM, Quidos',
          },
          {
            key: 'companyFgasCertNumber',
            type: 'text',
            label: 'Company F-gas certificate number',
            validation: { required: true },
          },
          { key: 'orgAddress', type: 'textarea', label: 'Company address', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Equipment',
    content: [
      {
        kind: 'section',
        key: 'equipmentDetails',
        columns: 2,
        fields: [
          {
            key: 'equipmentType',
            type: 'select',
            label: 'Equipment type',
            validation: { required: true },
            options: [
              { value: 'split_ac', label: 'Split air conditioning' },
              { value: 'multi_split', label: 'Multi-split' },
              { value: 'vrf', label: 'VRF / VRV' },
              { value: 'air_to_water_hp', label: 'Air-to-water heat pump (split)' },
              { value: 'chiller', label: 'Chiller' },
              { value: 'cold_room', label: 'Cold room / refrigeration' },
              { value: 'display_cabinet', label: 'Refrigerated display (remote)' },
            ],
          },
          { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'outdoorModel', type: 'text', label: 'Outdoor unit / condensing unit model' },
          {
            key: 'outdoorSerial',
            type: 'text',
            label: 'Outdoor unit serial number',
            validation: { required: true },
          },
          { key: 'indoorModel', type: 'text', label: 'Indoor unit model(s)' },
          {
            key: 'indoorUnitCount',
            type: 'number',
            label: 'Number of indoor units',
            validation: { min: 0, max: 200 },
          },
          measurement('coolingCapacity', 'Cooling capacity', 'kW', 0, 5000),
          measurement('heatingCapacity', 'Heating capacity', 'kW', 0, 5000),
          select(
            'hermeticallySealed',
            'Hermetically sealed system (labelled as such)',
            yesNoOptions,
          ),
          { key: 'outdoorLocation', type: 'text', label: 'Outdoor unit location' },
        ],
      },
    ],
  },
  {
    key: 'refrigerant',
    label: 'Refrigerant',
    title: 'Refrigerant Charge (F-Gas Regulation)',
    content: [
      {
        kind: 'section',
        key: 'charge',
        columns: 2,
        fields: [
          {
            key: 'refrigerantType',
            type: 'select',
            label: 'Refrigerant',
            validation: { required: true },
            options: [
              { value: 'R32', label: 'R32 (GWP 675)' },
              { value: 'R410A', label: 'R410A (GWP 2088)' },
              { value: 'R454B', label: 'R454B (GWP 466)' },
              { value: 'R407C', label: 'R407C (GWP 1774)' },
              { value: 'R134a', label: 'R134a (GWP 1430)' },
              { value: 'R448A', label: 'R448A (GWP 1387)' },
              { value: 'R449A', label: 'R449A (GWP 1397)' },
              { value: 'R513A', label: 'R513A (GWP 631)' },
              { value: 'R1234ze', label: 'R1234ze (GWP 7)' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'gwp',
            type: 'number',
            label: 'Global warming potential (GWP)',
            validation: { min: 0, max: 25000 },
          },
          measurement('factoryCharge', 'Factory charge', 'kg', 0, 1000),
          measurement('additionalCharge', 'Additional charge added on site', 'kg', 0, 1000),
          measurement('totalCharge', 'Total charge', 'kg', 0, 2000),
          {
            key: 'co2Equivalent',
            type: 'number',
            label: 'CO2 equivalent (charge × GWP ÷ 1000)',
            suffix: 't CO2e',
            validation: { required: true, min: 0, max: 100000 },
          },
          {
            key: 'chargeMethod',
            type: 'select',
            label: 'Additional charge method',
            options: [
              { value: 'weighed_liquid', label: 'Weighed in as liquid' },
              { value: 'none', label: 'No additional charge' },
            ],
          },
          {
            key: 'leakCheckFrequency',
            type: 'select',
            label: 'Periodic leak checks required',
            options: [
              { value: 'none', label: 'Not required (under 5 t CO2e, or 10 t if hermetic)' },
              { value: '12_months', label: 'Every 12 months (5 to 50 t CO2e)' },
              { value: '6_months', label: 'Every 6 months (50 to 500 t CO2e)' },
              { value: '3_months', label: 'Every 3 months (500 t CO2e or more)' },
            ],
          },
          {
            key: 'leakDetection',
            type: 'select',
            label: 'Automatic leak detection fitted',
            helpText: 'Required at 500 t CO2e or more',
            options: yesNoNaOptions,
          },
          select('labelFitted', 'Refrigerant label fitted (type, charge, CO2e)', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'installationChecks',
    label: 'Installation',
    title: 'Installation Checks (BS EN 378)',
    content: [
      {
        kind: 'section',
        key: 'pipework',
        title: 'Pipework',
        columns: 2,
        fields: [
          {
            key: 'liquidLineSize',
            type: 'text',
            label: 'Liquid line size',
            placeholder: 'e.g. 1/4"',
          },
          { key: 'suctionLineSize', type: 'text', label: 'Suction / gas line size' },
          measurement('pipeLength', 'Pipe run length', 'm', 0, 500),
          measurement('heightDifference', 'Height difference between units', 'm', 0, 200),
          select('nitrogenPurge', 'Brazed with oxygen-free nitrogen flowing', yesNoNaOptions),
          select(
            'flareJoints',
            "Flare joints made and torqued to the maker's figures",
            yesNoNaOptions,
          ),
          select('oilTraps', 'Oil traps fitted where the rise requires', yesNoNaOptions),
          select('insulation', 'Pipework insulated and protected', satisfactoryOptions),
        ],
      },
      {
        kind: 'section',
        key: 'units',
        title: 'Units',
        columns: 2,
        fields: [
          select('condensateDrain', 'Condensate drainage falls and tested', satisfactoryOptions),
          select('isolatorFitted', 'Local electrical isolator fitted', yesNoOptions),
          select(
            'clearances',
            "Manufacturer's service and airflow clearances",
            satisfactoryOptions,
          ),
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Pressure Testing, Evacuation & Commissioning',
    content: [
      {
        kind: 'section',
        key: 'pressureTests',
        title: 'Pressure Test & Evacuation',
        columns: 2,
        fields: [
          measurement('strengthTestPressure', 'Nitrogen test pressure', 'bar', 0, 100),
          measurement('strengthTestDuration', 'Test held for', 'min', 0, 2880),
          select('tightnessTestResult', 'Tightness test', passFailOptions),
          {
            key: 'leakCheckMethod',
            type: 'select',
            label: 'Leak check method after charging',
            options: [
              { value: 'electronic', label: 'Electronic leak detector' },
              { value: 'bubble', label: 'Bubble solution' },
              { value: 'both', label: 'Electronic and bubble' },
            ],
          },
          measurement('vacuumLevel', 'Vacuum achieved', 'microns', 0, 10000),
          measurement('vacuumHold', 'Vacuum decay test held for', 'min', 0, 1440),
        ],
      },
      {
        kind: 'section',
        key: 'operatingReadings',
        title: 'Operating Readings (cooling)',
        columns: 3,
        fields: [
          measurement('suctionPressure', 'Suction pressure', 'bar', 0, 60),
          measurement('dischargePressure', 'Discharge pressure', 'bar', 0, 60),
          measurement('superheat', 'Superheat', 'K', 0, 50),
          measurement('subcooling', 'Subcooling', 'K', 0, 50),
          measurement('returnAirTemp', 'Return air temperature', '°C', -40, 60),
          measurement('supplyAirTemp', 'Supply air temperature', '°C', -40, 60),
          measurement('ambientTemp', 'Outdoor ambient temperature', '°C', -30, 55),
          measurement('runningCurrent', 'Running current', 'A', 0, 1000),
          measurement('ratedCurrent', 'Rated current (data plate)', 'A', 0, 1000),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Records & Declaration',
    content: [
      {
        kind: 'section',
        key: 'records',
        columns: 2,
        fields: [
          select(
            'logbookStarted',
            'Equipment record (logbook) started and left on site',
            yesNoOptions,
          ),
          {
            key: 'nextLeakCheckDate',
            type: 'date',
            label: 'Next leak check due',
            visibleWhen: { field: 'leakCheckFrequency', op: 'neq', value: 'none' },
          },
          {
            key: 'operatorInformed',
            type: 'checkbox',
            label:
              'Operator told of their leak-check and record-keeping duties under the F-gas Regulation',
            colSpan: 2,
          },
          {
            key: 'complianceDeclaration',
            type: 'checkbox',
            label:
              "I confirm this equipment was installed, pressure tested, evacuated, charged and commissioned in accordance with the F-gas Regulation, BS EN 378 and the manufacturer's instructions",
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
      signaturesSection([engineer, operator]),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FG-01',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'FG-01 F-Gas Installation Requirements',
    items: [
      { label: 'Installation date recorded', field: 'installationDate' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Engineer named', field: 'engineerName' },
      { label: 'Personal F-gas certificate number', field: 'fgasCertNumber' },
      { label: 'Company F-gas certificate number', field: 'companyFgasCertNumber' },
      { label: 'Refrigerant type recorded', field: 'refrigerantType' },
      { label: 'Total charge recorded', field: 'totalCharge' },
      { label: 'CO2 equivalent recorded', field: 'co2Equivalent' },
      yesOrNaCheck('Brazing under nitrogen (or no brazed joints)', 'nitrogenPurge'),
      passedCheck('Tightness test passed', 'tightnessTestResult'),
      { label: 'Evacuation level recorded', field: 'vacuumLevel' },
      yesCheck('Refrigerant label fitted', 'labelFitted'),
      yesCheck('Equipment record started', 'logbookStarted'),
      { label: 'Operator informed of obligations', field: 'operatorInformed' },
      { label: 'Compliance declaration made', field: 'complianceDeclaration' },
      { label: 'Signed by the certified engineer', field: 'engineerSignature' },
    ],
  },
  warnings: [
    {
      field: 'vacuumLevel',
      op: 'gt',
      value: 500,
      message: 'Evacuation did not reach 500 microns: moisture or non-condensables may remain',
    },
    {
      field: 'superheat',
      op: 'gt',
      value: 12,
      message: 'Superheat above 12 K: possible undercharge or restriction',
    },
    {
      field: 'superheat',
      op: 'lt',
      value: 3,
      message: 'Superheat below 3 K: risk of liquid returning to the compressor',
    },
    {
      field: 'subcooling',
      op: 'lt',
      value: 2,
      message: 'Subcooling below 2 K: possible undercharge',
    },
    {
      field: 'runningCurrent',
      op: 'gt',
      compareField: 'ratedCurrent',
      message: 'Running current above the rated current on the data plate',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'F-Gas Regulation (EU) No 517/2014 as retained — BS EN 378',
    certRefField: 'certRef',
    expiryDateField: 'nextLeakCheckDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'propertyAddress', label: 'Site Address' },
      { key: 'clientName', label: 'Operator' },
      { key: 'refrigerantType', label: 'Refrigerant', format: 'enum' },
      { key: 'co2Equivalent', label: 'CO2 Equivalent (t)' },
    ],
    disclaimer:
      'The operator must keep records of this equipment and arrange leak checks at the intervals the F-gas Regulation sets.',
    signatures: [signerOnPdf(engineer), signerOnPdf(operator)],
  }),
};

export default schema;
