import type { FormSchema, Section, Step } from '../../schema/types';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import {
  circuitFields,
  eircodeAddressFields,
  electricalContractor,
  electricalContractorFields,
  mprnField,
  supplyFields,
} from '../shared/water-irish-parts';
import { signerOnPdf } from '../shared/water-parts';

const circuitSections: readonly Section[] = [
  {
    key: 'circuit',
    columns: 3,
    fields: [
      circuitFields.circuitNumber,
      circuitFields.description,
      circuitFields.deviceRating,
      circuitFields.cableSize,
      circuitFields.insulationResistance,
      circuitFields.zs,
      circuitFields.rcdTripTime,
      { key: 'polarity', type: 'select', label: 'Polarity', options: passFailNaOptions },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Installation Address',
    content: [
      {
        kind: 'section',
        key: 'address',
        columns: 2,
        fields: [
          {
            key: 'completionDate',
            type: 'date',
            label: 'Date of completion',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'certificateSerial',
            type: 'text',
            label: 'Completion certificate serial number',
            helpText: 'The number printed on the Safe Electric certificate issued for this job',
          },
          ...eircodeAddressFields,
          { ...mprnField, validation: { ...mprnField.validation, required: true } },
          { key: 'clientName', type: 'text', label: 'Owner / client' },
          {
            key: 'installationType',
            type: 'select',
            label: 'Installation',
            options: [
              { value: 'new', label: 'New installation' },
              { value: 'rewire', label: 'Complete rewire' },
              { value: 'temporary', label: 'Temporary supply' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'supply',
    label: 'Supply',
    title: 'Supply & Earthing (I.S. 10101)',
    content: [
      {
        kind: 'section',
        key: 'supplyCharacteristics',
        columns: 2,
        fields: [
          supplyFields.earthingSystem,
          {
            key: 'nominalVoltage',
            type: 'number',
            label: 'Nominal voltage',
            suffix: 'V',
            validation: { min: 0, max: 440 },
          },
          {
            key: 'maximumDemand',
            type: 'number',
            label: 'Maximum demand',
            suffix: 'kVA',
            validation: { min: 0, max: 50 },
          },
          supplyFields.ze,
          supplyFields.pfc,
          supplyFields.mainSwitchRating,
          supplyFields.mainEarthingConductor,
          supplyFields.mainBondingConductor,
          supplyFields.earthElectrodeResistance,
        ],
      },
    ],
  },
  {
    key: 'circuits',
    label: 'Circuits',
    title: 'Schedule of Circuits & Test Results',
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
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'contractor',
        columns: 2,
        fields: [
          {
            key: '_declaration',
            type: 'info',
            label:
              'I certify that the electrical installation described has been designed, constructed, inspected and tested in accordance with the National Rules for Electrical Installations (I.S. 10101).',
          },
          ...electricalContractorFields('Registered electrical contractor'),
        ],
      },
    ],
  },
];

const title = 'Completion Certificate (<50kVA)';

const schema: FormSchema = {
  typeCode: 'EL-01',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'Safe Electric Completion Certificate',
    items: [
      { label: 'Date of completion', field: 'completionDate' },
      { label: 'MPRN recorded for connection', field: 'mprn' },
      { label: 'External earth fault loop impedance measured', field: 'ze' },
      { label: 'Safe Electric registration number', field: 'registrationNumber' },
      { label: 'Signed by the registered electrical contractor', field: 'contractorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'National Rules for Electrical Installations I.S. 10101 — supplies below 50 kVA',
    coverFields: [
      { key: 'completionDate', label: 'Date of Completion', format: 'date' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'postcode', label: 'Eircode' },
      { key: 'mprn', label: 'MPRN' },
    ],
    signatures: [signerOnPdf(electricalContractor)],
  }),
};

export default schema;
