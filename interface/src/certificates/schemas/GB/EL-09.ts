import type { Field, FormSchema, Step, WarningRule } from '../../schema/types';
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
  testInstrumentFields,
} from '../shared/electrical-parts';
import { required, select, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { addressFields } from '../shared/property';

type CircuitNumber = 1 | 2 | 3;

const engineer = issuerSigner('Installer', 'engineer', {
  additionalInfo: [{ key: 'engineerPosition', label: 'Position' }],
  signatureLabel: 'Signature',
  dateLabel: 'Date',
});

// Every circuit records the same details under its own keys (circuit1Zs, circuit2Zs …),
// so that the three sit side by side in the form data as they do on the paper form.
function circuitDetailFields(n: CircuitNumber): Field[] {
  const first = n === 1;
  return [
    { key: `circuit${n}Number`, type: 'text', label: 'Circuit number' },
    {
      key: `circuit${n}Designation`,
      type: 'text',
      label: 'Circuit description',
      placeholder: first ? 'e.g. Kitchen sockets' : 'Leave blank if not used',
      ...(first ? { validation: { required: true } } : {}),
    },
    select(`circuit${n}OcpdType`, 'Protective device type', protectiveDeviceTypeOptions),
    {
      key: `circuit${n}OcpdRating`,
      type: 'number',
      label: 'Protective device rating',
      suffix: 'A',
      validation: first ? { required: true, min: 0 } : { min: 0 },
    },
    {
      key: `circuit${n}RcdIdn`,
      type: 'number',
      label: 'RCD IΔn',
      suffix: 'mA',
      validation: { min: 0 },
    },
    {
      key: `circuit${n}ConductorCsa`,
      type: 'text',
      label: 'Live / cpc csa',
      suffix: 'mm²',
      placeholder: 'e.g. 2.5 / 1.5',
    },
    {
      key: `circuit${n}MaxZs`,
      type: 'number',
      label: 'Max. permitted Zs',
      suffix: 'Ω',
      validation: { min: 0 },
    },
  ];
}

function circuitTestFields(n: CircuitNumber): Field[] {
  const first = n === 1;
  return [
    {
      key: `circuit${n}R1r2`,
      type: 'number',
      label: 'R1 + R2',
      suffix: 'Ω',
      validation: first ? { required: true, min: 0 } : { min: 0 },
    },
    select(`circuit${n}IrTestVoltage`, 'Insulation test voltage', insulationTestVoltageOptions, {
      defaultValue: '500',
    }),
    {
      key: `circuit${n}IrLiveLive`,
      type: 'number',
      label: 'Insulation resistance L-N',
      suffix: 'MΩ',
      validation: { min: 0 },
    },
    {
      key: `circuit${n}IrLiveEarth`,
      type: 'number',
      label: 'Insulation resistance L-E',
      suffix: 'MΩ',
      validation: first ? { required: true, min: 0 } : { min: 0 },
    },
    { key: `circuit${n}Polarity`, type: 'checkbox', label: 'Polarity correct' },
    {
      key: `circuit${n}Zs`,
      type: 'number',
      label: 'Earth fault loop impedance Zs',
      suffix: 'Ω',
      validation: first ? { required: true, min: 0 } : { min: 0 },
    },
    {
      key: `circuit${n}RcdX1ms`,
      type: 'number',
      label: 'RCD time at IΔn',
      suffix: 'ms',
      validation: { min: 0 },
    },
    {
      key: `circuit${n}RcdX5ms`,
      type: 'number',
      label: 'RCD time at 5 × IΔn',
      suffix: 'ms',
      validation: { min: 0 },
    },
    select(`circuit${n}RcdTestButton`, 'RCD test button', passFailNaOptions),
  ];
}

function circuitSteps(n: CircuitNumber): Step[] {
  return [
    {
      key: `circuit${n}Details`,
      label: `Circuit ${n}`,
      title: `Circuit ${n}: Details`,
      content: [
        {
          kind: 'section',
          key: `circuit${n}DetailFields`,
          columns: 2,
          fields: circuitDetailFields(n),
        },
      ],
    },
    {
      key: `circuit${n}Tests`,
      label: `Circuit ${n} Tests`,
      title: `Circuit ${n}: Test Results`,
      content: [
        {
          kind: 'section',
          key: `circuit${n}TestFields`,
          columns: 3,
          fields: circuitTestFields(n),
          // An unused second or third circuit has nothing to test.
          ...(n === 1 ? {} : { visibleWhen: { field: `circuit${n}Designation`, op: 'truthy' } }),
        },
      ],
    },
  ];
}

function zsWarning(n: CircuitNumber): WarningRule {
  return {
    field: `circuit${n}Zs`,
    op: 'gt',
    compareField: `circuit${n}MaxZs`,
    message: `Circuit ${n}: measured Zs exceeds the maximum permitted Zs`,
  };
}

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate Details',
    content: [
      {
        kind: 'section',
        key: 'certificateDetails',
        columns: 3,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. MW3-2025-001'),
          workDate('completionDate', 'Date the works were completed'),
          editionField,
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Client, Address & Supply',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 3,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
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
        key: 'supply',
        title: 'Supply',
        columns: 3,
        fields: [
          select(
            'earthingArrangement',
            'Earthing arrangement',
            earthingArrangementOptions,
            required,
          ),
          {
            key: 'ze',
            type: 'number',
            label: 'Ze',
            suffix: 'Ω',
            validation: { required: true, min: 0 },
          },
          {
            key: 'pfc',
            type: 'number',
            label: 'Prospective fault current',
            suffix: 'kA',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'workDescription',
    label: 'Works',
    title: 'Description of the Works',
    content: [
      {
        kind: 'section',
        key: 'works',
        columns: 2,
        fields: [
          {
            key: 'descriptionOfWork',
            type: 'textarea',
            label: 'Description of the minor works on up to three circuits',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'departures',
            type: 'textarea',
            label: 'Departures from BS 7671',
            placeholder: 'None',
          },
          {
            key: 'permittedExceptions',
            type: 'textarea',
            label: 'Permitted exceptions (411.3.3)',
            placeholder: 'None',
          },
          {
            key: 'commentsOnExisting',
            type: 'textarea',
            label: 'Comments on the existing installation',
          },
          yesNo(
            'earthingBondingAdequate',
            'Earthing and main protective bonding adequate',
            required,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'instrument',
        title: 'Test Instrument',
        columns: 3,
        fields: testInstrumentFields({
          label: 'Instrument make / model',
          placeholder: 'e.g. Fluke 1664 FC',
          required: true,
        }),
      },
    ],
  },
  ...circuitSteps(1),
  ...circuitSteps(2),
  ...circuitSteps(3),
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'installer',
        columns: 2,
        fields: [
          {
            key: 'declarationInfo',
            type: 'info',
            label:
              'I CERTIFY that the works on the circuits recorded do not impair the safety of the existing installation and have been designed, constructed, inspected and tested in accordance with BS 7671, amended to the date stated.',
          },
          { key: 'engineerName', type: 'text', label: 'Name', validation: { required: true } },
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
            label: 'The works comply with BS 7671',
          },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-09',
  country: 'GB',
  title: 'Minor Electrical Installation Works Certificate (3 Circuit)',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'Minor Works (3 Circuit) Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Installation address recorded', field: 'addressLine1' },
      { label: 'Postcode recorded', field: 'postcode' },
      { label: 'Earthing arrangement recorded', field: 'earthingArrangement' },
      { label: 'Ze recorded', field: 'ze' },
      { label: 'Prospective fault current recorded', field: 'pfc' },
      { label: 'Works described', field: 'descriptionOfWork' },
      yesCheck('Earthing and bonding adequate', 'earthingBondingAdequate'),
      { label: 'Test instrument recorded', field: 'testInstrument' },
      { label: 'Circuit 1 described', field: 'circuit1Designation' },
      { label: 'Circuit 1 protective device rating recorded', field: 'circuit1OcpdRating' },
      { label: 'Circuit 1 maximum permitted Zs recorded', field: 'circuit1MaxZs' },
      { label: 'Circuit 1 continuity recorded', field: 'circuit1R1r2' },
      { label: 'Circuit 1 insulation resistance recorded', field: 'circuit1IrLiveEarth' },
      tickedCheck('Circuit 1 polarity correct', 'circuit1Polarity'),
      { label: 'Circuit 1 earth fault loop impedance recorded', field: 'circuit1Zs' },
      { label: 'Installer named', field: 'engineerName' },
      { label: 'Declaration signed', field: 'engineerSignature' },
      tickedCheck('Compliance with BS 7671 declared', 'compliesBS7671'),
    ],
  },
  warnings: [zsWarning(1), zsWarning(2), zsWarning(3)],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Minor Electrical Installation Works Certificate',
    subtitle: 'Up to three circuits — BS 7671:2018+A2:2022',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'completionDate', label: 'Completed', format: 'date' },
      { key: 'addressLine1', label: 'Installation Address' },
      { key: 'postcode', label: 'Postcode' },
      { key: 'clientName', label: 'Client' },
      { key: 'circuit1Designation', label: 'Circuit 1' },
      { key: 'circuit2Designation', label: 'Circuit 2' },
      { key: 'circuit3Designation', label: 'Circuit 3' },
      { key: 'orgName', label: 'Contractor' },
    ],
    disclaimer: electricalDisclaimer,
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
