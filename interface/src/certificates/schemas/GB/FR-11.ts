import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate, yesNo, yesNoNa } from '../shared/fields';
import {
  alarmCategoryField,
  alarmPanelFields,
  alarmSystemTypeField,
  fireAlarmSchemeOptions,
  fireCableOptions,
  fireCompanyFields,
  fireDisclaimer,
  premisesFields,
} from '../shared/fire-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { clientContactFields } from '../shared/property';

const engineer = issuerSigner('Engineer', 'engineer', {
  additionalInfo: [
    { key: 'orgName', label: 'Company' },
    { key: 'orgMembershipNo', label: 'Certificate no.' },
  ],
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Client & Premises',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. FA-MOD-0054'),
          workDate('completionDate', 'Modification completed'),
          ...clientContactFields(),
          ...premisesFields,
        ],
      },
    ],
  },
  {
    key: 'existingSystem',
    label: 'Existing System',
    title: 'The System Before the Work',
    content: [
      {
        kind: 'section',
        key: 'before',
        columns: 2,
        fields: [
          alarmCategoryField('existingCategory', 'Category before the work'),
          alarmSystemTypeField,
          ...alarmPanelFields,
          { key: 'existingZones', type: 'number', label: 'Zones', validation: { min: 0 } },
          { key: 'existingDevices', type: 'number', label: 'Devices', validation: { min: 0 } },
          {
            key: 'previousCertificateRef',
            type: 'text',
            label: 'Latest certificate or service record',
          },
          {
            key: 'conditionBeforeWork',
            type: 'select',
            label: 'Condition found',
            options: [
              { value: 'normal', label: 'Normal, no faults' },
              { value: 'faults', label: 'Faults present' },
            ],
          },
          {
            key: 'existingFaultsNoted',
            type: 'textarea',
            label: 'Faults found before the work',
            helpText: 'Faults outside the work are reported to the client, not certified here',
            colSpan: 2,
            visibleWhen: { field: 'conditionBeforeWork', op: 'eq', value: 'faults' },
          },
        ],
      },
    ],
  },
  {
    key: 'modification',
    label: 'Modification',
    title: 'The Modification',
    content: [
      {
        kind: 'section',
        key: 'scope',
        title: 'Scope',
        columns: 2,
        fields: [
          {
            key: 'modificationType',
            type: 'select',
            label: 'Type of work',
            validation: { required: true },
            options: [
              { value: 'extension', label: 'Extension' },
              { value: 'alteration', label: 'Alteration' },
              { value: 'removal', label: 'Removal of devices' },
              { value: 'panel_replacement', label: 'Panel replacement' },
              { value: 'category_change', label: 'Change of category' },
              { value: 'cause_effect', label: 'Cause and effect change' },
            ],
          },
          {
            key: 'reasonForModification',
            type: 'text',
            label: 'Reason',
            placeholder: 'e.g. Fit-out of second floor, fire risk assessment action',
          },
          {
            key: 'modificationDescription',
            type: 'textarea',
            label: 'Description of the work',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'areasAffected', type: 'textarea', label: 'Areas affected', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'changes',
        title: 'Devices & Zones',
        columns: 2,
        fields: [
          { key: 'devicesAdded', type: 'number', label: 'Devices added', validation: { min: 0 } },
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
          { key: 'zonesAdded', type: 'number', label: 'Zones added', validation: { min: 0 } },
          select('cableTypeUsed', 'Cable used for new circuits', fireCableOptions),
        ],
      },
      {
        kind: 'section',
        key: 'designAndInterim',
        title: 'Design & Interim Measures',
        columns: 2,
        fields: [
          { key: 'designedBy', type: 'text', label: 'Modification designed by' },
          yesNo('designCompliesBs5839', 'The modified part is designed to BS 5839-1'),
          {
            key: 'variations',
            type: 'textarea',
            label: 'Variations from BS 5839-1',
            colSpan: 2,
          },
          yesNo('disabledDuringWorks', 'Any part of the system disabled during the work'),
          {
            key: 'interimMeasures',
            type: 'textarea',
            label: 'Interim fire precautions agreed',
            colSpan: 2,
            visibleWhen: { field: 'disabledDuringWorks', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Testing of the Modified System',
    content: [
      {
        kind: 'section',
        key: 'wiringTests',
        title: 'New Wiring',
        columns: 2,
        fields: [
          {
            key: 'insulationResistance',
            type: 'number',
            label: 'Lowest insulation resistance of new circuits',
            suffix: 'MΩ',
            helpText: 'At least 2 MΩ',
            validation: { min: 0 },
          },
          yesNo('earthFaultFree', 'No earth fault shown at the panel'),
        ],
      },
      {
        kind: 'section',
        key: 'functionalTests',
        title: 'Functional Tests',
        columns: 2,
        fields: [
          yesNo('newDevicesTested', 'Every new or moved device tested'),
          yesNo('affectedZonesTested', 'Existing devices in affected zones tested'),
          {
            key: 'minSoundLevel',
            type: 'number',
            label: 'Lowest sound level in affected areas',
            suffix: 'dB(A)',
            validation: { min: 0, max: 140 },
          },
          yesNoNa('soundLevelsCompliant', 'Sound levels meet BS 5839-1 in affected areas'),
          yesNo('causeEffectTested', 'Cause and effect tested after the change'),
          yesNo('batteryCapacityAdequate', 'Standby batteries recalculated for the new load'),
          yesNoNa('arcSignalTested', 'Signals to the ARC re-tested'),
          yesNo('panelProgrammingUpdated', 'Panel text and programming updated'),
          { key: 'testingNotes', type: 'textarea', label: 'Test notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'updatedSystem',
    label: 'Updated System',
    title: 'The System After the Work',
    content: [
      {
        kind: 'section',
        key: 'after',
        columns: 2,
        fields: [
          alarmCategoryField('updatedCategory', 'Category after the work'),
          { key: 'totalZones', type: 'number', label: 'Zones now', validation: { min: 0 } },
          { key: 'totalDevices', type: 'number', label: 'Devices now', validation: { min: 0 } },
          yesNo('drawingsUpdated', 'As-fitted drawings updated'),
          yesNo('zonePlanUpdated', 'Zone plan updated'),
          yesNo('logBookUpdated', 'Modification entered in the log book'),
          yesNoNa('causeEffectUpdated', 'Cause and effect matrix updated'),
          yesNo('systemReturnedToNormal', 'System left fully working with no faults'),
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'engineer',
        columns: 2,
        fields: [
          {
            key: 'engineerName',
            type: 'text',
            label: 'Engineer name',
            validation: { required: true },
          },
          ...fireCompanyFields('orgName', fireAlarmSchemeOptions),
          {
            key: 'compliesWithBs5839',
            type: 'checkbox',
            label:
              'The modification has been designed, installed and commissioned in accordance with BS 5839-1, except for the variations recorded',
            colSpan: 2,
          },
          ...signerFields(engineer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-11',
  country: 'GB',
  title: 'Fire Alarm Modification Certificate',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'FR-11 Modification Requirements (BS 5839-1)',
    items: [
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Modification described', field: 'modificationDescription' },
      yesCheck('Modified part designed to BS 5839-1', 'designCompliesBs5839'),
      {
        label: 'New wiring insulation resistance at least 2 MΩ',
        field: 'insulationResistance',
        expect: { op: 'gte', value: 2 },
      },
      yesCheck('New and moved devices tested', 'newDevicesTested'),
      yesCheck('Affected zones tested', 'affectedZonesTested'),
      yesCheck('Cause and effect tested', 'causeEffectTested'),
      yesCheck('Standby capacity adequate for the new load', 'batteryCapacityAdequate'),
      yesCheck('Drawings updated', 'drawingsUpdated'),
      yesCheck('Zone plan updated', 'zonePlanUpdated'),
      yesCheck('Log book updated', 'logBookUpdated'),
      yesCheck('System left fully working', 'systemReturnedToNormal'),
      { label: 'Engineer’s declaration of compliance', field: 'compliesWithBs5839' },
      { label: 'Signed by the engineer', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Alarm Modification Certificate',
    subtitle: 'BS 5839-1 — Modification of fire detection and fire alarm systems',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'completionDate', label: 'Completed', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'modificationType', label: 'Work', format: 'enum' },
      { key: 'updatedCategory', label: 'Category now' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [signerOnPdf(engineer)],
  }),
};

export default schema;
