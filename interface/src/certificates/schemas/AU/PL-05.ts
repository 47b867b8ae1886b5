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
    key: 'tankDetails',
    label: 'Tank',
    title: 'Rainwater Tank & Catchment',
    content: [
      {
        kind: 'section',
        key: 'tank',
        title: 'Tank',
        columns: 2,
        fields: [
          {
            key: 'tankCapacity',
            type: 'number',
            label: 'Tank capacity',
            suffix: 'L',
            validation: { required: true, min: 0 },
          },
          {
            key: 'tankMaterial',
            type: 'select',
            label: 'Tank material',
            options: [
              { value: 'polyethylene', label: 'Polyethylene' },
              { value: 'steel', label: 'Coated steel' },
              { value: 'stainless', label: 'Stainless steel' },
              { value: 'concrete', label: 'Concrete' },
              { value: 'fibreglass', label: 'Fibreglass' },
              { value: 'bladder', label: 'Bladder' },
            ],
          },
          {
            key: 'tankLocation',
            type: 'select',
            label: 'Tank installation',
            options: [
              { value: 'above_ground', label: 'Above ground' },
              { value: 'underground', label: 'Underground' },
              { value: 'under_floor', label: 'Under floor' },
            ],
          },
          {
            key: 'roofAreaConnected',
            type: 'number',
            label: 'Roof area connected',
            suffix: 'm²',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'catchment',
        title: 'Inlet Protection',
        columns: 3,
        fields: [
          {
            key: 'firstFlushDevice',
            type: 'select',
            label: 'First flush diverter',
            options: yesNoOptions,
          },
          {
            key: 'leafScreens',
            type: 'select',
            label: 'Leaf / debris screens',
            options: yesNoOptions,
          },
          {
            key: 'mosquitoProofScreens',
            type: 'select',
            label: 'Inlet and overflow mosquito-proofed',
            helpText: 'Mesh of 1 mm aperture or finer on every opening',
            options: yesNoOptions,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'crossConnection',
    label: 'Cross-Connection',
    title: 'Mains Interconnection & Cross-Connection Control',
    content: [
      {
        kind: 'section',
        key: 'mains',
        columns: 2,
        fields: [
          {
            key: 'mainsConnected',
            type: 'select',
            label: 'Mains water top-up or switching connected',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'backflowDeviceType',
            type: 'select',
            label: 'Backflow protection on the mains supply',
            helpText: 'At least a dual check valve at the meter, or an air gap (AS/NZS 3500.1)',
            options: [
              { value: 'dual_check', label: 'Dual check valve' },
              { value: 'rpzd', label: 'RPZD' },
              { value: 'air_gap', label: 'Air gap (top-up above tank)' },
            ],
            visibleWhen: { field: 'mainsConnected', op: 'eq', value: 'yes' },
          },
          {
            key: 'switchingDevice',
            type: 'select',
            label: 'Mains / rainwater switching',
            options: [
              { value: 'automatic_switch', label: 'Automatic switching device' },
              { value: 'trickle_top_up', label: 'Trickle top-up with float valve' },
              { value: 'none', label: 'None — rainwater only' },
            ],
          },
          {
            key: 'tankSuppliedFixtures',
            type: 'text',
            label: 'Fixtures supplied from the tank',
            placeholder: 'e.g. WCs, laundry cold tap, garden taps',
          },
          {
            key: 'pipeworkLabelled',
            type: 'select',
            label: 'Rainwater pipework marked "RAINWATER"',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'tapSignage',
            type: 'select',
            label: 'Rainwater outlets signed',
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
            key: 'pumpPressure',
            type: 'number',
            label: 'Pump delivery pressure',
            suffix: 'kPa',
            validation: { min: 0 },
          },
          {
            key: 'overflowConnected',
            type: 'select',
            label: 'Overflow connected to the stormwater system',
            options: yesNoOptions,
          },
          {
            key: 'systemFlushed',
            type: 'select',
            label: 'Pipework flushed',
            options: yesNoOptions,
          },
          {
            key: 'functionalTest',
            type: 'select',
            label: 'Functional test of pump and switching',
            options: [
              { value: 'pass', label: 'Pass' },
              { value: 'fail', label: 'Fail' },
            ],
          },
          {
            key: 'ownerInstructed',
            type: 'select',
            label: 'Owner instructed on maintenance',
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
  typeCode: 'PL-05',
  country: 'AU',
  title: 'Rainwater Tank Installation Certificate',
  version: 1,
  issueDateField: 'installDate',
  steps,
  complianceChecklist: {
    title: 'AS/NZS 3500.1 Rainwater Requirements',
    items: [
      {
        label: 'Tank openings mosquito-proofed',
        field: 'mosquitoProofScreens',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Rainwater pipework marked',
        field: 'pipeworkLabelled',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Overflow connected to stormwater',
        field: 'overflowConnected',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Pump and switching tested',
        field: 'functionalTest',
        expect: { op: 'eq', value: 'pass' },
      },
      { label: 'Plumbing licence number recorded', field: 'engineerId' },
      { label: 'Signed by the licensed plumber', field: 'plumberSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Rainwater Tank Installation Certificate',
    subtitle: 'AS/NZS 3500.1 and HB 230 Rainwater tank design and installation',
    coverFields: [
      { key: 'addressLine1', label: 'Installation address' },
      { key: 'suburb', label: 'Suburb' },
      { key: 'clientName', label: 'Owner / customer' },
      { key: 'tankCapacity', label: 'Tank capacity (L)' },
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
