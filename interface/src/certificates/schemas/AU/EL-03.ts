import type { FormSchema, Section, Step } from '../../schema/types';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { auAddressFields } from '../shared/world-parts';

const rcdSections: readonly Section[] = [
  {
    key: 'rcd',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Switchboard / location',
        placeholder: 'e.g. Main switchboard, meter box',
        validation: { required: true },
      },
      {
        key: 'circuitsProtected',
        type: 'text',
        label: 'Circuits protected',
        placeholder: 'e.g. Power 1, Lights 1',
      },
      {
        key: 'ratedCurrent',
        type: 'select',
        label: 'Rated residual current (IΔn)',
        options: [
          { value: '10', label: '10 mA' },
          { value: '30', label: '30 mA' },
          { value: '100', label: '100 mA' },
          { value: '300', label: '300 mA' },
        ],
      },
      {
        key: 'tripTime',
        type: 'number',
        label: 'Trip time at rated current',
        suffix: 'ms',
        helpText: 'Must trip within 300 ms at IΔn (AS/NZS 3190); within 40 ms at 5 × IΔn',
        validation: { min: 0 },
      },
      select('pushButtonTest', 'Push-button (test button) operation', passFailOptions),
      select('result', 'Result', passFailOptions, required),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property Details',
    content: [
      siteSection(
        [
          ...auAddressFields,
          { key: 'landlordName', type: 'text', label: 'Owner / landlord', colSpan: 2 },
        ],
        'Property Address',
      ),
    ],
  },
  {
    key: 'rcdDetails',
    label: 'RCD Details',
    title: 'Residual Current Devices Tested',
    content: [
      {
        kind: 'section',
        key: 'testing',
        columns: 2,
        fields: [
          workDate('testDate', 'Date of test'),
          {
            key: '_method',
            type: 'info',
            label:
              'Test every RCD with an RCD tester at its rated residual current and operate its test button (AS/NZS 3760 and AS/NZS 3000 Clause 8.3.10).',
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'rcds',
        itemLabel: 'RCD',
        titleTemplate: 'RCD {index}: {location}',
        minItems: 1,
        maxItems: 20,
        defaultItem: blankItem(rcdSections, { ratedCurrent: '30' }),
        sections: rcdSections,
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Result & Declaration',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        fields: [
          select(
            'allRcdsPassed',
            'All RCDs operated within the required time',
            yesNoOptions,
            required,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'tester',
        title: 'Licensed Electrician',
        columns: 2,
        fields: [
          { key: 'testerName', type: 'text', label: 'Name', validation: { required: true } },
          {
            key: 'licenceNumber',
            type: 'text',
            label: 'Electrical licence number',
            validation: { required: true },
          },
          {
            key: 'testerSignature',
            type: 'signature',
            label: 'Signature',
            validation: { required: true },
          },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-03',
  country: 'AU',
  title: 'RCD Compliance Certificate',
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'RCD Testing Requirements',
    items: [
      { label: 'Property address recorded', field: 'addressLine1' },
      { label: 'Date of test recorded', field: 'testDate' },
      { label: 'Every RCD recorded', field: 'rcds' },
      { label: 'RCD trip times recorded', field: 'allRcdsPassed' },
      { label: 'Electrical licence number recorded', field: 'licenceNumber' },
      { label: 'Signed by the licensed electrician', field: 'testerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'RCD Compliance Certificate',
    subtitle: 'Safety switch testing — AS/NZS 3760 and AS/NZS 3190',
    coverFields: [
      { key: 'addressLine1', label: 'Property address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'landlordName', label: 'Owner / landlord' },
      { key: 'testDate', label: 'Date of test', format: 'date' },
    ],
    signatures: [
      {
        label: 'Licensed electrician',
        signatureKey: 'testerSignature',
        nameKey: 'testerName',
        dateKey: 'testDate',
        additionalInfo: [{ key: 'licenceNumber', label: 'Licence no.' }],
      },
    ],
  }),
};

export default schema;
