import type { FormSchema, Section, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { correctIncorrectOptions } from '../shared/electrical-parts';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { satisfactoryOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { auAddressFields } from '../shared/world-parts';

const inspector = issuerSigner('Licensed electrician', 'inspector', {
  additionalInfo: [
    { key: 'licenceNumber', label: 'Licence no.' },
    { key: 'contractorCompany', label: 'Contractor' },
  ],
  signatureLabel: 'Signature',
});

const observationSections: readonly Section[] = [
  {
    key: 'observation',
    columns: 2,
    fields: [
      {
        key: 'classification',
        type: 'select',
        label: 'Classification',
        options: [
          { value: 'immediate_danger', label: 'Immediate danger — made safe / disconnected' },
          { value: 'danger', label: 'Potential danger — rectify promptly' },
          { value: 'non_compliance', label: 'Non-compliance — rectification recommended' },
          { value: 'recommendation', label: 'Improvement recommended' },
        ],
        validation: { required: true },
      },
      {
        key: 'location',
        type: 'text',
        label: 'Location / circuit',
        placeholder: 'e.g. Laundry GPO',
      },
      {
        key: 'description',
        type: 'textarea',
        label: 'Observation',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'actionRequired',
        type: 'text',
        label: 'Action taken or required',
        colSpan: 2,
      },
    ],
  },
];

const circuitSections: readonly Section[] = [
  {
    key: 'circuit',
    columns: 3,
    fields: [
      { key: 'circuitNumber', type: 'text', label: 'Circuit no.' },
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
        label: 'Device rating',
        suffix: 'A',
        validation: { min: 0 },
      },
      {
        key: 'insulationResistance',
        type: 'number',
        label: 'Insulation resistance',
        suffix: 'MΩ',
        helpText: 'Not less than 1 MΩ',
        validation: { min: 0 },
      },
      {
        key: 'earthContinuity',
        type: 'number',
        label: 'Earth continuity',
        suffix: 'Ω',
        validation: { min: 0 },
      },
      select('polarity', 'Polarity', correctIncorrectOptions),
      {
        key: 'rcdTripTime',
        type: 'number',
        label: 'RCD trip time',
        suffix: 'ms',
        helpText: 'Within 300 ms at rated residual current',
        validation: { min: 0 },
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Extent of Inspection',
    content: [
      siteSection(auAddressFields, 'Property Address'),
      {
        kind: 'section',
        key: 'occupancy',
        title: 'Occupancy',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Owner / agent',
            validation: { required: true },
          },
          {
            key: 'occupancyType',
            type: 'select',
            label: 'Occupancy',
            options: [
              { value: 'rental', label: 'Residential — rented' },
              { value: 'owner_occupied', label: 'Residential — owner occupied' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'industrial', label: 'Industrial' },
            ],
          },
          {
            key: 'installationAge',
            type: 'number',
            label: 'Estimated age of installation',
            suffix: 'years',
            validation: { min: 0, max: 150 },
          },
          {
            key: 'extentOfInspection',
            type: 'textarea',
            label: 'Extent of the installation inspected',
            placeholder: 'e.g. Whole dwelling including detached garage',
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
    title: 'Supply, Earthing & Switchboard',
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
          },
          {
            key: 'supplyVoltage',
            type: 'number',
            label: 'Measured supply voltage',
            suffix: 'V',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'mainSwitchRating',
            type: 'number',
            label: 'Main switch rating',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'mainEarthResistance',
            type: 'number',
            label: 'Main earthing conductor resistance',
            suffix: 'Ω',
            helpText: 'Not more than 0.5 Ω',
            validation: { min: 0 },
          },
          select('earthElectrodeCondition', 'Earth electrode and connection', satisfactoryOptions),
          select('switchboardCondition', 'Switchboard condition', satisfactoryOptions),
          {
            key: 'rcdCoverage',
            type: 'select',
            label: 'RCD (safety switch) coverage',
            options: [
              { value: 'all', label: 'All final subcircuits' },
              { value: 'power_lighting', label: 'Power and lighting circuits only' },
              { value: 'power_only', label: 'Power circuits only' },
              { value: 'none', label: 'None' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'observations',
    label: 'Observations',
    title: 'Observations',
    content: [
      {
        kind: 'repeating',
        key: 'observations',
        itemLabel: 'Observation',
        titleTemplate: '{location}',
        minItems: 0,
        maxItems: 50,
        defaultItem: blankItem(observationSections),
        sections: observationSections,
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
    title: 'Assessment & Declaration',
    content: [
      {
        kind: 'section',
        key: 'assessment',
        title: 'Overall Assessment',
        columns: 2,
        fields: [
          workDate('inspectionDate', 'Date of inspection'),
          select(
            'overallCondition',
            'Overall condition of the installation',
            satisfactoryOptions,
            required,
          ),
          { key: 'summary', type: 'textarea', label: 'Summary of condition', colSpan: 2 },
          {
            key: 'limitations',
            type: 'textarea',
            label: 'Limitations of the inspection',
            placeholder: 'Areas not accessed, circuits not tested',
            colSpan: 2,
          },
          {
            key: 'nextInspectionDate',
            type: 'date',
            label: 'Recommended next inspection',
            helpText: 'Rented homes in Victoria: every two years',
          },
          { key: 'testInstrument', type: 'text', label: 'Test instrument (make, model, serial)' },
        ],
      },
      {
        kind: 'section',
        key: 'inspector',
        title: 'Licensed Electrician',
        columns: 2,
        fields: [
          { key: 'inspectorName', type: 'text', label: 'Name', validation: { required: true } },
          {
            key: 'licenceNumber',
            type: 'text',
            label: 'Electrical licence number',
            validation: { required: true },
          },
          { key: 'contractorCompany', type: 'text', label: 'Electrical contractor', colSpan: 2 },
          ...signerFields(inspector),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-05',
  country: 'AU',
  title: 'Periodic Electrical Inspection Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'Periodic Inspection Requirements',
    items: [
      { label: 'Property address recorded', field: 'addressLine1' },
      { label: 'Extent of the inspection recorded', field: 'extentOfInspection' },
      { label: 'Overall condition assessed', field: 'overallCondition' },
      { label: 'Circuit test results recorded', field: 'circuits' },
      { label: 'Inspector named', field: 'inspectorName' },
      { label: 'Signed by the licensed electrician', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Periodic Electrical Inspection Certificate',
    subtitle: 'Electrical safety check — AS/NZS 3000:2018 and AS/NZS 3019',
    coverFields: [
      { key: 'addressLine1', label: 'Property address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Owner / agent' },
      { key: 'overallCondition', label: 'Overall condition', format: 'enum' },
      { key: 'inspectionDate', label: 'Date of inspection', format: 'date' },
    ],
    expiryDateField: 'nextInspectionDate',
    signatures: [signerOnPdf(inspector)],
  }),
};

export default schema;
