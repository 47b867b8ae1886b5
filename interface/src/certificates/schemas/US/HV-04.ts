import type { FormSchema, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { usAddressFields } from '../shared/world-parts';

const tester = issuerSigner('HERS rater', 'tester', {
  additionalInfo: [{ key: 'certificationNumber', label: 'RESNET ID' }],
  signatureLabel: 'Rater signature',
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Home Tested',
    content: [
      siteSection([
        ...usAddressFields,
        { key: 'clientName', type: 'text', label: 'Builder / owner' },
        { key: 'permitNumber', type: 'text', label: 'Permit number' },
      ]),
    ],
  },
  {
    key: 'systemInfo',
    label: 'System',
    title: 'Duct System',
    content: [
      {
        kind: 'section',
        key: 'ducts',
        columns: 2,
        fields: [
          {
            key: 'conditionedArea',
            type: 'number',
            label: 'Conditioned floor area served',
            suffix: 'ft²',
            validation: { required: true, min: 0 },
          },
          {
            key: 'systemCapacityTons',
            type: 'number',
            label: 'System capacity',
            suffix: 'tons',
            validation: { min: 0, max: 20 },
          },
          {
            key: 'ductLocation',
            type: 'select',
            label: 'Duct location',
            options: [
              { value: 'conditioned', label: 'Entirely in conditioned space' },
              { value: 'attic', label: 'Attic' },
              { value: 'crawlspace', label: 'Crawlspace' },
              { value: 'garage', label: 'Garage' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          {
            key: 'ductMaterial',
            type: 'select',
            label: 'Duct material',
            options: [
              { value: 'flex', label: 'Flexible duct' },
              { value: 'sheet_metal', label: 'Sheet metal' },
              { value: 'duct_board', label: 'Duct board' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          {
            key: 'airHandlerLocation',
            type: 'text',
            label: 'Air handler location',
            placeholder: 'e.g. Attic platform',
          },
          {
            key: 'returnCount',
            type: 'number',
            label: 'Number of returns',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'testConditions',
    label: 'Test Setup',
    title: 'Test Setup (ANSI/RESNET/ICC 380)',
    content: [
      {
        kind: 'section',
        key: 'setup',
        columns: 2,
        fields: [
          {
            key: 'testStage',
            type: 'select',
            label: 'Test stage',
            options: [
              { value: 'rough_in', label: 'Rough-in' },
              { value: 'final', label: 'Final' },
            ],
            validation: { required: true },
          },
          {
            key: 'testType',
            type: 'select',
            label: 'Leakage measured',
            options: [
              { value: 'total', label: 'Total duct leakage' },
              { value: 'to_outside', label: 'Leakage to outside' },
              { value: 'both', label: 'Total and to outside' },
            ],
            validation: { required: true },
          },
          {
            key: 'equipmentMake',
            type: 'text',
            label: 'Duct tester (make, model, serial)',
            placeholder: 'e.g. Minneapolis DuctBlaster',
          },
          { key: 'calibrationDate', type: 'date', label: 'Gauge calibration date' },
          select('registersSealed', 'Supply and return registers sealed', yesNoOptions, required),
          {
            key: 'testPressure',
            type: 'number',
            label: 'Duct test pressure',
            suffix: 'Pa',
            defaultValue: 25,
            validation: { min: 0, max: 100 },
          },
          select(
            'blowerDoorUsed',
            'House pressurized to 25 Pa with a blower door',
            yesNoNaOptions,
            { visibleWhen: { field: 'testType', op: 'in', value: ['to_outside', 'both'] } },
          ),
        ],
      },
    ],
  },
  {
    key: 'testResults',
    label: 'Results',
    title: 'Results',
    content: [
      {
        kind: 'section',
        key: 'leakage',
        columns: 2,
        fields: [
          {
            key: 'cfm25Total',
            type: 'number',
            label: 'Total leakage',
            suffix: 'CFM25',
            validation: { min: 0 },
          },
          {
            key: 'cfm25Outside',
            type: 'number',
            label: 'Leakage to outside',
            suffix: 'CFM25',
            validation: { min: 0 },
            visibleWhen: { field: 'testType', op: 'in', value: ['to_outside', 'both'] },
          },
          {
            key: 'leakagePer100',
            type: 'number',
            label: 'Leakage per 100 ft² of conditioned floor area',
            suffix: 'CFM25/100 ft²',
            validation: { required: true, min: 0 },
          },
          {
            key: 'codeLimitPer100',
            type: 'number',
            label: 'Limit applied',
            suffix: 'CFM25/100 ft²',
            defaultValue: 4,
            helpText: 'IECC R403.3.5: 4.0 total; 3.0 at rough-in without the air handler',
            validation: { required: true, min: 0 },
          },
          {
            key: 'codeReference',
            type: 'select',
            label: 'Requirement',
            options: [
              { value: 'iecc_2021', label: 'IECC 2021 R403.3.5' },
              { value: 'iecc_2018', label: 'IECC 2018 R403.3.4' },
              { value: 'energy_star', label: 'ENERGY STAR' },
              { value: 'state', label: 'State energy code' },
            ],
          },
          select('result', 'Result', passFailOptions, required),
        ],
      },
    ],
  },
  {
    key: 'hersRating',
    label: 'HERS',
    title: 'HERS Rating',
    content: [
      {
        kind: 'section',
        key: 'rating',
        columns: 2,
        fields: [
          { key: 'ratingProvider', type: 'text', label: 'Rating provider' },
          {
            key: 'certificationNumber',
            type: 'text',
            label: 'RESNET rater ID',
            validation: { required: true },
          },
          {
            key: 'hersIndex',
            type: 'number',
            label: 'HERS Index',
            helpText: 'Where a full rating was carried out',
            validation: { min: 0, max: 200 },
          },
          select('energyStarCertified', 'ENERGY STAR certified', yesNoNaOptions),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Rater Declaration',
    content: [
      {
        kind: 'section',
        key: 'rater',
        columns: 2,
        fields: [
          workDate('testDate', 'Test date'),
          { key: 'testerName', type: 'text', label: 'HERS rater', validation: { required: true } },
          ...signerFields(tester),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'HV-04',
  country: 'US',
  title: 'Duct Leakage Test Report (HERS)',
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'Duct Leakage Testing Requirements',
    items: [
      { label: 'Leakage measured recorded', field: 'testType' },
      yesCheck('Registers sealed for the test', 'registersSealed'),
      { label: 'Total leakage recorded', field: 'cfm25Total' },
      {
        // The limit differs by code edition and test stage, so the one the form records is used.
        label: 'Leakage within the limit applied where the result is Pass',
        field: 'leakagePer100',
        expect: { op: 'lte' },
        compareField: 'codeLimitPer100',
        when: { field: 'result', op: 'eq', value: 'pass' },
      },
      { label: 'Test result recorded', field: 'result' },
      { label: 'RESNET rater ID recorded', field: 'certificationNumber' },
      { label: 'Signed by the rater', field: 'testerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Duct Leakage Test Report',
    subtitle: 'ANSI/RESNET/ICC 380 and IECC R403.3 duct testing',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'leakagePer100', label: 'CFM25 per 100 ft²' },
      { key: 'result', label: 'Result', format: 'enum' },
      { key: 'testDate', label: 'Test date', format: 'date' },
    ],
    signatures: [signerOnPdf(tester)],
  }),
};

export default schema;
