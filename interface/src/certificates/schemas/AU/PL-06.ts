import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';
import { auAddressFields } from '../shared/world-parts';

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Owner',
    content: [
      {
        kind: 'section',
        key: 'site',
        title: 'Installation Address',
        columns: 2,
        fields: [
          ...auAddressFields,
          {
            key: 'clientName',
            type: 'text',
            label: 'Owner / customer',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'systemDetails',
    label: 'System',
    title: 'Solar Water Heater',
    content: [
      {
        kind: 'section',
        key: 'system',
        columns: 2,
        fields: [
          {
            key: 'systemType',
            type: 'select',
            label: 'System type',
            options: [
              { value: 'close_coupled', label: 'Close-coupled thermosiphon' },
              { value: 'split_pumped', label: 'Split system (pumped)' },
              { value: 'heat_pump', label: 'Air-source heat pump' },
            ],
            validation: { required: true },
          },
          { key: 'make', type: 'text', label: 'Make', validation: { required: true } },
          { key: 'model', type: 'text', label: 'Model', validation: { required: true } },
          {
            key: 'tankCapacity',
            type: 'number',
            label: 'Storage tank capacity',
            suffix: 'L',
            validation: { min: 0 },
          },
          {
            key: 'collectorCount',
            type: 'number',
            label: 'Number of collectors',
            validation: { min: 0, max: 20 },
            visibleWhen: { field: 'systemType', op: 'neq', value: 'heat_pump' },
          },
          {
            key: 'boosterType',
            type: 'select',
            label: 'Booster',
            options: [
              { value: 'electric', label: 'Electric element' },
              { value: 'gas_instantaneous', label: 'Gas instantaneous' },
              { value: 'gas_in_tank', label: 'Gas in tank' },
              { value: 'none', label: 'None' },
            ],
          },
          {
            key: 'stcsClaimed',
            type: 'number',
            label: 'Small-scale technology certificates (STCs) assigned',
            validation: { min: 0 },
          },
          {
            key: 'replacedSystem',
            type: 'select',
            label: 'System replaced',
            options: [
              { value: 'electric', label: 'Electric water heater' },
              { value: 'gas', label: 'Gas water heater' },
              { value: 'solar', label: 'Solar water heater' },
              { value: 'new', label: 'None — new installation' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'safety',
    label: 'Safety',
    title: 'Safety & Temperature Control',
    content: [
      {
        kind: 'section',
        key: 'controls',
        columns: 2,
        fields: [
          {
            key: 'tmvFitted',
            type: 'select',
            label: 'Tempering valve fitted to bathroom outlets',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'deliveryTemp',
            type: 'number',
            label: 'Delivery temperature at bathroom outlets',
            suffix: '°C',
            helpText: 'Not above 50 °C (45 °C in childcare, aged care and schools), AS/NZS 3500.4',
            validation: { required: true, min: 0, max: 100 },
          },
          {
            key: 'ptrValveFitted',
            type: 'select',
            label: 'Pressure and temperature relief valve fitted and drained',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'expansionControlValve',
            type: 'select',
            label: 'Expansion control valve fitted',
            helpText: 'Required where the water supply is not of a quality that allows omitting it',
            options: yesNoNaOptions,
          },
          {
            key: 'frostProtection',
            type: 'select',
            label: 'Frost protection',
            options: yesNoNaOptions,
          },
          {
            key: 'roofStructureAssessed',
            type: 'select',
            label: 'Roof structure assessed for the filled system load',
            options: yesNoNaOptions,
          },
          {
            key: 'boosterConnectedByElectrician',
            type: 'select',
            label: 'Electric booster connected by a licensed electrician',
            options: yesNoNaOptions,
          },
        ],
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
        key: 'commission',
        columns: 2,
        fields: [
          {
            key: 'orientationTilt',
            type: 'text',
            label: 'Collector orientation and tilt',
            placeholder: 'e.g. North, 25°',
          },
          {
            key: 'systemFilledPurged',
            type: 'select',
            label: 'System filled and air purged',
            options: yesNoOptions,
          },
          {
            key: 'leakTest',
            type: 'select',
            label: 'Leak test at mains pressure',
            options: [
              { value: 'pass', label: 'Pass' },
              { value: 'fail', label: 'Fail' },
            ],
            validation: { required: true },
          },
          {
            key: 'ownerInstructed',
            type: 'select',
            label: 'Owner instructed and manual handed over',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Plumber Declaration',
    content: [
      {
        kind: 'section',
        key: 'plumber',
        columns: 2,
        fields: [
          {
            key: 'installDate',
            type: 'date',
            label: 'Date installed',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'plumberName',
            type: 'text',
            label: 'Plumber name',
            validation: { required: true },
          },
          {
            key: 'engineerId',
            type: 'text',
            label: 'Plumbing licence number',
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'plumberSignature',
            signatureLabel: 'Plumber signature',
            dateKey: 'plumberSignatureDate',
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
  typeCode: 'PL-06',
  country: 'AU',
  title: 'Solar Hot Water Installation Certificate',
  version: 1,
  issueDateField: 'installDate',
  steps,
  complianceChecklist: {
    title: 'AS/NZS 3500.4 Heated Water Requirements',
    items: [
      { label: 'Tempering valve fitted', field: 'tmvFitted', expect: { op: 'eq', value: 'yes' } },
      {
        label: 'Delivery temperature not above 50 °C',
        field: 'deliveryTemp',
        expect: { op: 'lte', value: 50 },
      },
      {
        label: 'Pressure and temperature relief valve fitted',
        field: 'ptrValveFitted',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Leak test passed', field: 'leakTest', expect: { op: 'eq', value: 'pass' } },
      {
        label: 'Owner instructed',
        field: 'ownerInstructed',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Plumbing licence number recorded', field: 'engineerId' },
      { label: 'Signed by the licensed plumber', field: 'plumberSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Solar Hot Water Installation Certificate',
    subtitle: 'Heated water services — AS/NZS 3500.4 and AS/NZS 2712',
    coverFields: [
      { key: 'addressLine1', label: 'Installation address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Owner / customer' },
      { key: 'systemType', label: 'System', format: 'enum' },
      { key: 'installDate', label: 'Date installed', format: 'date' },
    ],
    signatures: [
      {
        label: 'Licensed plumber',
        signatureKey: 'plumberSignature',
        nameKey: 'plumberName',
        dateKey: 'plumberSignatureDate',
        additionalInfo: [{ key: 'engineerId', label: 'Licence no.' }],
      },
    ],
  }),
};

export default schema;
