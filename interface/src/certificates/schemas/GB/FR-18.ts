import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, passedOrNaCheck, tickedCheck, yesCheck } from '../shared/checks';
import { signaturesSection, signerOnPdf } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  domesticCategoryOptions,
  dwellingTypeOptions,
  fireAlarmSchemeOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  clientSigner,
  contractorFields,
  contractorSigner,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const installer = contractorSigner('Installer', 'installer');

const detectorSections: readonly Section[] = [
  {
    key: 'alarm',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Hall, ground floor',
        validation: { required: true },
      },
      { key: 'floorLevel', type: 'text', label: 'Floor' },
      {
        key: 'alarmType',
        type: 'select',
        label: 'Alarm type',
        options: [
          { value: 'optical_smoke', label: 'Optical smoke' },
          { value: 'ionisation_smoke', label: 'Ionisation smoke' },
          { value: 'heat', label: 'Heat' },
          { value: 'multi_sensor', label: 'Multi-sensor' },
          { value: 'smoke_co', label: 'Combined smoke and CO' },
        ],
        validation: { required: true },
      },
      {
        key: 'powerSource',
        type: 'select',
        label: 'Power supply',
        options: [
          { value: 'mains_sealed', label: 'Mains with sealed rechargeable standby (D1)' },
          { value: 'mains_replaceable', label: 'Mains with replaceable standby battery (D2)' },
          { value: 'battery_sealed', label: 'Sealed long-life battery (F1)' },
          { value: 'battery_replaceable', label: 'Replaceable battery (F2)' },
          { value: 'control_equipment', label: 'Powered from control equipment (C)' },
        ],
      },
      { key: 'alarmMake', type: 'text', label: 'Make' },
      { key: 'alarmModel', type: 'text', label: 'Model' },
      { key: 'replaceBy', type: 'date', label: 'Replace by' },
      select('interlinked', 'Interlinked', yesNoOptions),
      select('testResult', 'Tested', passFailOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Dwelling & Installer',
    content: [
      certificateSection({
        dateKey: 'completionDate',
        dateLabel: 'Date work completed',
        extraFields: [
          {
            key: 'workType',
            type: 'select',
            label: 'Work carried out',
            options: [
              { value: 'new', label: 'New system' },
              { value: 'replacement', label: 'Replacement of alarms' },
              { value: 'extension', label: 'Extension of a system' },
            ],
            validation: { required: true },
          },
        ],
      }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Dwelling',
        columns: 2,
        fields: [...clientFields, { key: 'landlordName', type: 'text', label: 'Landlord' }],
      },
      {
        kind: 'section',
        key: 'installer',
        title: 'Installer',
        columns: 2,
        fields: contractorFields({
          nameKey: 'installerName',
          nameLabel: 'Installer name',
          companyKey: 'installerCompany',
          schemes: fireAlarmSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Grade & Category',
    content: [
      {
        kind: 'section',
        key: 'gradeCategory',
        columns: 2,
        fields: [
          {
            key: 'grade',
            type: 'select',
            label: 'Grade of system',
            options: [
              { value: 'C', label: 'Grade C — detectors and sounders with central control' },
              { value: 'D1', label: 'Grade D1 — mains alarms with tamper-proof standby supply' },
              { value: 'D2', label: 'Grade D2 — mains alarms with user-replaceable battery' },
              { value: 'F1', label: 'Grade F1 — tamper-proof long-life battery alarms' },
              { value: 'F2', label: 'Grade F2 — user-replaceable battery alarms' },
            ],
            validation: { required: true },
          },
          select('category', 'Category of system', domesticCategoryOptions, required),
          select('dwellingType', 'Dwelling', dwellingTypeOptions),
          { key: 'storeys', type: 'number', label: 'Storeys', validation: { min: 1, max: 50 } },
          {
            key: 'tenure',
            type: 'select',
            label: 'Tenure',
            options: [
              { value: 'owner_occupied', label: 'Owner-occupied' },
              { value: 'private_rented', label: 'Privately rented' },
              { value: 'social_rented', label: 'Social housing' },
            ],
          },
          {
            key: 'interconnection',
            type: 'select',
            label: 'Interconnection',
            options: [
              { value: 'hard_wired', label: 'Hard-wired interlink' },
              { value: 'radio', label: 'Radio interlink' },
              { value: 'none', label: 'Not interconnected' },
            ],
          },
          {
            key: 'mainsCircuit',
            type: 'text',
            label: 'Mains supply circuit',
            placeholder: 'e.g. Upstairs lighting, way 2',
            visibleWhen: { field: 'grade', op: 'in', value: ['C', 'D1', 'D2'] },
          },
          {
            key: 'controlEquipment',
            type: 'text',
            label: 'Control equipment make and model',
            visibleWhen: { field: 'grade', op: 'eq', value: 'C' },
          },
        ],
      },
    ],
  },
  {
    key: 'detectors',
    label: 'Detectors',
    title: 'Alarms Fitted',
    content: [
      {
        kind: 'repeating',
        key: 'detectors',
        itemLabel: 'Alarm',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(detectorSections),
        sections: detectorSections,
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Installation',
    content: [
      {
        kind: 'section',
        key: 'siting',
        title: 'Siting',
        columns: 2,
        fields: [
          select(
            'escapeRouteCoverage',
            'Alarm in the circulation space of every storey',
            yesNoOptions,
          ),
          select('kitchenHeatDetector', 'Heat alarm in the kitchen', yesNoNaOptions),
          select(
            'detectorSiting',
            'Ceiling alarms at least 300 mm from walls and light fittings',
            yesNoOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'wiring',
        title: 'Mains Wiring',
        columns: 2,
        visibleWhen: { field: 'grade', op: 'in', value: ['C', 'D1', 'D2'] },
        fields: [
          {
            key: 'cableType',
            type: 'select',
            label: 'Cable',
            options: [
              { value: 'twin_earth', label: 'Twin and earth (6242Y)' },
              { value: 'three_core_earth', label: 'Three core and earth (6243Y)' },
              { value: 'fire_resisting', label: 'Fire-resisting cable' },
            ],
          },
          {
            key: 'dedicatedCircuit',
            type: 'select',
            label: 'Dedicated circuit',
            helpText: 'Otherwise a regularly used local lighting circuit',
            options: yesNoOptions,
          },
          {
            key: 'circuitProtection',
            type: 'text',
            label: 'Circuit protective device',
            placeholder: 'e.g. 6 A Type B MCB',
          },
          {
            key: 'rcdArrangement',
            type: 'select',
            label: 'RCD protection',
            options: [
              { value: 'none', label: 'Not RCD protected' },
              { value: 'rcbo', label: 'RCBO serving this circuit only' },
              { value: 'separate_rcd', label: 'RCD not shared with socket-outlet circuits' },
              { value: 'shared_rcd', label: 'RCD shared with other circuits' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'installationRemarks',
        fields: [{ key: 'installationNotes', type: 'textarea', label: 'Installation notes' }],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 2,
        fields: [
          select(
            'allAlarmsTested',
            'Every alarm tested with its test button',
            passFailOptions,
            required,
          ),
          select(
            'interlinkTest',
            'All interlinked alarms sound from each alarm',
            passFailNaOptions,
          ),
          select('smokeTestPerformed', 'Smoke alarms tested with test smoke', passFailNaOptions),
          select('heatTestPerformed', 'Heat alarms tested with a heat source', passFailNaOptions),
          {
            key: 'soundLevelBedroom',
            type: 'number',
            label: 'Lowest sound level at a bedhead',
            suffix: 'dB(A)',
            validation: { min: 0, max: 140 },
          },
          select('mainsIndicatorLit', 'Mains indicator lit on every mains alarm', yesNoNaOptions),
          select('dustCoversRemoved', 'Dust covers removed', yesNoOptions),
          { key: 'commissioningNotes', type: 'textarea', label: 'Commissioning notes' },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Design, Installation & Commissioning Declaration',
    content: [
      {
        kind: 'section',
        key: 'statements',
        fields: [
          {
            key: 'designCompliant',
            type: 'checkbox',
            label: 'The system has been designed in accordance with BS 5839-6',
          },
          {
            key: 'installationCompliant',
            type: 'checkbox',
            label:
              "The system has been installed in accordance with BS 5839-6 and the manufacturer's instructions",
          },
          {
            key: 'commissioningCompliant',
            type: 'checkbox',
            label: 'The system has been commissioned and is in working order',
          },
          {
            key: 'variations',
            type: 'textarea',
            label: 'Variations from BS 5839-6',
          },
          {
            key: 'userInstructionsLeft',
            type: 'checkbox',
            label: "Manufacturer's instructions left with the occupier",
          },
          {
            key: 'userShownTest',
            type: 'checkbox',
            label: 'Occupier shown how to test the alarms and advised to test them monthly',
          },
          { key: 'nextServiceDue', type: 'date', label: 'Next check due' },
        ],
      },
      signaturesSection([installer, clientSigner], { columns: 2 }),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-18',
  country: 'GB',
  title: 'BS 5839-6 Grade C/D/F Combined Certificate',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'BS 5839-6 Grade C/D/F Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Dwelling address recorded', field: 'propertyAddress' },
      { label: 'Grade of system stated', field: 'grade' },
      { label: 'Category of system stated', field: 'category' },
      { label: 'Alarms listed', field: 'detectors' },
      yesCheck('Alarm in the circulation space of every storey', 'escapeRouteCoverage'),
      yesCheck('Alarms sited clear of walls and light fittings', 'detectorSiting'),
      passedCheck('Every alarm tested', 'allAlarmsTested'),
      passedOrNaCheck('Interlink works, where fitted', 'interlinkTest'),
      yesCheck('Dust covers removed', 'dustCoversRemoved'),
      tickedCheck('Design declared compliant', 'designCompliant'),
      tickedCheck('Installation declared compliant', 'installationCompliant'),
      tickedCheck('Commissioning declared complete', 'commissioningCompliant'),
      tickedCheck('Instructions left with the occupier', 'userInstructionsLeft'),
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Domestic Fire Alarm Certificate — Grade C, D or F',
    subtitle: 'BS 5839-6 — design, installation and commissioning',
    expiryDateField: 'nextServiceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'completionDate', label: 'Completed', format: 'date' },
      { key: 'propertyAddress', label: 'Dwelling' },
      { key: 'clientName', label: 'Client' },
      { key: 'grade', label: 'Grade' },
      { key: 'category', label: 'Category' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [signerOnPdf(installer), signerOnPdf(clientSigner)],
  }),
};

export default schema;
