import type { FormSchema, Section, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoOptions } from '../shared/options';
import { auAddressFields } from '../shared/world-parts';

const applianceSections: readonly Section[] = [
  {
    key: 'appliance',
    columns: 3,
    fields: [
      {
        key: 'applianceType',
        type: 'select',
        label: 'Appliance',
        options: [
          { value: 'water_heater', label: 'Water heater' },
          { value: 'space_heater', label: 'Space heater' },
          { value: 'ducted_heater', label: 'Ducted heater' },
          { value: 'cooktop', label: 'Cooktop / oven' },
          { value: 'log_fire', label: 'Decorative log fire' },
          { value: 'bbq', label: 'Barbecue' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Laundry' },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      {
        key: 'flueType',
        type: 'select',
        label: 'Flue',
        options: [
          { value: 'natural_draught', label: 'Natural draught' },
          { value: 'fan_assisted', label: 'Fan assisted' },
          { value: 'room_sealed', label: 'Room sealed' },
          { value: 'outdoor', label: 'Outdoor appliance' },
          { value: 'flueless', label: 'Flueless' },
        ],
      },
      {
        key: 'gasConsumption',
        type: 'number',
        label: 'Gas consumption',
        suffix: 'MJ/h',
        validation: { min: 0 },
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Installation Address & Customer',
    content: [
      {
        kind: 'section',
        key: 'site',
        title: 'Installation Address',
        columns: 2,
        fields: auAddressFields,
      },
      {
        kind: 'section',
        key: 'customer',
        title: 'Customer',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Customer name',
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Customer phone' },
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Gas Installation & Supply',
    content: [
      {
        kind: 'section',
        key: 'work',
        columns: 2,
        fields: [
          {
            key: 'workType',
            type: 'select',
            label: 'Type of gasfitting work',
            options: [
              { value: 'new_installation', label: 'New installation' },
              { value: 'alteration', label: 'Alteration or extension' },
              { value: 'appliance_installation', label: 'Appliance installation' },
              { value: 'appliance_replacement', label: 'Appliance replacement' },
            ],
            validation: { required: true },
          },
          {
            key: 'installationType',
            type: 'select',
            label: 'Installation',
            options: [
              { value: 'residential', label: 'Residential' },
              { value: 'commercial', label: 'Commercial' },
            ],
          },
          {
            key: 'gasType',
            type: 'select',
            label: 'Gas',
            defaultValue: 'natural_gas',
            options: [
              { value: 'natural_gas', label: 'Natural gas' },
              { value: 'reticulated_lpg', label: 'Reticulated LPG' },
            ],
          },
          {
            key: 'gasDistributor',
            type: 'text',
            label: 'Gas distributor',
            placeholder: 'e.g. Jemena',
          },
          {
            key: 'meterNumber',
            type: 'text',
            label: 'Meter installation number (MIRN)',
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of gasfitting work',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'pipeworkAppliances',
    label: 'Pipework & Appliances',
    title: 'Consumer Piping & Appliances',
    content: [
      {
        kind: 'section',
        key: 'pipework',
        title: 'Consumer Piping',
        columns: 2,
        fields: [
          {
            key: 'pipeMaterial',
            type: 'select',
            label: 'Piping material',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'pe', label: 'Polyethylene (PE)' },
              { value: 'pe_al_pe', label: 'PE-AL-PE composite' },
              { value: 'steel', label: 'Steel' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          {
            key: 'pipeSizingChecked',
            type: 'select',
            label: 'Pipe sizing checked for total connected load',
            options: yesNoOptions,
          },
          {
            key: 'pipeworkSupported',
            type: 'select',
            label: 'Piping supported, protected and accessible',
            options: yesNoOptions,
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'appliances',
        itemLabel: 'Appliance',
        titleTemplate: '{location}',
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
    title: 'Tightness & Commissioning Tests',
    content: [
      {
        kind: 'section',
        key: 'tightness',
        title: 'Tightness Test',
        columns: 3,
        fields: [
          {
            key: 'testPressure',
            type: 'number',
            label: 'Test pressure',
            suffix: 'kPa',
            helpText: 'As required by AS/NZS 5601.1 Section 6 for the operating pressure',
            validation: { required: true, min: 0 },
          },
          {
            key: 'testDuration',
            type: 'number',
            label: 'Test duration',
            suffix: 'min',
            validation: { min: 0 },
          },
          {
            key: 'tightnessResult',
            type: 'select',
            label: 'Tightness test result',
            options: [
              { value: 'pass', label: 'Pass' },
              { value: 'fail', label: 'Fail' },
            ],
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'commissioning',
        title: 'Commissioning',
        columns: 2,
        fields: [
          {
            key: 'operatingPressure',
            type: 'number',
            label: 'Operating pressure at appliance',
            suffix: 'kPa',
            helpText: 'Set to the appliance data plate',
            validation: { min: 0 },
          },
          {
            key: 'flueSpillageTest',
            type: 'select',
            label: 'Flue spillage test',
            options: passFailNaOptions,
          },
          {
            key: 'ventilationAdequate',
            type: 'select',
            label: 'Ventilation adequate (AS/NZS 5601.1 Section 6)',
            options: yesNoOptions,
          },
          {
            key: 'applianceOperationChecked',
            type: 'select',
            label: 'Appliances operated and safety devices checked',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Gasfitter Declaration',
    content: [
      {
        kind: 'section',
        key: 'gasfitter',
        columns: 2,
        fields: [
          {
            key: 'completionDate',
            type: 'date',
            label: 'Date work completed',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'installerName',
            type: 'text',
            label: 'Gasfitter name',
            validation: { required: true },
          },
          {
            key: 'engineerId',
            type: 'text',
            label: 'Gasfitting licence number',
            validation: { required: true },
          },
          {
            key: '_declaration',
            type: 'info',
            label:
              'I certify that the gasfitting work complies with AS/NZS 5601.1 and the gas safety regulations of the state, and has been tested and commissioned.',
          },
          ...signatureWithDate({
            signatureKey: 'installerSignature',
            signatureLabel: 'Gasfitter signature',
            dateKey: 'installerSignatureDate',
            dateLabel: 'Date signed',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'GS-01',
  country: 'AU',
  title: 'Gas Compliance Certificate (Networked)',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'AS/NZS 5601.1 Compliance Requirements',
    items: [
      { label: 'Description of gasfitting work recorded', field: 'workDescription' },
      {
        label: 'Tightness test passed',
        field: 'tightnessResult',
        expect: { op: 'eq', value: 'pass' },
      },
      {
        label: 'Flue spillage test passed where applicable',
        field: 'flueSpillageTest',
        expect: { op: 'in', value: ['pass', 'na'] },
      },
      {
        label: 'Ventilation adequate',
        field: 'ventilationAdequate',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Appliances recorded', field: 'appliances' },
      { label: 'Gasfitting licence number recorded', field: 'engineerId' },
      { label: 'Signed by the licensed gasfitter', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Gas Compliance Certificate',
    subtitle: 'Networked gas installation — AS/NZS 5601.1',
    coverFields: [
      { key: 'addressLine1', label: 'Installation address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Customer' },
      { key: 'workType', label: 'Work', format: 'enum' },
      { key: 'completionDate', label: 'Date completed', format: 'date' },
    ],
    signatures: [
      {
        label: 'Licensed gasfitter',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
        additionalInfo: [{ key: 'engineerId', label: 'Licence no.' }],
      },
    ],
  }),
};

export default schema;
