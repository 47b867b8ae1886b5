import type { FormSchema, Section, Step } from '../../schema/types';
import { signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';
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
          { value: 'cooktop', label: 'Cooktop / oven' },
          { value: 'log_fire', label: 'Decorative log fire' },
          { value: 'bbq', label: 'Barbecue' },
          { value: 'refrigerator', label: 'Gas refrigerator' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location' },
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
        key: 'lpgConfigured',
        type: 'select',
        label: 'Appliance certified and set up for LPG',
        helpText: 'Check the data plate and injectors for LPG',
        options: yesNoOptions,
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
    title: 'LP Gas Supply & Cylinders',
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
              { value: 'inspection', label: 'Inspection of existing installation' },
            ],
            validation: { required: true },
          },
          {
            key: 'supplierName',
            type: 'text',
            label: 'LP gas supplier',
            placeholder: 'e.g. Elgas',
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
      {
        kind: 'section',
        key: 'cylinders',
        title: 'Cylinders & Regulator',
        columns: 2,
        fields: [
          {
            key: 'cylinderSize',
            type: 'select',
            label: 'Cylinder size',
            options: [
              { value: '9', label: '9 kg' },
              { value: '45', label: '45 kg' },
              { value: '90', label: '90 kg' },
              { value: '210', label: '210 kg' },
              { value: 'bulk', label: 'Bulk tank' },
            ],
          },
          {
            key: 'cylinderCount',
            type: 'number',
            label: 'Number of cylinders',
            validation: { min: 0, max: 20 },
          },
          {
            key: 'cylinderLocationCompliant',
            type: 'select',
            label: 'Cylinder location and clearances comply with AS/NZS 1596',
            helpText: 'Clear of openings, drains and ignition sources; on a firm level base',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'regulatorType',
            type: 'select',
            label: 'Regulator',
            options: [
              { value: 'two_stage', label: 'Two-stage' },
              { value: 'single_stage', label: 'Single-stage' },
              { value: 'integral_two_stage', label: 'Integral two-stage' },
            ],
          },
          select('automaticChangeover', 'Automatic changeover fitted', yesNoNaOptions),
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
        columns: 3,
        fields: [
          {
            key: 'pipeMaterial',
            type: 'select',
            label: 'Piping material',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'pe_al_pe', label: 'PE-AL-PE composite' },
              { value: 'pe', label: 'Polyethylene (PE)' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          select('pipeworkSupported', 'Piping supported and protected', yesNoOptions),
          select('isolationValveFitted', 'Isolation valve at each appliance', yesNoOptions),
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
    title: 'Tightness, Regulator & Appliance Tests',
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
        key: 'pressures',
        title: 'Pressures & Appliances',
        columns: 2,
        fields: [
          {
            key: 'operatingPressure',
            type: 'number',
            label: 'Operating pressure',
            suffix: 'kPa',
            helpText: 'Nominally 2.75 kPa for LPG appliances',
            validation: { min: 0 },
          },
          {
            key: 'regulatorLockUp',
            type: 'number',
            label: 'Regulator lock-up pressure',
            suffix: 'kPa',
            validation: { min: 0 },
          },
          select('flueSpillageTest', 'Flue spillage test', passFailNaOptions),
          select('ventilationAdequate', 'Ventilation adequate', yesNoOptions),
          select(
            'applianceOperationChecked',
            'Appliances operated and safety devices checked',
            yesNoOptions,
          ),
        ],
      },
    ],
  },
  licensedDeclarationStep(gasfitter, [workDate('completionDate', 'Date work completed')]),
];

const schema: FormSchema = {
  typeCode: 'GS-02',
  country: 'AU',
  title: 'Gas Inspection Certificate (Non-Networked)',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'AS/NZS 5601.1 and AS/NZS 1596 Requirements',
    items: [
      {
        label: 'Cylinder location against AS/NZS 1596 assessed',
        field: 'cylinderLocationCompliant',
      },
      { label: 'Tightness test result recorded', field: 'tightnessResult' },
      { label: 'Flue spillage test result recorded', field: 'flueSpillageTest' },
      { label: 'Ventilation assessed', field: 'ventilationAdequate' },
      { label: 'Appliances recorded', field: 'appliances' },
      { label: 'Gasfitting licence number recorded', field: 'licenceNumber' },
      { label: 'Signed by the licensed gasfitter', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Gas Inspection Certificate',
    subtitle: 'Non-networked (LP gas) installation — AS/NZS 5601.1 and AS/NZS 1596',
    coverFields: [
      { key: 'addressLine1', label: 'Installation address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Customer' },
      { key: 'supplierName', label: 'LP gas supplier' },
      { key: 'completionDate', label: 'Date completed', format: 'date' },
    ],
    signatures: [signerOnPdf(licensedSigner(gasfitter))],
  }),
};

export default schema;
