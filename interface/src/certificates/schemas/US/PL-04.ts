import type { FormSchema, Section, Step } from '../../schema/types';
import { signerOnPdf } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  compliantOptions,
  inspectionResultOptions,
  inspectorDeclarationStep,
  usInspector,
  usJobSiteStep,
  usPermitStep,
} from '../shared/world-parts';

const fixtureSections: readonly Section[] = [
  {
    key: 'fixture',
    columns: 2,
    fields: [
      {
        key: 'fixtureType',
        type: 'select',
        label: 'Fixture',
        options: [
          { value: 'water_closet', label: 'Water closet' },
          { value: 'lavatory', label: 'Lavatory' },
          { value: 'bathtub', label: 'Bathtub' },
          { value: 'shower', label: 'Shower' },
          { value: 'kitchen_sink', label: 'Kitchen sink' },
          { value: 'dishwasher', label: 'Dishwasher' },
          { value: 'clothes_washer', label: 'Clothes washer' },
          { value: 'laundry_tub', label: 'Laundry tub' },
          { value: 'floor_drain', label: 'Floor drain' },
          { value: 'hose_bibb', label: 'Hose bibb' },
          { value: 'water_heater', label: 'Water heater' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Primary bath' },
      { key: 'quantity', type: 'number', label: 'Quantity', validation: { min: 1, max: 100 } },
      select('result', 'Result', passFailOptions),
    ],
  },
];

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
    label: 'Final Inspection',
    title: 'Final Inspection',
    content: [
      {
        kind: 'section',
        key: 'fixturesAndWater',
        title: 'Fixtures & Water Supply',
        columns: 2,
        fields: [
          select(
            'fixturesOperational',
            'All fixtures set, supplied and draining',
            yesNoOptions,
            required,
          ),
          {
            key: 'waterPressure',
            type: 'number',
            label: 'Static water pressure',
            suffix: 'psi',
            helpText: 'Above 80 psi needs a pressure-reducing valve (IPC 604.8)',
            validation: { min: 0 },
          },
          select(
            'showerTempControl',
            'Shower and tub valves limit to 120 °F (IPC 424.3, 424.5)',
            yesNoNaOptions,
            required,
          ),
          select(
            'backflowProtection',
            'Backflow protection at hose bibbs and connections (IPC 608)',
            compliantOptions,
            required,
          ),
          select(
            'waterHeaterCompliant',
            'Water heater, relief valve and discharge',
            compliantOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'drainage',
        title: 'Drainage & Access',
        columns: 2,
        fields: [
          select('trapsVented', 'Fixture traps and trap seals', compliantOptions),
          select('cleanoutsAccessible', 'Cleanouts accessible', compliantOptions),
          select('accessPanels', 'Access panels for valves and slip-joint traps', compliantOptions),
          {
            key: 'sewerConnection',
            type: 'select',
            label: 'Building drain connected to',
            options: [
              { value: 'public_sewer', label: 'Public sewer' },
              { value: 'septic', label: 'Approved septic system' },
              { value: 'not_connected', label: 'Not yet connected' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'fixtures',
    label: 'Fixture Schedule',
    title: 'Fixture Schedule',
    content: [
      {
        kind: 'repeating',
        key: 'fixtures',
        itemLabel: 'Fixture',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 100,
        defaultItem: blankItem(fixtureSections),
        sections: fixtureSections,
      },
    ],
  },
  {
    key: 'result',
    label: 'Result',
    title: 'Final Result',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: [
          select('inspectionResult', 'Result', inspectionResultOptions, required),
          select('occupancyApproved', 'Plumbing approved for occupancy', yesNoOptions),
          {
            key: 'correctionsRequired',
            type: 'textarea',
            label: 'Corrections required',
            colSpan: 2,
            visibleWhen: { field: 'inspectionResult', op: 'neq', value: 'pass' },
          },
          {
            key: 'reinspectionDate',
            type: 'date',
            label: 'Reinspection date',
            visibleWhen: { field: 'inspectionResult', op: 'neq', value: 'pass' },
          },
        ],
      },
    ],
  },
  inspectorDeclarationStep('Plumbing inspector certification number'),
];

const schema: FormSchema = {
  typeCode: 'PL-04',
  country: 'US',
  title: 'Plumbing Final Inspection Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'IPC / UPC Final Inspection Requirements',
    items: [
      { label: 'Permit number recorded', field: 'permitNumber' },
      { label: 'Fixtures checked', field: 'fixturesOperational' },
      { label: 'Shower and tub temperature limits checked', field: 'showerTempControl' },
      {
        label: 'Backflow protection compliant',
        field: 'backflowProtection',
        expect: { op: 'in', value: ['compliant', 'na'] },
      },
      { label: 'Final inspection result recorded', field: 'inspectionResult' },
      { label: 'Signed by the inspector', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Plumbing Final Inspection Certificate',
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
