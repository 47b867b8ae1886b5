import type { FormSchema, Section, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoOptions } from '../shared/options';
import {
  fireSystemOutcomeFields,
  inspectionItem,
  ownerAcknowledgmentSection,
  ownerAcknowledgmentSignature,
  usAddressFields,
} from '../shared/world-parts';

const inspector = issuerSigner('Inspector', 'inspector', {
  additionalInfo: [
    { key: 'certificationNumber', label: 'NICET / license no.' },
    { key: 'orgName', label: 'Company' },
  ],
});

const deficiencySections: readonly Section[] = [
  {
    key: 'deficiency',
    columns: 2,
    fields: [
      {
        key: 'component',
        type: 'select',
        label: 'Component',
        options: [
          { value: 'control_valve', label: 'Control valve' },
          { value: 'sprinkler', label: 'Sprinklers' },
          { value: 'piping', label: 'Piping and fittings' },
          { value: 'alarm_device', label: 'Alarm / supervisory device' },
          { value: 'dry_pipe_valve', label: 'Dry pipe / preaction valve' },
          { value: 'fire_pump', label: 'Fire pump' },
          { value: 'fdc', label: 'Fire department connection' },
          { value: 'backflow', label: 'Backflow preventer' },
          { value: 'other', label: 'Other' },
        ],
      },
      { key: 'location', type: 'text', label: 'Location' },
      {
        key: 'description',
        type: 'textarea',
        label: 'Deficiency',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'classification',
        type: 'select',
        label: 'Classification (NFPA 25)',
        options: [
          { value: 'impairment', label: 'Impairment' },
          { value: 'critical', label: 'Critical deficiency' },
          { value: 'noncritical', label: 'Noncritical deficiency' },
        ],
      },
      select('corrected', 'Corrected during visit', yesNoOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Protected Property',
    content: [
      {
        kind: 'section',
        key: 'premises',
        columns: 2,
        fields: [
          {
            key: 'propertyName',
            type: 'text',
            label: 'Property / building name',
            colSpan: 2,
            validation: { required: true },
          },
          ...usAddressFields,
          { key: 'clientName', type: 'text', label: 'Owner or owner’s representative' },
          {
            key: 'occupancyHazard',
            type: 'select',
            label: 'Occupancy hazard classification',
            options: [
              { value: 'light', label: 'Light hazard' },
              { value: 'ordinary_1', label: 'Ordinary hazard Group 1' },
              { value: 'ordinary_2', label: 'Ordinary hazard Group 2' },
              { value: 'extra_1', label: 'Extra hazard Group 1' },
              { value: 'extra_2', label: 'Extra hazard Group 2' },
              { value: 'storage', label: 'Storage' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System Info',
    title: 'Sprinkler System',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        columns: 2,
        fields: [
          {
            key: 'systemType',
            type: 'select',
            label: 'System type',
            options: [
              { value: 'wet', label: 'Wet pipe' },
              { value: 'dry', label: 'Dry pipe' },
              { value: 'preaction', label: 'Preaction' },
              { value: 'deluge', label: 'Deluge' },
              { value: 'antifreeze', label: 'Antifreeze' },
            ],
            validation: { required: true },
          },
          {
            key: 'inspectionFrequency',
            type: 'select',
            label: 'Inspection performed',
            options: [
              { value: 'quarterly', label: 'Quarterly' },
              { value: 'semiannual', label: 'Semiannual' },
              { value: 'annual', label: 'Annual' },
              { value: 'five_year', label: 'Five-year' },
            ],
          },
          {
            key: 'waterSupplySource',
            type: 'select',
            label: 'Water supply',
            options: [
              { value: 'municipal', label: 'Municipal main' },
              { value: 'tank', label: 'Storage tank' },
              { value: 'pump_and_tank', label: 'Fire pump and tank' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'sprinklerCount',
            type: 'number',
            label: 'Approximate number of sprinklers',
            validation: { min: 0 },
          },
          select('firePumpPresent', 'Fire pump installed', yesNoOptions),
          select('backflowPreventer', 'Backflow preventer on the fire service', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Inspection, Testing & Maintenance (NFPA 25)',
    content: [
      {
        kind: 'section',
        key: 'valvesAndSupply',
        title: 'Valves & Water Supply',
        columns: 2,
        fields: [
          inspectionItem('controlValves', 'Control valves open, sealed or supervised (Chapter 13)'),
          {
            key: 'staticPressure',
            type: 'number',
            label: 'Main drain static pressure',
            suffix: 'psi',
            validation: { min: 0 },
          },
          {
            key: 'residualPressure',
            type: 'number',
            label: 'Main drain residual pressure',
            suffix: 'psi',
            validation: { min: 0 },
          },
          inspectionItem(
            'mainDrainResult',
            'Main drain test',
            'A residual drop of more than 10% from earlier tests must be investigated',
          ),
          inspectionItem(
            'fdcCondition',
            'Fire department connection visible, capped and unobstructed',
          ),
        ],
      },
      {
        kind: 'section',
        key: 'alarms',
        title: 'Alarm Devices',
        columns: 2,
        fields: [
          inspectionItem('waterflowAlarm', 'Waterflow alarm via inspector’s test connection'),
          inspectionItem('tamperSwitches', 'Valve supervisory (tamper) switches'),
        ],
      },
      {
        kind: 'section',
        key: 'sprinklers',
        title: 'Sprinklers & Piping',
        columns: 2,
        fields: [
          inspectionItem(
            'sprinklerHeads',
            'Sprinklers free of leaks, corrosion, paint and loading',
          ),
          inspectionItem('clearance18in', 'Clearance below sprinkler deflectors (18 in)'),
          inspectionItem('spareHeads', 'Spare sprinklers and wrench in cabinet'),
        ],
      },
      {
        kind: 'section',
        key: 'special',
        title: 'System-Specific Tests',
        columns: 2,
        fields: [
          {
            ...inspectionItem('dryPipeTripTest', 'Dry pipe / preaction valve trip test'),
            visibleWhen: { field: 'systemType', op: 'in', value: ['dry', 'preaction'] },
          },
          {
            key: 'antifreezeConcentration',
            type: 'number',
            label: 'Antifreeze concentration (listed solution)',
            suffix: '%',
            validation: { min: 0, max: 100 },
            visibleWhen: { field: 'systemType', op: 'eq', value: 'antifreeze' },
          },
          {
            ...inspectionItem('firePumpRun', 'Fire pump run test (churn)'),
            visibleWhen: { field: 'firePumpPresent', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
  {
    key: 'deficiencies',
    label: 'Deficiencies',
    title: 'Impairments & Deficiencies',
    content: [
      {
        kind: 'repeating',
        key: 'deficiencies',
        itemLabel: 'Deficiency',
        titleTemplate: '{location}',
        minItems: 0,
        maxItems: 100,
        defaultItem: blankItem(deficiencySections, {
          classification: 'noncritical',
          corrected: 'no',
        }),
        sections: deficiencySections,
      },
    ],
  },
  {
    key: 'result',
    label: 'Result',
    title: 'Result',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: fireSystemOutcomeFields('NFPA 25 Chapter 15'),
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Inspector Declaration & Owner Acknowledgment',
    content: [
      {
        kind: 'section',
        key: 'inspector',
        title: 'Inspector',
        columns: 2,
        fields: [
          workDate('inspectionDate', 'Inspection date'),
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Inspector name',
            validation: { required: true },
          },
          { key: 'certificationNumber', type: 'text', label: 'NICET / state license number' },
          { key: 'orgName', type: 'text', label: 'Inspection company' },
          ...signerFields(inspector),
        ],
      },
      ownerAcknowledgmentSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-02',
  country: 'US',
  title: 'Fire Sprinkler System Inspection Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'NFPA 25 Inspection Requirements',
    items: [
      { label: 'Control valves inspected', field: 'controlValves' },
      { label: 'Main drain test result recorded', field: 'mainDrainResult' },
      { label: 'Waterflow alarm tested', field: 'waterflowAlarm' },
      { label: 'Sprinklers inspected', field: 'sprinklerHeads' },
      yesCheck('Owner informed of the results', 'ownerNotified'),
      { label: 'Signed by the inspector', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Sprinkler System Inspection Certificate',
    subtitle: 'NFPA 25 Inspection, Testing and Maintenance of Water-Based Fire Protection Systems',
    coverFields: [
      { key: 'propertyName', label: 'Property' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'systemType', label: 'System', format: 'enum' },
      { key: 'inspectionDate', label: 'Inspection date', format: 'date' },
    ],
    expiryDateField: 'nextInspectionDate',
    signatures: [signerOnPdf(inspector), ownerAcknowledgmentSignature],
  }),
};

export default schema;
