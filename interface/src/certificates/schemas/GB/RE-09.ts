import type { Field, FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { schemeCompanyFields, testInstrumentFields } from '../shared/electrical-parts';
import {
  mcsCertificateField,
  pvConditionOptions,
  pvInverterFields,
  pvModuleFields,
  pvTestVoltageOptions,
  systemSizeField,
} from '../shared/electrical-pv-parts';
import { radioGroup, required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions } from '../shared/options';

const engineer = issuerSigner('Inspector', 'engineer', { dateLabel: 'Date' });

function condition(key: string, label: string): Field {
  return { key, type: 'select', label, options: pvConditionOptions };
}

const stringSections: readonly Section[] = [
  {
    key: 'stringReadings',
    columns: 3,
    fields: [
      {
        key: 'stringRef',
        type: 'text',
        label: 'String',
        placeholder: 'e.g. S1',
        validation: { required: true },
      },
      {
        key: 'vocExpected',
        type: 'number',
        label: 'Expected Voc',
        suffix: 'V',
        validation: { min: 0 },
      },
      {
        key: 'vocMeasured',
        type: 'number',
        label: 'Measured Voc',
        suffix: 'V',
        validation: { min: 0 },
      },
      {
        key: 'iscMeasured',
        type: 'number',
        label: 'Measured Isc / operating current',
        suffix: 'A',
        validation: { min: 0 },
      },
      {
        key: 'irPositive',
        type: 'number',
        label: 'Insulation + to earth',
        suffix: 'MΩ',
        validation: { min: 0 },
      },
      {
        key: 'irNegative',
        type: 'number',
        label: 'Insulation − to earth',
        suffix: 'MΩ',
        validation: { min: 0 },
      },
      radioGroup('result', 'Result', passFailOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Report Details',
    title: 'Report Details',
    content: [
      {
        kind: 'section',
        key: 'report',
        title: 'Report',
        columns: 3,
        fields: [
          requiredCertRefField('Report reference', 'e.g. PVI-2025-001'),
          workDate('inspectionDate', 'Date of inspection'),
          {
            key: 'nextInspectionDate',
            type: 'date',
            label: 'Next inspection due',
            helpText: 'Annual inspection is recommended for most systems',
          },
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Client & Site',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'siteContact', type: 'text', label: 'Site contact' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          {
            key: 'propertyAddress',
            type: 'textarea',
            label: 'Installation address',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System Details',
    title: 'System Details',
    content: [
      {
        kind: 'section',
        key: 'history',
        title: 'Installation',
        columns: 3,
        fields: [
          { key: 'originalInstallDate', type: 'date', label: 'Date installed' },
          { key: 'originalInstaller', type: 'text', label: 'Original installer' },
          mcsCertificateField,
        ],
      },
      {
        kind: 'section',
        key: 'equipment',
        title: 'Equipment',
        columns: 3,
        fields: [
          { ...systemSizeField, validation: { required: true, min: 0 } },
          ...pvModuleFields,
          ...pvInverterFields,
          yesNo('batteryInstalled', 'Battery storage'),
        ],
      },
    ],
  },
  {
    key: 'visual',
    label: 'Visual Inspection',
    title: 'Visual Inspection',
    content: [
      {
        kind: 'section',
        key: 'array',
        title: 'Array & Roof',
        columns: 2,
        fields: [
          condition('moduleCondition', 'Modules (cracks, delamination, hot spots)'),
          {
            key: 'moduleSoiling',
            type: 'select',
            label: 'Soiling',
            options: [
              { value: 'clean', label: 'Clean' },
              { value: 'light', label: 'Light' },
              { value: 'heavy', label: 'Heavy — cleaning advised' },
            ],
          },
          condition('mountingCondition', 'Mounting system and fixings'),
          condition('roofCondition', 'Roof weathertightness around the array'),
          yesNo('newShading', 'New shading since installation'),
          yesNo('pestIngress', 'Birds or vermin under the array'),
        ],
      },
      {
        kind: 'section',
        key: 'wiring',
        title: 'Wiring, Isolation & Inverter',
        columns: 2,
        fields: [
          condition('dcCablingCondition', 'DC cabling and supports'),
          condition('connectorCondition', 'DC connectors'),
          condition('dcIsolatorCondition', 'DC isolator'),
          condition('acIsolatorCondition', 'AC isolator'),
          condition('inverterCondition', 'Inverter'),
          {
            key: 'inverterErrorCodes',
            type: 'text',
            label: 'Inverter fault codes shown',
            placeholder: 'None',
          },
          yesNo('labellingPresent', 'Warning labels present and legible'),
          {
            key: 'spdStatus',
            type: 'radio-group',
            label: 'Surge protection status',
            options: [
              { value: 'ok', label: 'Healthy' },
              { value: 'failed', label: 'Failed' },
              { value: 'na', label: 'N/A' },
            ],
          },
          yesNo('fireSafetyConcerns', 'Signs of arcing, burning or overheating'),
        ],
      },
    ],
  },
  {
    key: 'electrical',
    label: 'Electrical Tests',
    title: 'Electrical Tests',
    content: [
      {
        kind: 'section',
        key: 'instrument',
        title: 'Test Instrument & Conditions',
        columns: 3,
        fields: [
          ...testInstrumentFields({
            label: 'PV tester (make / model)',
            placeholder: 'e.g. Megger PVK330',
            required: true,
          }),
          {
            key: 'irradiance',
            type: 'number',
            label: 'Irradiance',
            suffix: 'W/m²',
            validation: { required: true, min: 0, max: 1500 },
          },
          select('irTestVoltage', 'Insulation test voltage', pvTestVoltageOptions, {
            defaultValue: '1000',
          }),
        ],
      },
      {
        kind: 'repeating',
        key: 'strings',
        itemLabel: 'String',
        titleTemplate: 'String {stringRef}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(stringSections),
        sections: stringSections,
      },
      {
        kind: 'section',
        key: 'acTests',
        title: 'Earthing & AC Side',
        columns: 3,
        fields: [
          {
            key: 'earthContinuity',
            type: 'number',
            label: 'Array frame bonding continuity',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'rcdTripTime',
            type: 'number',
            label: 'AC circuit RCD trip time at IΔn',
            suffix: 'ms',
            validation: { min: 0 },
          },
          select('acIsolationTested', 'Inverter shuts down on AC isolation', passFailNaOptions),
        ],
      },
    ],
  },
  {
    key: 'performance',
    label: 'Performance',
    title: 'Performance',
    content: [
      {
        kind: 'section',
        key: 'generation',
        columns: 2,
        fields: [
          {
            key: 'generationMeterReading',
            type: 'number',
            label: 'Generation meter reading',
            suffix: 'kWh',
            validation: { min: 0 },
          },
          {
            key: 'generationLast12Months',
            type: 'number',
            label: 'Generation over the last 12 months',
            suffix: 'kWh',
            validation: { min: 0 },
          },
          {
            key: 'expectedAnnualGeneration',
            type: 'number',
            label: 'Expected annual generation (MCS estimate)',
            suffix: 'kWh',
            validation: { min: 0 },
          },
          {
            key: 'performanceRatio',
            type: 'number',
            label: 'Actual as a share of expected',
            suffix: '%',
            validation: { min: 0, max: 200 },
          },
          yesNoNa('monitoringOperational', 'Monitoring working'),
          { key: 'inverterFirmware', type: 'text', label: 'Inverter firmware version' },
          {
            key: 'inverterEventLog',
            type: 'textarea',
            label: 'Inverter event log findings',
          },
          { key: 'performanceComments', type: 'textarea', label: 'Comments on performance' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Results',
    title: 'Results & Declaration',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        title: 'Outcome',
        columns: 2,
        fields: [
          radioGroup(
            'overallCondition',
            'Overall condition of the system',
            pvConditionOptions,
            required,
          ),
          { key: 'defectsFound', type: 'textarea', label: 'Defects found' },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'inspector',
        title: 'Inspector',
        columns: 2,
        fields: [
          {
            key: 'engineerName',
            type: 'text',
            label: 'Inspector name',
            validation: { required: true },
          },
          ...schemeCompanyFields,
          ...signerFields(engineer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'RE-09',
  country: 'GB',
  title: 'Solar PV System Inspection Report',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  // A report records what was found, good or bad, so its checks ask that each part was
  // looked at, never that it passed.
  complianceChecklist: {
    title: 'Solar PV Inspection Report Requirements',
    items: [
      { label: 'Report reference provided', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Installation address recorded', field: 'propertyAddress' },
      { label: 'System size recorded', field: 'systemSizeKwp' },
      { label: 'Inverter recorded', field: 'inverterManufacturer' },
      { label: 'Modules inspected', field: 'moduleCondition' },
      { label: 'Mounting system inspected', field: 'mountingCondition' },
      { label: 'Roof around the array inspected', field: 'roofCondition' },
      { label: 'DC cabling inspected', field: 'dcCablingCondition' },
      { label: 'DC connectors inspected', field: 'connectorCondition' },
      { label: 'DC isolator inspected', field: 'dcIsolatorCondition' },
      { label: 'AC isolator inspected', field: 'acIsolatorCondition' },
      { label: 'Inverter inspected', field: 'inverterCondition' },
      { label: 'Labels checked', field: 'labellingPresent' },
      { label: 'Surge protection checked', field: 'spdStatus' },
      { label: 'Checked for signs of arcing or overheating', field: 'fireSafetyConcerns' },
      { label: 'Test instrument recorded', field: 'testInstrument' },
      { label: 'Irradiance recorded', field: 'irradiance' },
      { label: 'Frame bonding continuity recorded', field: 'earthContinuity' },
      { label: 'AC isolation shutdown checked', field: 'acIsolationTested' },
      { label: 'Overall condition stated', field: 'overallCondition' },
      { label: 'Inspector named', field: 'engineerName' },
      { label: 'Inspector signed', field: 'engineerSignature' },
      { label: 'Next inspection date given', field: 'nextInspectionDate' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Solar PV System Inspection Report',
    subtitle: 'IEC 62446 — Periodic inspection of grid connected PV systems',
    certRefField: 'certRef',
    expiryDateField: 'nextInspectionDate',
    coverFields: [
      { key: 'certRef', label: 'Report Ref' },
      { key: 'inspectionDate', label: 'Inspected', format: 'date' },
      { key: 'nextInspectionDate', label: 'Next Inspection', format: 'date' },
      { key: 'clientName', label: 'Client' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'systemSizeKwp', label: 'System Size (kWp)' },
      { key: 'overallCondition', label: 'Overall Condition', format: 'enum' },
      { key: 'orgName', label: 'Company' },
    ],
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
