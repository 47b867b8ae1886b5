import type { FormSchema, Section, Step } from '../../schema/types';
import { declarationStep, issuerSigner, type Signer, signerOnPdf } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import {
  gasEngineerFields,
  gasTypeOptions,
  unsafeSituationOptions,
  visitFields,
} from '../shared/heating-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryNaOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const title = 'Commercial Catering Gas Safety Certificate (COMCAT)';

const engineer = issuerSigner('Engineer', 'engineer', {
  additionalInfo: [
    { key: 'gasSafeRegNumber', label: 'Gas Safe reg.' },
    { key: 'engineerId', label: 'Licence no.' },
  ],
});

const responsiblePerson: Signer = {
  role: 'Responsible person',
  nameKey: 'clientName',
  signatureKey: 'responsiblePersonSignature',
  dateKey: 'responsiblePersonSignatureDate',
};

const applianceSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Appliance',
    columns: 2,
    fields: [
      {
        key: 'applianceType',
        type: 'select',
        label: 'Appliance',
        validation: { required: true },
        options: [
          { value: 'range', label: 'Range / oven' },
          { value: 'combination_oven', label: 'Combination oven' },
          { value: 'fryer', label: 'Fryer' },
          { value: 'griddle', label: 'Griddle' },
          { value: 'chargrill', label: 'Chargrill' },
          { value: 'wok', label: 'Wok range' },
          { value: 'boiling_pan', label: 'Boiling pan' },
          { value: 'bratt_pan', label: 'Bratt pan' },
          { value: 'salamander', label: 'Salamander grill' },
          { value: 'steamer', label: 'Steamer' },
          { value: 'other', label: 'Other' },
        ],
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Cook line, left' },
      { key: 'make', type: 'text', label: 'Make' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'serialNumber', type: 'text', label: 'Serial number' },
      {
        key: 'flueType',
        type: 'select',
        label: 'Flue category',
        options: [
          { value: 'a1_canopy', label: 'Type A — under canopy extraction' },
          { value: 'b_open_flue', label: 'Type B — open flued' },
          { value: 'c_room_sealed', label: 'Type C — room sealed' },
        ],
      },
    ],
  },
  {
    key: 'tests',
    title: 'Pressures & Tests',
    columns: 2,
    fields: [
      {
        key: 'dataPlatePressure',
        type: 'number',
        label: 'Burner pressure (data plate)',
        suffix: 'mbar',
        validation: { min: 0, max: 100 },
      },
      {
        key: 'operatingPressure',
        type: 'number',
        label: 'Burner pressure (measured)',
        suffix: 'mbar',
        validation: { min: 0, max: 100 },
      },
      select('flameSupervision', 'Flame supervision device', passFailNaOptions),
      select('flamePicture', 'Flame picture and ignition', satisfactoryNaOptions),
      select('flexibleConnection', 'Flexible hose and bayonet connection', satisfactoryNaOptions),
      {
        key: 'stabilityRestraint',
        type: 'select',
        label: 'Stability device / restraint fitted',
        helpText: 'Required on moveable appliances with a flexible connection',
        options: yesNoNaOptions,
      },
    ],
  },
  {
    key: 'result',
    title: 'Result',
    columns: 2,
    fields: [
      select('safeToUse', 'Safe to use', yesNoOptions, required),
      select('classification', 'Unsafe situation', unsafeSituationOptions),
      { key: 'defects', type: 'textarea', label: 'Defects and action taken', colSpan: 2 },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'premises',
    label: 'Premises',
    title: 'Premises & Responsible Person',
    content: [
      {
        kind: 'section',
        key: 'visit',
        columns: 2,
        fields: [
          ...visitFields({
            dateKey: 'inspectionDate',
            dateLabel: 'Inspection date',
            clientLabel: 'Responsible person',
            addressLabel: 'Premises address',
          }),
          { key: 'premisesName', type: 'text', label: 'Business / premises name' },
          {
            key: 'premisesType',
            type: 'select',
            label: 'Type of kitchen',
            options: [
              { value: 'restaurant', label: 'Restaurant / café' },
              { value: 'takeaway', label: 'Takeaway' },
              { value: 'hotel', label: 'Hotel' },
              { value: 'school', label: 'School / college' },
              { value: 'care_home', label: 'Care home / hospital' },
              { value: 'pub', label: 'Public house' },
              { value: 'other', label: 'Other' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'engineer',
    label: 'Engineer',
    title: 'Gas Safe Registered Engineer',
    content: [
      {
        kind: 'section',
        key: 'engineerDetails',
        columns: 2,
        fields: [
          ...gasEngineerFields,
          {
            key: 'acsCategories',
            type: 'text',
            label: 'Commercial catering competence (ACS)',
            placeholder: 'e.g. COCN1, CCCN1',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'gasSupply',
    label: 'Gas Supply',
    title: 'Gas Supply & Installation Pipework',
    content: [
      {
        kind: 'section',
        key: 'supply',
        columns: 2,
        fields: [
          {
            key: 'gasType',
            type: 'select',
            label: 'Gas type',
            defaultValue: 'natural_gas',
            options: gasTypeOptions,
          },
          { key: 'meterLocation', type: 'text', label: 'Meter / supply location' },
          select('ecvAccessible', 'Emergency control valve accessible', yesNoOptions),
          select('ecvLabelled', 'Emergency control valve labelled', yesNoOptions),
          select('pipeworkCondition', 'Installation pipework condition', satisfactoryOptions),
          select(
            'pipeworkIdentified',
            'Pipework identified (yellow ochre / labelled)',
            yesNoOptions,
          ),
          {
            key: 'tightnessStandard',
            type: 'select',
            label: 'Tightness test procedure',
            options: [
              { value: 'igem_up_1b', label: 'IGEM/UP/1B' },
              { value: 'igem_up_1', label: 'IGEM/UP/1' },
              { value: 'igem_up_1a', label: 'IGEM/UP/1A' },
            ],
          },
          select('tightnessResult', 'Tightness test result', passFailOptions),
          {
            key: 'workingPressure',
            type: 'number',
            label: 'Working pressure at meter outlet',
            suffix: 'mbar',
            validation: { min: 0, max: 100 },
          },
          select('applianceIsolationValves', 'Isolation valve to each appliance', yesNoOptions),
          select('bonding', 'Main protective equipotential bonding', satisfactoryOptions),
        ],
      },
    ],
  },
  {
    key: 'interlockVentilation',
    label: 'Interlock',
    title: 'Ventilation & Gas Interlock (BS 6173)',
    content: [
      {
        kind: 'section',
        key: 'ventilation',
        title: 'Ventilation',
        columns: 2,
        fields: [
          select('canopyInstalled', 'Extract canopy over the cooking line', yesNoOptions),
          select('extractOperating', 'Mechanical extract operating', satisfactoryOptions),
          select('makeupAirAdequate', 'Make-up air adequate', satisfactoryOptions),
          {
            key: 'ambientCo2',
            type: 'number',
            label: 'CO2 in the kitchen during cooking',
            suffix: 'ppm',
            helpText: 'Below 2800 ppm acceptable; above 5000 ppm the kitchen must not be used',
            validation: { min: 0, max: 50000 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'interlock',
        title: 'Gas Interlock',
        columns: 2,
        fields: [
          select('interlockFitted', 'Ventilation / gas interlock fitted', yesNoOptions),
          {
            key: 'interlockType',
            type: 'select',
            label: 'Interlock proving method',
            options: [
              { value: 'airflow', label: 'Air flow / pressure proving' },
              { value: 'current', label: 'Fan current sensing' },
              { value: 'co2', label: 'CO2 monitoring' },
            ],
            visibleWhen: { field: 'interlockFitted', op: 'eq', value: 'yes' },
          },
          select('interlockTest', 'Interlock shuts off gas when extract stops', passFailNaOptions),
          select('manualReset', 'Gas restored only by manual reset', yesNoNaOptions),
        ],
      },
    ],
  },
  {
    key: 'appliances',
    label: 'Appliances',
    title: 'Catering Appliances',
    content: [
      {
        kind: 'repeating',
        key: 'appliances',
        itemLabel: 'Appliance',
        titleTemplate: 'Appliance {n} — {location}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(applianceSections, { classification: 'none' }),
        sections: applianceSections,
      },
    ],
  },
  {
    key: 'outcome',
    label: 'Outcome',
    title: 'Inspection Outcome',
    content: [
      {
        kind: 'section',
        key: 'result',
        columns: 2,
        fields: [
          select('installationSafe', 'Installation safe to use', yesNoOptions, required),
          select('warningNoticesIssued', 'Warning notices issued', yesNoOptions),
          {
            key: 'warningNoticeDetails',
            type: 'textarea',
            label: 'Warning notice details',
            colSpan: 2,
            visibleWhen: { field: 'warningNoticesIssued', op: 'eq', value: 'yes' },
          },
          { key: 'remedialWork', type: 'textarea', label: 'Remedial work required', colSpan: 2 },
          {
            key: 'nextInspectionDate',
            type: 'date',
            label: 'Next inspection due',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  declarationStep(
    [
      confirmation(
        'declaration',
        'The gas installation and appliances listed have been inspected in accordance with the Gas Safety (Installation and Use) Regulations 1998, IGEM/UP/19 and BS 6173',
      ),
    ],
    [engineer, responsiblePerson],
  ),
];

const schema: FormSchema = {
  typeCode: 'GS-05',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'inspectionDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'GS-05 Commercial Catering Inspection Requirements',
    items: [
      { label: 'Inspection date recorded', field: 'inspectionDate' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Responsible person named', field: 'clientName' },
      { label: 'Engineer named', field: 'engineerName' },
      { label: 'Gas Safe registration number', field: 'gasSafeRegNumber' },
      { label: 'Engineer licence number', field: 'engineerId' },
      { label: 'Emergency control valve access checked', field: 'ecvAccessible' },
      { label: 'Tightness test result recorded', field: 'tightnessResult' },
      { label: 'Installation pipework condition recorded', field: 'pipeworkCondition' },
      { label: 'Equipotential bonding checked', field: 'bonding' },
      { label: 'Mechanical extract checked', field: 'extractOperating' },
      { label: 'Make-up air checked', field: 'makeupAirAdequate' },
      { label: 'Gas interlock result recorded', field: 'interlockTest' },
      { label: 'Each appliance recorded', field: 'appliances' },
      { label: 'Appliance isolation valves checked', field: 'applianceIsolationValves' },
      { label: 'Safe-to-use outcome recorded', field: 'installationSafe' },
      { label: 'Inspection declaration made', field: 'declaration' },
      { label: 'Signed by the engineer', field: 'engineerSignature' },
      { label: 'Next inspection date set', field: 'nextInspectionDate' },
    ],
  },
  warnings: [
    {
      field: 'operatingPressure',
      op: 'lt',
      compareField: 'dataPlatePressure',
      repeatKey: 'appliances',
      message: 'Burner pressure below the data plate setting: check the supply and governor',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'GSIUR 1998 — IGEM/UP/19 — BS 6173',
    certRefField: 'certRef',
    expiryDateField: 'nextInspectionDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'inspectionDate', label: 'Inspection Date', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'installationSafe', label: 'Installation Safe', format: 'enum' },
    ],
    disclaimer:
      'Commercial catering gas installations should be inspected at least every 12 months.',
    signatures: [signerOnPdf(engineer), signerOnPdf(responsiblePerson)],
  }),
};

export default schema;
