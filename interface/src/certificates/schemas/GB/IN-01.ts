import type { FormSchema, Section, Step } from '../../schema/types';
import { tickedCheck, yesCheck } from '../shared/checks';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import { domesticCategoryOptions } from '../shared/life-safety-options';
import {
  alarmInstallerSection,
  alarmInstallerSignature,
  certificatePdf,
  certificateSection,
  clientFields,
} from '../shared/life-safety-parts';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';

const alarmSections: readonly Section[] = [
  {
    key: 'alarm',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. First floor landing',
        validation: { required: true },
      },
      { key: 'floorLevel', type: 'text', label: 'Storey' },
      {
        key: 'alarmType',
        type: 'select',
        label: 'Alarm type',
        options: [
          { value: 'optical_smoke', label: 'Optical smoke' },
          { value: 'ionisation_smoke', label: 'Ionisation smoke' },
          { value: 'multi_sensor', label: 'Multi-sensor' },
          { value: 'heat', label: 'Heat' },
        ],
        validation: { required: true },
      },
      {
        key: 'powerSource',
        type: 'select',
        label: 'Power',
        options: [
          { value: 'mains_sealed', label: 'Mains with sealed standby battery' },
          { value: 'mains_replaceable', label: 'Mains with replaceable battery' },
          { value: 'sealed_battery', label: 'Sealed 10-year battery' },
          { value: 'replaceable_battery', label: 'Replaceable battery' },
        ],
      },
      { key: 'alarmMake', type: 'text', label: 'Make' },
      { key: 'alarmModel', type: 'text', label: 'Model' },
      {
        key: 'expiryDate',
        type: 'date',
        label: 'Replace by',
        helpText: 'Printed on the alarm; usually 10 years from manufacture',
      },
      select('tested', 'Tested', passFailOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Certificate & Property',
    content: [
      certificateSection({
        dateKey: 'dateOfInstallation',
        dateLabel: 'Date of installation or check',
        extraFields: [
          {
            key: 'workType',
            type: 'select',
            label: 'Work carried out',
            options: [
              { value: 'new', label: 'New alarms installed' },
              { value: 'replacement', label: 'Alarms replaced' },
              { value: 'addition', label: 'Alarms added' },
              { value: 'check', label: 'Start-of-tenancy check' },
            ],
            validation: { required: true },
          },
        ],
      }),
      {
        kind: 'section',
        key: 'occupancy',
        title: 'Property & Occupancy',
        columns: 2,
        fields: [
          ...clientFields,
          { key: 'landlordName', type: 'text', label: 'Landlord' },
          {
            key: 'tenure',
            type: 'select',
            label: 'Tenure',
            options: [
              { value: 'owner_occupied', label: 'Owner-occupied' },
              { value: 'private_rented', label: 'Privately rented' },
              { value: 'social_rented', label: 'Social housing' },
              { value: 'hmo', label: 'House in multiple occupation' },
            ],
          },
          {
            key: 'storeys',
            type: 'number',
            label: 'Storeys with living accommodation',
            validation: { min: 1, max: 50 },
          },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Smoke & Heat Alarms',
    content: [
      {
        kind: 'section',
        key: 'design',
        title: 'System',
        columns: 3,
        fields: [
          {
            key: 'grade',
            type: 'select',
            label: 'Grade (BS 5839-6)',
            options: [
              { value: 'D1', label: 'D1' },
              { value: 'D2', label: 'D2' },
              { value: 'F1', label: 'F1' },
              { value: 'F2', label: 'F2' },
            ],
          },
          select('category', 'Category', domesticCategoryOptions),
          {
            key: 'interlinkType',
            type: 'select',
            label: 'Interlink',
            options: [
              { value: 'hard_wired', label: 'Hard-wired' },
              { value: 'radio', label: 'Radio' },
              { value: 'none', label: 'None' },
            ],
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'alarms',
        itemLabel: 'Alarm',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 30,
        defaultItem: blankItem(alarmSections),
        sections: alarmSections,
      },
      {
        kind: 'section',
        key: 'coverage',
        title: 'Coverage',
        columns: 2,
        fields: [
          select(
            'everyStoreyCovered',
            'Smoke alarm on every storey with living accommodation',
            yesNoOptions,
            required,
          ),
          select('kitchenHeatAlarm', 'Heat alarm in the kitchen', yesNoNaOptions),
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
        key: 'handover',
        title: 'Handover',
        columns: 2,
        fields: [
          select('allAlarmsInterlinked', 'All alarms sound together', yesNoNaOptions),
          {
            key: 'applicableRegulations',
            type: 'select',
            label: 'Requirement met',
            options: [
              {
                value: 'england_2015',
                label:
                  'Smoke and Carbon Monoxide Alarm (England) Regulations 2015, as amended 2022',
              },
              {
                value: 'wales_2022',
                label: 'Renting Homes (Fitness for Human Habitation) (Wales) 2022',
              },
              { value: 'scotland_2022', label: 'Scottish tolerable standard (interlinked alarms)' },
              { value: 'building_regs', label: 'Building Regulations Part B' },
              { value: 'bs5839_6', label: 'BS 5839-6 recommendations only' },
            ],
          },
          {
            key: 'testedOnHandover',
            type: 'checkbox',
            label: 'Every alarm tested and found in working order',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'instructionsLeft',
            type: 'checkbox',
            label: "Manufacturer's instructions left at the property",
          },
          {
            key: 'occupierShownTest',
            type: 'checkbox',
            label: 'Occupier shown how to test the alarms',
          },
          { key: 'occupierName', type: 'text', label: 'Occupier name' },
          { key: 'replacementDue', type: 'date', label: 'Earliest alarm replacement due' },
          { key: 'notes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
      alarmInstallerSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'IN-01',
  country: 'GB',
  title: 'Smoke & Heat Alarm Certificate',
  version: 2,
  issueDateField: 'dateOfInstallation',
  steps,
  complianceChecklist: {
    title: 'Smoke & Heat Alarm Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Date of installation or check', field: 'dateOfInstallation' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Alarms listed', field: 'alarms' },
      yesCheck('Smoke alarm on every storey with living accommodation', 'everyStoreyCovered'),
      tickedCheck('Every alarm in working order', 'testedOnHandover'),
      tickedCheck('Instructions left at the property', 'instructionsLeft'),
      { label: 'Installer named', field: 'installerName' },
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Smoke & Heat Alarm Certificate',
    subtitle: 'Smoke and Carbon Monoxide Alarm (England) Regulations 2015 · BS 5839-6',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'dateOfInstallation', label: 'Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'landlordName', label: 'Landlord' },
      { key: 'clientName', label: 'Client' },
      { key: 'everyStoreyCovered', label: 'Every Storey Covered', format: 'enum' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [alarmInstallerSignature],
  }),
};

export default schema;
