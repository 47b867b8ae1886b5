import type { FormSchema, Section, Step } from '../../schema/types';
import { passedOrNaCheck } from '../shared/checks';
import { signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import {
  auOwnerStep,
  licensedDeclarationStep,
  licensedSigner,
  type LicensedWorker,
} from '../shared/world-parts';

const fixtureSections: readonly Section[] = [
  {
    key: 'fixture',
    columns: 2,
    fields: [
      {
        key: 'fixtureType',
        type: 'select',
        label: 'Fixture or appliance',
        options: [
          { value: 'basin', label: 'Basin' },
          { value: 'sink', label: 'Sink' },
          { value: 'shower', label: 'Shower' },
          { value: 'bath', label: 'Bath' },
          { value: 'wc', label: 'WC pan / cistern' },
          { value: 'tub', label: 'Laundry tub' },
          { value: 'dishwasher', label: 'Dishwasher' },
          { value: 'washing_machine', label: 'Washing machine' },
          { value: 'hot_water_unit', label: 'Water heater' },
          { value: 'tap', label: 'Garden / hose tap' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Ensuite' },
      {
        key: 'quantity',
        type: 'number',
        label: 'Quantity',
        validation: { min: 1, max: 100 },
      },
      {
        key: 'welsRating',
        type: 'select',
        label: 'WELS star rating',
        options: [
          { value: '3', label: '3 stars' },
          { value: '4', label: '4 stars' },
          { value: '5', label: '5 stars' },
          { value: '6', label: '6 stars' },
          { value: 'na', label: 'N/A' },
        ],
      },
    ],
  },
];

const plumber: LicensedWorker = {
  trade: 'Plumber',
  prefix: 'plumber',
  licenceLabel: 'Plumbing licence / registration number',
};

const steps: readonly Step[] = [
  auOwnerStep('Address of Work'),
  {
    key: 'workDetails',
    label: 'Work Details',
    title: 'Plumbing Work Carried Out',
    content: [
      {
        kind: 'section',
        key: 'work',
        columns: 2,
        fields: [
          {
            key: 'workCategory',
            type: 'select',
            label: 'Class of plumbing work',
            options: [
              { value: 'water_supply', label: 'Water supply (AS/NZS 3500.1)' },
              { value: 'sanitary', label: 'Sanitary plumbing and drainage (AS/NZS 3500.2)' },
              { value: 'heated_water', label: 'Heated water services (AS/NZS 3500.4)' },
              { value: 'combined', label: 'More than one class' },
            ],
            validation: { required: true },
          },
          {
            key: 'noticeOfWorkNumber',
            type: 'text',
            label: 'Notice of work / permit number',
            helpText: 'Where the state requires notification before work starts',
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of plumbing work',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'fixtures',
    label: 'Fixtures',
    title: 'Fixtures Installed',
    content: [
      {
        kind: 'repeating',
        key: 'fixtures',
        itemLabel: 'Fixture',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(fixtureSections),
        sections: fixtureSections,
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Tests',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 3,
        fields: [
          {
            key: 'waterPressure',
            type: 'number',
            label: 'Static water pressure at outlets',
            suffix: 'kPa',
            helpText: 'Not above 500 kPa at any outlet (AS/NZS 3500.1)',
            validation: { min: 0 },
          },
          {
            key: 'hydrostaticTest',
            type: 'select',
            label: 'Water service pressure test',
            helpText: '1500 kPa for 30 minutes',
            options: passFailNaOptions,
          },
          select('drainageTest', 'Drainage water or air test', passFailNaOptions),
        ],
      },
    ],
  },
  licensedDeclarationStep(plumber, [workDate('completionDate', 'Date work completed')]),
];

const schema: FormSchema = {
  typeCode: 'PL-01',
  country: 'AU',
  title: 'Plumbing Compliance Certificate (General)',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'AS/NZS 3500 Compliance Requirements',
    items: [
      { label: 'Description of plumbing work recorded', field: 'workDescription' },
      { label: 'Fixtures installed recorded', field: 'fixtures' },
      {
        label: 'Static pressure at outlets not above 500 kPa',
        field: 'waterPressure',
        expect: { op: 'lte', value: 500 },
      },
      passedOrNaCheck('Water service pressure test passed where applicable', 'hydrostaticTest'),
      passedOrNaCheck('Drainage test passed where applicable', 'drainageTest'),
      { label: 'Plumbing licence number recorded', field: 'licenceNumber' },
      { label: 'Signed by the licensed plumber', field: 'plumberSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Plumbing Compliance Certificate',
    subtitle: 'Plumbing Code of Australia and AS/NZS 3500',
    coverFields: [
      { key: 'addressLine1', label: 'Address of work' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Owner / customer' },
      { key: 'workCategory', label: 'Class of work', format: 'enum' },
      { key: 'completionDate', label: 'Date completed', format: 'date' },
    ],
    signatures: [signerOnPdf(licensedSigner(plumber))],
  }),
};

export default schema;
