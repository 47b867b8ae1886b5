import type { FormSchema, Section, Step } from '../../schema/types';
import { declarationNote, signerOnPdf } from '../shared/declaration';
import { correctIncorrectOptions } from '../shared/electrical-parts';
import { radioGroup, required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { satisfactoryOptions } from '../shared/options';
import {
  circuitFields,
  circuitSchedule,
  eircodeAddressFields,
  electricalContractor,
  electricalContractorFields,
  mprnField,
  supplyFields,
} from '../shared/water-irish-parts';

const observationSections: readonly Section[] = [
  {
    key: 'observation',
    columns: 2,
    fields: [
      {
        key: 'observation',
        type: 'textarea',
        label: 'Observation',
        colSpan: 2,
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location' },
      {
        key: 'classification',
        type: 'select',
        label: 'Classification',
        options: [
          { value: 'danger', label: 'Danger present — immediate action required' },
          { value: 'potentially_dangerous', label: 'Potentially dangerous — urgent action' },
          { value: 'improvement', label: 'Improvement recommended' },
        ],
        validation: { required: true },
      },
      { key: 'recommendation', type: 'text', label: 'Recommended action', colSpan: 2 },
    ],
  },
];

const circuitSections: readonly Section[] = [
  {
    key: 'circuit',
    columns: 3,
    fields: [
      circuitFields.circuitNumber,
      circuitFields.description,
      circuitFields.deviceRating,
      circuitFields.cableSize,
      {
        key: 'continuity',
        type: 'number',
        label: 'Continuity of protective conductors (R1+R2)',
        suffix: 'Ω',
        validation: { min: 0, max: 200 },
      },
      circuitFields.insulationResistance,
      select('polarity', 'Polarity', correctIncorrectOptions),
      circuitFields.zs,
      circuitFields.rcdTripTime,
    ],
  },
];

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Installation & Extent of Inspection',
    content: [
      {
        kind: 'section',
        key: 'address',
        columns: 2,
        fields: [
          workDate('inspectionDate', 'Date of inspection'),
          { key: 'previousInspectionDate', type: 'date', label: 'Previous inspection' },
          ...eircodeAddressFields,
          mprnField,
          { key: 'clientName', type: 'text', label: 'Owner / client' },
          {
            key: 'reasonForInspection',
            type: 'select',
            label: 'Reason for inspection',
            options: [
              { value: 'periodic', label: 'Periodic inspection' },
              { value: 'change_of_tenancy', label: 'Change of tenancy' },
              { value: 'sale', label: 'Sale of property' },
              { value: 'insurance', label: 'Insurance' },
              { value: 'change_of_use', label: 'Change of use' },
            ],
          },
          { key: 'installationAge', type: 'text', label: 'Estimated age of installation' },
          {
            key: 'extentAndLimitations',
            type: 'textarea',
            label: 'Extent of the inspection and its limitations',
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
    title: 'Supply & Earthing',
    content: [
      {
        kind: 'section',
        key: 'supplyCharacteristics',
        columns: 2,
        fields: [
          supplyFields.earthingSystem,
          supplyFields.ze,
          supplyFields.pfc,
          supplyFields.mainSwitchRating,
          supplyFields.mainEarthingConductor,
          supplyFields.mainBondingConductor,
          supplyFields.earthElectrodeResistance,
          {
            key: 'mainRcdTripTime',
            type: 'number',
            label: 'Main RCD trip time at IΔn',
            suffix: 'ms',
            validation: { min: 0, max: 2000 },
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
        titleTemplate: 'Observation {n}',
        minItems: 0,
        maxItems: 100,
        defaultItem: blankItem(observationSections),
        sections: observationSections,
      },
    ],
  },
  {
    key: 'circuits',
    label: 'Circuits',
    title: 'Circuit Test Results',
    content: [circuitSchedule(circuitSections, 100)],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Summary & Declaration',
    content: [
      {
        kind: 'section',
        key: 'summary',
        title: 'Summary',
        columns: 2,
        fields: [
          radioGroup(
            'overallCondition',
            'Overall condition of the installation',
            satisfactoryOptions,
            required,
          ),
          { key: 'summary', type: 'textarea', label: 'Summary of condition', colSpan: 2 },
          {
            key: 'nextInspectionDate',
            type: 'date',
            label: 'Recommended date of next inspection',
          },
        ],
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Inspector',
        columns: 2,
        fields: [
          declarationNote(
            'I certify that I inspected and tested the installation described, within the extent and limitations stated, against the requirements of I.S. 10101.',
          ),
          ...electricalContractorFields('Inspected by'),
        ],
      },
    ],
  },
];

const title = 'Periodic Inspection Report (PIR)';

const schema: FormSchema = {
  typeCode: 'EL-04',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'Periodic Inspection Report Requirements',
    items: [
      { label: 'Date of inspection', field: 'inspectionDate' },
      { label: 'Extent and limitations stated', field: 'extentAndLimitations' },
      { label: 'External earth fault loop impedance measured', field: 'ze' },
      { label: 'Overall condition stated', field: 'overallCondition' },
      { label: 'Next inspection date recommended', field: 'nextInspectionDate' },
      { label: 'Safe Electric registration number', field: 'safeElectricRegNumber' },
      { label: 'Signed by the inspector', field: 'contractorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'National Rules for Electrical Installations I.S. 10101 — periodic inspection',
    expiryDateField: 'nextInspectionDate',
    coverFields: [
      { key: 'inspectionDate', label: 'Date of Inspection', format: 'date' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'postcode', label: 'Eircode' },
      { key: 'overallCondition', label: 'Overall Condition', format: 'enum' },
    ],
    signatures: [signerOnPdf(electricalContractor)],
  }),
};

export default schema;
