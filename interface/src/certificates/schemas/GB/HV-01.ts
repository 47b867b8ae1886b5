import type { Field, FieldOption, FormSchema, Section, Step } from '../../schema/types';
import {
  customerSigner,
  signerFields,
  signerOnPdf,
  visitFields,
  type Signer,
} from '../shared/heating-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';

const title = 'Underfloor Heating Commissioning Certificate';

const installer: Signer = {
  role: 'Installer',
  nameKey: 'installerName',
  signatureKey: 'installerSignature',
  dateKey: 'installerSignatureDate',
  required: true,
  dateDefaultsToToday: true,
};

const customer = customerSigner();

const passFail: readonly FieldOption[] = passFailNaOptions.filter((o) => o.value !== 'na');

function measure(
  key: string,
  label: string,
  suffix: string,
  max: number,
  helpText?: string,
): Field {
  return {
    key,
    type: 'number',
    label,
    suffix,
    validation: { min: 0, max },
    ...(helpText === undefined ? {} : { helpText }),
  };
}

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
      measure('floorArea', 'Heated floor area', 'm²', 1000),
      measure(
        'loopLength',
        'Loop length',
        'm',
        200,
        "Keep each loop within the pipe maker's maximum",
      ),
      measure('pipeSpacing', 'Pipe spacing', 'mm', 500),
      {
        key: 'floorCovering',
        type: 'text',
        label: 'Floor covering (tog)',
        placeholder: 'e.g. Engineered oak, 0.7 tog',
      },
      measure('designFlowRate', 'Design flow rate', 'l/min', 20),
      measure('measuredFlowRate', 'Set flow rate (flow meter)', 'l/min', 20),
      { key: 'thermostatLocation', type: 'text', label: 'Thermostat location' },
      {
        key: 'actuatorTest',
        type: 'select',
        label: 'Thermostat opens its actuator(s)',
        options: passFail,
      },
      { key: 'notes', type: 'text', label: 'Notes', colSpan: 2 },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Customer',
    content: [
      {
        kind: 'section',
        key: 'visit',
        columns: 2,
        fields: [
          ...visitFields({ dateKey: 'commissioningDate', dateLabel: 'Commissioning date' }),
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
        ],
      },
    ],
  },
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
    title: 'System Specification (BS EN 1264)',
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
          {
            key: 'oxygenBarrier',
            type: 'select',
            label: 'Pipe has an oxygen barrier',
            options: yesNoOptions,
          },
          { key: 'manifoldMake', type: 'text', label: 'Manifold make' },
          { key: 'manifoldLocation', type: 'text', label: 'Manifold location' },
          {
            key: 'manifoldPorts',
            type: 'number',
            label: 'Number of manifold ports',
            validation: { min: 1, max: 24 },
          },
          {
            key: 'flowMeters',
            type: 'select',
            label: 'Flow meters on each port',
            options: yesNoOptions,
          },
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
          measure('designFlowTemp', 'Design flow temperature', '°C', 80),
          measure('designDeltaT', 'Design temperature drop', 'K', 30),
          measure('totalHeatedArea', 'Total heated area', 'm²', 10000),
          measure('designHeatOutput', 'Design heat output', 'W/m²', 200),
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
          measure('screedDepth', 'Screed depth', 'mm', 200),
          { key: 'insulationType', type: 'text', label: 'Insulation under the pipes' },
          measure('insulationThickness', 'Insulation thickness', 'mm', 500),
          {
            key: 'edgeInsulation',
            type: 'select',
            label: 'Edge insulation strip fitted',
            options: yesNoNaOptions,
          },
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
          measure(
            'testPressure',
            'Test pressure',
            'bar',
            16,
            'At least 6 bar, or as the pipe maker states',
          ),
          measure('testDuration', 'Test duration', 'h', 48),
          measure('pressureDrop', 'Pressure drop over the test', 'bar', 16),
          {
            key: 'pressureTestResult',
            type: 'select',
            label: 'Pressure test result',
            options: passFail,
          },
          { key: 'testWitnessedBy', type: 'text', label: 'Test witnessed by' },
          {
            key: 'testedBeforeScreed',
            type: 'select',
            label: 'Tested before the pipes were covered',
            options: yesNoOptions,
          },
          {
            key: 'pressureDuringScreed',
            type: 'select',
            label: 'Pipes kept under pressure while screeding',
            options: yesNoNaOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'fillBalance',
        title: 'Filling, Setting & Balancing',
        columns: 2,
        fields: [
          {
            key: 'flushed',
            type: 'select',
            label: 'Loops flushed individually',
            options: yesNoOptions,
          },
          { key: 'airPurged', type: 'select', label: 'Air purged', options: yesNoOptions },
          { key: 'inhibitorProduct', type: 'text', label: 'Inhibitor added' },
          measure('finalSystemPressure', 'System pressure (cold)', 'bar', 6),
          { key: 'pumpSpeedSetting', type: 'text', label: 'Pump speed / mode setting' },
          measure('mixingValveSetting', 'Mixing valve setting', '°C', 80),
          measure('highLimitSetting', 'High-limit thermostat setting', '°C', 80),
          {
            key: 'highLimitTest',
            type: 'select',
            label: 'High-limit thermostat stops the pump when tripped',
            options: passFailNaOptions,
          },
          measure('measuredFlowTemp', 'Measured flow temperature', '°C', 80),
          measure('measuredReturnTemp', 'Measured return temperature', '°C', 80),
          {
            key: 'loopsBalanced',
            type: 'select',
            label: 'Loops balanced to design flow rates',
            options: yesNoOptions,
          },
          {
            key: 'controlsTest',
            type: 'select',
            label: 'Room controls and boiler / heat pump interlock work',
            options: passFail,
          },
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
          measure(
            'screedAgeAtHeatUp',
            'Screed age at first heating',
            'days',
            365,
            'Sand and cement 21 days; anhydrite as its maker states',
          ),
          measure('maxSurfaceTemp', 'Highest floor surface temperature', '°C', 60),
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
          {
            key: 'handoverInstructions',
            type: 'select',
            label: 'Operating instructions handed over',
            options: yesNoOptions,
          },
          {
            key: 'heatUpScheduleHandedOver',
            type: 'select',
            label: 'Screed heat-up schedule handed over',
            options: yesNoNaOptions,
          },
          {
            key: 'asBuiltDrawing',
            type: 'select',
            label: 'As-installed loop layout drawing provided',
            options: yesNoOptions,
          },
          {
            key: 'warrantyRegistered',
            type: 'select',
            label: 'Manufacturer warranty registered',
            options: yesNoNaOptions,
          },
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
      {
        kind: 'section',
        key: 'signatures',
        title: 'Signatures',
        fields: [...signerFields(installer), ...signerFields(customer)],
      },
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
      {
        label: 'Pressure test passed',
        field: 'pressureTestResult',
        expect: { op: 'eq', value: 'pass' },
      },
      {
        label: 'Pipework tested before being covered',
        field: 'testedBeforeScreed',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Zones and loops recorded', field: 'zoneDetails' },
      { label: 'Loops flushed', field: 'flushed', expect: { op: 'eq', value: 'yes' } },
      {
        label: 'High-limit protection tested',
        field: 'highLimitTest',
        expect: { op: 'in', value: ['pass', 'na'] },
      },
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
