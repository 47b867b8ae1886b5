import type { FormSchema, Section, Step } from '../../schema/types';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  eircodeAddressFields,
  gasApplianceTypeOptions,
  gasFlueTypeOptions,
  gasInstaller,
  gasInstallerFields,
  gprnField,
  tightnessTestResultField,
} from '../shared/water-irish-parts';
import { signerOnPdf } from '../shared/water-parts';

const installer = gasInstaller(true);

const applianceSections: readonly Section[] = [
  {
    key: 'appliance',
    columns: 2,
    fields: [
      {
        key: 'applianceType',
        type: 'select',
        label: 'Appliance',
        options: gasApplianceTypeOptions,
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location' },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'flueType', type: 'select', label: 'Flue', options: gasFlueTypeOptions },
      {
        key: 'ventilationAdequate',
        type: 'select',
        label: 'Ventilation adequate',
        options: yesNoNaOptions,
      },
      {
        key: 'commissioned',
        type: 'select',
        label: 'Commissioned to the manufacturer’s instructions',
        options: yesNoOptions,
      },
      {
        key: 'coCo2Ratio',
        type: 'number',
        label: 'CO/CO₂ ratio',
        helpText: 'Combustion analyser reading, within the manufacturer’s limit',
        validation: { min: 0, max: 1 },
      },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property',
    content: [
      {
        kind: 'section',
        key: 'address',
        columns: 2,
        fields: [
          {
            key: 'completionDate',
            type: 'date',
            label: 'Date of completion',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'propertyType',
            type: 'select',
            label: 'Premises',
            options: [
              { value: 'new_dwelling', label: 'New dwelling' },
              { value: 'existing_dwelling', label: 'Existing dwelling' },
              { value: 'non_domestic', label: 'Non-domestic premises' },
            ],
          },
          ...eircodeAddressFields,
          { ...gprnField, validation: { ...gprnField.validation, required: true } },
          { key: 'clientName', type: 'text', label: 'Owner / client' },
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'New Gas Installation (I.S. 813)',
    content: [
      {
        kind: 'section',
        key: 'pipework',
        columns: 2,
        fields: [
          {
            key: 'gasType',
            type: 'select',
            label: 'Gas',
            options: [
              { value: 'natural_gas', label: 'Natural gas' },
              { value: 'lpg', label: 'LPG' },
            ],
          },
          {
            key: 'meterLocation',
            type: 'select',
            label: 'Meter position',
            options: [
              { value: 'external_box', label: 'External meter box' },
              { value: 'semi_concealed', label: 'Semi-concealed box' },
              { value: 'internal', label: 'Internal' },
            ],
          },
          {
            key: 'pipeworkMaterial',
            type: 'select',
            label: 'Installation pipework',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'steel', label: 'Steel' },
              { value: 'csst', label: 'Corrugated stainless steel' },
              { value: 'pe', label: 'Polyethylene (buried)' },
            ],
          },
          {
            key: 'pipeworkSized',
            type: 'select',
            label: 'Pipework sized for the total load',
            options: yesNoOptions,
          },
          {
            key: 'ecvAccessible',
            type: 'select',
            label: 'Emergency control valve accessible',
            options: yesNoOptions,
          },
          {
            key: 'bondingInstalled',
            type: 'select',
            label: 'Main protective bonding within 600 mm of the meter',
            options: yesNoOptions,
          },
          {
            key: 'sleevedThroughWalls',
            type: 'select',
            label: 'Pipework sleeved through walls and floors',
            options: yesNoNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'appliances',
    label: 'Appliances',
    title: 'Appliances Installed',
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
    title: 'Testing & Purging',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 2,
        fields: [
          {
            key: 'tightnessTestPressure',
            type: 'number',
            label: 'Tightness test pressure',
            suffix: 'mbar',
            validation: { min: 0, max: 200 },
          },
          tightnessTestResultField,
          {
            key: 'letByResult',
            type: 'radio-group',
            label: 'Let-by test of the emergency control valve',
            options: passFailNaOptions,
          },
          {
            key: 'workingPressure',
            type: 'number',
            label: 'Working pressure at the meter outlet',
            suffix: 'mbar',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'purged',
            type: 'radio-group',
            label: 'Installation purged',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration of Conformance',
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
              'I declare that this new gas installation has been installed, tested and commissioned in accordance with I.S. 813 and is safe to connect to the gas network.',
          },
          ...gasInstallerFields(installer),
        ],
      },
    ],
  },
];

const title = 'RGII Certificate of Compliance (CERT 1)';

const schema: FormSchema = {
  typeCode: 'GS-01',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'RGII Certificate of Compliance — New Installation',
    items: [
      { label: 'Date of completion', field: 'completionDate' },
      { label: 'GPRN recorded for connection', field: 'gprn' },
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
    subtitle: 'I.S. 813 Domestic gas installations — Registered Gas Installers of Ireland',
    coverFields: [
      { key: 'completionDate', label: 'Date of Completion', format: 'date' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'postcode', label: 'Eircode' },
      { key: 'gprn', label: 'GPRN' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
