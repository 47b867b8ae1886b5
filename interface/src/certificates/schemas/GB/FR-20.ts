import type { Field, FormSchema, Section, Step } from '../../schema/types';
import { tickedCheck } from '../shared/checks';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  emergencyLightingSchemeOptions,
  emergencySystemFields,
  luminaireCategoryOptions,
  operatingModeOptions,
  ratedDurationOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
  engineerSignSection,
  type Receipt,
  receivedBySection,
  receivedBySignature,
} from '../shared/life-safety-parts';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';

const deviceSections: readonly Section[] = [
  {
    key: 'position',
    title: 'Position',
    columns: 3,
    fields: [
      {
        key: 'ref',
        type: 'text',
        label: 'Luminaire ref.',
        placeholder: 'e.g. EL01',
        validation: { required: true },
      },
      { key: 'floorLevel', type: 'text', label: 'Floor' },
      { key: 'location', type: 'text', label: 'Location', validation: { required: true } },
    ],
  },
  {
    key: 'function',
    title: 'Function',
    columns: 3,
    fields: [
      select('category', 'Purpose', luminaireCategoryOptions, required),
      select('mode', 'Mode', operatingModeOptions),
      select('duration', 'Duration', ratedDurationOptions),
      {
        key: 'signFormat',
        type: 'select',
        label: 'Sign format',
        options: [
          { value: 'iso_7010', label: 'BS EN ISO 7010 (running man with arrow)' },
          { value: 'bs_5499', label: 'BS 5499 (older format)' },
          { value: 'text_only', label: 'Text only — replace' },
        ],
        visibleWhen: { field: 'category', op: 'eq', value: 'exit_sign' },
      },
    ],
  },
  {
    key: 'equipment',
    title: 'Equipment',
    columns: 3,
    fields: [
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      {
        key: 'lampType',
        type: 'select',
        label: 'Light source',
        options: [
          { value: 'led', label: 'LED' },
          { value: 'fluorescent', label: 'Fluorescent' },
          { value: 'other', label: 'Other' },
        ],
      },
      { key: 'wattage', type: 'number', label: 'Rating', suffix: 'W', validation: { min: 0 } },
      {
        key: 'batteryType',
        type: 'select',
        label: 'Battery',
        options: [
          { value: 'nicd', label: 'NiCd' },
          { value: 'nimh', label: 'NiMH' },
          { value: 'lifepo4', label: 'LiFePO4' },
          { value: 'central', label: 'Central battery' },
        ],
      },
      { key: 'batteryInstallDate', type: 'date', label: 'Battery fitted' },
      select('selfTest', 'Self-test', yesNoOptions),
      {
        key: 'condition',
        type: 'select',
        label: 'Condition',
        options: [
          { value: 'good', label: 'Good' },
          { value: 'fair', label: 'Fair' },
          { value: 'poor', label: 'Poor — replace' },
        ],
      },
      { key: 'notes', type: 'text', label: 'Notes' },
    ],
  },
];

function total(key: string, label: string): Field {
  return { key, type: 'number', label, validation: { min: 0 } };
}

