import type { FormSchema, Section, Step } from '../../schema/types';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, satisfactoryNaOptions, yesNoOptions } from '../shared/options';
import {
  gasApplianceTypeOptions,
  gasFlueTypeOptions,
  gasInstaller,
  gasInstallerFields,
  tightnessTestResultField,
} from '../shared/water-irish-parts';
import { signerOnPdf } from '../shared/water-parts';

const installer = gasInstaller(true);

const applianceSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Appliance',
    columns: 2,
    fields: [
      { key: 'location', type: 'text', label: 'Location', validation: { required: true } },
      {
        key: 'applianceType',
        type: 'select',
        label: 'Appliance',
        options: gasApplianceTypeOptions,
      },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'flueType', type: 'select', label: 'Flue', options: gasFlueTypeOptions },
    ],
  },
  {
    key: 'safety',
    title: 'Safety Checks',
    columns: 2,
    fields: [
      {
        key: 'flueSpillageTest',
        type: 'select',
        label: 'Flue flow and spillage test',
        options: passFailNaOptions,
      },
      {
        key: 'ventilation',
        type: 'select',
        label: 'Ventilation',
        options: satisfactoryNaOptions,
      },
      {
        key: 'coCo2Ratio',
        type: 'number',
        label: 'CO/CO₂ ratio',
        validation: { min: 0, max: 1 },
      },
      { key: 'serviced', type: 'select', label: 'Serviced at this visit', options: yesNoOptions },
      {
        key: 'safeToUse',
        type: 'select',
        label: 'Safe to use',
        options: yesNoOptions,
        validation: { required: true },
      },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Rented Property & Landlord',
    content: [
      {
        kind: 'section',
        key: 'tenancy',
        columns: 2,
        fields: [
          {
            key: 'inspectionDate',
            type: 'date',
            label: 'Date of inspection',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Rented property',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'landlordName',
            type: 'text',
            label: 'Landlord or agent',
            validation: { required: true },
          },
          { key: 'landlordAddress', type: 'text', label: 'Landlord address' },
          { key: 'tenantName', type: 'text', label: 'Tenant' },
        ],
      },
    ],
  },
  {
    key: 'appliances',
    label: 'Appliances',
    title: 'Appliances Checked',
    content: [
      {
        kind: 'repeating',
        key: 'appliances',
        itemLabel: 'Appliance',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 10,
        defaultItem: blankItem(applianceSections, { safeToUse: 'yes' }),
        sections: applianceSections,
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Installation Checks',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 2,
        fields: [
          tightnessTestResultField,
          {
            key: 'ecvAccessible',
            type: 'radio-group',
            label: 'Emergency control valve accessible',
            options: yesNoOptions,
          },
          {
            key: 'coAlarmsPresent',
            type: 'radio-group',
            label: 'Carbon monoxide alarms fitted',
            options: yesNoOptions,
          },
          {
            key: 'coAlarmsTested',
            type: 'radio-group',
            label: 'Carbon monoxide alarms tested',
            options: passFailNaOptions,
          },
          {
            key: 'warningNoticeIssued',
            type: 'radio-group',
            label: 'Warning notice issued',
            options: yesNoOptions,
          },
          { key: 'defects', type: 'textarea', label: 'Defects and action taken', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'installer',
        columns: 2,
        fields: [
          {
            key: '_declaration',
            type: 'info',
            label:
              'I declare that the gas appliances and installation at this rented property were checked for safety in accordance with I.S. 813 on the date shown. Landlords must keep gas appliances in good repair (Housing (Standards for Rented Houses) Regulations 2019).',
          },
          ...gasInstallerFields(installer),
          { key: 'nextInspectionDue', type: 'date', label: 'Next safety check due' },
        ],
      },
    ],
  },
];

const title = 'Landlord Gas Safety Record';

const schema: FormSchema = {
  typeCode: 'GS-04',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'Landlord Gas Safety Record Requirements',
    items: [
      { label: 'Date of inspection', field: 'inspectionDate' },
      { label: 'Rented property address', field: 'propertyAddress' },
      { label: 'Landlord named', field: 'landlordName' },
      {
        label: 'Tightness test passed',
        field: 'tightnessTestResult',
        expect: { op: 'eq', value: 'pass' },
      },
      { label: 'RGII registration number', field: 'registrationNumber' },
      { label: 'Signed by the registered gas installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'I.S. 813 — Registered Gas Installers of Ireland',
    expiryDateField: 'nextInspectionDue',
    coverFields: [
      { key: 'inspectionDate', label: 'Date of Inspection', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'landlordName', label: 'Landlord' },
      { key: 'tenantName', label: 'Tenant' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
