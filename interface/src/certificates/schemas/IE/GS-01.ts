import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck } from '../shared/checks';
import { signerOnPdf } from '../shared/declaration';
import { radioGroup, required, select, workDate, yesNo } from '../shared/fields';
import { gasTypeOptions } from '../shared/heating-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  eircodeAddressFields,
  gasApplianceTypeOptions,
  gasDeclarationStep,
  gasFlueTypeOptions,
  gasInstaller,
  gprnField,
  tightnessTestResultField,
} from '../shared/water-irish-parts';

const installer = gasInstaller(true);

const applianceSections: readonly Section[] = [
  {
    key: 'appliance',
    columns: 2,
    fields: [
      select('applianceType', 'Appliance', gasApplianceTypeOptions, required),
      { key: 'location', type: 'text', label: 'Location' },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      select('flueType', 'Flue', gasFlueTypeOptions),
      select('ventilationAdequate', 'Ventilation adequate', yesNoNaOptions),
      select('commissioned', 'Commissioned to the manufacturer’s instructions', yesNoOptions),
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
          workDate('completionDate', 'Date of completion'),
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
          select('gasType', 'Gas', gasTypeOptions),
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
          select('pipeworkSized', 'Pipework sized for the total load', yesNoOptions),
          select('ecvAccessible', 'Emergency control valve accessible', yesNoOptions),
          select(
            'bondingInstalled',
            'Main protective bonding within 600 mm of the meter',
            yesNoOptions,
          ),
          select(
            'sleevedThroughWalls',
            'Pipework sleeved through walls and floors',
            yesNoNaOptions,
          ),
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
          radioGroup(
            'letByResult',
            'Let-by test of the emergency control valve',
            passFailNaOptions,
          ),
          {
            key: 'workingPressure',
            type: 'number',
            label: 'Working pressure at the meter outlet',
            suffix: 'mbar',
            validation: { min: 0, max: 100 },
          },
          yesNo('purged', 'Installation purged'),
        ],
      },
    ],
  },
  gasDeclarationStep(
    'I declare that this new gas installation has been installed, tested and commissioned in accordance with I.S. 813 and is safe to connect to the gas network.',
    installer,
  ),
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
      passedCheck('Tightness test passed', 'tightnessTestResult'),
      { label: 'RGII registration number', field: 'rgiiRegNumber' },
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
