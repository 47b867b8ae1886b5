import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, tickedCheck, yesCheck } from '../shared/checks';
import { signaturesSection, signerOnPdf } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import { reviewFromSteps } from '../shared/layout';
import {
  domesticCategoryOptions,
  fireAlarmSchemeOptions,
  fireResistingCableOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  clientSigner,
  contractorFields,
  contractorSigner,
} from '../shared/life-safety-parts';
import { passFailOptions, yesNoOptions } from '../shared/options';

const engineer = contractorSigner('Engineer', 'engineer');

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Dwelling & Contractor',
    content: [
      certificateSection({ dateKey: 'completionDate', dateLabel: 'Date modification completed' }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Dwelling',
        columns: 2,
        fields: clientFields,
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Contractor',
        columns: 2,
        fields: contractorFields({
          nameKey: 'engineerName',
          nameLabel: 'Engineer responsible',
          schemes: fireAlarmSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'existingSystem',
    label: 'Existing System',
    title: 'System Before Modification',
    content: [
      {
        kind: 'section',
        key: 'existing',
        columns: 2,
        fields: [
          select('existingCategory', 'Existing category', domesticCategoryOptions),
          { key: 'existingPanelMake', type: 'text', label: 'Panel manufacturer' },
          { key: 'existingPanelModel', type: 'text', label: 'Panel model' },
          {
            key: 'existingZoneCount',
            type: 'number',
            label: 'Zones before modification',
            validation: { min: 0 },
          },
          { key: 'originalInstaller', type: 'text', label: 'Original installer, if known' },
          select(
            'existingCertificatesAvailable',
            'Earlier certificates and drawings available',
            yesNoOptions,
          ),
          {
            key: 'existingConditionNotes',
            type: 'textarea',
            label: 'Condition of the existing system and defects found',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'modification',
    label: 'Modification',
    title: 'Modification Carried Out',
    content: [
      {
        kind: 'section',
        key: 'work',
        columns: 2,
        fields: [
          {
            key: 'modificationType',
            type: 'select',
            label: 'Type of modification',
            options: [
              { value: 'extension', label: 'Extension (new area covered)' },
              { value: 'devices_added', label: 'Devices added' },
              { value: 'devices_removed', label: 'Devices removed or relocated' },
              { value: 'panel_replaced', label: 'Panel replaced' },
              { value: 'category_change', label: 'Change of category' },
              { value: 'other', label: 'Other' },
            ],
            validation: { required: true },
          },
          select('newCategory', 'Category after modification', domesticCategoryOptions, required),
          {
            key: 'modificationDescription',
            type: 'textarea',
            label: 'Description of the modification',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'devicesAdded',
            type: 'number',
            label: 'Devices added',
            validation: { min: 0 },
          },
          {
            key: 'devicesRemoved',
            type: 'number',
            label: 'Devices removed',
            validation: { min: 0 },
          },
          {
            key: 'devicesRelocated',
            type: 'number',
            label: 'Devices relocated',
            validation: { min: 0 },
          },
          select('cableType', 'Cable used for new wiring', fireResistingCableOptions),
          {
            key: 'designChangeBy',
            type: 'text',
            label: 'Modification designed by',
          },
          select('drawingsUpdated', 'As-fitted drawings updated', yesNoOptions),
          select('zoneChartUpdated', 'Zone chart updated', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Tests After Modification',
    content: [
      {
        kind: 'section',
        key: 'functional',
        title: 'Functional',
        columns: 2,
        fields: [
          select('newDevicesTested', 'New and moved devices tested', passFailOptions, required),
          select(
            'existingSystemTested',
            'Parts of the system affected by the work tested',
            passFailOptions,
            required,
          ),
          select('zoneIndicationCorrect', 'Zone indications correct', yesNoOptions),
          select('faultIndicationTest', 'Fault indications', passFailOptions),
          {
            key: 'soundLevelBedroom',
            type: 'number',
            label: 'Lowest sound level at a bedhead',
            suffix: 'dB(A)',
            helpText: 'At least 75 dB(A) with doors closed',
            validation: { min: 0, max: 140 },
          },
          select(
            'standbyBatteryAdequate',
            'Standby battery adequate for the added load',
            yesNoOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'electrical',
        title: 'New Wiring',
        columns: 2,
        fields: [
          {
            key: 'insulationResistance',
            type: 'number',
            label: 'Insulation resistance (500 V)',
            suffix: 'MΩ',
            helpText: 'At least 2 MΩ',
            validation: { min: 0 },
          },
          {
            key: 'earthContinuity',
            type: 'number',
            label: 'Earth continuity',
            suffix: 'Ω',
            validation: { min: 0 },
          },
          { key: 'testNotes', type: 'textarea', label: 'Test notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Modification Declaration',
    content: [
      {
        kind: 'section',
        key: 'statements',
        fields: [
          {
            key: 'variations',
            type: 'textarea',
            label: 'Variations from BS 5839-6 introduced or left by the modification',
          },
          confirmation(
            'compliesStandard',
            'The modification has been designed, installed and tested in accordance with BS 5839-6, save for the variations above',
          ),
          { key: 'logBookUpdated', type: 'checkbox', label: 'Log book updated' },
          {
            key: 'userInformed',
            type: 'checkbox',
            label: 'Occupier told of the changes to the system',
          },
          { key: 'nextServiceDue', type: 'date', label: 'Next service due' },
        ],
      },
      signaturesSection([engineer, clientSigner], { columns: 2 }),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-16',
  country: 'GB',
  title: 'BS 5839-6 Domestic Fire Alarm Modification Certificate (Grade A)',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'BS 5839-6 Grade A Modification Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Dwelling address recorded', field: 'propertyAddress' },
      { label: 'Modification described', field: 'modificationDescription' },
      { label: 'Category after modification stated', field: 'newCategory' },
      passedCheck('New and moved devices tested', 'newDevicesTested'),
      passedCheck('Affected parts of the system tested', 'existingSystemTested'),
      {
        label: 'At least 75 dB(A) at every bedhead',
        field: 'soundLevelBedroom',
        expect: { op: 'gte', value: 75 },
      },
      {
        label: 'New wiring insulation resistance at least 2 MΩ',
        field: 'insulationResistance',
        expect: { op: 'gte', value: 2 },
      },
      yesCheck('As-fitted drawings updated', 'drawingsUpdated'),
      yesCheck('Zone chart updated', 'zoneChartUpdated'),
      tickedCheck('Log book updated', 'logBookUpdated'),
      tickedCheck('Compliance with BS 5839-6 declared', 'compliesStandard'),
      { label: 'Engineer signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Domestic Fire Alarm Modification Certificate',
    subtitle: 'BS 5839-6 — Grade A system',
    expiryDateField: 'nextServiceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'completionDate', label: 'Completed', format: 'date' },
      { key: 'propertyAddress', label: 'Dwelling' },
      { key: 'clientName', label: 'Client' },
      { key: 'modificationType', label: 'Modification', format: 'enum' },
      { key: 'newCategory', label: 'Category', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [signerOnPdf(engineer), signerOnPdf(clientSigner)],
  }),
};

export default schema;
