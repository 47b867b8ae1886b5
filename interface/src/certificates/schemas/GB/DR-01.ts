import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, satisfactoryOptions } from '../shared/options';
import { propertyAddressField } from '../shared/site-parts';

const engineer = issuerSigner('Engineer', 'engineer', {
  additionalInfo: [
    { key: 'orgName', label: 'Company' },
    { key: 'tradeRegistrationNumber', label: 'Registration No.' },
  ],
  signatureLabel: 'Signature',
  dateLabel: 'Date',
});

const manholeSections: readonly Section[] = [
  {
    key: 'chamber',
    columns: 3,
    fields: [
      {
        key: 'reference',
        type: 'text',
        label: 'Reference',
        placeholder: 'e.g. MH1',
        validation: { required: true },
      },
      {
        key: 'manholeType',
        type: 'select',
        label: 'Type',
        options: [
          { value: 'inspection_chamber', label: 'Inspection chamber' },
          { value: 'manhole', label: 'Manhole' },
          { value: 'rodding_eye', label: 'Rodding eye' },
          { value: 'access_fitting', label: 'Access fitting' },
          { value: 'backdrop', label: 'Backdrop manhole' },
        ],
      },
      {
        key: 'chamberMaterial',
        type: 'select',
        label: 'Construction',
        options: [
          { value: 'plastic', label: 'Plastic' },
          { value: 'brick', label: 'Brick' },
          { value: 'precast', label: 'Precast concrete rings' },
        ],
      },
      { key: 'coverLevel', type: 'number', label: 'Cover level', suffix: 'm AOD' },
      { key: 'invertLevel', type: 'number', label: 'Invert level', suffix: 'm AOD' },
      {
        key: 'depth',
        type: 'number',
        label: 'Depth to invert',
        suffix: 'm',
        validation: { min: 0 },
      },
      {
        key: 'coverType',
        type: 'select',
        label: 'Cover',
        options: [
          { value: 'a15', label: 'A15 — pedestrian' },
          { value: 'b125', label: 'B125 — driveways and car parks' },
          { value: 'd400', label: 'D400 — carriageway' },
          { value: 'sealed', label: 'Sealed / double-sealed (inside a building)' },
        ],
      },
      select('condition', 'Condition', satisfactoryOptions),
      { key: 'manholeNotes', type: 'text', label: 'Notes' },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property & System',
    title: 'Property & Drainage System',
    content: [
      {
        kind: 'section',
        key: 'propertyDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. DRN-2025-015'),
          workDate('dateOfWork', 'Date of work'),
          propertyAddressField('Property address', { colSpan: 2 }),
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
          { key: 'buildingControlRef', type: 'text', label: 'Building control reference' },
        ],
      },
      {
        kind: 'section',
        key: 'system',
        title: 'System',
        columns: 3,
        fields: [
          {
            key: 'workType',
            type: 'select',
            label: 'Work',
            options: [
              { value: 'new', label: 'New installation' },
              { value: 'extension', label: 'Extension of existing drains' },
              { value: 'repair', label: 'Repair' },
              { value: 'replacement', label: 'Replacement' },
              { value: 'survey', label: 'Survey and test only' },
            ],
          },
          {
            key: 'systemType',
            type: 'select',
            label: 'System',
            options: [
              { value: 'foul', label: 'Foul water' },
              { value: 'surface', label: 'Surface water' },
              { value: 'combined', label: 'Combined' },
            ],
            validation: { required: true },
          },
          {
            key: 'outfall',
            type: 'select',
            label: 'Discharges to',
            options: [
              { value: 'public_sewer', label: 'Public sewer' },
              { value: 'private_sewer', label: 'Private sewer' },
              { value: 'septic_tank', label: 'Septic tank / treatment plant' },
              { value: 'cesspool', label: 'Cesspool' },
              { value: 'soakaway', label: 'Soakaway' },
              { value: 'watercourse', label: 'Watercourse' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'pipeDetails',
    label: 'Pipe Details',
    title: 'Pipework',
    content: [
      {
        kind: 'section',
        key: 'pipework',
        columns: 2,
        fields: [
          {
            key: 'pipeMaterial',
            type: 'select',
            label: 'Pipe material',
            options: [
              { value: 'pvcu', label: 'PVC-U' },
              { value: 'clay', label: 'Vitrified clay' },
              { value: 'concrete', label: 'Concrete' },
              { value: 'cast_iron', label: 'Cast iron' },
              { value: 'pe', label: 'Polyethylene' },
            ],
          },
          {
            key: 'pipeDiameter',
            type: 'number',
            label: 'Nominal diameter',
            suffix: 'mm',
            validation: { min: 50, max: 1500 },
          },
          {
            key: 'totalLength',
            type: 'number',
            label: 'Length laid or tested',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'gradient',
            type: 'text',
            label: 'Gradient',
            placeholder: 'e.g. 1:40',
            helpText: '100 mm foul drains normally no flatter than 1:40 (1:80 with a WC)',
          },
          {
            key: 'beddingClass',
            type: 'select',
            label: 'Bedding',
            options: [
              { value: 'class_s', label: 'Class S — granular surround' },
              { value: 'class_n', label: 'Class N — granular bed' },
              { value: 'class_b', label: 'Class B — bed and haunch' },
              { value: 'class_f', label: 'Class F — granular bed (rigid pipe)' },
              { value: 'concrete', label: 'Concrete surround' },
            ],
          },
          {
            key: 'minCover',
            type: 'number',
            label: 'Least depth of cover',
            suffix: 'm',
            validation: { min: 0 },
          },
          {
            key: 'accessPoints',
            type: 'number',
            label: 'Number of access points',
            validation: { min: 0 },
          },
          yesNoNa('buildOverAgreement', 'Build-over agreement (within 3 m of a public sewer)'),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Test Results',
    title: 'Test Results',
    content: [
      {
        kind: 'section',
        key: 'airTest',
        title: 'Air Test',
        columns: 2,
        fields: [
          yesNo('airTestDone', 'Air test carried out', required),
          select('airTestResult', 'Air test result', passFailOptions, {
            ...required,
            visibleWhen: { field: 'airTestDone', op: 'eq', value: 'yes' },
          }),
          {
            key: 'airTestStartPressure',
            type: 'number',
            label: 'Starting pressure',
            suffix: 'mm water gauge',
            helpText: 'Normally 100 mm water gauge',
            validation: { min: 0 },
            visibleWhen: { field: 'airTestDone', op: 'eq', value: 'yes' },
          },
          {
            key: 'airTestPressureDrop',
            type: 'number',
            label: 'Pressure drop over 5 minutes',
            suffix: 'mm water gauge',
            helpText: 'Passes at 25 mm or less from 100 mm',
            validation: { min: 0 },
            visibleWhen: { field: 'airTestDone', op: 'eq', value: 'yes' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'waterTest',
        title: 'Water Test',
        columns: 2,
        fields: [
          // A drain is certified only once tested: by air, or by water where the air test was not
          // done or failed, since the water test is the decisive one (Approved Document H).
          yesNo('waterTestDone', 'Water test carried out', {
            validation: {
              required: true,
              pattern: {
                regex: '^yes$',
                message: 'A drain that has not passed an air test must be water tested',
              },
            },
            visibleWhen: { field: 'airTestResult', op: 'neq', value: 'pass' },
          }),
          select('waterTestResult', 'Water test result', passFailOptions, {
            ...required,
            visibleWhen: { field: 'waterTestDone', op: 'eq', value: 'yes' },
          }),
          {
            key: 'waterTestHead',
            type: 'number',
            label: 'Test head at the high end',
            suffix: 'm',
            helpText: '1.5 m at the high end, no more than 4 m at the low end',
            validation: { min: 0 },
            visibleWhen: { field: 'waterTestDone', op: 'eq', value: 'yes' },
          },
          {
            key: 'waterTestLoss',
            type: 'number',
            label: 'Loss over 30 minutes',
            suffix: 'L per m run',
            helpText: 'Passes at 0.05 L per metre or less for 100 mm pipe',
            validation: { min: 0 },
            visibleWhen: { field: 'waterTestDone', op: 'eq', value: 'yes' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'cctv',
        title: 'CCTV Survey',
        columns: 2,
        fields: [
          yesNo('cctvSurveyDone', 'CCTV survey carried out'),
          {
            key: 'cctvReportRef',
            type: 'text',
            label: 'CCTV report reference',
            visibleWhen: { field: 'cctvSurveyDone', op: 'eq', value: 'yes' },
          },
          {
            key: 'cctvGrade',
            type: 'select',
            label: 'Worst structural grade found',
            helpText: 'Sewer condition grading (MSCC), 1 best to 5 worst',
            options: [
              { value: '1', label: 'Grade 1 — no defects' },
              { value: '2', label: 'Grade 2 — minor defects' },
              { value: '3', label: 'Grade 3 — moderate defects' },
              { value: '4', label: 'Grade 4 — major defects' },
              { value: '5', label: 'Grade 5 — collapsed or collapse imminent' },
            ],
            visibleWhen: { field: 'cctvSurveyDone', op: 'eq', value: 'yes' },
          },
          { key: 'testWitnessedBy', type: 'text', label: 'Tests witnessed by' },
        ],
      },
    ],
  },
  {
    key: 'manholes',
    label: 'Manholes',
    title: 'Manholes & Access Points',
    content: [
      {
        kind: 'repeating',
        key: 'manholeItems',
        itemLabel: 'Access point',
        titleTemplate: '{reference}',
        minItems: 0,
        maxItems: 30,
        defaultItem: blankItem(manholeSections),
        sections: manholeSections,
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'result',
        title: 'Result',
        columns: 2,
        fields: [
          yesNo('compliesPartH', 'Drainage complies with Building Regulations Part H', {
            validation: { required: true },
          }),
          { key: 'nextInspectionDate', type: 'date', label: 'Recommended next inspection' },
          { key: 'remarks', type: 'textarea', label: 'Remarks', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'engineer',
        title: 'Engineer',
        columns: 2,
        fields: [
          { key: 'engineerName', type: 'text', label: 'Name', validation: { required: true } },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          { key: 'tradeRegistrationNumber', type: 'text', label: 'Registration number' },
          ...signerFields(engineer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'DR-01',
  country: 'GB',
  title: 'Drainage Compliance Certificate',
  version: 2,
  issueDateField: 'dateOfWork',
  // Drains are worth re-surveying yearly for root ingress and displaced joints.
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'DR-01 Compliance Requirements',
    items: [
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Drainage system stated', field: 'systemType' },
      { label: 'Access points recorded', field: 'manholeItems' },
      { label: 'Compliance with Building Regulations Part H stated', field: 'compliesPartH' },
      { label: 'Engineer named', field: 'engineerName' },
      { label: 'Engineer signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Drainage Compliance Certificate',
    subtitle: 'Building Regulations Approved Document H — BS EN 1610',
    certRefField: 'certRef',
    expiryDateField: 'nextInspectionDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'dateOfWork', label: 'Date of Work', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemType', label: 'System', format: 'enum' },
      { key: 'compliesPartH', label: 'Complies with Part H', format: 'enum' },
    ],
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
