import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import {
  earthingArrangementOptions,
  editionField,
  electricalContractorFields,
  electricalDisclaimer,
  insulationTestVoltageOptions,
  protectiveDeviceTypeOptions,
  rcdTypeOptions,
  testInstrumentFields,
} from '../shared/electrical-parts';
import { required, select, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { addressFields } from '../shared/property';

const ringOnly = { field: 'circuitType', op: 'eq', value: 'ring' } as const;

const engineer = issuerSigner('Installer', 'engineer', {
  additionalInfo: [{ key: 'engineerPosition', label: 'Position' }],
  signatureLabel: 'Signature',
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate Details',
    content: [
      {
        kind: 'section',
        key: 'certificateDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. MW-2025-001'),
          workDate('issueDate', 'Date of issue'),
          {
            key: 'worksCompletedDate',
            type: 'date',
            label: 'Date the minor works were completed',
            validation: { required: true },
          },
          editionField,
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Part 1: Description of the Minor Works',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 3,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
        ],
      },
      {
        kind: 'section',
        key: 'installationAddress',
        title: 'Installation Address',
        columns: 2,
        fields: addressFields,
      },
      {
        kind: 'section',
        key: 'works',
        title: 'The Minor Works',
        columns: 2,
        fields: [
          {
            key: 'descriptionOfWork',
            type: 'textarea',
            label: 'Description of the minor works',
            placeholder: 'e.g. Addition of two double socket-outlets to the kitchen ring',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'workLocation',
            type: 'text',
            label: 'Location of the works within the premises',
          },
          {
            key: 'departures',
            type: 'textarea',
            label: 'Departures from BS 7671 (120.3, 133.1.3, 133.5)',
            placeholder: 'None',
          },
          {
            key: 'permittedExceptions',
            type: 'textarea',
            label: 'Permitted exceptions (411.3.3)',
            placeholder: 'None',
          },
          {
            key: 'riskAssessmentAttached',
            type: 'checkbox',
            label: 'Risk assessment attached for the exception',
            visibleWhen: { field: 'permittedExceptions', op: 'truthy' },
          },
          {
            key: 'commentsOnExisting',
            type: 'textarea',
            label: 'Comments on the existing installation (644.1.2)',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'circuit',
    label: 'Circuit',
    title: 'Part 2: Installation and Circuit Details',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        title: 'System',
        columns: 2,
        fields: [
          select(
            'earthingArrangement',
            'System earthing arrangement',
            earthingArrangementOptions,
            required,
          ),
          {
            key: 'faultProtectionMethod',
            type: 'select',
            label: 'Method of fault protection',
            options: [
              { value: 'ads', label: 'Automatic disconnection of supply (ADS)' },
              { value: 'double_insulation', label: 'Double or reinforced insulation' },
              { value: 'selv', label: 'SELV / PELV' },
              { value: 'other', label: 'Other' },
            ],
            defaultValue: 'ads',
          },
          yesNo('earthingAdequate', 'Existing earthing arrangements adequate', required),
          yesNo('bondingAdequate', 'Main protective bonding adequate', required),
        ],
      },
      {
        kind: 'section',
        key: 'modifiedCircuit',
        title: 'Circuit Modified or Installed',
        columns: 3,
        fields: [
          { key: 'circuitNumber', type: 'text', label: 'Circuit number' },
          {
            key: 'circuitDesignation',
            type: 'text',
            label: 'Circuit description',
            validation: { required: true },
          },
          {
            key: 'circuitType',
            type: 'radio-group',
            label: 'Circuit form',
            options: [
              { value: 'radial', label: 'Radial' },
              { value: 'ring', label: 'Ring final' },
            ],
          },
          { key: 'dbLocation', type: 'text', label: 'Distribution board location' },
          {
            key: 'numberOfPoints',
            type: 'number',
            label: 'Points added or altered',
            validation: { min: 0 },
          },
          {
            key: 'wiringType',
            type: 'text',
            label: 'Type of wiring',
            placeholder: 'e.g. T&E 6242Y',
          },
          { key: 'referenceMethod', type: 'text', label: 'Reference method' },
          {
            key: 'liveCsa',
            type: 'number',
            label: 'Live conductor csa',
            suffix: 'mm²',
            validation: { min: 0 },
          },
          {
            key: 'cpcCsa',
            type: 'number',
            label: 'CPC csa',
            suffix: 'mm²',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'circuitProtection',
        title: 'Protective Devices',
        columns: 3,
        fields: [
          { key: 'ocpdBsEn', type: 'text', label: 'Overcurrent device BS (EN)' },
          select('ocpdType', 'Overcurrent device type', protectiveDeviceTypeOptions),
          {
            key: 'ocpdRating',
            type: 'number',
            label: 'Overcurrent device rating',
            suffix: 'A',
            validation: { required: true, min: 0 },
          },
          { key: 'rcdBsEn', type: 'text', label: 'RCD BS (EN)' },
          select('rcdType', 'RCD type', rcdTypeOptions),
          {
            key: 'rcdIdn',
            type: 'number',
            label: 'RCD IΔn',
            suffix: 'mA',
            validation: { min: 0 },
          },
          {
            key: 'maxZs',
            type: 'number',
            label: 'Max. permitted Zs',
            suffix: 'Ω',
            helpText: 'From BS 7671 Chapter 41 for the device, corrected for test temperature',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'tests',
    label: 'Tests',
    title: 'Part 3: Essential Tests',
    content: [
      {
        kind: 'section',
        key: 'continuity',
        title: 'Continuity',
        columns: 3,
        fields: [
          {
            key: 'r1r2',
            type: 'number',
            label: 'Protective conductor continuity R1 + R2',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'r2',
            type: 'number',
            label: 'or R2',
            suffix: 'Ω',
            validation: { min: 0 },
          },
          {
            key: 'ringR1',
            type: 'number',
            label: 'Ring r1',
            suffix: 'Ω',
            validation: { min: 0 },
            visibleWhen: ringOnly,
          },
          {
            key: 'ringRn',
            type: 'number',
            label: 'Ring rn',
            suffix: 'Ω',
            validation: { min: 0 },
            visibleWhen: ringOnly,
          },
          {
            key: 'ringR2',
            type: 'number',
            label: 'Ring r2',
            suffix: 'Ω',
            validation: { min: 0 },
            visibleWhen: ringOnly,
          },
        ],
      },
      {
        kind: 'section',
        key: 'insulation',
        title: 'Insulation Resistance',
        columns: 2,
        fields: [
          select('irTestVoltage', 'Test voltage', insulationTestVoltageOptions, {
            defaultValue: '500',
          }),
          {
            key: 'irLiveLive',
            type: 'number',
            label: 'Line / neutral',
            suffix: 'MΩ',
            validation: { min: 0 },
          },
          {
            key: 'irLiveEarth',
            type: 'number',
            label: 'Line / earth',
            suffix: 'MΩ',
            helpText: 'At least 1 MΩ at 500 V (Table 64)',
            validation: { required: true, min: 0 },
          },
          {
            key: 'irNeutralEarth',
            type: 'number',
            label: 'Neutral / earth',
            suffix: 'MΩ',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'polarityAndZs',
        title: 'Polarity, Earth Fault Loop Impedance and RCD',
        columns: 3,
        fields: [
          {
            key: 'polarityConfirmed',
            type: 'checkbox',
            label: 'Polarity satisfactory',
          },
          {
            key: 'zs',
            type: 'number',
            label: 'Earth fault loop impedance Zs',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'rcdX1ms',
            type: 'number',
            label: 'RCD operating time at IΔn',
            suffix: 'ms',
            validation: { min: 0 },
          },
          {
            key: 'rcdX5ms',
            type: 'number',
            label: 'RCD operating time at 5 × IΔn',
            suffix: 'ms',
            validation: { min: 0 },
          },
          select('rcdTestButton', 'RCD test button operation', passFailNaOptions),
          select('afddTestButton', 'AFDD test button operation', passFailNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'instrument',
        title: 'Test Instrument',
        columns: 3,
        fields: testInstrumentFields({
          label: 'Instrument make / model',
          placeholder: 'e.g. Kewtech KT64DL',
        }),
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Part 4: Declaration',
    content: [
      {
        kind: 'section',
        key: 'declaration',
        columns: 2,
        fields: [
          {
            key: 'declarationInfo',
            type: 'info',
            label:
              'I CERTIFY that the said works do not impair the safety of the existing installation, that the said works have been designed, constructed, inspected and tested in accordance with BS 7671, amended to the date stated, and that to the best of my knowledge and belief, at the time of my inspection, complied with BS 7671 except as detailed in Part 1.',
          },
          {
            key: 'engineerName',
            type: 'text',
            label: 'Name',
            validation: { required: true },
          },
          { key: 'engineerPosition', type: 'text', label: 'Position' },
        ],
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'For and on behalf of',
        columns: 2,
        fields: electricalContractorFields,
      },
      {
        kind: 'section',
        key: 'signature',
        columns: 2,
        fields: [
          ...signerFields(engineer),
          {
            key: 'compliesBS7671',
            type: 'checkbox',
            label: 'The works comply with BS 7671 and do not impair the existing installation',
          },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-02',
  country: 'GB',
  title: 'Minor Electrical Installation Works Certificate',
  version: 2,
  issueDateField: 'issueDate',
  steps,
  complianceChecklist: {
    title: 'Minor Works Compliance Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Minor works described', field: 'descriptionOfWork' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Earthing arrangement recorded', field: 'earthingArrangement' },
      { label: 'Circuit identified', field: 'circuitDesignation' },
      { label: 'Protective device rating recorded', field: 'ocpdRating' },
      yesCheck('Existing earthing adequate', 'earthingAdequate'),
      yesCheck('Main protective bonding adequate', 'bondingAdequate'),
      { label: 'Protective conductor continuity recorded', field: 'r1r2' },
      { label: 'Insulation resistance recorded', field: 'irLiveEarth' },
      tickedCheck('Polarity confirmed', 'polarityConfirmed'),
      { label: 'Earth fault loop impedance recorded', field: 'zs' },
      { label: 'Installer named', field: 'engineerName' },
      { label: 'Declaration signed', field: 'engineerSignature' },
      tickedCheck('Compliance with BS 7671 declared', 'compliesBS7671'),
    ],
  },
  warnings: [
    {
      field: 'zs',
      op: 'gt',
      compareField: 'maxZs',
      message: 'Measured Zs exceeds the maximum permitted Zs',
    },
    {
      field: 'irLiveEarth',
      op: 'lt',
      value: 1,
      message: 'Insulation resistance below 1 MΩ',
    },
    {
      field: 'rcdX5ms',
      op: 'gt',
      value: 40,
      message: 'RCD trip time at 5 × IΔn exceeds 40 ms',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Minor Electrical Installation Works Certificate',
    subtitle: 'BS 7671:2018+A2:2022 — Requirements for Electrical Installations',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'issueDate', label: 'Date of Issue', format: 'date' },
      { key: 'addressLine1', label: 'Installation Address' },
      { key: 'postcode', label: 'Postcode' },
      { key: 'clientName', label: 'Client' },
      { key: 'circuitDesignation', label: 'Circuit' },
      { key: 'orgName', label: 'Contractor' },
      { key: 'orgScheme', label: 'Scheme', format: 'enum' },
    ],
    disclaimer: electricalDisclaimer,
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
