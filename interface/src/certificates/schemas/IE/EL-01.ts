import type { FormSchema, Section, Step } from '../../schema/types';
import { declarationNote, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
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
      circuitFields.deviceRating,
      circuitFields.cableSize,
      circuitFields.insulationResistance,
      circuitFields.zs,
      circuitFields.rcdTripTime,
      select('polarity', 'Polarity', passFailNaOptions),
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
    content: [circuitSchedule(circuitSections, 64)],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      contractorDeclarationSection([
        declarationNote(
          'I certify that the electrical installation described has been designed, constructed, inspected and tested in accordance with the National Rules for Electrical Installations (I.S. 10101).',
        ),
      ]),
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
      { label: 'Safe Electric registration number', field: 'safeElectricRegNumber' },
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
