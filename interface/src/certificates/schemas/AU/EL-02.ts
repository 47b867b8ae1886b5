import type { FormSchema, Section, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoOptions } from '../shared/options';
import { auAddressFields } from '../shared/world-parts';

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
      {
        kind: 'section',
        key: 'site',
        title: 'Installation Address',
        columns: 2,
        fields: auAddressFields,
      },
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
          {
            key: 'supplyType',
            type: 'select',
            label: 'Supply type',
            options: [
              { value: 'single_phase', label: 'Single phase' },
              { value: 'two_phase', label: 'Two phase' },
              { value: 'three_phase', label: 'Three phase' },
            ],
            validation: { required: true },
          },
          {
            key: 'supplyVoltage',
            type: 'number',
            label: 'Nominal supply voltage',
            suffix: 'V',
            validation: { min: 0, max: 1000 },
          },
          { key: 'distributor', type: 'text', label: 'Electricity distributor' },
          {
            key: 'nmi',
            type: 'text',
            label: 'National Metering Identifier (NMI)',
            validation: { maxLength: 11 },
          },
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
          {
            key: 'polarityCorrect',
            type: 'select',
            label: 'Polarity and correct connections verified',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'faultLoopVerified',
            type: 'select',
            label: 'Earth fault-loop impedance verified',
            helpText: 'By measurement or by conductor resistance (Clause 8.3.9)',
            options: yesNoOptions,
          },
          {
            key: 'rcdTested',
            type: 'select',
            label: 'RCD operation tested',
            options: passFailNaOptions,
            validation: { required: true },
          },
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
        fields: [
          {
            key: 'completionDate',
            type: 'date',
            label: 'Date work completed',
            defaultValue: 'today',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'worker',
        title: 'Licensed Electrical Worker',
        columns: 2,
        fields: [
          { key: 'installerName', type: 'text', label: 'Name', validation: { required: true } },
          {
            key: 'engineerId',
            type: 'text',
            label: 'Electrical licence number',
            validation: { required: true },
          },
          { key: 'contractorCompany', type: 'text', label: 'Registered electrical contractor' },
          ...signatureWithDate({
            signatureKey: 'installerSignature',
            signatureLabel: 'Signature of licensed electrical worker',
            dateKey: 'installerSignatureDate',
            dateLabel: 'Date signed',
            required: true,
            dateDefaultsToToday: true,
          }),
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
      { label: 'Polarity verified', field: 'polarityCorrect', expect: { op: 'eq', value: 'yes' } },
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
      {
        label: 'RCD operation tested and passed',
        field: 'rcdTested',
        expect: { op: 'eq', value: 'pass' },
      },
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
    signatures: [
      {
        label: 'Licensed electrical worker',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
        additionalInfo: [
          { key: 'engineerId', label: 'Licence no.' },
          { key: 'contractorCompany', label: 'Contractor' },
        ],
      },
    ],
  }),
};

export default schema;
