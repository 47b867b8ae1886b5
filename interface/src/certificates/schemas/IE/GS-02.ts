import type { FormSchema, Section, Step } from '../../schema/types';
import { passedOrNaCheck } from '../shared/checks';
import { signerOnPdf } from '../shared/declaration';
import { required, select, workDate, yesNo } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import {
  eircodeAddressFields,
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
      select('applianceType', 'Appliance', gasApplianceTypeOptions, required),
      { key: 'location', type: 'text', label: 'Location' },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      select('flueType', 'Flue', gasFlueTypeOptions),
    ],
  },
  {
    key: 'checks',
    title: 'Checks',
    columns: 2,
    fields: [
      {
        key: 'burnerPressure',
        type: 'number',
        label: 'Burner pressure',
        suffix: 'mbar',
        validation: { min: 0, max: 100 },
      },
      {
        key: 'coCo2Ratio',
        type: 'number',
        label: 'CO/CO₂ ratio',
        validation: { min: 0, max: 1 },
      },
      select('safetyDevicesOperate', 'Safety devices operate correctly', passFailNaOptions),
      {
        key: 'applianceCondition',
        type: 'select',
        label: 'Condition',
        options: [
          { value: 'safe', label: 'Safe to use' },
          { value: 'at_risk', label: 'At risk — turned off with consent' },
          { value: 'immediately_dangerous', label: 'Immediately dangerous — disconnected' },
        ],
        validation: { required: true },
      },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Work',
    content: [
      {
        kind: 'section',
        key: 'address',
        columns: 2,
        fields: [
          workDate('serviceDate', 'Date of work'),
          {
            key: 'workType',
            type: 'select',
            label: 'Work carried out',
            options: [
              { value: 'appliance_installed', label: 'Appliance installed on existing pipework' },
              { value: 'appliance_replaced', label: 'Appliance replaced' },
              { value: 'appliance_serviced', label: 'Appliance serviced' },
              { value: 'appliance_disconnected', label: 'Appliance disconnected' },
            ],
            validation: { required: true },
          },
          ...eircodeAddressFields,
          { key: 'clientName', type: 'text', label: 'Owner / client' },
        ],
      },
    ],
  },
  {
    key: 'appliances',
    label: 'Appliances',
    title: 'Appliances',
    content: [
      {
        kind: 'repeating',
        key: 'appliances',
        itemLabel: 'Appliance',
        titleTemplate: 'Appliance {n}',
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
          {
            key: 'workingPressure',
            type: 'number',
            label: 'Working pressure at the appliance',
            suffix: 'mbar',
            validation: { min: 0, max: 100 },
          },
          yesNo('ventilationChecked', 'Ventilation checked and adequate'),
          yesNo('coAlarmFitted', 'Carbon monoxide alarm fitted'),
        ],
      },
    ],
  },
  gasDeclarationStep(
    'I declare that the gas work described has been carried out and checked in accordance with I.S. 813 and the manufacturers’ instructions.',
    installer,
    { followUp: [{ key: 'nextServiceDue', type: 'date', label: 'Next service due' }] },
  ),
];

const title = 'RGII Certificate of Compliance (CERT 2)';

const schema: FormSchema = {
  typeCode: 'GS-02',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'RGII Certificate of Compliance — Appliance Work',
    items: [
      { label: 'Date of work', field: 'serviceDate' },
      { label: 'Address recorded', field: 'addressLine1' },
      passedOrNaCheck('Tightness test passed or not needed', 'tightnessTestResult'),
      { label: 'RGII registration number', field: 'rgiiRegNumber' },
      { label: 'Signed by the registered gas installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'I.S. 813 Domestic gas installations — Registered Gas Installers of Ireland',
    expiryDateField: 'nextServiceDue',
    coverFields: [
      { key: 'serviceDate', label: 'Date of Work', format: 'date' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'postcode', label: 'Eircode' },
      { key: 'workType', label: 'Work', format: 'enum' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
