import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { confirmation, select } from '../shared/fields';
import { gasEngineerFields, landlordField, visitStep } from '../shared/heating-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';

const title = 'Central Heating System Cleansing Certificate';

const engineer = issuerSigner('Engineer', 'engineer', {
  additionalInfo: [{ key: 'gasSafeRegNumber', label: 'Gas Safe reg.' }],
});

const customer = customerSigner();

const steps: Step[] = [
  visitStep({ dateKey: 'serviceDate', dateLabel: 'Date of cleansing' }, [
    landlordField,
    {
      key: 'workReason',
      type: 'select',
      label: 'Reason for cleansing',
      validation: { required: true },
      options: [
        { value: 'new_system', label: 'New system (pre-commission clean)' },
        { value: 'boiler_replacement', label: 'Boiler replacement on existing system' },
        { value: 'remedial', label: 'Remedial clean (sludge, cold spots, noise)' },
        { value: 'maintenance', label: 'Planned maintenance' },
      ],
    },
  ]),
  {
    key: 'engineer',
    label: 'Engineer',
    title: 'Engineer Details',
    content: [{ kind: 'section', key: 'engineerDetails', columns: 2, fields: gasEngineerFields }],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Heating System Before Cleansing',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        title: 'System',
        columns: 2,
        fields: [
          {
            key: 'systemType',
            type: 'select',
            label: 'System type',
            validation: { required: true },
            options: [
              { value: 'sealed', label: 'Sealed (pressurised)' },
              { value: 'open_vented', label: 'Open vented' },
            ],
          },
          { key: 'boilerMake', type: 'text', label: 'Boiler make' },
          { key: 'boilerModel', type: 'text', label: 'Boiler model' },
          {
            key: 'heatExchangerMaterial',
            type: 'select',
            label: 'Boiler heat exchanger material',
            helpText: 'Decides which cleaners and inhibitors the manufacturer allows',
            validation: { required: true },
            options: [
              { value: 'aluminium', label: 'Aluminium / aluminium-silicon' },
              { value: 'stainless_steel', label: 'Stainless steel' },
              { value: 'copper', label: 'Copper' },
              { value: 'cast_iron', label: 'Cast iron' },
            ],
          },
          {
            key: 'pipeMaterial',
            type: 'select',
            label: 'Pipework',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'plastic', label: 'Plastic (barrier pipe)' },
              { value: 'mixed', label: 'Copper and plastic' },
              { value: 'microbore', label: 'Microbore copper' },
              { value: 'steel', label: 'Steel' },
            ],
          },
          {
            key: 'systemAge',
            type: 'number',
            label: 'Approximate age of system',
            suffix: 'years',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'radiatorCount',
            type: 'number',
            label: 'Number of radiators',
            validation: { min: 0, max: 200 },
          },
          {
            key: 'systemVolume',
            type: 'number',
            label: 'Estimated system volume',
            suffix: 'litres',
            validation: { min: 0, max: 5000 },
          },
          select('underfloorCircuits', 'Underfloor heating circuits on the system', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'conditionBefore',
        title: 'Condition Before Cleansing',
        columns: 2,
        fields: [
          {
            key: 'conditionBefore',
            type: 'select',
            label: 'System water condition',
            options: [
              { value: 'clean', label: 'Clean' },
              { value: 'light_discolouration', label: 'Light discolouration' },
              { value: 'sludge', label: 'Sludge / magnetite present' },
              { value: 'heavy_sludge', label: 'Heavy sludge / blockages' },
            ],
          },
          select('existingFilter', 'Existing filter fitted', yesNoOptions),
          {
            key: 'existingInhibitor',
            type: 'select',
            label: 'Inhibitor present before work',
            options: [...yesNoOptions, { value: 'unknown', label: 'Unknown' }],
          },
          {
            key: 'reportedSymptoms',
            type: 'textarea',
            label: 'Reported symptoms',
            placeholder: 'e.g. cold spots, boiler noise, slow heat-up',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'flushing',
    label: 'Flushing',
    title: 'Cleansing & Flushing (BS 7593:2019)',
    content: [
      {
        kind: 'section',
        key: 'cleansing',
        title: 'Cleansing',
        columns: 2,
        fields: [
          {
            key: 'cleansingMethod',
            type: 'select',
            label: 'Cleansing method',
            validation: { required: true },
            options: [
              { value: 'mains_flush', label: 'Mains pressure flush' },
              { value: 'power_flush', label: 'Power flush' },
              { value: 'gravity_flush', label: 'Gravity flush' },
              { value: 'chemical_circulation', label: 'Chemical clean with system circulation' },
            ],
          },
          {
            key: 'cleanerProduct',
            type: 'text',
            label: 'Cleaning chemical (product)',
            validation: { required: true },
          },
          {
            key: 'cleanerDose',
            type: 'number',
            label: 'Cleaner dose',
            suffix: 'L',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'contactTime',
            type: 'number',
            label: 'Cleaner circulation time',
            suffix: 'h',
            helpText: "As the cleaner's instructions require",
            validation: { min: 0, max: 720 },
          },
          {
            key: 'circulationTemperature',
            type: 'number',
            label: 'Circulation temperature',
            suffix: '°C',
            validation: { min: 0, max: 90 },
          },
          select('radiatorsFlushedIndividually', 'Radiators flushed individually', yesNoOptions),
          {
            key: 'flushDuration',
            type: 'number',
            label: 'Flushing time',
            suffix: 'min',
            validation: { min: 0, max: 1440 },
          },
          {
            key: 'debrisRemoved',
            type: 'select',
            label: 'Debris removed',
            options: [
              { value: 'none', label: 'None' },
              { value: 'light', label: 'Light' },
              { value: 'moderate', label: 'Moderate' },
              { value: 'heavy', label: 'Heavy' },
            ],
          },
          {
            key: 'flushWaterDisposal',
            type: 'select',
            label: 'Flush water disposed of to',
            options: [
              { value: 'foul_drain', label: 'Foul drain' },
              { value: 'collected', label: 'Collected for licensed disposal' },
            ],
          },
          select(
            'boilerBypassed',
            'Boiler isolated or bypassed during power flushing',
            yesNoNaOptions,
            { visibleWhen: { field: 'cleansingMethod', op: 'eq', value: 'power_flush' } },
          ),
          select('neutraliserUsed', 'Neutraliser used after an acid cleaner', yesNoNaOptions),
          {
            key: 'cleanerFlushedOut',
            type: 'checkbox',
            label: 'Cleaner fully flushed out before the inhibitor was dosed',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'flushResults',
        title: 'Flushing Result',
        columns: 2,
        fields: [
          {
            key: 'mainsTds',
            type: 'number',
            label: 'Mains water TDS',
            suffix: 'ppm',
            validation: { required: true, min: 0, max: 2000 },
          },
          {
            key: 'systemTdsAfter',
            type: 'number',
            label: 'System water TDS after flushing',
            suffix: 'ppm',
            validation: { required: true, min: 0, max: 5000 },
          },
          {
            key: 'tdsDifferencePercent',
            type: 'number',
            label: 'TDS difference from mains',
            suffix: '%',
            helpText: 'Flushing is complete when system water is within 10% of the mains',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'flushWaterClarity',
            type: 'select',
            label: 'Appearance of flush water',
            options: [
              { value: 'clear', label: 'Clear' },
              { value: 'slightly_discoloured', label: 'Slightly discoloured' },
              { value: 'discoloured', label: 'Discoloured' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'checks',
    label: 'Checks',
    title: 'Protection & Water Tests',
    content: [
      {
        kind: 'section',
        key: 'protection',
        title: 'Inhibitor & Protection',
        columns: 2,
        fields: [
          {
            key: 'inhibitorProduct',
            type: 'text',
            label: 'Inhibitor (product)',
            validation: { required: true },
          },
          {
            key: 'inhibitorDose',
            type: 'number',
            label: 'Inhibitor dose',
            suffix: 'L',
            validation: { required: true, min: 0, max: 100 },
          },
          select('inhibitorConcentrationTest', 'Inhibitor concentration test', passFailNaOptions),
          {
            key: 'inhibitorTestMethod',
            type: 'select',
            label: 'Test method',
            options: [
              { value: 'test_kit', label: 'On-site test kit' },
              { value: 'lab_sample', label: 'Laboratory sample' },
              { value: 'dip_strip', label: 'Dip strip' },
            ],
          },
          select('waterSampleSentToLab', 'Water sample sent for laboratory analysis', yesNoOptions),
          select('magneticFilterInstalled', 'Magnetic filter installed', yesNoOptions),
          {
            key: 'filterMake',
            type: 'text',
            label: 'Filter make / model',
            visibleWhen: { field: 'magneticFilterInstalled', op: 'eq', value: 'yes' },
          },
          {
            key: 'scaleReducerFitted',
            type: 'select',
            label: 'Scale reducer fitted',
            helpText: 'Required where water hardness exceeds 200 ppm',
            options: yesNoNaOptions,
          },
          select('antifreezeUsed', 'Antifreeze added', yesNoOptions),
          {
            key: 'antifreezeConcentration',
            type: 'number',
            label: 'Antifreeze concentration',
            suffix: '%',
            validation: { min: 0, max: 60 },
            visibleWhen: { field: 'antifreezeUsed', op: 'eq', value: 'yes' },
          },
          select(
            'inhibitorLabelAttached',
            'Inhibitor label attached near the boiler',
            yesNoOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'waterTests',
        title: 'Water Tests',
        columns: 2,
        fields: [
          {
            key: 'phValue',
            type: 'number',
            label: 'System water pH',
            validation: { min: 0, max: 14 },
          },
          {
            key: 'ironContent',
            type: 'number',
            label: 'Iron content',
            suffix: 'ppm',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'copperContent',
            type: 'number',
            label: 'Copper content',
            suffix: 'ppm',
            validation: { min: 0, max: 1000 },
          },
          {
            key: 'waterHardness',
            type: 'number',
            label: 'Mains water hardness',
            suffix: 'ppm CaCO3',
            validation: { min: 0, max: 1000 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'afterRefill',
        title: 'After Refilling',
        columns: 2,
        fields: [
          {
            key: 'systemPressureAfter',
            type: 'number',
            label: 'System pressure (cold)',
            suffix: 'bar',
            validation: { min: 0, max: 6 },
            visibleWhen: { field: 'systemType', op: 'eq', value: 'sealed' },
          },
          select('systemBled', 'System vented of air', yesNoOptions),
          select('leaksChecked', 'System checked for leaks after refilling', yesNoOptions),
          select('radiatorsHeatEvenly', 'All radiators heat evenly', yesNoOptions),
          select('radiatorsBalanced', 'System balanced', yesNoOptions),
          select('benchmarkUpdated', 'Benchmark checklist updated', yesNoNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'notes',
        fields: [{ key: 'additionalNotes', type: 'textarea', label: 'Additional notes' }],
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
        key: 'statements',
        fields: [
          confirmation(
            'bs7593Compliance',
            "The system has been cleansed, flushed and protected in accordance with BS 7593:2019 and the boiler manufacturer's instructions",
          ),
          {
            key: 'customerAdviceGiven',
            type: 'checkbox',
            label: 'Customer advised that inhibitor levels should be tested every year',
          },
          { key: 'nextTestDue', type: 'date', label: 'Next inhibitor test due' },
        ],
      },
      signaturesSection([engineer, customer]),
    ],
  },
];

const inWorkingOrder = { op: 'eq', value: 'yes' } as const;

const schema: FormSchema = {
  typeCode: 'GS-03',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'GS-03 BS 7593:2019 Cleansing Requirements',
    items: [
      { label: 'Date of cleansing recorded', field: 'serviceDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Engineer named', field: 'engineerName' },
      { label: 'System type recorded', field: 'systemType' },
      { label: 'Heat exchanger material recorded', field: 'heatExchangerMaterial' },
      { label: 'Cleansing method recorded', field: 'cleansingMethod' },
      { label: 'Cleaning chemical recorded', field: 'cleanerProduct' },
      { label: 'Cleaner flushed out before inhibitor dosed', field: 'cleanerFlushedOut' },
      { label: 'Mains water TDS recorded', field: 'mainsTds' },
      { label: 'System water TDS after flushing recorded', field: 'systemTdsAfter' },
      {
        label: 'Flush water runs clear',
        field: 'flushWaterClarity',
        expect: { op: 'eq', value: 'clear' },
      },
      { label: 'Inhibitor product recorded', field: 'inhibitorProduct' },
      { label: 'Inhibitor dose recorded', field: 'inhibitorDose' },
      passedCheck('Inhibitor concentration confirmed', 'inhibitorConcentrationTest'),
      { label: 'System water pH recorded', field: 'phValue' },
      {
        label: 'Magnetic filter installed (BS 7593:2019)',
        field: 'magneticFilterInstalled',
        expect: inWorkingOrder,
        severity: 'advisory',
      },
      yesCheck('Inhibitor label attached', 'inhibitorLabelAttached'),
      yesCheck('System checked for leaks', 'leaksChecked'),
      { label: 'BS 7593:2019 declaration made', field: 'bs7593Compliance' },
      { label: 'Customer advised on annual testing', field: 'customerAdviceGiven' },
      { label: 'Signed by the engineer', field: 'engineerSignature' },
    ],
  },
  warnings: [
    {
      field: 'tdsDifferencePercent',
      op: 'gt',
      value: 10,
      message: 'System water TDS more than 10% above the mains: continue flushing (BS 7593)',
    },
    {
      field: 'phValue',
      op: 'lt',
      value: 6.5,
      message: 'System water pH below 6.5: acidic water attacks the system',
    },
    {
      field: 'phValue',
      op: 'gt',
      value: 8.5,
      message: 'System water pH above 8.5: risk of corrosion to aluminium heat exchangers',
    },
    {
      field: 'ironContent',
      op: 'gt',
      value: 1,
      message: 'Iron above 1 ppm after cleansing: corrosion debris remains in the system',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'BS 7593:2019 — Treatment of water in domestic hot water central heating systems',
    certRefField: 'certRef',
    expiryDateField: 'nextTestDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'serviceDate', label: 'Date of Cleansing', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'inhibitorProduct', label: 'Inhibitor' },
    ],
    disclaimer:
      'Inhibitor protection should be tested annually and topped up whenever the system is drained.',
    signatures: [signerOnPdf(engineer), signerOnPdf(customer)],
  }),
};

export default schema;
