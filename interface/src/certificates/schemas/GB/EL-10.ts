import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import {
  correctIncorrectOptions,
  earthingArrangementOptions,
  editionField,
  electricalDisclaimer,
  schemeCompanyFields,
  testInstrumentFields,
} from '../shared/electrical-parts';
import { radioGroup, required, select, workDate, yesNo } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, satisfactoryOptions } from '../shared/options';

const engineer = issuerSigner('Installer', 'engineer', {
  signatureLabel: 'Signature',
  dateLabel: 'Date',
});

const worksItemSections: readonly Section[] = [
  {
    key: 'worksItemFields',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Bedroom 2',
        validation: { required: true },
      },
      {
        key: 'workType',
        type: 'select',
        label: 'Type of work',
        options: [
          { value: 'addition', label: 'Addition to an existing circuit' },
          { value: 'alteration', label: 'Alteration to an existing circuit' },
          { value: 'replacement', label: 'Replacement of an accessory or fitting' },
          { value: 'relocation', label: 'Relocation of a point' },
        ],
      },
      {
        key: 'description',
        type: 'textarea',
        label: 'Work carried out',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'circuitAffected',
        type: 'text',
        label: 'Circuit affected',
        placeholder: 'e.g. Circuit 4 — upstairs lights',
      },
      { key: 'dateCompleted', type: 'date', label: 'Date completed' },
    ],
  },
];

