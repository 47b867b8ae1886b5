import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { propertyAddressField } from '../shared/site-parts';

// UKHSA reference levels for homes, as annual averages.
const ACTION_LEVEL_BQ_M3 = 200;
const TARGET_LEVEL_BQ_M3 = 100;
// A domestic measurement runs for three months to even out daily and weather swings.
const MIN_TEST_DAYS = 90;

const tester = issuerSigner('Tester', 'tester', {
  additionalInfo: [{ key: 'reportReviewedBy', label: 'Checked by' }],
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'report',
    label: 'Report',
    title: 'Report & Client',
    content: [
      {
        kind: 'section',
        key: 'reportDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Report reference', 'e.g. RAD-2025-019'),
          workDate('reportDate', 'Report date'),
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
          {
            key: 'testPurpose',
            type: 'select',
            label: 'Purpose of the test',
            options: [
              { value: 'homebuyer', label: 'Home purchase' },
              { value: 'routine', label: 'Routine domestic measurement' },
              { value: 'workplace', label: 'Workplace (Ionising Radiations Regulations 2017)' },
              { value: 'post_remediation', label: 'Re-test after remediation' },
              { value: 'new_build', label: 'New build verification' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'property',
    label: 'Property',
    title: 'Property',
    content: [
      {
        kind: 'section',
        key: 'propertyDetails',
        columns: 2,
        fields: [
          propertyAddressField('Property address', { colSpan: 2 }),
          {
            key: 'propertyType',
            type: 'select',
            label: 'Property type',
            options: [
              { value: 'detached', label: 'Detached house' },
              { value: 'semi_detached', label: 'Semi-detached house' },
              { value: 'terraced', label: 'Terraced house' },
              { value: 'bungalow', label: 'Bungalow' },
              { value: 'ground_floor_flat', label: 'Ground-floor flat' },
              { value: 'upper_floor_flat', label: 'Upper-floor flat' },
              { value: 'non_domestic', label: 'Non-domestic building' },
            ],
          },
          {
            key: 'inAffectedArea',
            type: 'radio-group',
            label: 'In a radon Affected Area',
            helpText: 'From the UKHSA radon map for the address',
            options: [
              { value: 'yes', label: 'Yes' },
              { value: 'no', label: 'No' },
              { value: 'unknown', label: 'Not known' },
            ],
          },
          {
            key: 'constructionYear',
            type: 'number',
            label: 'Approximate year built',
            validation: { min: 1700, max: 2100 },
          },
          {
            key: 'floorType',
            type: 'select',
            label: 'Ground floor',
            options: [
              { value: 'solid', label: 'Solid concrete' },
              { value: 'suspended_timber', label: 'Suspended timber' },
              { value: 'suspended_concrete', label: 'Suspended concrete (beam and block)' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          {
            key: 'existingProtection',
            type: 'select',
            label: 'Existing radon protection',
            options: [
              { value: 'none', label: 'None' },
              { value: 'membrane', label: 'Radon-proof membrane' },
              { value: 'sump', label: 'Radon sump' },
              { value: 'positive_pressure', label: 'Positive ventilation' },
              { value: 'unknown', label: 'Not known' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'tester',
    label: 'Tester',
    title: 'Tester & Laboratory',
    content: [
      {
        kind: 'section',
        key: 'testerDetails',
        columns: 2,
        fields: [
          { key: 'testerName', type: 'text', label: 'Tester', validation: { required: true } },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          {
            key: 'laboratoryName',
            type: 'text',
            label: 'Analysing laboratory',
            helpText: 'A laboratory validated by UKHSA for radon measurement',
            validation: { required: true },
          },
          {
            key: 'detectorType',
            type: 'select',
            label: 'Detector type',
            options: [
              { value: 'alpha_track', label: 'Passive alpha-track detector' },
              { value: 'electret', label: 'Electret ion chamber' },
              { value: 'electronic', label: 'Continuous electronic monitor' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'results',
    label: 'Results',
    title: 'Measurement Results',
    content: [
      {
        kind: 'section',
        key: 'period',
        title: 'Measurement Period',
        columns: 3,
        fields: [
          {
            key: 'testStartDate',
            type: 'date',
            label: 'Detectors placed',
            validation: { required: true },
          },
          {
            key: 'testEndDate',
            type: 'date',
            label: 'Detectors removed',
            validation: { required: true },
          },
          {
            key: 'testDurationDays',
            type: 'number',
            label: 'Exposure period',
            suffix: 'days',
            validation: { min: 1 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'detectors',
        title: 'Detectors',
        columns: 3,
        fields: [
          {
            key: 'detector1Location',
            type: 'text',
            label: 'Detector 1 room',
            placeholder: 'e.g. Living room',
          },
          { key: 'detector1Serial', type: 'text', label: 'Detector 1 serial' },
          {
            key: 'detector1Result',
            type: 'number',
            label: 'Detector 1 result',
            suffix: 'Bq/m³',
            validation: { min: 0 },
          },
          {
            key: 'detector2Location',
            type: 'text',
            label: 'Detector 2 room',
            placeholder: 'e.g. Main bedroom',
          },
          { key: 'detector2Serial', type: 'text', label: 'Detector 2 serial' },
          {
            key: 'detector2Result',
            type: 'number',
            label: 'Detector 2 result',
            suffix: 'Bq/m³',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'assessment',
        title: 'Annual Average',
        columns: 2,
        fields: [
          {
            key: 'seasonalCorrectionApplied',
            type: 'checkbox',
            label: 'Seasonal correction applied',
          },
          {
            key: 'annualAverage',
            type: 'number',
            label: 'Annual average radon concentration',
            suffix: 'Bq/m³',
            helpText: 'Action Level 200 Bq/m³; Target Level 100 Bq/m³',
            validation: { required: true, min: 0 },
          },
          {
            key: 'uncertainty',
            type: 'number',
            label: 'Measurement uncertainty (±)',
            suffix: 'Bq/m³',
            validation: { min: 0 },
          },
          {
            key: 'resultCategory',
            type: 'select',
            label: 'Result',
            options: [
              { value: 'below_target', label: 'Below the Target Level (under 100 Bq/m³)' },
              {
                value: 'target_to_action',
                label: 'Between the Target and Action Levels (100–199 Bq/m³)',
              },
              { value: 'above_action', label: 'At or above the Action Level (200 Bq/m³ or more)' },
            ],
            validation: { required: true },
          },
          yesNo('retestRecommended', 'Re-test recommended'),
          { key: 'recommendations', type: 'textarea', label: 'Recommendations', colSpan: 2 },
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
        key: 'testerDeclaration',
        columns: 2,
        fields: [
          confirmation(
            'measurementProtocol',
            'Detectors were placed, exposed and analysed following the UKHSA measurement protocol',
            { colSpan: 2 },
          ),
          ...signerFields(tester),
          { key: 'reportReviewedBy', type: 'text', label: 'Report checked by' },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'RM-01',
  country: 'GB',
  title: 'Radon Test Report',
  version: 1,
  issueDateField: 'reportDate',
  steps,
  complianceChecklist: {
    title: 'RM-01 Compliance Requirements',
    items: [
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Tester named', field: 'testerName' },
      { label: 'Analysing laboratory named', field: 'laboratoryName' },
      { label: 'Detector placement date recorded', field: 'testStartDate' },
      { label: 'Detector removal date recorded', field: 'testEndDate' },
      { label: 'Annual average recorded', field: 'annualAverage' },
      { label: 'Result classified', field: 'resultCategory' },
      tickedCheck('Measured to the UKHSA protocol', 'measurementProtocol'),
      { label: 'Tester signed', field: 'testerSignature' },
    ],
  },
  warnings: [
    {
      field: 'annualAverage',
      op: 'gte',
      value: ACTION_LEVEL_BQ_M3,
      message: 'Annual average at or above the 200 Bq/m³ Action Level: remediation is recommended',
    },
    {
      field: 'annualAverage',
      op: 'gte',
      value: TARGET_LEVEL_BQ_M3,
      message: 'Annual average at or above the 100 Bq/m³ Target Level: consider reducing it',
    },
    {
      field: 'testDurationDays',
      op: 'lt',
      value: MIN_TEST_DAYS,
      message: 'Exposure shorter than three months: the annual average is less certain',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Radon Test Report',
    subtitle: 'UKHSA radon measurement protocol — Action Level 200 Bq/m³',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Report Ref' },
      { key: 'reportDate', label: 'Report Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'annualAverage', label: 'Annual Average (Bq/m³)' },
      { key: 'resultCategory', label: 'Result', format: 'enum' },
    ],
    disclaimer:
      'Radon levels vary between rooms, seasons and years. This result applies to the measurement period and rooms stated.',
    signatures: [signerOnPdf(tester)],
  }),
};

export default schema;
