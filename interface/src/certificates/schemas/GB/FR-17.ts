import type { Field, FormSchema, Section, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  domesticCategoryOptions,
  dwellingTypeOptions,
  fireAlarmSchemeOptions,
  gradeADeviceOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
} from '../shared/life-safety-parts';
import { passFailNaOptions } from '../shared/options';

const engineer = issuerSigner('Engineer', 'engineer', { dateLabel: 'Date' });

const deviceSections: readonly Section[] = [
  {
    key: 'position',
    title: 'Position',
    columns: 2,
    fields: [
      { key: 'zone', type: 'text', label: 'Zone' },
      { key: 'deviceAddress', type: 'text', label: 'Address / loop' },
      {
        key: 'floorLevel',
        type: 'text',
        label: 'Floor',
        placeholder: 'e.g. Ground',
      },
      {
        key: 'location',
        type: 'text',
        label: 'Room or area',
        validation: { required: true },
      },
    ],
  },
  {
    key: 'identity',
    title: 'Device',
    columns: 2,
    fields: [
      select('deviceType', 'Device type', gradeADeviceOptions, required),
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'serialNumber', type: 'text', label: 'Serial number' },
      { key: 'installedDate', type: 'date', label: 'Date installed' },
      {
        key: 'replaceBy',
        type: 'date',
        label: 'Replace by',
        helpText: "End of the manufacturer's stated service life",
      },
      select('testResult', 'Test on survey', passFailNaOptions),
      { key: 'notes', type: 'text', label: 'Notes' },
    ],
  },
];

function deviceTotal(key: string, label: string): Field {
  return { key, type: 'number', label, validation: { min: 0 } };
}

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Device List Details',
    content: [
      certificateSection({
        dateKey: 'surveyDate',
        dateLabel: 'Date of survey',
        extraFields: [
          {
            key: 'relatedCertificateRef',
            type: 'text',
            label: 'Certificate this list accompanies',
            helpText: 'Installation, commissioning or modification certificate reference',
          },
        ],
      }),
      {
        kind: 'section',
        key: 'contractor',
        title: 'Contractor',
        columns: 2,
        fields: contractorFields({
          nameKey: 'engineerName',
          nameLabel: 'Engineer',
          schemes: fireAlarmSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'property',
    label: 'Property',
    title: 'Dwelling & Control Equipment',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client & Dwelling',
        columns: 2,
        fields: [
          ...clientFields,
          select('dwellingType', 'Dwelling', dwellingTypeOptions),
          { key: 'storeys', type: 'number', label: 'Storeys', validation: { min: 1, max: 50 } },
        ],
      },
      {
        kind: 'section',
        key: 'panel',
        title: 'System',
        columns: 2,
        fields: [
          select('category', 'Category of system', domesticCategoryOptions),
          { key: 'panelMake', type: 'text', label: 'Panel manufacturer' },
          { key: 'panelModel', type: 'text', label: 'Panel model' },
          {
            key: 'panelLocation',
            type: 'text',
            label: 'Panel location',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'devices',
    label: 'Devices',
    title: 'Device Schedule',
    content: [
      {
        kind: 'repeating',
        key: 'devices',
        itemLabel: 'Device',
        titleTemplate: '{zone} {location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(deviceSections, { testResult: 'na' }),
        sections: deviceSections,
      },
    ],
  },
  {
    key: 'summary',
    label: 'Summary',
    title: 'Device Totals & Signature',
    content: [
      {
        kind: 'section',
        key: 'totals',
        title: 'Totals',
        columns: 3,
        fields: [
          deviceTotal('totalSmokeDetectors', 'Smoke detectors'),
          deviceTotal('totalHeatDetectors', 'Heat detectors'),
          deviceTotal('totalMultiSensors', 'Multi-sensor detectors'),
          deviceTotal('totalCoDetectors', 'CO fire detectors'),
          deviceTotal('totalCallPoints', 'Manual call points'),
          deviceTotal('totalSounders', 'Sounders'),
          deviceTotal('totalVisualAlarms', 'Visual alarm devices'),
          deviceTotal('totalInterfaces', 'Interfaces'),
        ],
      },
      {
        kind: 'section',
        key: 'signOff',
        fields: [
          {
            key: 'summaryNotes',
            type: 'textarea',
            label: 'Notes',
            placeholder: 'e.g. devices due for replacement, areas not accessible',
          },
          ...signerFields(engineer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-17',
  country: 'GB',
  title: 'BS 5839-6 Domestic Fire Alarm Device List (Grade A)',
  version: 1,
  issueDateField: 'surveyDate',
  steps,
  complianceChecklist: {
    title: 'Device List Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Dwelling address recorded', field: 'propertyAddress' },
      { label: 'Panel location recorded', field: 'panelLocation' },
      { label: 'Devices listed', field: 'devices' },
      { label: 'Engineer named', field: 'engineerName' },
      { label: 'Engineer signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Domestic Fire Alarm Device List',
    subtitle: 'BS 5839-6 — Grade A system',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'surveyDate', label: 'Survey Date', format: 'date' },
      { key: 'propertyAddress', label: 'Dwelling' },
      { key: 'clientName', label: 'Client' },
      { key: 'relatedCertificateRef', label: 'Accompanies' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
