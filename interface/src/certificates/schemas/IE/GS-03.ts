import type { FormSchema, Step } from '../../schema/types';
import { passedCheck } from '../shared/checks';
import { signerOnPdf } from '../shared/declaration';
import { radioGroup, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions } from '../shared/options';
import {
  gasDeclarationStep,
  gasInstaller,
  gprnField,
  tightnessTestResultField,
} from '../shared/water-irish-parts';

const installer = gasInstaller(false);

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
          gprnField,
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientName', type: 'text', label: 'Owner / client' },
        ],
      },
    ],
  },
  {
    key: 'workDetails',
    label: 'Work',
    title: 'Alteration to the Gas Installation',
    content: [
      {
        kind: 'section',
        key: 'work',
        columns: 2,
        fields: [
          {
            key: 'workType',
            type: 'select',
            label: 'Work carried out',
            options: [
              { value: 'extension', label: 'Pipework extended' },
              { value: 'alteration', label: 'Pipework altered or rerouted' },
              { value: 'meter_relocation', label: 'Meter relocated' },
              { value: 'reconnection', label: 'Installation reconnected' },
            ],
            validation: { required: true },
          },
          {
            key: 'pipeworkMaterial',
            type: 'select',
            label: 'New pipework',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'steel', label: 'Steel' },
              { value: 'csst', label: 'Corrugated stainless steel' },
              { value: 'pe', label: 'Polyethylene (buried)' },
              { value: 'none', label: 'No new pipework' },
            ],
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of the work',
            colSpan: 2,
            validation: { required: true },
          },
          select('bondingChecked', 'Main protective bonding checked or reinstated', yesNoNaOptions),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Testing & Recommissioning',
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
          yesNo('purged', 'Altered pipework purged'),
          yesNoNa('appliancesRelit', 'Appliances relit and checked'),
        ],
      },
    ],
  },
  gasDeclarationStep(
    'I declare that the alteration described has been carried out and tested in accordance with I.S. 813 and that the installation is safe to use.',
    installer,
  ),
];

const title = 'RGII Certificate of Compliance (CERT 3)';

const schema: FormSchema = {
  typeCode: 'GS-03',
  country: 'IE',
  title,
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'RGII Certificate of Compliance — Alteration',
    items: [
      { label: 'Date of completion', field: 'completionDate' },
      { label: 'Work described', field: 'workDescription' },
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
      { key: 'propertyAddress', label: 'Address' },
      { key: 'workType', label: 'Work', format: 'enum' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
