import type { FormSchema, Section, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  compliantOptions,
  inspectionResultOptions,
  usAddressFields,
  usPermitFields,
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
      {
        key: 'result',
        type: 'select',
        label: 'Result',
        options: [
          { value: 'pass', label: 'Pass' },
          { value: 'fail', label: 'Fail' },
        ],
      },
    ],
  },
];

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
    label: 'Final Inspection',
    title: 'Final Inspection',
    content: [
      {
        kind: 'section',
        key: 'fixturesAndWater',
        title: 'Fixtures & Water Supply',
        columns: 2,
        fields: [
          {
            key: 'fixturesOperational',
            type: 'select',
            label: 'All fixtures set, supplied and draining',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'waterPressure',
            type: 'number',
            label: 'Static water pressure',
            suffix: 'psi',
            helpText: 'Above 80 psi needs a pressure-reducing valve (IPC 604.8)',
            validation: { min: 0 },
          },
          {
            key: 'showerTempControl',
            type: 'select',
            label: 'Shower and tub valves limit to 120 °F (IPC 424.3, 424.5)',
            options: yesNoNaOptions,
            validation: { required: true },
          },
          {
            key: 'backflowProtection',
            type: 'select',
            label: 'Backflow protection at hose bibbs and connections (IPC 608)',
            options: compliantOptions,
            validation: { required: true },
          },
          {
            key: 'waterHeaterCompliant',
            type: 'select',
            label: 'Water heater, relief valve and discharge',
            options: compliantOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'drainage',
        title: 'Drainage & Access',
        columns: 2,
        fields: [
          {
            key: 'trapsVented',
            type: 'select',
            label: 'Fixture traps and trap seals',
            options: compliantOptions,
          },
          {
            key: 'cleanoutsAccessible',
            type: 'select',
            label: 'Cleanouts accessible',
            options: compliantOptions,
          },
          {
            key: 'accessPanels',
            type: 'select',
            label: 'Access panels for valves and slip-joint traps',
            options: compliantOptions,
          },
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
        defaultItem: blankItem(fixtureSections, { result: 'pass' }),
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
          {
            key: 'inspectionResult',
            type: 'select',
            label: 'Result',
            options: inspectionResultOptions,
            validation: { required: true },
          },
          {
            key: 'occupancyApproved',
            type: 'select',
            label: 'Plumbing approved for occupancy',
            options: yesNoOptions,
          },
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
      {
        label: 'All fixtures operational',
        field: 'fixturesOperational',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Shower and tub temperature limited',
        field: 'showerTempControl',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      {
        label: 'Backflow protection compliant',
        field: 'backflowProtection',
        expect: { op: 'in', value: ['compliant', 'na'] },
      },
      {
        label: 'Final inspection passed',
        field: 'inspectionResult',
        expect: { op: 'eq', value: 'pass' },
      },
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
