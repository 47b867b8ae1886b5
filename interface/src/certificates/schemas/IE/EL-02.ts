import type { FormSchema, Section, Step } from '../../schema/types';
import { declarationNote, signerOnPdf } from '../shared/declaration';
import { workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  circuitFields,
  circuitSchedule,
  contractorDeclarationSection,
  eircodeAddressFields,
  electricalContractor,
  mprnField,
  supplyFields,
} from '../shared/water-irish-parts';

const circuitSections: readonly Section[] = [
  {
    key: 'circuit',
    columns: 3,
    fields: [
      circuitFields.circuitNumber,
      circuitFields.description,
      {
        key: 'phase',
        type: 'select',
        label: 'Phase',
        options: [
          { value: 'L1', label: 'L1' },
          { value: 'L2', label: 'L2' },
          { value: 'L3', label: 'L3' },
          { value: 'TP', label: 'Three-phase' },
        ],
      },
      {
        key: 'deviceType',
        type: 'select',
        label: 'Protective device',
        options: [
          { value: 'mcb', label: 'MCB' },
          { value: 'rcbo', label: 'RCBO' },
          { value: 'mccb', label: 'MCCB' },
          { value: 'fuse', label: 'Fuse' },
        ],
      },
      circuitFields.deviceRating,
      circuitFields.cableSize,
      circuitFields.insulationResistance,
      circuitFields.zs,
      circuitFields.rcdTripTime,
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
          workDate('completionDate', 'Date of completion'),
          {
            key: 'certificateSerial',
            type: 'text',
            label: 'Completion certificate serial number',
          },
          ...eircodeAddressFields,
          { ...mprnField, validation: { ...mprnField.validation, required: true } },
          { key: 'clientName', type: 'text', label: 'Owner / client' },
          {
            key: 'premisesUse',
            type: 'select',
            label: 'Use of premises',
            options: [
              { value: 'commercial', label: 'Commercial' },
              { value: 'industrial', label: 'Industrial' },
              { value: 'agricultural', label: 'Agricultural' },
              { value: 'multi_occupancy', label: 'Multi-occupancy landlord supply' },
              { value: 'public', label: 'Public building' },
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
          {
            key: 'supplyArrangement',
            type: 'select',
            label: 'Supply arrangement',
            options: [
              { value: 'lv_network', label: 'Low-voltage three-phase from the network' },
              { value: 'mv_substation', label: 'Medium voltage with customer substation' },
            ],
          },
          supplyFields.earthingSystem,
          {
            key: 'nominalVoltage',
            type: 'number',
            label: 'Nominal voltage between phases',
            suffix: 'V',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'maximumDemand',
            type: 'number',
            label: 'Maximum demand',
            suffix: 'kVA',
            validation: { required: true, min: 50 },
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
    content: [circuitSchedule(circuitSections, 200)],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      contractorDeclarationSection([
        declarationNote(
          'I certify that the electrical installation described, with a maximum demand of 50 kVA or more, has been designed, constructed, inspected and tested in accordance with I.S. 10101.',
        ),
      ]),
    ],
  },
];

const title = 'Completion Certificate (>=50kVA)';

const schema: FormSchema = {
  typeCode: 'EL-02',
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
      { label: 'Maximum demand stated', field: 'maximumDemand' },
      { label: 'Safe Electric registration number', field: 'safeElectricRegNumber' },
      { label: 'Signed by the registered electrical contractor', field: 'contractorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle:
      'National Rules for Electrical Installations I.S. 10101 — supplies of 50 kVA and above',
    coverFields: [
      { key: 'completionDate', label: 'Date of Completion', format: 'date' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'postcode', label: 'Eircode' },
      { key: 'mprn', label: 'MPRN' },
      { key: 'maximumDemand', label: 'Maximum Demand (kVA)' },
    ],
    signatures: [signerOnPdf(electricalContractor)],
  }),
};

export default schema;
