import type { FormSchema, Section, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  ownerAcknowledgmentSection,
  ownerAcknowledgmentSignature,
  usAddressFields,
} from '../shared/world-parts';

const technician = issuerSigner('Technician', 'technician', {
  additionalInfo: [
    { key: 'licenseNumber', label: 'License no.' },
    { key: 'orgName', label: 'Company' },
  ],
});

const unitSections: readonly Section[] = [
  {
    key: 'unit',
    title: 'Unit',
    columns: 3,
    fields: [
      { key: 'unitId', type: 'text', label: 'Unit no.', placeholder: 'EL-01' },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'unitType',
        type: 'select',
        label: 'Type',
        options: [
          { value: 'emergency_light', label: 'Emergency light' },
          { value: 'exit_sign', label: 'Exit sign' },
          { value: 'combination', label: 'Exit / emergency combination' },
          { value: 'remote_head', label: 'Remote head' },
        ],
      },
    ],
  },
  {
    key: 'test',
    title: 'Test',
    columns: 3,
    fields: [
      select('lampsIlluminated', 'All lamps illuminated', passFailOptions),
      {
        key: 'durationMinutes',
        type: 'number',
        label: 'Duration held',
        suffix: 'min',
        helpText: 'Monthly: at least 0.5 min (30 s); annual: at least 90 min',
        validation: { min: 0 },
      },
      {
        key: 'batteryCondition',
        type: 'select',
        label: 'Battery',
        options: [
          { value: 'good', label: 'Good' },
          { value: 'replaced', label: 'Replaced' },
          { value: 'replace', label: 'Needs replacement' },
        ],
      },
      select('result', 'Result', passFailOptions, required),
      { key: 'actionTaken', type: 'text', label: 'Action taken', colSpan: 2 },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Building',
    content: [
      {
        kind: 'section',
        key: 'building',
        columns: 2,
        fields: [
          {
            key: 'propertyName',
            type: 'text',
            label: 'Building name',
            colSpan: 2,
            validation: { required: true },
          },
          ...usAddressFields,
          { key: 'clientName', type: 'text', label: 'Owner or representative', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'testInfo',
    label: 'Test Info',
    title: 'Test Information',
    content: [
      {
        kind: 'section',
        key: 'test',
        columns: 2,
        fields: [
          {
            key: 'testType',
            type: 'select',
            label: 'Test performed (NFPA 101 7.9.3)',
            options: [
              { value: 'monthly_30s', label: 'Monthly functional test — 30 seconds' },
              { value: 'annual_90min', label: 'Annual test — 90 minutes' },
            ],
            validation: { required: true },
          },
          workDate('testDate', 'Test date'),
          {
            key: 'powerSource',
            type: 'select',
            label: 'Emergency power source',
            options: [
              { value: 'unit_battery', label: 'Self-contained battery units' },
              { value: 'central_battery', label: 'Central battery / inverter' },
              { value: 'generator', label: 'Generator' },
            ],
          },
          { key: 'previousTestDate', type: 'date', label: 'Previous test date' },
          {
            key: 'unitsTotal',
            type: 'number',
            label: 'Emergency lighting units on site',
            validation: { min: 0 },
          },
          {
            key: 'exitSignsTotal',
            type: 'number',
            label: 'Exit signs on site',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'units',
    label: 'Unit Testing',
    title: 'Unit Test Record',
    content: [
      {
        kind: 'repeating',
        key: 'units',
        itemLabel: 'Unit',
        titleTemplate: '{unitId} {location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(unitSections, {
          unitType: 'emergency_light',
        }),
        sections: unitSections,
      },
    ],
  },
  {
    key: 'results',
    label: 'Results',
    title: 'Results',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: [
          select(
            'allUnitsPassed',
            'All units operated for the full test duration',
            yesNoOptions,
            required,
          ),
          {
            key: 'failedUnitCount',
            type: 'number',
            label: 'Units failed',
            validation: { min: 0 },
          },
          {
            key: 'illuminationAdequate',
            type: 'select',
            label: 'Egress path illumination adequate',
            helpText:
              'Average 1 ft-candle initially, not below 0.6 ft-candle at the end of 90 minutes',
            options: yesNoOptions,
          },
          select('exitSignsVisible', 'Exit signs illuminated and visible', yesNoOptions),
          select('repairsCompleted', 'Failed units repaired and retested', yesNoNaOptions),
          { key: 'nextTestDate', type: 'date', label: 'Next test due' },
          { key: 'notes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Technician Declaration & Owner Acknowledgment',
    content: [
      {
        kind: 'section',
        key: 'technician',
        title: 'Technician',
        columns: 2,
        fields: [
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          { key: 'licenseNumber', type: 'text', label: 'License number' },
          { key: 'orgName', type: 'text', label: 'Company', colSpan: 2 },
          ...signerFields(technician),
        ],
      },
      ownerAcknowledgmentSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-04',
  country: 'US',
  title: 'Emergency Lighting Test Certificate',
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'NFPA 101 Emergency Lighting Test Requirements',
    items: [
      { label: 'Test type recorded', field: 'testType' },
      { label: 'Every unit tested recorded', field: 'units' },
      { label: 'Full-duration test result recorded', field: 'allUnitsPassed' },
      { label: 'Egress illumination checked', field: 'illuminationAdequate' },
      { label: 'Exit signs checked', field: 'exitSignsVisible' },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Emergency Lighting Test Certificate',
    subtitle: 'NFPA 101 Life Safety Code 7.9.3 — periodic testing of emergency lighting',
    coverFields: [
      { key: 'propertyName', label: 'Building' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'testType', label: 'Test', format: 'enum' },
      { key: 'testDate', label: 'Test date', format: 'date' },
    ],
    expiryDateField: 'nextTestDate',
    disclaimer: 'Written records of visual inspections and tests must be kept for the AHJ.',
    signatures: [signerOnPdf(technician), ownerAcknowledgmentSignature],
  }),
};

export default schema;
