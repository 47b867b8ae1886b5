import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import { signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  auOwnerStep,
  licensedDeclarationStep,
  licensedSigner,
  type LicensedWorker,
} from '../shared/world-parts';

const plumber: LicensedWorker = {
  trade: 'Plumber',
  prefix: 'plumber',
  licenceLabel: 'Plumbing licence number',
};

const steps: readonly Step[] = [
  auOwnerStep('Installation Address'),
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
          select('tmvFitted', 'Tempering valve fitted to bathroom outlets', yesNoOptions, required),
          {
            key: 'deliveryTemp',
            type: 'number',
            label: 'Delivery temperature at bathroom outlets',
            suffix: '°C',
            helpText: 'Not above 50 °C (45 °C in childcare, aged care and schools), AS/NZS 3500.4',
            validation: { required: true, min: 0, max: 100 },
          },
          select(
            'ptrValveFitted',
            'Pressure and temperature relief valve fitted and drained',
            yesNoOptions,
            required,
          ),
          {
            key: 'expansionControlValve',
            type: 'select',
            label: 'Expansion control valve fitted',
            helpText: 'Required where the water supply is not of a quality that allows omitting it',
            options: yesNoNaOptions,
          },
          select('frostProtection', 'Frost protection', yesNoNaOptions),
          select(
            'roofStructureAssessed',
            'Roof structure assessed for the filled system load',
            yesNoNaOptions,
          ),
          select(
            'boosterConnectedByElectrician',
            'Electric booster connected by a licensed electrician',
            yesNoNaOptions,
          ),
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
          select('systemFilledPurged', 'System filled and air purged', yesNoOptions),
          select('leakTest', 'Leak test at mains pressure', passFailOptions, required),
          select('ownerInstructed', 'Owner instructed and manual handed over', yesNoOptions),
        ],
      },
    ],
  },
  licensedDeclarationStep(plumber, [workDate('installDate', 'Date installed')]),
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
      yesCheck('Tempering valve fitted', 'tmvFitted'),
      {
        label: 'Delivery temperature not above 50 °C',
        field: 'deliveryTemp',
        expect: { op: 'lte', value: 50 },
      },
      yesCheck('Pressure and temperature relief valve fitted', 'ptrValveFitted'),
      passedCheck('Leak test passed', 'leakTest'),
      yesCheck('Owner instructed', 'ownerInstructed'),
      { label: 'Plumbing licence number recorded', field: 'licenceNumber' },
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
    signatures: [signerOnPdf(licensedSigner(plumber))],
  }),
};

export default schema;
