import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { auAddressFields, auSupplyTypeField, nmiField } from '../shared/world-parts';

const installer = issuerSigner('Licensed electrical worker', 'installer', {
  additionalInfo: [
    { key: 'licenceNumber', label: 'Licence no.' },
    { key: 'contractorCompany', label: 'Contractor' },
  ],
  signatureLabel: 'Signature of licensed electrical worker',
});

const circuitSections: readonly Section[] = [
  {
    key: 'circuit',
    columns: 3,
    fields: [
      { key: 'circuitNumber', type: 'text', label: 'Circuit no.', placeholder: '1' },
      {
        key: 'description',
        type: 'text',
        label: 'Circuit description',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'deviceRating',
        type: 'number',
        label: 'Protective device rating',
        suffix: 'A',
        validation: { min: 0 },
      },
      { key: 'cableSize', type: 'text', label: 'Cable size', suffix: 'mm²' },
      {
        key: 'insulationResistance',
        type: 'number',
        label: 'Insulation resistance',
        suffix: 'MΩ',
        helpText: 'Not less than 1 MΩ at 500 V d.c.',
        validation: { min: 0 },
      },
      {
        key: 'rcdTripTime',
        type: 'number',
        label: 'RCD trip time at rated current',
        suffix: 'ms',
        helpText: '30 mA RCDs must trip within 300 ms at IΔn (AS/NZS 3190)',
        validation: { min: 0 },
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Installation Address & Prescribed Work',
    content: [
      siteSection(auAddressFields, 'Installation Address'),
      {
        kind: 'section',
        key: 'owner',
        title: 'Owner / Customer',
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Owner or customer name',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'work',
        title: 'Prescribed Electrical Work',
        columns: 2,
        fields: [
          {
            key: 'prescribedWorkType',
            type: 'select',
            label: 'Type of prescribed work',
            helpText: 'Prescribed work must be inspected by a licensed electrical inspector',
            options: [
              { value: 'new_installation', label: 'New electrical installation' },
              { value: 'consumer_mains', label: 'Consumer mains installed or replaced' },
              { value: 'main_switchboard', label: 'Main switchboard installed or replaced' },
              { value: 'hazardous_area', label: 'Work in a hazardous area' },
              { value: 'high_voltage', label: 'High voltage work' },
              { value: 'generation', label: 'Solar / battery / generating system' },
              { value: 'other', label: 'Other prescribed work' },
            ],
            validation: { required: true },
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of electrical work',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'supply',
    label: 'Supply',
    title: 'Supply & Consumer Mains',
    content: [
      {
        kind: 'section',
        key: 'supplyDetails',
        columns: 2,
        fields: [
          auSupplyTypeField,
          {
            key: 'supplyVoltage',
            type: 'number',
            label: 'Nominal supply voltage',
            suffix: 'V',
            validation: { min: 0, max: 1000 },
          },
          { key: 'distributor', type: 'text', label: 'Electricity distributor' },
          nmiField,
          {
            key: 'consumerMainsSize',
            type: 'text',
            label: 'Consumer mains size',
            suffix: 'mm²',
            placeholder: 'e.g. 16',
          },
          {
            key: 'maximumDemand',
            type: 'number',
            label: 'Maximum demand',
            suffix: 'A',
            helpText: 'Calculated to AS/NZS 3000 Appendix C',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'distributionBoard',
    label: 'Distribution Board',
    title: 'Main Switchboard Tests',
    content: [
      {
        kind: 'section',
        key: 'board',
        columns: 2,
        fields: [
          { key: 'boardLocation', type: 'text', label: 'Main switchboard location' },
          {
            key: 'mainEarthResistance',
            type: 'number',
            label: 'Main earthing conductor resistance',
            suffix: 'Ω',
            helpText: 'Not more than 0.5 Ω (AS/NZS 3000 Clause 8.3.5)',
            validation: { required: true, min: 0 },
          },
          {
            key: 'insulationResistanceWhole',
            type: 'number',
            label: 'Insulation resistance of the installation',
            suffix: 'MΩ',
            helpText: 'Not less than 1 MΩ at 500 V d.c.',
            validation: { required: true, min: 0 },
          },
          select(
            'polarityCorrect',
            'Polarity and correct connections verified',
            yesNoOptions,
            required,
          ),
          {
            key: 'faultLoopVerified',
            type: 'select',
            label: 'Earth fault-loop impedance verified',
            helpText: 'By measurement or by conductor resistance (Clause 8.3.9)',
            options: yesNoOptions,
          },
          select('rcdTested', 'RCD operation tested', passFailNaOptions, required),
        ],
      },
    ],
  },
  {
    key: 'circuits',
    label: 'Circuits',
    title: 'Circuit Test Results',
    content: [
      {
        kind: 'repeating',
        key: 'circuits',
        itemLabel: 'Circuit',
        titleTemplate: 'Circuit {circuitNumber}: {description}',
        minItems: 1,
        maxItems: 64,
        defaultItem: blankItem(circuitSections),
        sections: circuitSections,
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Completion, Inspection & Declaration',
    content: [
      {
        kind: 'section',
        key: 'completion',
        fields: [workDate('completionDate', 'Date work completed')],
      },
      {
        kind: 'section',
        key: 'worker',
        title: 'Licensed Electrical Worker',
        columns: 2,
        fields: [
          { key: 'installerName', type: 'text', label: 'Name', validation: { required: true } },
          {
            key: 'licenceNumber',
            type: 'text',
            label: 'Electrical licence number',
            validation: { required: true },
          },
          { key: 'contractorCompany', type: 'text', label: 'Registered electrical contractor' },
          ...signerFields(installer),
        ],
      },
      {
        kind: 'section',
        key: 'inspector',
        title: 'Licensed Electrical Inspector',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Inspector name',
            validation: { required: true },
          },
          {
            key: 'inspectorLicenceNumber',
            type: 'text',
            label: 'Inspector licence number',
            validation: { required: true },
          },
          {
            key: 'inspectionDate',
            type: 'date',
            label: 'Date of inspection',
            validation: { required: true },
          },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-02',
  country: 'AU',
  title: 'Certificate of Electrical Safety (Prescribed)',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'Prescribed Electrical Work Requirements',
    items: [
      { label: 'Description of electrical work recorded', field: 'workDescription' },
      { label: 'Type of prescribed work identified', field: 'prescribedWorkType' },
      yesCheck('Polarity verified', 'polarityCorrect'),
      {
        label: 'Insulation resistance at least 1 MΩ',
        field: 'insulationResistanceWhole',
        expect: { op: 'gte', value: 1 },
      },
      {
        label: 'Main earthing conductor resistance not more than 0.5 Ω',
        field: 'mainEarthResistance',
        expect: { op: 'lte', value: 0.5 },
      },
      passedCheck('RCD operation tested and passed', 'rcdTested'),
      { label: 'Signed by the licensed electrical worker', field: 'installerSignature' },
      { label: 'Inspected by a licensed electrical inspector', field: 'inspectorName' },
      { label: 'Date of inspection recorded', field: 'inspectionDate' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Certificate of Electrical Safety',
    subtitle: 'Prescribed electrical work — AS/NZS 3000:2018 Wiring Rules',
    coverFields: [
      { key: 'addressLine1', label: 'Installation address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Owner / customer' },
      { key: 'prescribedWorkType', label: 'Prescribed work', format: 'enum' },
      { key: 'completionDate', label: 'Date completed', format: 'date' },
    ],
    disclaimer:
      'Prescribed electrical work is not complete until it has been inspected by a licensed electrical inspector.',
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
