import type { FormSchema, Section, Step } from '../../schema/types';
import { tickedCheck, yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  emergencyLightingSchemeOptions,
  emergencySystemFields,
  luminaireCategoryOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  contractorFields,
  type Receipt,
  receivedBySection,
  receivedBySignature,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const tester = issuerSigner('Tester', 'tester', {
  additionalInfo: [{ key: 'testerQualification', label: 'Qualification' }],
  dateLabel: 'Date',
});

const luminaireTestSections: readonly Section[] = [
  {
    key: 'luminaireTest',
    columns: 2,
    fields: [
      { key: 'ref', type: 'text', label: 'Luminaire ref.', placeholder: 'e.g. EL01' },
      { key: 'location', type: 'text', label: 'Location', validation: { required: true } },
      select('luminaireType', 'Purpose', luminaireCategoryOptions),
      select('functionalTest', 'Functional test', passFailOptions, required),
      select('durationTest', 'Full duration test', passFailNaOptions),
      {
        key: 'chargeIndicator',
        type: 'select',
        label: 'Charge indicator after restoring supply',
        options: [
          { value: 'ok', label: 'Lit' },
          { value: 'faulty', label: 'Not lit' },
          { value: 'na', label: 'N/A' },
        ],
      },
      { key: 'notes', type: 'text', label: 'Notes', colSpan: 2 },
    ],
  },
];

const defectSections: readonly Section[] = [
  {
    key: 'defect',
    columns: 2,
    fields: [
      { key: 'luminaireRef', type: 'text', label: 'Luminaire ref.' },
      { key: 'location', type: 'text', label: 'Location' },
      {
        key: 'defect',
        type: 'textarea',
        label: 'Defect',
        colSpan: 2,
        validation: { required: true },
      },
      { key: 'actionTaken', type: 'text', label: 'Action taken or needed' },
      select('rectified', 'Rectified', yesNoOptions),
    ],
  },
];

const receipt: Receipt = { withPosition: false, dateDefaultsToToday: true };

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Premises & Tester',
    content: [
      certificateSection({
        dateKey: 'testDate',
        dateLabel: 'Date of test',
        extraFields: [
          {
            key: 'testType',
            type: 'select',
            label: 'Test carried out',
            options: [
              { value: 'monthly', label: 'Monthly functional test' },
              { value: 'annual', label: 'Annual full duration test' },
            ],
            validation: { required: true },
          },
        ],
      }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Premises',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'responsiblePerson', type: 'text', label: 'Responsible person' },
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Premises address',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'tester',
        title: 'Tester',
        columns: 2,
        fields: contractorFields({
          nameKey: 'testerName',
          nameLabel: 'Tester name',
          schemes: emergencyLightingSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Emergency Lighting System',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        columns: 2,
        fields: [
          ...emergencySystemFields,
          {
            key: 'luminaireCount',
            type: 'number',
            label: 'Luminaires and signs on site',
            validation: { min: 0 },
          },
          { key: 'lastFullDurationTest', type: 'date', label: 'Last full duration test' },
          { key: 'logBookLocation', type: 'text', label: 'Log book kept at' },
        ],
      },
    ],
  },
  {
    key: 'luminaireTests',
    label: 'Luminaire Tests',
    title: 'Luminaire Test Results',
    content: [
      {
        kind: 'repeating',
        key: 'luminaireTests',
        itemLabel: 'Luminaire',
        titleTemplate: '{ref} {location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(luminaireTestSections, {
          durationTest: 'na',
        }),
        sections: luminaireTestSections,
      },
    ],
  },
  {
    key: 'systemTests',
    label: 'System Tests',
    title: 'System Tests (BS EN 50172)',
    content: [
      {
        kind: 'section',
        key: 'simulation',
        columns: 2,
        fields: [
          {
            key: 'simulationMethod',
            type: 'select',
            label: 'Supply failure simulated by',
            options: [
              { value: 'key_switch', label: 'Test key switches' },
              { value: 'circuit_isolation', label: 'Isolating the lighting circuits' },
              { value: 'self_test', label: 'Self-test luminaires (log read)' },
              { value: 'ats', label: 'Automatic test system' },
            ],
            validation: { required: true },
          },
          select('allLuminairesIlluminated', 'Every luminaire lit', yesNoOptions, required),
          select('exitSignsIlluminated', 'Every exit sign lit', yesNoNaOptions),
          select('durationTestPerformed', 'Full rated duration test performed', yesNoOptions),
          {
            key: 'durationAchieved',
            type: 'number',
            label: 'Shortest duration achieved',
            suffix: 'min',
            validation: { min: 0 },
            visibleWhen: { field: 'durationTestPerformed', op: 'eq', value: 'yes' },
          },
          select('chargingRestored', 'Supply restored and charging confirmed', yesNoOptions),
          select('centralBatteryChecked', 'Central battery and charger checked', passFailNaOptions),
          select('selfTestLogReviewed', 'Self-test or ATS log reviewed', yesNoNaOptions),
        ],
      },
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Test Equipment',
    content: [
      {
        kind: 'section',
        key: 'instruments',
        columns: 2,
        fields: [
          { key: 'luxMeterMake', type: 'text', label: 'Lux meter make and model' },
          { key: 'luxMeterSerial', type: 'text', label: 'Lux meter serial number' },
          { key: 'luxMeterCalibration', type: 'date', label: 'Lux meter calibrated' },
          { key: 'otherEquipment', type: 'text', label: 'Other equipment' },
        ],
      },
    ],
  },
  {
    key: 'defects',
    label: 'Defects',
    title: 'Defects Found',
    content: [
      {
        kind: 'repeating',
        key: 'defectsFound',
        itemLabel: 'Defect',
        titleTemplate: '{luminaireRef} {location}',
        minItems: 0,
        maxItems: 100,
        defaultItem: blankItem(defectSections, { rectified: 'no' }),
        sections: defectSections,
      },
    ],
  },
  {
    key: 'results',
    label: 'Results',
    title: 'Results',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: [
          {
            key: 'overallResult',
            type: 'select',
            label: 'Result',
            options: [
              { value: 'satisfactory', label: 'Satisfactory' },
              { value: 'defects_rectified', label: 'Defects found and rectified' },
              { value: 'defects_outstanding', label: 'Defects outstanding' },
              { value: 'unsatisfactory', label: 'Unsatisfactory — escape lighting impaired' },
            ],
            validation: { required: true },
          },
          {
            key: 'defectsOutstanding',
            type: 'number',
            label: 'Defects outstanding',
            validation: { min: 0 },
          },
          { key: 'nextTestDue', type: 'date', label: 'Next monthly test due' },
          { key: 'nextFullDurationTestDue', type: 'date', label: 'Next full duration test due' },
          { key: 'logBookUpdated', type: 'checkbox', label: 'Results entered in the log book' },
          {
            key: 'responsiblePersonInformed',
            type: 'checkbox',
            label: 'Responsible person told of the result and any defects',
          },
          { key: 'resultsNotes', type: 'textarea', label: 'Notes', colSpan: 2 },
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
          {
            key: 'compliesBS5266',
            type: 'checkbox',
            label:
              'The emergency lighting has been inspected and tested in accordance with BS 5266-1 and BS EN 50172',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'testerQualification', type: 'text', label: 'Tester qualification' },
          ...signerFields(tester),
        ],
      },
      receivedBySection(receipt),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-22',
  country: 'GB',
  title: 'Emergency Lighting Periodic Inspection & Testing Certificate',
  version: 1,
  issueDateField: 'testDate',
  // Emergency lighting is tested every month, so each certificate lasts until the next test.
  defaultValidityMonths: 1,
  steps,
  complianceChecklist: {
    title: 'BS 5266-1 / BS EN 50172 Periodic Test Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Test carried out stated', field: 'testType' },
      { label: 'Luminaire results recorded', field: 'luminaireTests' },
      { label: 'Method of simulating failure stated', field: 'simulationMethod' },
      { label: 'Luminaires on supply failure recorded', field: 'allLuminairesIlluminated' },
      yesCheck('Supply restored and charging confirmed', 'chargingRestored'),
      { label: 'Result stated', field: 'overallResult' },
      tickedCheck('Log book updated', 'logBookUpdated'),
      tickedCheck('Responsible person informed', 'responsiblePersonInformed'),
      { label: 'Next test date given', field: 'nextTestDue' },
      tickedCheck('Testing to BS 5266-1 declared', 'compliesBS5266'),
      { label: 'Tester signed', field: 'testerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Emergency Lighting Periodic Inspection & Test Certificate',
    subtitle: 'BS 5266-1 · BS EN 50172',
    expiryDateField: 'nextTestDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'testDate', label: 'Test Date', format: 'date' },
      { key: 'testType', label: 'Test', format: 'enum' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [signerOnPdf(tester), receivedBySignature(receipt)],
  }),
};

export default schema;
