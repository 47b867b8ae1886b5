import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, passedOrNaCheck, yesCheck } from '../shared/checks';
import { declarationNote, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions, yesNoOptions } from '../shared/options';
import {
  auCustomerStep,
  licensedDeclarationStep,
  licensedSigner,
  type LicensedWorker,
} from '../shared/world-parts';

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

const gasfitter: LicensedWorker = {
  trade: 'Gasfitter',
  prefix: 'installer',
  licenceLabel: 'Gasfitting licence number',
};

const steps: readonly Step[] = [
  auCustomerStep,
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
          select('pipeSizingChecked', 'Pipe sizing checked for total connected load', yesNoOptions),
          select('pipeworkSupported', 'Piping supported, protected and accessible', yesNoOptions),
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
          select('tightnessResult', 'Tightness test result', passFailOptions, required),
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
          select('flueSpillageTest', 'Flue spillage test', passFailNaOptions),
          select(
            'ventilationAdequate',
            'Ventilation adequate (AS/NZS 5601.1 Section 6)',
            yesNoOptions,
          ),
          select(
            'applianceOperationChecked',
            'Appliances operated and safety devices checked',
            yesNoOptions,
          ),
        ],
      },
    ],
  },
  licensedDeclarationStep(gasfitter, [workDate('completionDate', 'Date work completed')], {
    statement: [
      declarationNote(
        'I certify that the gasfitting work complies with AS/NZS 5601.1 and the gas safety regulations of the state, and has been tested and commissioned.',
      ),
    ],
  }),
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
      passedCheck('Tightness test passed', 'tightnessResult'),
      passedOrNaCheck('Flue spillage test passed where applicable', 'flueSpillageTest'),
      yesCheck('Ventilation adequate', 'ventilationAdequate'),
      { label: 'Appliances recorded', field: 'appliances' },
      { label: 'Gasfitting licence number recorded', field: 'licenceNumber' },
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
    signatures: [signerOnPdf(licensedSigner(gasfitter))],
  }),
};

export default schema;