const receipt: Receipt = { withPosition: true, dateDefaultsToToday: false };

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Device List, Premises & Surveyor',
    content: [
      certificateSection({
        dateKey: 'surveyDate',
        dateLabel: 'Date of survey',
        extraFields: [
          {
            key: 'relatedCertificateRef',
            type: 'text',
            label: 'Certificate this list accompanies',
          },
        ],
      }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Premises',
        columns: 2,
        fields: clientFields,
      },
      {
        kind: 'section',
        key: 'surveyor',
        title: 'Surveyor',
        columns: 2,
        fields: contractorFields({
          nameKey: 'engineerName',
          nameLabel: 'Engineer',
          schemes: emergencyLightingSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Emergency Lighting System',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        columns: 2,
        fields: [
          ...emergencySystemFields,
          {
            key: 'centralBatteryLocation',
            type: 'text',
            label: 'Central battery location',
            visibleWhen: { field: 'systemType', op: 'in', value: ['central_battery', 'mixed'] },
          },
          { key: 'drawingRef', type: 'text', label: 'Layout drawing reference' },
          { key: 'logBookLocation', type: 'text', label: 'Log book kept at' },
          { key: 'keySwitchLocations', type: 'text', label: 'Test key switch locations' },
        ],
      },
    ],
  },
  {
    key: 'devices',
    label: 'Devices',
    title: 'Luminaire & Sign Schedule',
    content: [
      {
        kind: 'repeating',
        key: 'devices',
        itemLabel: 'Luminaire',
        titleTemplate: '{ref} {location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(deviceSections),
        sections: deviceSections,
      },
    ],
  },
  {
    key: 'totals',
    label: 'Totals',
    title: 'Totals',
    content: [
      {
        kind: 'section',
        key: 'counts',
        columns: 3,
        fields: [
          total('totalLuminaires', 'Emergency luminaires in all'),
          total('totalMaintained', 'Maintained'),
          total('totalNonMaintained', 'Non-maintained'),
          total('totalExitSigns', 'Exit and safety signs'),
          total('totalOpenArea', 'Open area luminaires'),
          total('totalHighRisk', 'High risk task luminaires'),
          total('totalSelfTest', 'Self-test luminaires'),
          total('totalCentralBattery', 'Central battery fittings'),
          total('totalRequiringAttention', 'Needing repair or replacement'),
        ],
      },
      {
        kind: 'section',
        key: 'countNotes',
        fields: [{ key: 'totalsNotes', type: 'textarea', label: 'Notes on the totals' }],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Surveyor Declaration',
    content: [
      {
        kind: 'section',
        key: 'survey',
        title: 'Survey',
        columns: 2,
        fields: [
          select('allAreasSurveyed', 'All areas surveyed', yesNoOptions, required),
          {
            key: 'areasNotAccessed',
            type: 'textarea',
            label: 'Areas not accessed',
            visibleWhen: { field: 'allAreasSurveyed', op: 'eq', value: 'no' },
          },
          select(
            'drawingsMatchInstallation',
            'Layout drawings match the installation',
            yesNoNaOptions,
          ),
          {
            key: 'batteriesDueReplacement',
            type: 'textarea',
            label: 'Luminaires whose batteries are near the end of their life',
          },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations', colSpan: 2 },
          {
            key: 'listCompleteAndAccurate',
            type: 'checkbox',
            label: 'This list is a complete and accurate record of the areas surveyed',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'copyLeftWithLogBook',
            type: 'checkbox',
            label: 'A copy has been placed in the log book',
          },
          { key: 'nextReviewDate', type: 'date', label: 'List to be reviewed by' },
        ],
      },
      engineerSignSection,
      receivedBySection(receipt),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-20',
  country: 'GB',
  title: 'Emergency Lighting Device List',
  version: 1,
  issueDateField: 'surveyDate',
  steps,
  complianceChecklist: {
    title: 'Emergency Lighting Device List Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Rated duration stated', field: 'ratedDuration' },
      { label: 'Luminaires listed', field: 'devices' },
      { label: 'Total number of luminaires given', field: 'totalLuminaires' },
      { label: 'Extent of survey stated', field: 'allAreasSurveyed' },
      tickedCheck('List confirmed complete and accurate', 'listCompleteAndAccurate'),
      tickedCheck('Copy placed in the log book', 'copyLeftWithLogBook'),
      { label: 'Engineer signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Emergency Lighting Device List',
    subtitle: 'BS 5266-1 — schedule of luminaires and signs',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'surveyDate', label: 'Survey Date', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'totalLuminaires', label: 'Luminaires' },
      { key: 'relatedCertificateRef', label: 'Accompanies' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [
      {
        label: 'Engineer',
        signatureKey: 'engineerSignature',
        nameKey: 'engineerName',
        dateKey: 'engineerSignatureDate',
      },
      receivedBySignature(receipt),
    ],
  }),
};

export default schema;