const testResultSections: readonly Section[] = [
  {
    key: 'testResultFields',
    columns: 3,
    fields: [
      {
        key: 'circuitRef',
        type: 'text',
        label: 'Circuit',
        placeholder: 'e.g. 4',
        validation: { required: true },
      },
      {
        key: 'ocpdDetails',
        type: 'text',
        label: 'Protective device',
        placeholder: 'e.g. B6 RCBO 30 mA',
      },
      {
        key: 'r1r2',
        type: 'number',
        label: 'R1 + R2',
        suffix: 'Ω',
        validation: { min: 0 },
      },
      {
        key: 'irLiveEarth',
        type: 'number',
        label: 'Insulation resistance L-E',
        suffix: 'MΩ',
        validation: { min: 0 },
      },
      radioGroup('polarity', 'Polarity', correctIncorrectOptions),
      {
        key: 'zs',
        type: 'number',
        label: 'Measured Zs',
        suffix: 'Ω',
        validation: { min: 0 },
      },
      {
        key: 'maxZs',
        type: 'number',
        label: 'Max. permitted Zs',
        suffix: 'Ω',
        validation: { min: 0 },
      },
      {
        key: 'rcdTripTime',
        type: 'number',
        label: 'RCD time at IΔn',
        suffix: 'ms',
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
        columns: 3,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. MWM-2025-001'),
          workDate('completionDate', 'Date all works were completed'),
          editionField,
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Client, Address & Supply',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client & Address',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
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
      {
        kind: 'section',
        key: 'supply',
        title: 'Supply',
        columns: 2,
        fields: [
          select(
            'earthingArrangement',
            'Earthing arrangement',
            earthingArrangementOptions,
            required,
          ),
          {
            key: 'ze',
            type: 'number',
            label: 'Ze',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'pfc',
            type: 'number',
            label: 'Prospective fault current',
            suffix: 'kA',
            validation: { min: 0 },
          },
          {
            key: 'mainSwitchRating',
            type: 'number',
            label: 'Main switch rating',
            suffix: 'A',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'overview',
    label: 'Overview',
    title: 'Overview of the Works',
    content: [
      {
        kind: 'section',
        key: 'overviewFields',
        columns: 2,
        fields: [
          {
            key: 'overallDescription',
            type: 'textarea',
            label: 'Summary of the minor works covered by this certificate',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'worksStartDate', type: 'date', label: 'Works started' },
          {
            key: 'departures',
            type: 'textarea',
            label: 'Departures from BS 7671',
            placeholder: 'None',
          },
          {
            key: 'permittedExceptions',
            type: 'textarea',
            label: 'Permitted exceptions (411.3.3)',
            placeholder: 'None',
          },
        ],
      },
    ],
  },
  {
    key: 'worksSchedule',
    label: 'Works Schedule',
    title: 'Schedule of Works',
    content: [
      {
        kind: 'repeating',
        key: 'worksItems',
        itemLabel: 'Work item',
        titleTemplate: '{location}: {circuitAffected}',
        minItems: 1,
        maxItems: 20,
        defaultItem: blankItem(worksItemSections),
        sections: worksItemSections,
      },
    ],
  },
  {
    key: 'testResults',
    label: 'Test Results',
    title: 'Schedule of Test Results',
    content: [
      {
        kind: 'section',
        key: 'instrument',
        title: 'Test Instrument',
        columns: 3,
        fields: testInstrumentFields({
          label: 'Instrument make / model',
          placeholder: 'e.g. Metrel MI 3152',
          required: true,
        }),
      },
      {
        kind: 'repeating',
        key: 'testResultItems',
        itemLabel: 'Circuit tested',
        titleTemplate: 'Circuit {circuitRef}',
        minItems: 1,
        maxItems: 20,
        defaultItem: blankItem(testResultSections),
        sections: testResultSections,
      },
    ],
  },
  {
    key: 'assessment',
    label: 'Assessment',
    title: 'Assessment of the Existing Installation',
    content: [
      {
        kind: 'section',
        key: 'assessmentFields',
        columns: 2,
        fields: [
          yesNo('earthingAdequate', 'Earthing arrangements adequate', required),
          yesNo('bondingAdequate', 'Main protective bonding adequate', required),
          {
            key: 'existingDefects',
            type: 'textarea',
            label: 'Defects seen in the existing installation',
            helpText: 'Report them to the client; they are outside the scope of these works',
          },
          yesNo('furtherWorkRequired', 'Further work recommended'),
          radioGroup('overallResult', 'Result of the works', satisfactoryOptions, required),
          { key: 'recommendations', type: 'textarea', label: 'Recommendations' },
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
        key: 'installer',
        columns: 2,
        fields: [
          {
            key: 'declarationInfo',
            type: 'info',
            label:
              'I CERTIFY that each of the works scheduled does not impair the safety of the existing installation and has been designed, constructed, inspected and tested in accordance with BS 7671.',
          },
          { key: 'engineerName', type: 'text', label: 'Name', validation: { required: true } },
          ...schemeCompanyFields,
          ...signerFields(engineer),
          {
            key: 'compliesBS7671',
            type: 'checkbox',
            label: 'All scheduled works comply with BS 7671',
          },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-10',
  country: 'GB',
  title: 'Minor Electrical Installation Works — Multiple Works',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'Multiple Minor Works Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Installation address recorded', field: 'propertyAddress' },
      { label: 'Earthing arrangement recorded', field: 'earthingArrangement' },
      { label: 'Ze recorded', field: 'ze' },
      { label: 'Prospective fault current recorded', field: 'pfc' },
      { label: 'Works summarised', field: 'overallDescription' },
      { label: 'Test instrument recorded', field: 'testInstrument' },
      yesCheck('Earthing adequate', 'earthingAdequate'),
      yesCheck('Main protective bonding adequate', 'bondingAdequate'),
      {
        label: 'Works satisfactory',
        field: 'overallResult',
        expect: { op: 'eq', value: 'satisfactory' },
      },
      { label: 'Installer named', field: 'engineerName' },
      { label: 'Declaration signed', field: 'engineerSignature' },
      tickedCheck('Compliance with BS 7671 declared', 'compliesBS7671'),
    ],
  },
  warnings: [
    {
      field: 'zs',
      op: 'gt',
      compareField: 'maxZs',
      repeatKey: 'testResultItems',
      message: 'Measured Zs exceeds the maximum permitted Zs',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Minor Electrical Installation Works Certificate',
    subtitle: 'Multiple minor works — BS 7671:2018+A2:2022',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'completionDate', label: 'Completed', format: 'date' },
      { key: 'propertyAddress', label: 'Installation Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
      { key: 'orgScheme', label: 'Scheme', format: 'enum' },
    ],
    disclaimer: electricalDisclaimer,
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
