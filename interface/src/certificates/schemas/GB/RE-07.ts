import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { schemeCompanyFields, testInstrumentFields } from '../shared/electrical-parts';
import {
  mcsCertificateField,
  pvInverterFields,
  pvModuleFields,
  pvTestVoltageOptions,
  systemSizeField,
} from '../shared/electrical-pv-parts';
import { radioGroup, required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions } from '../shared/options';

const engineer = issuerSigner('Inspector', 'engineer', { dateLabel: 'Date' });

// The Category 1 string tests of IEC 62446-1, one string per item.
const stringSections: readonly Section[] = [
  {
    key: 'stringIdentity',
    title: 'String',
    columns: 3,
    fields: [
      {
        key: 'stringRef',
        type: 'text',
        label: 'String',
        placeholder: 'e.g. S1',
        validation: { required: true },
      },
      { key: 'inverterInput', type: 'text', label: 'Inverter / MPPT input' },
      {
        key: 'modulesInString',
        type: 'number',
        label: 'Modules in series',
        validation: { min: 0 },
      },
    ],
  },
  {
    key: 'stringElectrical',
    title: 'Voltage, Current & Polarity',
    columns: 3,
    fields: [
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
        helpText: 'Strings of like modules should agree within 5%',
        validation: { min: 0 },
      },
      {
        key: 'iscExpected',
        type: 'number',
        label: 'Expected Isc',
        suffix: 'A',
        validation: { min: 0 },
      },
      {
        key: 'iscMeasured',
        type: 'number',
        label: 'Measured Isc',
        suffix: 'A',
        validation: { min: 0 },
      },
      radioGroup('polarity', 'Polarity', passFailOptions),
    ],
  },
  {
    key: 'stringInsulation',
    title: 'Insulation Resistance',
    columns: 3,
    fields: [
      select('irTestVoltage', 'Test voltage', pvTestVoltageOptions),
      {
        key: 'irPositive',
        type: 'number',
        label: 'Positive to earth',
        suffix: 'MΩ',
        validation: { min: 0 },
      },
      {
        key: 'irNegative',
        type: 'number',
        label: 'Negative to earth',
        suffix: 'MΩ',
        validation: { min: 0 },
      },
      radioGroup('result', 'String result', passFailOptions, required),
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
          requiredCertRefField('Certificate reference', 'e.g. PVV-2025-001'),
          workDate('verificationDate', 'Date of verification'),
          {
            key: 'verificationType',
            type: 'select',
            label: 'Verification',
            options: [
              { value: 'initial', label: 'Initial verification' },
              { value: 'periodic', label: 'Periodic verification' },
              { value: 'alteration', label: 'After alteration or repair' },
            ],
            validation: { required: true },
          },
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          {
            key: 'propertyAddress',
            type: 'textarea',
            label: 'Installation address',
            validation: { required: true },
          },
          mcsCertificateField,
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'System Data',
    content: [
      {
        kind: 'section',
        key: 'modules',
        title: 'Array',
        columns: 3,
        fields: [
          systemSizeField,
          ...pvModuleFields.map((field) =>
            field.key === 'moduleManufacturer'
              ? { ...field, validation: { required: true } }
              : field,
          ),
          {
            key: 'moduleVoc',
            type: 'number',
            label: 'Module Voc (STC)',
            suffix: 'V',
            validation: { min: 0 },
          },
          {
            key: 'moduleIsc',
            type: 'number',
            label: 'Module Isc (STC)',
            suffix: 'A',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'inverterAndWiring',
        title: 'Inverter & Wiring',
        columns: 3,
        fields: [
          ...pvInverterFields,
          {
            key: 'mountingType',
            type: 'select',
            label: 'Mounting',
            options: [
              { value: 'on_roof', label: 'On roof' },
              { value: 'in_roof', label: 'In roof (integrated)' },
              { value: 'flat_roof', label: 'Flat roof frame' },
              { value: 'ground', label: 'Ground mounted' },
            ],
          },
          { key: 'dcIsolatorLocation', type: 'text', label: 'DC isolator location' },
          { key: 'acIsolatorLocation', type: 'text', label: 'AC isolator location' },
          {
            key: 'systemEarthing',
            type: 'select',
            label: 'DC system earthing',
            options: [
              { value: 'floating', label: 'Not earthed (floating)' },
              { value: 'functional', label: 'Functionally earthed' },
            ],
          },
          {
            key: 'dcCableCsa',
            type: 'number',
            label: 'DC cable csa',
            suffix: 'mm²',
            validation: { min: 0 },
          },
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
        maxItems: 50,
        defaultItem: blankItem(stringSections, { irTestVoltage: '1000' }),
        sections: stringSections,
      },
    ],
  },
  {
    key: 'systemTests',
    label: 'Tests',
    title: 'System Tests',
    content: [
      {
        kind: 'section',
        key: 'instrument',
        title: 'Test Instrument',
        columns: 3,
        fields: testInstrumentFields({
          label: 'PV tester (make / model)',
          placeholder: 'e.g. Seaward PV210',
          required: true,
        }),
      },
      {
        kind: 'section',
        key: 'conditions',
        title: 'Conditions',
        columns: 2,
        fields: [
          {
            key: 'irradiance',
            type: 'number',
            label: 'Irradiance during tests',
            suffix: 'W/m²',
            validation: { required: true, min: 0, max: 1500 },
          },
          {
            key: 'moduleTemperature',
            type: 'number',
            label: 'Module temperature',
            suffix: '°C',
            validation: { min: -20, max: 90 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'functional',
        title: 'Protective Earthing & Functional Tests',
        columns: 2,
        fields: [
          {
            key: 'earthContinuity',
            type: 'number',
            label: 'Continuity of array frame bonding',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'acEicRef',
            type: 'text',
            label: 'AC circuit EIC reference',
            helpText: 'The AC side is certified under BS 7671',
          },
          radioGroup(
            'functionalTestInverter',
            'Inverter and switchgear functional test',
            passFailOptions,
          ),
          radioGroup('antiIslandingTest', 'Inverter disconnects on loss of mains', passFailOptions),
          {
            key: 'inverterOutputPower',
            type: 'number',
            label: 'Inverter output at the time of test',
            suffix: 'kW',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'visual',
    label: 'Visual',
    title: 'Inspection',
    content: [
      {
        kind: 'section',
        key: 'inspection',
        columns: 2,
        fields: [
          yesNo('dcCableRating', 'DC cables rated for the maximum array voltage and current'),
          yesNo('connectorsMatched', 'Mated connectors of the same make and type'),
          yesNoNa('stringFuses', 'String fuses correctly rated'),
          yesNoNa(
            'surgeProtection',
            'Surge protection provided where the risk assessment requires',
          ),
          yesNo('labelling', 'DC warning labels and dual supply labels fitted'),
          yesNo('isolatorsAccessible', 'AC and DC isolators accessible and identified'),
          yesNo('cablesProtected', 'Cables protected from UV and mechanical damage'),
          yesNoNa('roofPenetrationsSealed', 'Roof and wall penetrations weathertight'),
          yesNo('moduleDamage', 'Modules free of damage'),
          yesNo('cableRoutes', 'DC cable routes inside the building kept short and protected'),
          yesNo('inverterVentilation', 'Inverter ventilation clearances kept'),
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Result',
    title: 'Result & Declaration',
    content: [
      {
        kind: 'section',
        key: 'result',
        title: 'Result',
        columns: 2,
        fields: [
          radioGroup('overallResult', 'The system passes verification', passFailOptions, required),
          { key: 'nextInspectionDate', type: 'date', label: 'Recommended next verification' },
          { key: 'remarks', type: 'textarea', label: 'Remarks', colSpan: 2 },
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
  typeCode: 'RE-07',
  country: 'GB',
  title: 'Solar PV System Verification Certificate',
  version: 1,
  issueDateField: 'verificationDate',
  steps,
  complianceChecklist: {
    title: 'IEC 62446-1 Verification Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Installation address recorded', field: 'propertyAddress' },
      { label: 'Module manufacturer recorded', field: 'moduleManufacturer' },
      { label: 'Inverter manufacturer recorded', field: 'inverterManufacturer' },
      { label: 'Inverter model recorded', field: 'inverterModel' },
      { label: 'Test instrument recorded', field: 'testInstrument' },
      { label: 'Irradiance recorded', field: 'irradiance' },
      { label: 'Frame bonding continuity recorded', field: 'earthContinuity' },
      { label: 'Inverter functional test result recorded', field: 'functionalTestInverter' },
      { label: 'Loss of mains disconnection tested', field: 'antiIslandingTest' },
      { label: 'DC cable rating verified', field: 'dcCableRating' },
      { label: 'Connectors verified', field: 'connectorsMatched' },
      { label: 'Labels checked', field: 'labelling' },
      { label: 'Isolators checked', field: 'isolatorsAccessible' },
      { label: 'Verification result recorded', field: 'overallResult' },
      { label: 'Inspector named', field: 'engineerName' },
      { label: 'Inspector signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Solar PV System Verification Certificate',
    subtitle:
      'IEC 62446-1 — Grid connected PV systems: documentation, commissioning and inspection',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'verificationDate', label: 'Verified', format: 'date' },
      { key: 'verificationType', label: 'Verification', format: 'enum' },
      { key: 'clientName', label: 'Client' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'systemSizeKwp', label: 'System Size (kWp)' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
      { key: 'orgName', label: 'Company' },
    ],
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
