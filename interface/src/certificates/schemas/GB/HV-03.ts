import type { FormSchema, Section, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { issuerSigner, signaturesSection, type Signer, signerOnPdf } from '../shared/declaration';
import { radioGroup, required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryNaOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const examiner = issuerSigner('Examiner', 'inspector');

const employer: Signer = {
  role: 'Employer’s Representative',
  nameKey: 'employerRepName',
  nameLabel: 'Received on behalf of the employer by',
  signatureKey: 'employerRepSignature',
  dateKey: 'employerRepDate',
  dateDefaultsToToday: true,
};

const velocityReadingSections: readonly Section[] = [
  {
    key: 'reading',
    columns: 3,
    fields: [
      { key: 'point', type: 'text', label: 'Measurement point', validation: { required: true } },
      {
        key: 'measurementType',
        type: 'select',
        label: 'Measurement',
        options: [
          { value: 'face', label: 'Face velocity' },
          { value: 'capture', label: 'Capture velocity' },
          { value: 'slot', label: 'Slot velocity' },
          { value: 'duct', label: 'Duct velocity' },
        ],
      },
      {
        key: 'measuredVelocity',
        type: 'number',
        label: 'Measured',
        suffix: 'm/s',
        validation: { min: 0, max: 100 },
      },
      {
        key: 'designVelocity',
        type: 'number',
        label: 'Design / commissioned',
        suffix: 'm/s',
        validation: { min: 0, max: 100 },
      },
      select('pointResult', 'Result', passFailNaOptions),
    ],
  },
];

const steps: Step[] = [
  {
    key: 'premises',
    label: 'Premises',
    title: 'Employer & Premises',
    content: [
      {
        kind: 'section',
        key: 'examination',
        title: 'Examination',
        columns: 2,
        fields: [
          certRefField('Report number'),
          workDate('examinationDate', 'Date of examination'),
          { key: 'previousExaminationDate', type: 'date', label: 'Previous examination' },
          {
            key: 'nextExaminationDue',
            type: 'date',
            label: 'Next examination due',
            helpText: 'Within 14 months, or sooner for processes listed in COSHH Schedule 4',
          },
        ],
      },
      {
        kind: 'section',
        key: 'employer',
        title: 'Employer',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Employer',
            validation: { required: true },
          },
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Premises address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          { key: 'siteContact', type: 'text', label: 'Site contact' },
        ],
      },
    ],
  },
  {
    key: 'examiner',
    label: 'Examiner',
    title: 'Examiner',
    content: [
      {
        kind: 'section',
        key: 'examinerDetails',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Examiner name',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          {
            key: 'examinerQualification',
            type: 'text',
            label: 'Qualification',
            placeholder: 'e.g. BOHS P601 / P602',
          },
          { key: 'accreditationNumber', type: 'text', label: 'Accreditation or register number' },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'System Identification',
    content: [
      {
        kind: 'section',
        key: 'identity',
        columns: 2,
        fields: [
          {
            key: 'systemId',
            type: 'text',
            label: 'System or plant number',
            validation: { required: true },
          },
          { key: 'systemLocation', type: 'text', label: 'Location' },
          {
            key: 'processDescription',
            type: 'textarea',
            label: 'Process and substances controlled',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'contaminantType',
            type: 'select',
            label: 'Contaminant form',
            options: [
              { value: 'dust', label: 'Dust' },
              { value: 'fume', label: 'Fume' },
              { value: 'mist', label: 'Mist' },
              { value: 'vapour', label: 'Vapour' },
              { value: 'gas', label: 'Gas' },
            ],
          },
          {
            key: 'exposureLimit',
            type: 'text',
            label: 'Workplace exposure limit (EH40)',
            placeholder: 'e.g. Hardwood dust 3 mg/m³ 8-hr TWA',
          },
          select('commissioningReportAvailable', 'Commissioning report available', yesNoOptions),
          select('logBookAvailable', 'Log book available and kept up to date', yesNoOptions),
          select('userManualAvailable', 'User manual available', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'hood',
    label: 'Hood',
    title: 'Hoods',
    content: [
      {
        kind: 'section',
        key: 'hoods',
        columns: 2,
        fields: [
          {
            key: 'hoodType',
            type: 'select',
            label: 'Hood type',
            options: [
              { value: 'enclosing', label: 'Enclosing (booth, cabinet)' },
              { value: 'receiving', label: 'Receiving (canopy, grinding hood)' },
              { value: 'capturing', label: 'Capturing (slot, captor hood)' },
            ],
          },
          { key: 'hoodCount', type: 'number', label: 'Number of hoods', validation: { min: 1 } },
          select('hoodCondition', 'Physical condition', satisfactoryOptions),
          select('hoodAirflowIndicator', 'Airflow indicator fitted', yesNoOptions),
          {
            key: 'hoodStaticPressure',
            type: 'number',
            label: 'Hood static pressure',
            suffix: 'Pa',
            validation: { min: 0, max: 10000 },
          },
          {
            key: 'designHoodStaticPressure',
            type: 'number',
            label: 'Commissioned hood static pressure',
            suffix: 'Pa',
            validation: { min: 0, max: 10000 },
          },
        ],
      },
    ],
  },
  {
    key: 'ductwork',
    label: 'Ductwork',
    title: 'Ductwork',
    content: [
      {
        kind: 'section',
        key: 'ducts',
        columns: 2,
        fields: [
          select('ductCondition', 'Condition', satisfactoryOptions),
          select('dampersSet', 'Dampers locked at commissioned settings', yesNoNaOptions),
          {
            key: 'ductVelocity',
            type: 'number',
            label: 'Duct transport velocity',
            suffix: 'm/s',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'minTransportVelocity',
            type: 'number',
            label: 'Minimum transport velocity for the contaminant',
            suffix: 'm/s',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'ductDamage',
            type: 'textarea',
            label: 'Damage, leaks or deposits found',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'filter',
    label: 'Filter',
    title: 'Air Cleaner',
    content: [
      {
        kind: 'section',
        key: 'airCleaner',
        columns: 2,
        fields: [
          {
            key: 'filterType',
            type: 'select',
            label: 'Air cleaner',
            options: [
              { value: 'bag', label: 'Bag filter' },
              { value: 'cartridge', label: 'Cartridge filter' },
              { value: 'hepa', label: 'HEPA filter' },
              { value: 'cyclone', label: 'Cyclone' },
              { value: 'wet_scrubber', label: 'Wet scrubber' },
              { value: 'none', label: 'None' },
            ],
          },
          select('filterCondition', 'Condition', satisfactoryNaOptions),
          {
            key: 'filterPressureDrop',
            type: 'number',
            label: 'Pressure drop across the filter',
            suffix: 'Pa',
            validation: { min: 0, max: 10000 },
          },
          select('filterPressureGauge', 'Filter pressure gauge fitted', yesNoNaOptions),
          {
            key: 'filterCleaning',
            type: 'text',
            label: 'Cleaning and waste disposal arrangements',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'fan',
    label: 'Fan',
    title: 'Fan & Motor',
    content: [
      {
        kind: 'section',
        key: 'fanDetails',
        columns: 2,
        fields: [
          {
            key: 'fanType',
            type: 'select',
            label: 'Fan type',
            options: [
              { value: 'centrifugal', label: 'Centrifugal' },
              { value: 'axial', label: 'Axial' },
              { value: 'mixed_flow', label: 'Mixed flow' },
            ],
          },
          { key: 'fanMakeModel', type: 'text', label: 'Make and model' },
          select('fanRotation', 'Rotation correct', yesNoOptions),
          select('fanCondition', 'Condition (impeller, belts, bearings)', satisfactoryOptions),
          {
            key: 'motorCurrent',
            type: 'number',
            label: 'Motor current',
            suffix: 'A',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'fanSpeed',
            type: 'number',
            label: 'Fan speed',
            suffix: 'rpm',
            validation: { min: 0, max: 10000 },
          },
        ],
      },
    ],
  },
  {
    key: 'discharge',
    label: 'Discharge',
    title: 'Discharge',
    content: [
      {
        kind: 'section',
        key: 'dischargeDetails',
        columns: 2,
        fields: [
          {
            key: 'dischargeLocation',
            type: 'select',
            label: 'Discharge',
            options: [
              { value: 'roof', label: 'Outside, above roof level' },
              { value: 'wall', label: 'Outside, through a wall' },
              { value: 'recirculated', label: 'Recirculated to the workplace' },
            ],
          },
          select('dischargeCondition', 'Condition of stack or outlet', satisfactoryOptions),
          select('recirculationSafe', 'Recirculated air filtered and monitored', yesNoNaOptions),
          select('reentryRisk', 'Risk of re-entry through windows or air inlets', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'measurements',
    label: 'Measurements',
    title: 'Air Velocity Measurements',
    content: [
      {
        kind: 'repeating',
        key: 'velocityReadings',
        itemLabel: 'Reading',
        titleTemplate: '{point}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(velocityReadingSections),
        sections: velocityReadingSections,
      },
      {
        kind: 'section',
        key: 'instruments',
        title: 'Instruments & Qualitative Checks',
        columns: 2,
        fields: [
          { key: 'instrumentMake', type: 'text', label: 'Anemometer and manometer' },
          { key: 'instrumentCalibration', type: 'date', label: 'Calibration date' },
          {
            key: 'qualitativeTest',
            type: 'select',
            label: 'Qualitative assessment',
            options: [
              { value: 'dust_lamp', label: 'Dust lamp' },
              { value: 'smoke', label: 'Smoke generator' },
              { value: 'both', label: 'Dust lamp and smoke' },
              { value: 'none', label: 'Not carried out' },
            ],
          },
          select('airSampling', 'Personal air sampling carried out', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'assessment',
    label: 'Assessment',
    title: 'Assessment of Control',
    content: [
      {
        kind: 'section',
        key: 'control',
        columns: 2,
        fields: [
          {
            key: 'controlEffective',
            type: 'select',
            label: 'Exposure adequately controlled',
            options: [
              { value: 'effective', label: 'Effective' },
              { value: 'partially', label: 'Partially effective' },
              { value: 'not_effective', label: 'Not effective' },
            ],
            validation: { required: true },
          },
          select('operatorUseCorrect', 'Operators use the system correctly', yesNoOptions),
          { key: 'defects', type: 'textarea', label: 'Defects found', colSpan: 2 },
          select('repairsRequired', 'Repairs required', yesNoOptions),
          {
            key: 'repairDeadline',
            type: 'date',
            label: 'Repairs to be completed by',
            visibleWhen: { field: 'repairsRequired', op: 'eq', value: 'yes' },
          },
          radioGroup('overallResult', 'Overall result', passFailOptions, required),
        ],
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
        key: 'report',
        columns: 2,
        fields: [
          { key: 'reportReference', type: 'text', label: 'Full report reference' },
          { key: 'remarks', type: 'textarea', label: 'Remarks', colSpan: 2 },
        ],
      },
      signaturesSection([examiner, employer], {
        statement:
          'I certify that this local exhaust ventilation system was thoroughly examined and tested in accordance with COSHH Regulation 9 and HSG258. The employer must keep this record for at least five years.',
      }),
    ],
  },
];

const title = 'Local Exhaust Ventilation (LEV) Test Certificate';

const schema: FormSchema = {
  typeCode: 'HV-03',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'examinationDate',
  steps,
  complianceChecklist: {
    title: 'COSHH Regulation 9 — Thorough Examination and Test',
    items: [
      { label: 'Date of examination', field: 'examinationDate' },
      { label: 'Premises address', field: 'propertyAddress' },
      { label: 'Employer named', field: 'clientName' },
      { label: 'Examiner named', field: 'inspectorName' },
      { label: 'System identified', field: 'systemId' },
      { label: 'Process and substances described', field: 'processDescription' },
      { label: 'Hood static pressure measured', field: 'hoodStaticPressure' },
      { label: 'Air velocities measured', field: 'velocityReadings' },
      { label: 'Instrument calibration date recorded', field: 'instrumentCalibration' },
      { label: 'Effectiveness of exposure control assessed', field: 'controlEffective' },
      { label: 'Overall result recorded', field: 'overallResult' },
      { label: 'Next examination date set', field: 'nextExaminationDue' },
      { label: 'Signed by the examiner', field: 'inspectorSignature' },
    ],
  },
  warnings: [
    {
      field: 'hoodStaticPressure',
      op: 'lt',
      compareField: 'designHoodStaticPressure',
      message: 'Hood static pressure below its commissioned value: extract flow has fallen',
    },
    {
      field: 'ductVelocity',
      op: 'lt',
      compareField: 'minTransportVelocity',
      message: 'Duct velocity below the transport velocity: contaminant will settle in the duct',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'COSHH Regulations 2002, Regulation 9 — HSE HSG258',
    certRefField: 'certRef',
    expiryDateField: 'nextExaminationDue',
    coverFields: [
      { key: 'certRef', label: 'Report No.' },
      { key: 'examinationDate', label: 'Examination Date', format: 'date' },
      { key: 'clientName', label: 'Employer' },
      { key: 'systemId', label: 'System' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
    ],
    disclaimer: 'Keep this record for at least five years (COSHH Regulation 9(4)).',
    signatures: [signerOnPdf(examiner), signerOnPdf(employer)],
  }),
};

export default schema;
