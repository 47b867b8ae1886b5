import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoOptions } from '../shared/options';
import {
  codeDeficiencies,
  compliantOptions,
  inspectionResultOptions,
  usAddressFields,
  usPermitFields,
} from '../shared/world-parts';

const passFailOptions = [
  { value: 'pass', label: 'Pass' },
  { value: 'fail', label: 'Fail' },
] as const;

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Job Site',
    content: [
      {
        kind: 'section',
        key: 'site',
        columns: 2,
        fields: [
          ...usAddressFields,
          { key: 'clientName', type: 'text', label: 'Owner / builder', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'permit',
    label: 'Permit Info',
    title: 'Permit Information',
    content: [
      {
        kind: 'section',
        key: 'permitDetails',
        columns: 2,
        fields: [
          ...usPermitFields,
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
        ],
      },
    ],
  },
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
          {
            key: 'dwvTestResult',
            type: 'select',
            label: 'DWV test result',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'ventingCompliant',
            type: 'select',
            label: 'Venting sized and arranged to code',
            options: compliantOptions,
            validation: { required: true },
          },
          {
            key: 'drainSlope',
            type: 'select',
            label: 'Horizontal drain slope',
            helpText: '1/4 in per ft for piping 2-1/2 in and smaller',
            options: compliantOptions,
          },
          {
            key: 'cleanouts',
            type: 'select',
            label: 'Cleanouts provided and accessible',
            options: compliantOptions,
          },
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
          {
            key: 'waterTestResult',
            type: 'select',
            label: 'Water supply test result',
            options: passFailOptions,
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'installation',
        title: 'Installation',
        columns: 2,
        fields: [
          {
            key: 'pipeSupport',
            type: 'select',
            label: 'Piping supported at required intervals (IPC 308)',
            options: compliantOptions,
          },
          {
            key: 'pipeProtection',
            type: 'select',
            label: 'Piping protected through framing (IPC 305)',
            options: compliantOptions,
          },
          {
            key: 'materialsApproved',
            type: 'select',
            label: 'Materials listed and marked',
            options: compliantOptions,
          },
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
          {
            key: 'inspectionResult',
            type: 'select',
            label: 'Result',
            options: inspectionResultOptions,
            validation: { required: true },
          },
          {
            key: 'approvedToCover',
            type: 'select',
            label: 'Approved to cover / backfill',
            options: yesNoOptions,
          },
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
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Inspector Declaration',
    content: [
      {
        kind: 'section',
        key: 'inspector',
        columns: 2,
        fields: [
          {
            key: 'inspectionDate',
            type: 'date',
            label: 'Inspection date',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Inspector name',
            validation: { required: true },
          },
          { key: 'engineerId', type: 'text', label: 'Plumbing inspector certification number' },
          ...signatureWithDate({
            signatureKey: 'inspectorSignature',
            signatureLabel: 'Inspector signature',
            dateKey: 'inspectorSignatureDate',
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
      { label: 'DWV test passed', field: 'dwvTestResult', expect: { op: 'eq', value: 'pass' } },
      {
        label: 'Water supply test passed',
        field: 'waterTestResult',
        expect: { op: 'eq', value: 'pass' },
      },
      {
        label: 'Venting compliant',
        field: 'ventingCompliant',
        expect: { op: 'eq', value: 'compliant' },
      },
      { label: 'Rough-in passed', field: 'inspectionResult', expect: { op: 'eq', value: 'pass' } },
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
    signatures: [
      {
        label: 'Inspector',
        signatureKey: 'inspectorSignature',
        nameKey: 'inspectorName',
        dateKey: 'inspectorSignatureDate',
        additionalInfo: [{ key: 'engineerId', label: 'Certification no.' }],
      },
    ],
  }),
};

export default schema;
