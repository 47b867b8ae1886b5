import type { FormSchema, Step } from '../../schema/types';
import { yesCheck, yesOrNaCheck } from '../shared/checks';
import { signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  auOwnerStep,
  licensedDeclarationStep,
  licensedSigner,
  type LicensedWorker,
} from '../shared/world-parts';

const plumber: LicensedWorker = {
  trade: 'Plumber',
  prefix: 'plumber',
  licenceLabel: 'Plumbing / drainage licence number',
};

const steps: readonly Step[] = [
  auOwnerStep('Address of Work'),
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
          select('beddingCompliant', 'Bedding and backfill comply', yesNoOptions),
          select('testResult', 'Drain test (where required)', passFailNaOptions),
          select(
            'asConstructedDiagram',
            'As-constructed drainage diagram provided',
            yesNoNaOptions,
          ),
        ],
      },
    ],
  },
  licensedDeclarationStep(plumber, [workDate('completionDate', 'Date work completed')]),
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
      yesCheck('Overflow relief provided', 'overflowRelief'),
      yesCheck('Bedding and backfill comply', 'beddingCompliant'),
      yesOrNaCheck('As-constructed diagram provided where required', 'asConstructedDiagram'),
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
    signatures: [signerOnPdf(licensedSigner(plumber))],
  }),
};

export default schema;
