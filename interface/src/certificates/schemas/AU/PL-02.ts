import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { auAddressFields } from '../shared/world-parts';

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Owner',
    content: [
      {
        kind: 'section',
        key: 'site',
        title: 'Address of Work',
        columns: 2,
        fields: [
          ...auAddressFields,
          {
            key: 'clientName',
            type: 'text',
            label: 'Owner / customer',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'drainageDetails',
    label: 'Drainage',
    title: 'Stormwater Drainage System',
    content: [
      {
        kind: 'section',
        key: 'system',
        columns: 2,
        fields: [
          {
            key: 'dischargePoint',
            type: 'select',
            label: 'Point of discharge',
            options: [
              { value: 'kerb', label: 'Street kerb and channel' },
              { value: 'council_drain', label: 'Council stormwater drain / pit' },
              { value: 'easement', label: 'Inter-allotment drainage easement' },
              { value: 'soakage', label: 'Soakage / absorption trench' },
              { value: 'detention', label: 'On-site detention then legal point' },
              { value: 'rainwater_tank', label: 'Rainwater tank then legal point' },
            ],
            validation: { required: true },
          },
          {
            key: 'councilApprovalNumber',
            type: 'text',
            label: 'Council approval / legal point of discharge reference',
          },
          {
            key: 'pipeMaterial',
            type: 'select',
            label: 'Pipe material',
            options: [
              { value: 'pvc_u_sw', label: 'PVC-U stormwater' },
              { value: 'pvc_u_dwv', label: 'PVC-U DWV' },
              { value: 'concrete', label: 'Concrete' },
              { value: 'pe', label: 'Polyethylene' },
            ],
          },
          {
            key: 'pipeDiameter',
            type: 'number',
            label: 'Nominal pipe size',
            suffix: 'mm',
            placeholder: '90',
            validation: { min: 0 },
          },
          {
            key: 'minimumGrade',
            type: 'number',
            label: 'Minimum grade achieved',
            suffix: '%',
            helpText:
              'At least 1% (1 in 100) for DN 90–100 unless designed otherwise (AS/NZS 3500.3)',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'pitCount',
            type: 'number',
            label: 'Number of stormwater pits',
            validation: { min: 0 },
          },
          {
            key: 'overflowRelief',
            type: 'select',
            label: 'Overflow relief / flow path provided',
            helpText: 'So that a blockage cannot flood the building',
            options: yesNoOptions,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Installation & Testing',
    content: [
      {
        kind: 'section',
        key: 'install',
        columns: 2,
        fields: [
          {
            key: 'coverDepth',
            type: 'number',
            label: 'Minimum depth of cover',
            suffix: 'mm',
            helpText: 'At least the cover AS/NZS 3500.3 requires for the location and loading',
            validation: { min: 0 },
          },
          {
            key: 'beddingCompliant',
            type: 'select',
            label: 'Bedding and backfill comply',
            options: yesNoOptions,
          },
          {
            key: 'testResult',
            type: 'select',
            label: 'Drain test (where required)',
            options: passFailNaOptions,
          },
          {
            key: 'asConstructedDiagram',
            type: 'select',
            label: 'As-constructed drainage diagram provided',
            options: yesNoNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Plumber Declaration',
    content: [
      {
        kind: 'section',
        key: 'plumber',
        columns: 2,
        fields: [
          {
            key: 'completionDate',
            type: 'date',
            label: 'Date work completed',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'plumberName',
            type: 'text',
            label: 'Plumber name',
            validation: { required: true },
          },
          {
            key: 'engineerId',
            type: 'text',
            label: 'Plumbing / drainage licence number',
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'plumberSignature',
            signatureLabel: 'Plumber signature',
            dateKey: 'plumberSignatureDate',
            dateLabel: 'Date signed',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'PL-02',
  country: 'AU',
  title: 'Stormwater Compliance Certificate',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'AS/NZS 3500.3 Stormwater Requirements',
    items: [
      { label: 'Lawful point of discharge recorded', field: 'dischargePoint' },
      {
        label: 'Overflow relief provided',
        field: 'overflowRelief',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Bedding and backfill comply',
        field: 'beddingCompliant',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'As-constructed diagram provided where required',
        field: 'asConstructedDiagram',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      { label: 'Signed by the licensed plumber', field: 'plumberSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Stormwater Compliance Certificate',
    subtitle: 'Roof and surface water drainage — AS/NZS 3500.3',
    coverFields: [
      { key: 'addressLine1', label: 'Address of work' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Owner / customer' },
      { key: 'dischargePoint', label: 'Point of discharge', format: 'enum' },
      { key: 'completionDate', label: 'Date completed', format: 'date' },
    ],
    signatures: [
      {
        label: 'Licensed plumber',
        signatureKey: 'plumberSignature',
        nameKey: 'plumberName',
        dateKey: 'plumberSignatureDate',
        additionalInfo: [{ key: 'engineerId', label: 'Licence no.' }],
      },
    ],
  }),
};

export default schema;
