import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, passedOrNaCheck, yesCheck } from '../shared/checks';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { measurement, select } from '../shared/fields';
import { visitStep } from '../shared/heating-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Underfloor Heating Commissioning Certificate';

const installer = issuerSigner('Installer', 'installer');

const customer = customerSigner();

const zoneSections: readonly Section[] = [
  {
    key: 'zone',
    columns: 3,
    fields: [
      {
        key: 'zoneName',
        type: 'text',
        label: 'Room / zone',
        placeholder: 'e.g. Kitchen',
        validation: { required: true },
      },
      { key: 'manifoldPort', type: 'text', label: 'Manifold port(s)' },
      measurement('floorArea', 'Heated floor area', 'm²', 0, 1000),
      measurement(
        'loopLength',
        'Loop length',
        'm',
        0,
        200,
        "Keep each loop within the pipe maker's maximum",
      ),
      measurement('pipeSpacing', 'Pipe spacing', 'mm', 0, 500),
      {
        key: 'floorCovering',
        type: 'text',
        label: 'Floor covering (tog)',
        placeholder: 'e.g. Engineered oak, 0.7 tog',
      },
      measurement('designFlowRate', 'Design flow rate', 'l/min', 0, 20),
      measurement('measuredFlowRate', 'Set flow rate (flow meter)', 'l/min', 0, 20),
      { key: 'thermostatLocation', type: 'text', label: 'Thermostat location' },
      select('actuatorTest', 'Thermostat opens its actuator(s)', passFailOptions),
      { key: 'notes', type: 'text', label: 'Notes', colSpan: 2 },
    ],
  },
];

