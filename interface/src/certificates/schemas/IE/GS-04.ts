import type { FormSchema, Section, Step } from '../../schema/types';
import { signerOnPdf } from '../shared/declaration';
import { radioGroup, required, select, workDate, yesNo } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, satisfactoryNaOptions, yesNoOptions } from '../shared/options';
import {
  gasApplianceTypeOptions,
  gasDeclarationStep,
  gasFlueTypeOptions,
  gasInstaller,
  tightnessTestResultField,
} from '../shared/water-irish-parts';

const installer = gasInstaller(true);

const applianceSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Appliance',
    columns: 2,
    fields: [
      { key: 'location', type: 'text', label: 'Location', validation: { required: true } },
      select('applianceType', 'Appliance', gasApplianceTypeOptions),
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      select('flueType', 'Flue', gasFlueTypeOptions),
    ],
  },
  {
    key: 'safety',
    title: 'Safety Checks',
    columns: 2,
    fields: [
      select('flueSpillageTest', 'Flue flow and spillage test', passFailNaOptions),
      select('ventilation', 'Ventilation', satisfactoryNaOptions),
      {
        key: 'coCo2Ratio',
        type: 'number',
        label: 'CO/CO₂ ratio',
        validation: { min: 0, max: 1 },
      },
      select('serviced', 'Serviced at this visit', yesNoOptions),
      select('safeToUse', 'Safe to use', yesNoOptions, required),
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
          workDate('inspectionDate', 'Date of inspection'),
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
        defaultItem: blankItem(applianceSections),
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
          yesNo('ecvAccessible', 'Emergency control valve accessible'),
          yesNo('coAlarmsPresent', 'Carbon monoxide alarms fitted'),
          radioGroup('coAlarmsTested', 'Carbon monoxide alarms tested', passFailNaOptions),
          yesNo('warningNoticeIssued', 'Warning notice issued'),
          { key: 'defects', type: 'textarea', label: 'Defects and action taken', colSpan: 2 },
        ],
      },
    ],
  },
  gasDeclarationStep(
    'I declare that the gas appliances and installation at this rented property were checked for safety in accordance with I.S. 813 on the date shown. Landlords must keep gas appliances in good repair (Housing (Standards for Rented Houses) Regulations 2019).',
    installer,
    {
      title: 'Declaration',
      followUp: [{ key: 'nextInspectionDue', type: 'date', label: 'Next safety check due' }],
    },
  ),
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
      { label: 'Tightness test result recorded', field: 'tightnessTestResult' },
      { label: 'RGII registration number', field: 'rgiiRegNumber' },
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
