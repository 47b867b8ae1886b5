import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { reviewFromSteps } from '../shared/layout';
import {
  domesticCategoryOptions,
  fireAlarmSchemeOptions,
  fireResistingCableOptions,
  passFailOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
  passedCheck,
  tickedCheck,
  yesCheck,
} from '../shared/life-safety-parts';
import { yesNoOptions } from '../shared/options';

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
          {
            key: 'existingCategory',
            type: 'select',
            label: 'Existing category',
            options: domesticCategoryOptions,
          },
          { key: 'existingPanelMake', type: 'text', label: 'Panel manufacturer' },
          { key: 'existingPanelModel', type: 'text', label: 'Panel model' },
          {
            key: 'existingZoneCount',
            type: 'number',
            label: 'Zones before modification',
            validation: { min: 0 },
          },
          { key: 'originalInstaller', type: 'text', label: 'Original installer, if known' },
          {
            key: 'existingCertificatesAvailable',
            type: 'select',
            label: 'Earlier certificates and drawings available',
            options: yesNoOptions,
          },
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
          {
            key: 'newCategory',
            type: 'select',
            label: 'Category after modification',
            options: domesticCategoryOptions,
            validation: { required: true },
          },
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
          {
            key: 'cableType',
            type: 'select',
            label: 'Cable used for new wiring',
            options: fireResistingCableOptions,
          },
          {
            key: 'designChangeBy',
            type: 'text',
            label: 'Modification designed by',
          },
          {
            key: 'drawingsUpdated',
            type: 'select',
            label: 'As-fitted drawings updated',
            options: yesNoOptions,
          },
          {
            key: 'zoneChartUpdated',
            type: 'select',
            label: 'Zone chart updated',
            options: yesNoOptions,
          },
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
          {
            key: 'newDevicesTested',
            type: 'select',
            label: 'New and moved devices tested',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'existingSystemTested',
            type: 'select',
            label: 'Parts of the system affected by the work tested',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'zoneIndicationCorrect',
            type: 'select',
            label: 'Zone indications correct',
            options: yesNoOptions,
          },
          {
            key: 'faultIndicationTest',
            type: 'select',
            label: 'Fault indications',
            options: passFailOptions,
          },
          {
            key: 'soundLevelBedroom',
            type: 'number',
            label: 'Lowest sound level at a bedhead',
            suffix: 'dB(A)',
            helpText: 'At least 75 dB(A) with doors closed',
            validation: { min: 0, max: 140 },
          },
          {
            key: 'standbyBatteryAdequate',
            type: 'select',
            label: 'Standby battery adequate for the added load',
            options: yesNoOptions,
          },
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
          {
            key: 'compliesStandard',
            type: 'checkbox',
            label:
              'The modification has been designed, installed and tested in accordance with BS 5839-6, save for the variations above',
            validation: { required: true },
          },
          { key: 'logBookUpdated', type: 'checkbox', label: 'Log book updated' },
          {
            key: 'userInformed',
            type: 'checkbox',
            label: 'Occupier told of the changes to the system',
          },
          { key: 'nextServiceDue', type: 'date', label: 'Next service due' },
        ],
      },
      {
        kind: 'section',
        key: 'signatures',
        title: 'Signatures',
        columns: 2,
        fields: [
          ...signatureWithDate({
            signatureKey: 'engineerSignature',
            signatureLabel: 'Engineer signature',
            dateKey: 'engineerSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Client signature',
            dateKey: 'clientSignatureDate',
          }),
        ],
      },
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
    signatures: [
      {
        label: 'Engineer',
        signatureKey: 'engineerSignature',
        nameKey: 'engineerName',
        dateKey: 'engineerSignatureDate',
        additionalInfo: [{ key: 'orgMembershipNo', label: 'Scheme No.' }],
      },
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
