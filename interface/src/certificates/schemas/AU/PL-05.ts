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
          select('firstFlushDevice', 'First flush diverter', yesNoOptions),
          select('leafScreens', 'Leaf / debris screens', yesNoOptions),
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
          select(
            'mainsConnected',
            'Mains water top-up or switching connected',
            yesNoOptions,
            required,
          ),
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
          select(
            'pipeworkLabelled',
            'Rainwater pipework marked "RAINWATER"',
            yesNoOptions,
            required,
          ),
          select('tapSignage', 'Rainwater outlets signed', yesNoNaOptions),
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
          select('overflowConnected', 'Overflow connected to the stormwater system', yesNoOptions),
          select('systemFlushed', 'Pipework flushed', yesNoOptions),
          select('functionalTest', 'Functional test of pump and switching', passFailOptions),
          select('ownerInstructed', 'Owner instructed on maintenance', yesNoOptions),
        ],
      },
    ],
  },
  licensedDeclarationStep(plumber, [workDate('installDate', 'Date installed')]),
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
      yesCheck('Tank openings mosquito-proofed', 'mosquitoProofScreens'),
      yesCheck('Rainwater pipework marked', 'pipeworkLabelled'),
      yesCheck('Overflow connected to stormwater', 'overflowConnected'),
      passedCheck('Pump and switching tested', 'functionalTest'),
      { label: 'Plumbing licence number recorded', field: 'licenceNumber' },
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
    signatures: [signerOnPdf(licensedSigner(plumber))],
  }),
};

export default schema;
