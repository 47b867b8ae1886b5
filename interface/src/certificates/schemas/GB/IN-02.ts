import type { FormSchema, Section, Step } from '../../schema/types';
import { tickedCheck, yesCheck } from '../shared/checks';
import { confirmation, required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  alarmInstallerSection,
  alarmInstallerSignature,
  certificatePdf,
  certificateSection,
} from '../shared/life-safety-parts';
import { passFailOptions, yesNoOptions } from '../shared/options';

const alarmSections: readonly Section[] = [
  {
    key: 'placement',
    title: 'Placement',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Room',
        placeholder: 'e.g. Lounge',
        validation: { required: true },
      },
      {
        key: 'applianceServed',
        type: 'text',
        label: 'Combustion appliance in the room',
        placeholder: 'e.g. Wood-burning stove',
      },
      {
        key: 'mountingPosition',
        type: 'select',
        label: 'Mounting',
        options: [
          { value: 'ceiling', label: 'Ceiling, at least 300 mm from any wall' },
          { value: 'wall', label: 'Wall, above door and window height, 150 mm below ceiling' },
          { value: 'shelf', label: 'Shelf or free-standing' },
        ],
      },
      {
        key: 'distanceFromAppliance',
        type: 'number',
        label: 'Horizontal distance from the appliance',
        suffix: 'm',
        helpText: 'Between 1 and 3 m',
        validation: { min: 0 },
      },
    ],
  },
  {
    key: 'unit',
    title: 'Alarm',
    columns: 2,
    fields: [
      { key: 'alarmMake', type: 'text', label: 'Make' },
      { key: 'alarmModel', type: 'text', label: 'Model' },
      {
        key: 'powerSource',
        type: 'select',
        label: 'Power',
        options: [
          { value: 'sealed_battery', label: 'Sealed 10-year battery' },
          { value: 'replaceable_battery', label: 'Replaceable battery' },
          { value: 'mains', label: 'Mains with battery backup' },
        ],
      },
      {
        key: 'standard',
        type: 'select',
        label: 'Standard',
        options: [
          { value: 'en50291_1', label: 'BS EN 50291-1' },
          { value: 'en50291_2', label: 'BS EN 50291-2 (also for caravans and boats)' },
        ],
      },
      { key: 'expiryDate', type: 'date', label: 'Replace by' },
      select('testResult', 'Tested', passFailOptions),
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
        dateKey: 'dateOfWork',
        dateLabel: 'Date of work',
        extraFields: [
          {
            key: 'workType',
            type: 'select',
            label: 'Work carried out',
            options: [
              { value: 'new', label: 'New alarms installed' },
              { value: 'replacement', label: 'Alarms replaced' },
              { value: 'check', label: 'Start-of-tenancy check' },
            ],
            validation: { required: true },
          },
        ],
      }),
      {
        kind: 'section',
        key: 'address',
        title: 'Property',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'landlordName', type: 'text', label: 'Landlord' },
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Property address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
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
        ],
      },
    ],
  },
  {
    key: 'alarms',
    label: 'Alarms',
    title: 'Carbon Monoxide Alarms',
    content: [
      {
        kind: 'section',
        key: 'appliances',
        fields: [
          {
            key: 'combustionAppliances',
            type: 'textarea',
            label: 'Fixed combustion appliances in the property',
            helpText:
              'Every room used as living accommodation with a fixed combustion appliance, other than a gas cooker, needs a CO alarm',
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'alarms',
        itemLabel: 'Alarm',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 20,
        defaultItem: blankItem(alarmSections),
        sections: alarmSections,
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
          select(
            'everyRoomWithApplianceCovered',
            'CO alarm in every room with a fixed combustion appliance',
            yesNoOptions,
            required,
          ),
          confirmation('alarmsTestedWorking', 'Every alarm tested and found in working order'),
          {
            key: 'instructionsLeft',
            type: 'checkbox',
            label: "Manufacturer's instructions left at the property",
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
  typeCode: 'IN-02',
  country: 'GB',
  title: 'Carbon Monoxide Alarm Certificate',
  version: 2,
  issueDateField: 'dateOfWork',
  steps,
  complianceChecklist: {
    title: 'Carbon Monoxide Alarm Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Alarms listed', field: 'alarms' },
      yesCheck(
        'CO alarm in every room with a fixed combustion appliance',
        'everyRoomWithApplianceCovered',
      ),
      tickedCheck('Every alarm in working order', 'alarmsTestedWorking'),
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Carbon Monoxide Alarm Certificate',
    subtitle: 'Smoke and Carbon Monoxide Alarm (England) Regulations 2015, as amended 2022',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'dateOfWork', label: 'Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'landlordName', label: 'Landlord' },
      { key: 'clientName', label: 'Client' },
      { key: 'everyRoomWithApplianceCovered', label: 'All Rooms Covered', format: 'enum' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [alarmInstallerSignature],
  }),
};

export default schema;
