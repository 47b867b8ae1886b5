import type { FormSchema, Step } from '../../schema/types';
import { signerOnPdf } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoOptions } from '../shared/options';
import {
  codeDeficiencies,
  compliantOptions,
  inspectionResultOptions,
  inspectorDeclarationStep,
  usInspector,
  usJobSiteStep,
  usPermitStep,
} from '../shared/world-parts';

const steps: readonly Step[] = [
  usJobSiteStep,
  usPermitStep([
    {
      key: 'codeBasis',
      type: 'select',
      label: 'Plumbing code',
      options: [
        { value: 'ipc', label: 'International Plumbing Code (IPC)' },
        { value: 'upc', label: 'Uniform Plumbing Code (UPC)' },
        { value: 'irc', label: 'IRC Part VII (Plumbing)' },
      ],
    },
    { key: 'plumbingContractor', type: 'text', label: 'Plumbing contractor' },
  ]),
  {
    key: 'inspection',
    label: 'Rough-In',
    title: 'Rough-In Inspection & Tests',
    content: [
      {
        kind: 'section',
        key: 'dwv',
        title: 'Drain, Waste & Vent',
        columns: 2,
        fields: [
          {
            key: 'dwvTestMethod',
            type: 'select',
            label: 'DWV test method (IPC 312)',
            options: [
              { value: 'water_10ft', label: 'Water test — 10 ft head for 15 min' },
              { value: 'air_5psi', label: 'Air test — 5 psi for 15 min' },
            ],
            validation: { required: true },
          },
          select('dwvTestResult', 'DWV test result', passFailOptions, required),
          select(
            'ventingCompliant',
            'Venting sized and arranged to code',
            compliantOptions,
            required,
          ),
          {
            key: 'drainSlope',
            type: 'select',
            label: 'Horizontal drain slope',
            helpText: '1/4 in per ft for piping 2-1/2 in and smaller',
            options: compliantOptions,
          },
          select('cleanouts', 'Cleanouts provided and accessible', compliantOptions),
        ],
      },
      {
        kind: 'section',
        key: 'waterSupply',
        title: 'Water Distribution',
        columns: 2,
        fields: [
          {
            key: 'waterTestPressure',
            type: 'number',
            label: 'Water supply test pressure',
            suffix: 'psi',
            helpText: 'Not less than the working pressure (IPC 312.5)',
            validation: { min: 0 },
          },
          select('waterTestResult', 'Water supply test result', passFailOptions, required),
        ],
      },
      {
        kind: 'section',
        key: 'installation',
        title: 'Installation',
        columns: 2,
        fields: [
          select(
            'pipeSupport',
            'Piping supported at required intervals (IPC 308)',
            compliantOptions,
          ),
          select('pipeProtection', 'Piping protected through framing (IPC 305)', compliantOptions),
          select('materialsApproved', 'Materials listed and marked', compliantOptions),
        ],
      },
    ],
  },
  {
    key: 'deficiencies',
    label: 'Deficiencies',
    title: 'Deficiencies Found',
    content: [
      codeDeficiencies({ code: 'Plumbing code', referenceExample: 'IPC 906.1 vent distance' }),
    ],
  },
  {
    key: 'result',
    label: 'Result',
    title: 'Inspection Result',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: [
          select('inspectionResult', 'Result', inspectionResultOptions, required),
          select('approvedToCover', 'Approved to cover / backfill', yesNoOptions),
          {
            key: 'reinspectionDate',
            type: 'date',
            label: 'Reinspection date',
            visibleWhen: { field: 'inspectionResult', op: 'neq', value: 'pass' },
          },
          { key: 'inspectorNotes', type: 'textarea', label: 'Inspector notes', colSpan: 2 },
        ],
      },
    ],
  },
  inspectorDeclarationStep('Plumbing inspector certification number'),
];

const schema: FormSchema = {
  typeCode: 'PL-01',
  country: 'US',
  title: 'Plumbing Rough-In Inspection Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'IPC / UPC Rough-In Requirements',
    items: [
      { label: 'Permit number recorded', field: 'permitNumber' },
      { label: 'DWV test result recorded', field: 'dwvTestResult' },
      { label: 'Water supply test result recorded', field: 'waterTestResult' },
      {
        label: 'Venting compliant',
        field: 'ventingCompliant',
        expect: { op: 'eq', value: 'compliant' },
      },
      { label: 'Rough-in result recorded', field: 'inspectionResult' },
      { label: 'Signed by the inspector', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Plumbing Rough-In Inspection Certificate',
    subtitle: 'International Plumbing Code / Uniform Plumbing Code',
    coverFields: [
      { key: 'addressLine1', label: 'Job site' },
      { key: 'city', label: 'City' },
      { key: 'permitNumber', label: 'Permit number' },
      { key: 'inspectionResult', label: 'Result', format: 'enum' },
      { key: 'inspectionDate', label: 'Inspection date', format: 'date' },
    ],
    signatures: [signerOnPdf(usInspector)],
  }),
};

export default schema;