const steps: Step[] = [
  visitStep({ dateKey: 'commissioningDate', dateLabel: 'Commissioning date' }, [
    {
      key: 'projectType',
      type: 'select',
      label: 'Project',
      options: [
        { value: 'new_build', label: 'New build' },
        { value: 'extension', label: 'Extension' },
        { value: 'retrofit', label: 'Retrofit' },
      ],
    },
    {
      key: 'buildingType',
      type: 'select',
      label: 'Building',
      options: [
        { value: 'house', label: 'House' },
        { value: 'flat', label: 'Flat' },
        { value: 'commercial', label: 'Commercial' },
      ],
    },
  ]),
  {
    key: 'installer',
    label: 'Installer',
    title: 'Installer',
    content: [
      {
        kind: 'section',
        key: 'installerDetails',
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
          { key: 'orgScheme', type: 'text', label: 'Trade association / scheme' },
          { key: 'orgAddress', type: 'textarea', label: 'Company address', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'systemSpec',
    label: 'System',
    title: 'System Design (BS EN 1264)',
    content: [
      {
        kind: 'section',
        key: 'pipework',
        title: 'Pipework & Manifold',
        columns: 2,
        fields: [
          {
            key: 'installationMethod',
            type: 'select',
            label: 'Installation method',
            options: [
              { value: 'screed', label: 'Pipes in screed' },
              { value: 'clip_rail', label: 'Clip rail / staples on insulation' },
              { value: 'spreader_plates', label: 'Spreader plates between joists' },
              { value: 'overlay', label: 'Low-profile overlay boards' },
            ],
          },
          {
            key: 'floorConstruction',
            type: 'select',
            label: 'Floor construction',
            options: [
              { value: 'solid_ground', label: 'Solid ground floor' },
              { value: 'suspended_timber', label: 'Suspended timber' },
              { value: 'upper_floor', label: 'Upper floor (joisted)' },
            ],
          },
          {
            key: 'pipeMaterial',
            type: 'select',
            label: 'Pipe material',
            options: [
              { value: 'pe_x', label: 'PE-X' },
              { value: 'pe_rt', label: 'PE-RT' },
              { value: 'pb', label: 'Polybutylene' },
              { value: 'mlcp', label: 'Multilayer composite' },
            ],
          },
          { key: 'pipeSize', type: 'text', label: 'Pipe size', placeholder: 'e.g. 16 × 2.0 mm' },
          { key: 'pipeManufacturer', type: 'text', label: 'Pipe manufacturer' },
          select('oxygenBarrier', 'Pipe has an oxygen barrier', yesNoOptions),
          { key: 'manifoldMake', type: 'text', label: 'Manifold make' },
          { key: 'manifoldLocation', type: 'text', label: 'Manifold location' },
          {
            key: 'manifoldPorts',
            type: 'number',
            label: 'Number of manifold ports',
            validation: { min: 1, max: 24 },
          },
          select('flowMeters', 'Flow meters on each port', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'heatSupply',
        title: 'Heat Supply & Controls',
        columns: 2,
        fields: [
          {
            key: 'heatSource',
            type: 'select',
            label: 'Heat source',
            options: [
              { value: 'gas_boiler', label: 'Gas boiler' },
              { value: 'oil_boiler', label: 'Oil boiler' },
              { value: 'heat_pump', label: 'Heat pump' },
              { value: 'biomass', label: 'Biomass boiler' },
            ],
          },
          {
            key: 'mixingValveType',
            type: 'select',
            label: 'Temperature control',
            options: [
              { value: 'thermostatic', label: 'Thermostatic blending valve' },
              { value: 'weather_compensated', label: 'Weather-compensated mixing' },
              { value: 'direct', label: 'Direct from a low-temperature source' },
            ],
          },
          { key: 'pumpModel', type: 'text', label: 'Circulating pump' },
          {
            key: 'controlsType',
            type: 'select',
            label: 'Room controls',
            options: [
              { value: 'wired', label: 'Wired room thermostats' },
              { value: 'wireless', label: 'Wireless room thermostats' },
              { value: 'smart', label: 'Smart zoned controls' },
            ],
          },
          measurement('designFlowTemp', 'Design flow temperature', '°C', 0, 80),
          measurement('designDeltaT', 'Design temperature drop', 'K', 0, 30),
          measurement('totalHeatedArea', 'Total heated area', 'm²', 0, 10000),
          measurement('designHeatOutput', 'Design heat output', 'W/m²', 0, 200),
        ],
      },
      {
        kind: 'section',
        key: 'floorBuildUp',
        title: 'Floor Build-up',
        columns: 2,
        fields: [
          {
            key: 'screedType',
            type: 'select',
            label: 'Screed',
            options: [
              { value: 'sand_cement', label: 'Sand and cement' },
              { value: 'anhydrite', label: 'Anhydrite (liquid)' },
              { value: 'none', label: 'None (dry system)' },
            ],
          },
          measurement('screedDepth', 'Screed depth', 'mm', 0, 200),
          { key: 'insulationType', type: 'text', label: 'Insulation under the pipes' },
          measurement('insulationThickness', 'Insulation thickness', 'mm', 0, 500),
          select('edgeInsulation', 'Edge insulation strip fitted', yesNoNaOptions),
          { key: 'floorCoverings', type: 'text', label: 'Planned floor coverings' },
        ],
      },
    ],
  },
  {
    key: 'zones',
    label: 'Zones',
    title: 'Zones & Loops',
    content: [
      {
        kind: 'repeating',
        key: 'zoneDetails',
        itemLabel: 'Zone',
        titleTemplate: 'Zone {n}: {zoneName}',
        minItems: 1,
        maxItems: 30,
        defaultItem: blankItem(zoneSections),
        sections: zoneSections,
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Pressure Test & Commissioning (BS EN 1264-4)',
    content: [
      {
        kind: 'section',
        key: 'pressureTest',
        title: 'Pressure Test',
        columns: 2,
        fields: [
          { key: 'pressureTestDate', type: 'date', label: 'Date of pressure test' },
          {
            key: 'testMedium',
            type: 'select',
            label: 'Test medium',
            options: [
              { value: 'water', label: 'Water' },
              { value: 'air', label: 'Compressed air (where the pipe maker allows)' },
            ],
          },
          measurement(
            'testPressure',
            'Test pressure',
            'bar',
            0,
            16,
            'At least 6 bar, or as the pipe maker states',
          ),
          measurement('testDuration', 'Test duration', 'h', 0, 48),
          measurement('pressureDrop', 'Pressure drop over the test', 'bar', 0, 16),
          select('pressureTestResult', 'Pressure test result', passFailOptions),
          { key: 'testWitnessedBy', type: 'text', label: 'Test witnessed by' },
          select('testedBeforeScreed', 'Tested before the pipes were covered', yesNoOptions),
          select(
            'pressureDuringScreed',
            'Pipes kept under pressure while screeding',
            yesNoNaOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'fillBalance',
        title: 'Filling, Setting & Balancing',
        columns: 2,
        fields: [
          select('flushed', 'Loops flushed individually', yesNoOptions),
          select('airPurged', 'Air purged', yesNoOptions),
          { key: 'inhibitorProduct', type: 'text', label: 'Inhibitor added' },
          measurement('finalSystemPressure', 'System pressure (cold)', 'bar', 0, 6),
          { key: 'pumpSpeedSetting', type: 'text', label: 'Pump speed / mode setting' },
          measurement('mixingValveSetting', 'Mixing valve setting', '°C', 0, 80),
          measurement('highLimitSetting', 'High-limit thermostat setting', '°C', 0, 80),
          select(
            'highLimitTest',
            'High-limit thermostat stops the pump when tripped',
            passFailNaOptions,
          ),
          measurement('measuredFlowTemp', 'Measured flow temperature', '°C', 0, 80),
          measurement('measuredReturnTemp', 'Measured return temperature', '°C', 0, 80),
          select('loopsBalanced', 'Loops balanced to design flow rates', yesNoOptions),
          select(
            'controlsTest',
            'Room controls and boiler / heat pump interlock work',
            passFailOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'heatUp',
        title: 'Screed Heat-up',
        columns: 3,
        fields: [
          {
            key: 'heatUpProcedure',
            type: 'select',
            label: 'Initial heat-up procedure',
            options: [
              { value: 'completed', label: 'Completed' },
              { value: 'handed_to_client', label: 'Schedule handed to client' },
              { value: 'na', label: 'N/A (no screed)' },
            ],
          },
          measurement(
            'screedAgeAtHeatUp',
            'Screed age at first heating',
            'days',
            0,
            365,
            'Sand and cement 21 days; anhydrite as its maker states',
          ),
          measurement('maxSurfaceTemp', 'Highest floor surface temperature', '°C', 0, 60),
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
        columns: 2,
        fields: [
          select('handoverInstructions', 'Operating instructions handed over', yesNoOptions),
          select('heatUpScheduleHandedOver', 'Screed heat-up schedule handed over', yesNoNaOptions),
          select('asBuiltDrawing', 'As-installed loop layout drawing provided', yesNoOptions),
          select('warrantyRegistered', 'Manufacturer warranty registered', yesNoNaOptions),
          { key: 'handoverNotes', type: 'textarea', label: 'Notes', colSpan: 2 },
          {
            key: 'complianceDeclaration',
            type: 'checkbox',
            label:
              "I confirm the underfloor heating has been installed, pressure tested and commissioned in accordance with BS EN 1264 and the manufacturer's instructions",
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
      signaturesSection([installer, customer]),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'HV-01',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'HV-01 Underfloor Heating Commissioning Requirements',
    items: [
      { label: 'Commissioning date recorded', field: 'commissioningDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Installer named', field: 'installerName' },
      passedCheck('Pressure test passed', 'pressureTestResult'),
      yesCheck('Pipework tested before being covered', 'testedBeforeScreed'),
      { label: 'Zones and loops recorded', field: 'zoneDetails' },
      yesCheck('Loops flushed', 'flushed'),
      passedOrNaCheck('High-limit protection tested', 'highLimitTest'),
      { label: 'BS EN 1264 declaration made', field: 'complianceDeclaration' },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  warnings: [
    {
      field: 'pressureDrop',
      op: 'gt',
      value: 0.2,
      message: 'Pressure fell by more than 0.2 bar during the test: find the leak before covering',
    },
    {
      field: 'maxSurfaceTemp',
      op: 'gt',
      value: 29,
      message: 'Floor surface above 29 °C: over the BS EN 1264 limit for occupied areas',
    },
    {
      field: 'screedAgeAtHeatUp',
      op: 'lt',
      value: 21,
      message: 'Screed heated before 21 days: confirm the screed maker allows early heating',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'BS EN 1264 — Water based surface embedded heating systems',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'commissioningDate', label: 'Commissioning Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'totalHeatedArea', label: 'Heated Area (m²)' },
    ],
    disclaimer:
      'Follow the screed heat-up schedule before normal use: heating a screed too fast can crack it.',
    signatures: [signerOnPdf(installer), signerOnPdf(customer)],
  }),
};

export default schema;
