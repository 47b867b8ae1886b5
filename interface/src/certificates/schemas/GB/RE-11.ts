import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { testInstrumentFields } from '../shared/electrical-parts';
import {
  pvInverterFields,
  pvModuleFields,
  pvTestVoltageOptions,
  systemSizeField,
} from '../shared/electrical-pv-parts';
import { radioGroup, required, select, workDate, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions } from '../shared/options';

const tester = issuerSigner('Tester', 'tester', { dateLabel: 'Date' });

// The columns of the IEC 62446-1 PV array test report, one string per item.
const stringSections: readonly Section[] = [
  {
    key: 'stringConfiguration',
    title: 'String',
    columns: 3,
    fields: [
      {
        key: 'stringRef',
        type: 'text',
        label: 'String',
        placeholder: 'e.g. 1.1',
        validation: { required: true },
      },
      { key: 'mpptInput', type: 'text', label: 'Inverter MPPT input' },
      {
        key: 'modulesInSeries',
        type: 'number',
        label: 'Modules in series',
        validation: { min: 0 },
      },
      {
        key: 'stringFuseRating',
        type: 'number',
        label: 'String fuse rating',
        suffix: 'A',
        validation: { min: 0 },
      },
    ],
  },
  {
    key: 'stringMeasurements',
    title: 'Measurements',
    columns: 3,
    fields: [
      {
        key: 'vocExpected',
        type: 'number',
        label: 'Voc expected at test conditions',
        suffix: 'V',
        validation: { min: 0 },
      },
      {
        key: 'vocMeasured',
        type: 'number',
        label: 'Voc measured',
        suffix: 'V',
        validation: { min: 0 },
      },
      {
        key: 'iscExpected',
        type: 'number',
        label: 'Isc expected at test irradiance',
        suffix: 'A',
        validation: { min: 0 },
      },
      {
        key: 'iscMeasured',
        type: 'number',
        label: 'Isc measured',
        suffix: 'A',
        validation: { min: 0 },
      },
      radioGroup('polarity', 'Polarity', passFailOptions),
      {
        key: 'irPositive',
        type: 'number',
        label: 'Insulation + to earth',
        suffix: 'MΩ',
        helpText: 'At least 0.5 MΩ at 250 V for arrays below 120 V, otherwise at least 1 MΩ',
        validation: { min: 0 },
      },
      {
        key: 'irNegative',
        type: 'number',
        label: 'Insulation − to earth',
        suffix: 'MΩ',
        validation: { min: 0 },
      },
      radioGroup('result', 'Result', passFailOptions, required),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate Details',
    content: [
      {
        kind: 'section',
        key: 'certificateDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. PVA-2025-001'),
          workDate('testDate', 'Date of test'),
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          {
            key: 'propertyAddress',
            type: 'textarea',
            label: 'Installation address',
            validation: { required: true },
          },
          {
            key: 'testReason',
            type: 'select',
            label: 'Reason for test',
            options: [
              { value: 'commissioning', label: 'Commissioning' },
              { value: 'periodic', label: 'Periodic test' },
              { value: 'fault_finding', label: 'Fault finding' },
              { value: 'alteration', label: 'After alteration or repair' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'array',
    label: 'Array',
    title: 'Array Data',
    content: [
      {
        kind: 'section',
        key: 'arrayDetails',
        columns: 3,
        fields: [
          {
            key: 'arrayRef',
            type: 'text',
            label: 'Array / sub-array',
            placeholder: 'e.g. South roof',
          },
          systemSizeField,
          ...pvModuleFields,
          {
            key: 'modulePmax',
            type: 'number',
            label: 'Module Pmax (STC)',
            suffix: 'W',
            validation: { min: 0 },
          },
          {
            key: 'moduleVocStc',
            type: 'number',
            label: 'Module Voc (STC)',
            suffix: 'V',
            validation: { required: true, min: 0 },
          },
          {
            key: 'moduleIscStc',
            type: 'number',
            label: 'Module Isc (STC)',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'moduleVocTempCoeff',
            type: 'number',
            label: 'Voc temperature coefficient',
            suffix: '%/°C',
            helpText: 'Used to correct the expected Voc to the module temperature',
          },
          ...pvInverterFields,
        ],
      },
    ],
  },
  {
    key: 'strings',
    label: 'Strings',
    title: 'String Test Results',
    content: [
      {
        kind: 'repeating',
        key: 'strings',
        itemLabel: 'String',
        titleTemplate: 'String {stringRef}',
        minItems: 1,
        maxItems: 64,
        defaultItem: blankItem(stringSections),
        sections: stringSections,
      },
    ],
  },
  {
    key: 'dcTests',
    label: 'DC Tests',
    title: 'DC Tests',
    content: [
      {
        kind: 'section',
        key: 'instrument',
        title: 'Test Instrument',
        columns: 3,
        fields: testInstrumentFields({
          label: 'PV tester (make / model)',
          placeholder: 'e.g. Seaward PV200',
          required: true,
        }),
      },
      {
        kind: 'section',
        key: 'insulationMethod',
        title: 'Insulation Resistance Test',
        columns: 2,
        fields: [
          select('irTestVoltage', 'Test voltage', pvTestVoltageOptions, {
            defaultValue: '1000',
            validation: { required: true },
          }),
          {
            key: 'irTestMethod',
            type: 'radio-group',
            label: 'Method',
            options: [
              { value: 'method_1', label: 'Method 1: + and − to earth separately' },
              { value: 'method_2', label: 'Method 2: + and − shorted to earth' },
            ],
          },
          select('wetInsulationTest', 'Wet insulation test', passFailNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'otherTests',
        title: 'Earthing & Components',
        columns: 2,
        fields: [
          {
            key: 'earthContinuity',
            type: 'number',
            label: 'Protective / equipotential bonding continuity',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          select('dcIsolatorTest', 'DC isolator operation', passFailNaOptions),
          yesNoNa('spdChecked', 'DC surge protective devices checked'),
          yesNoNa('stringFusesChecked', 'String fuses checked'),
        ],
      },
    ],
  },
  {
    key: 'conditions',
    label: 'Conditions',
    title: 'Test Conditions',
    content: [
      {
        kind: 'section',
        key: 'testConditions',
        columns: 3,
        fields: [
          {
            key: 'irradiance',
            type: 'number',
            label: 'Irradiance',
            suffix: 'W/m²',
            helpText: 'Isc comparisons need at least 400 W/m² of steady irradiance',
            validation: { required: true, min: 0, max: 1500 },
          },
          {
            key: 'irradianceMethod',
            type: 'select',
            label: 'Irradiance measured with',
            options: [
              { value: 'reference_cell', label: 'Reference cell' },
              { value: 'pyranometer', label: 'Pyranometer' },
              { value: 'estimate', label: 'Estimated' },
            ],
          },
          {
            key: 'moduleTemperature',
            type: 'number',
            label: 'Module temperature',
            suffix: '°C',
            validation: { min: -20, max: 90 },
          },
          {
            key: 'ambientTemperature',
            type: 'number',
            label: 'Ambient temperature',
            suffix: '°C',
            validation: { min: -20, max: 50 },
          },
          {
            key: 'weather',
            type: 'select',
            label: 'Sky',
            options: [
              { value: 'clear', label: 'Clear' },
              { value: 'partly_cloudy', label: 'Partly cloudy' },
              { value: 'overcast', label: 'Overcast' },
            ],
          },
          { key: 'timeOfTest', type: 'text', label: 'Time of test', placeholder: 'e.g. 12:15' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Result & Declaration',
    content: [
      {
        kind: 'section',
        key: 'result',
        title: 'Result',
        columns: 2,
        fields: [
          radioGroup('overallResult', 'Array test result', passFailOptions, required),
          { key: 'remarks', type: 'textarea', label: 'Remarks' },
        ],
      },
      {
        kind: 'section',
        key: 'tester',
        title: 'Tester',
        columns: 2,
        fields: [
          { key: 'testerName', type: 'text', label: 'Tester name', validation: { required: true } },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Telephone' },
          { key: 'mcsCertNumber', type: 'text', label: 'MCS / scheme membership number' },
          ...signerFields(tester),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'RE-11',
  country: 'GB',
  title: 'Solar PV Array Test Certificate',
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'PV Array Test Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Installation address recorded', field: 'propertyAddress' },
      { label: 'Module Voc at STC recorded', field: 'moduleVocStc' },
      { label: 'Test instrument recorded', field: 'testInstrument' },
      { label: 'Instrument calibration date recorded', field: 'instrumentCalibrationDate' },
      { label: 'Insulation test voltage recorded', field: 'irTestVoltage' },
      { label: 'Bonding continuity recorded', field: 'earthContinuity' },
      { label: 'Irradiance recorded', field: 'irradiance' },
      { label: 'Array test result stated', field: 'overallResult' },
      { label: 'Tester named', field: 'testerName' },
      { label: 'Tester signed', field: 'testerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Solar PV Array Test Certificate',
    subtitle: 'IEC 62446-1 — PV array test report',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'testDate', label: 'Test Date', format: 'date' },
      { key: 'testReason', label: 'Reason', format: 'enum' },
      { key: 'clientName', label: 'Client' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'arrayRef', label: 'Array' },
      { key: 'irradiance', label: 'Irradiance (W/m²)' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
    ],
    signatures: [signerOnPdf(tester)],
  }),
};

export default schema;
