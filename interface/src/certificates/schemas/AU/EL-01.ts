import type { FormSchema, Section, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { declarationNote, issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { auAddressFields, auSupplyTypeField, nmiField } from '../shared/world-parts';

const installer = issuerSigner('Licensed electrical worker', 'installer', {
  additionalInfo: [{ key: 'licenceNumber', label: 'Licence no.' }],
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
        placeholder: 'e.g. Kitchen power',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'deviceType',
        type: 'select',
        label: 'Protective device',
        options: [
          { value: 'mcb', label: 'Circuit breaker (MCB)' },
          { value: 'rcbo', label: 'RCBO' },
          { value: 'fuse', label: 'Fuse' },
          { value: 'other', label: 'Other' },
        ],
      },
      { key: 'rating', type: 'number', label: 'Rating', suffix: 'A', validation: { min: 0 } },
      { key: 'cableSize', type: 'text', label: 'Cable size', suffix: 'mm²', placeholder: '2.5' },
      {
        key: 'faultLoopImpedance',
        type: 'number',
        label: 'Earth fault-loop impedance',
        suffix: 'Ω',
        helpText: 'Not more than the maximum for the protective device (AS/NZS 3000 Table 8.1)',
        validation: { min: 0 },
      },
      {
        key: 'rcdTripTime',
        type: 'number',
        label: 'RCD trip time at rated residual current',
        suffix: 'ms',
        helpText: 'Not more than 300 ms for a 30 mA RCD; blank where the circuit has none',
        validation: { min: 0 },
      },
      select('testResult', 'Continuity, insulation & polarity', passFailNaOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Installation Address & Work',
    content: [
      siteSection(auAddressFields, 'Installation Address'),
      {
        kind: 'section',
        key: 'customer',
        title: 'Customer',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Customer name',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'work',
        title: 'Electrical Work',
        fields: [
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of electrical work',
            placeholder: 'e.g. Additional power circuit to garage, two double GPOs',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'supply',
    label: 'Supply',
    title: 'Supply Characteristics',
    content: [
      {
        kind: 'section',
        key: 'supplyDetails',
        columns: 2,
        fields: [
          auSupplyTypeField,
          nmiField,
          {
            key: 'earthingSystem',
            type: 'select',
            label: 'Earthing system',
            defaultValue: 'men',
            options: [
              { value: 'men', label: 'MEN (multiple earthed neutral)' },
              { value: 'tt', label: 'TT' },
              { value: 'other', label: 'Other' },
            ],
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
    key: 'distributionBoard',
    label: 'Distribution Board',
    title: 'Switchboard Verification',
    content: [
      {
        kind: 'section',
        key: 'board',
        columns: 2,
        fields: [
          {
            key: 'boardLocation',
            type: 'text',
            label: 'Switchboard location',
            placeholder: 'e.g. Meter box, front of house',
          },
          {
            key: 'mainEarthResistance',
            type: 'number',
            label: 'Main earthing conductor resistance',
            suffix: 'Ω',
            helpText: 'AS/NZS 3000 Clause 8.3.5: not more than 0.5 Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'insulationResistanceWhole',
            type: 'number',
            label: 'Insulation resistance of the work',
            suffix: 'MΩ',
            helpText: 'At 500 V d.c.: not less than 1 MΩ (AS/NZS 3000 Clause 8.3.6)',
            validation: { required: true, min: 0 },
          },
          select(
            'polarityCorrect',
            'Polarity and correct circuit connections verified',
            yesNoOptions,
            required,
          ),
          select('menConnectionVerified', 'MEN connection verified', yesNoNaOptions),
          {
            key: 'rcdProtectionAll',
            type: 'select',
            label: 'RCD protection of the new or altered final subcircuits',
            helpText:
              '30 mA RCDs are required on final subcircuits in domestic work (Clause 2.6.3)',
            options: [
              { value: 'all', label: 'All protected by 30 mA RCDs' },
              { value: 'partial', label: 'Some protected' },
              { value: 'none', label: 'None protected' },
            ],
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'circuits',
    label: 'Circuits',
    title: 'Circuits Installed or Altered',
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
    title: 'Completion & Declaration',
    content: [
      {
        kind: 'section',
        key: 'completion',
        columns: 2,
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
          { key: 'contractorCompany', type: 'text', label: 'Electrical contractor' },
          {
            key: 'contractorLicenceNumber',
            type: 'text',
            label: 'Contractor licence / registration number',
          },
        ],
      },
      {
        kind: 'section',
        key: 'signature',
        title: 'Declaration',
        fields: [
          declarationNote(
            'I certify that the electrical work described has been carried out in accordance with AS/NZS 3000 and the relevant state regulations, and has been inspected and tested as required.',
          ),
          ...signerFields(installer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-01',
  country: 'AU',
  title: 'Certificate of Compliance (Non-Prescribed)',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'AS/NZS 3000 Compliance Requirements',
    items: [
      { label: 'Description of electrical work recorded', field: 'workDescription' },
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
      {
        label: 'Final subcircuits protected by 30 mA RCDs',
        field: 'rcdProtectionAll',
        expect: { op: 'eq', value: 'all' },
      },
      { label: 'Circuits recorded', field: 'circuits' },
      { label: 'Signed by the licensed electrical worker', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Certificate of Compliance — Electrical Work',
    subtitle: 'Non-prescribed work — AS/NZS 3000:2018 Wiring Rules',
    coverFields: [
      { key: 'addressLine1', label: 'Installation address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Customer' },
      { key: 'completionDate', label: 'Date completed', format: 'date' },
    ],
    disclaimer:
      'Keep this certificate with the property records; a copy is lodged with the state electrical safety regulator where required.',
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
