import type { FormSchema, Section, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { declarationNote, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { satisfactoryOptions, yesNoOptions } from '../shared/options';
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
        key: 'workOnCircuit',
        type: 'select',
        label: 'Work',
        options: [
          { value: 'new', label: 'New circuit' },
          { value: 'extended', label: 'Existing circuit extended' },
          { value: 'altered', label: 'Existing circuit altered' },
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
    title: 'Installation & Work',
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
          mprnField,
          { key: 'clientName', type: 'text', label: 'Owner / client' },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Alterations and additions carried out',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'existing',
    label: 'Existing',
    title: 'Existing Installation',
    content: [
      {
        kind: 'section',
        key: 'existingInstallation',
        columns: 2,
        fields: [
          select(
            'existingCondition',
            'Condition of the existing installation',
            satisfactoryOptions,
          ),
          select(
            'existingCertificateAvailable',
            'Earlier completion certificate available',
            yesNoOptions,
          ),
          supplyFields.earthingSystem,
          supplyFields.ze,
          supplyFields.pfc,
          select('mainBondingPresent', 'Main protective bonding present', yesNoOptions),
          select(
            'rcdProtectionPresent',
            'RCD protection for the new or altered circuits',
            yesNoOptions,
          ),
          {
            key: 'clientInformed',
            type: 'checkbox',
            label: 'Client told in writing of defects in the existing installation',
          },
          {
            key: 'existingDefects',
            type: 'textarea',
            label: 'Defects found in the existing installation',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'circuits',
    label: 'Circuits',
    title: 'Circuits Added or Altered',
    content: [circuitSchedule(circuitSections, 30)],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      contractorDeclarationSection([
        select(
          'additionAdequate',
          'Existing supply, earthing and bonding adequate for the work',
          yesNoOptions,
          { colSpan: 2 },
        ),
        declarationNote(
          'I certify that the alterations and additions described comply with I.S. 10101 and do not impair the safety of the existing installation.',
        ),
      ]),
    ],
  },
];

const title = 'Completion Certificate No. 3 (Alterations)';

const schema: FormSchema = {
  typeCode: 'EL-03',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'Safe Electric Certificate for Alterations and Additions',
    items: [
      { label: 'Date of completion', field: 'completionDate' },
      { label: 'Work described', field: 'workDescription' },
      { label: 'External earth fault loop impedance measured', field: 'ze' },
      yesCheck('Existing installation adequate for the work', 'additionAdequate'),
      { label: 'Safe Electric registration number', field: 'safeElectricRegNumber' },
      { label: 'Signed by the registered electrical contractor', field: 'contractorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'National Rules for Electrical Installations I.S. 10101 — alterations and additions',
    coverFields: [
      { key: 'completionDate', label: 'Date of Completion', format: 'date' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'postcode', label: 'Eircode' },
      { key: 'clientName', label: 'Owner / Client' },
    ],
    signatures: [signerOnPdf(electricalContractor)],
  }),
};

export default schema;
