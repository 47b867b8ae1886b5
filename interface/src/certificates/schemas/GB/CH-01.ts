import type { FormSchema, Section, Step } from '../../schema/types';
import { customerSigner, declarationStep, issuerSigner, signerOnPdf } from '../shared/declaration';
import { confirmation, select } from '../shared/fields';
import { coAlarmFields, visitFields } from '../shared/heating-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, satisfactoryNaOptions, yesNoOptions } from '../shared/options';

const title = 'Chimney Sweeping Certificate';

const sweep = issuerSigner('Chimney sweep', 'sweep', {
  additionalInfo: [{ key: 'membershipNo', label: 'Membership no.' }],
});

const customer = customerSigner();

const defectSections: readonly Section[] = [
  {
    key: 'defect',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'select',
        label: 'Where',
        validation: { required: true },
        options: [
          { value: 'appliance', label: 'Appliance' },
          { value: 'fireplace_hearth', label: 'Fireplace / hearth' },
          { value: 'flue', label: 'Flue / liner' },
          { value: 'stack', label: 'Chimney stack' },
          { value: 'pot_cowl', label: 'Pot / cowl' },
          { value: 'other', label: 'Other' },
        ],
      },
      {
        key: 'severity',
        type: 'select',
        label: 'Severity',
        options: [
          { value: 'advisory', label: 'Advisory' },
          { value: 'attention_required', label: 'Attention required' },
          { value: 'dangerous', label: 'Dangerous — do not use' },
        ],
      },
      { key: 'description', type: 'textarea', label: 'Defect', colSpan: 2 },
      { key: 'actionRecommended', type: 'text', label: 'Action recommended' },
      { key: 'actionTaken', type: 'text', label: 'Action taken today' },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Sweep',
    content: [
      {
        kind: 'section',
        key: 'visit',
        title: 'Property',
        columns: 2,
        fields: visitFields({ dateKey: 'dateSwept', dateLabel: 'Date swept' }),
      },
      {
        kind: 'section',
        key: 'sweepDetails',
        title: 'Chimney Sweep',
        columns: 2,
        fields: [
          { key: 'sweepName', type: 'text', label: 'Sweep name', validation: { required: true } },
          { key: 'sweepCompany', type: 'text', label: 'Company name' },
          { key: 'sweepContact', type: 'text', label: 'Phone' },
          {
            key: 'sweepAssociation',
            type: 'select',
            label: 'Trade association',
            options: [
              { value: 'nacs', label: 'National Association of Chimney Sweeps (NACS)' },
              { value: 'guild', label: 'Guild of Master Chimney Sweeps' },
              { value: 'apics', label: 'Association of Professional Independent Chimney Sweeps' },
              { value: 'sweep_smart', label: 'Sweep Smart' },
              { value: 'none', label: 'None' },
            ],
          },
          {
            key: 'membershipNo',
            type: 'text',
            label: 'Membership number',
            visibleWhen: { field: 'sweepAssociation', op: 'neq', value: 'none' },
          },
        ],
      },
    ],
  },
  {
    key: 'chimney',
    label: 'Chimney',
    title: 'Chimney, Appliance & Sweeping',
    content: [
      {
        kind: 'section',
        key: 'flue',
        title: 'Appliance & Flue',
        columns: 2,
        fields: [
          {
            key: 'applianceType',
            type: 'select',
            label: 'Appliance served',
            options: [
              { value: 'open_fire', label: 'Open fire' },
              { value: 'wood_stove', label: 'Wood burning stove' },
              { value: 'multi_fuel_stove', label: 'Multi-fuel stove' },
              { value: 'range_cooker', label: 'Range cooker' },
              { value: 'boiler', label: 'Boiler' },
              { value: 'oil_appliance', label: 'Oil appliance' },
              { value: 'gas_appliance', label: 'Gas appliance' },
            ],
          },
          {
            key: 'fuelType',
            type: 'select',
            label: 'Fuel burned',
            options: [
              { value: 'wood', label: 'Wood' },
              { value: 'smokeless', label: 'Smokeless fuel' },
              { value: 'coal', label: 'House coal' },
              { value: 'oil', label: 'Oil' },
              { value: 'gas', label: 'Gas' },
            ],
          },
          { key: 'roomLocation', type: 'text', label: 'Room', placeholder: 'e.g. Lounge' },
          {
            key: 'flueType',
            type: 'select',
            label: 'Flue',
            options: [
              { value: 'masonry_unlined', label: 'Masonry, unlined' },
              { value: 'masonry_clay', label: 'Masonry, clay liners' },
              { value: 'flexible_liner', label: 'Flexible stainless liner' },
              { value: 'system_chimney', label: 'Factory-made system chimney' },
            ],
          },
          select('flueLinerCondition', 'Flue / liner condition (as seen)', satisfactoryNaOptions),
          { key: 'lastSweptDate', type: 'date', label: 'Last swept (if known)' },
        ],
      },
      {
        kind: 'section',
        key: 'sweeping',
        title: 'Sweeping',
        columns: 2,
        fields: [
          {
            key: 'sweepingMethod',
            type: 'select',
            label: 'Sweeping method',
            validation: { required: true },
            options: [
              { value: 'brush_below', label: 'Brush from below' },
              { value: 'brush_above', label: 'Brush from above' },
              { value: 'rotary_power', label: 'Rotary power sweep' },
              { value: 'vacuum_brush', label: 'Brush with vacuum' },
            ],
          },
          {
            key: 'sootQuantity',
            type: 'select',
            label: 'Soot removed',
            options: [
              { value: 'light', label: 'Light' },
              { value: 'moderate', label: 'Moderate' },
              { value: 'heavy', label: 'Heavy' },
            ],
          },
          {
            key: 'creosoteDeposits',
            type: 'select',
            label: 'Tar / creosote glazing',
            options: [
              { value: 'none', label: 'None' },
              { value: 'stage_1', label: 'Stage 1 — dusty, brushable' },
              { value: 'stage_2', label: 'Stage 2 — flaky, crunchy' },
              { value: 'stage_3', label: 'Stage 3 — glazed tar' },
            ],
          },
          select('obstructions', 'Obstruction found', yesNoOptions),
          select('nestRemoved', 'Bird nest removed', yesNoOptions),
          select('cctvInspection', 'CCTV inspection carried out', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'afterSweep',
        title: 'After Sweeping',
        columns: 2,
        fields: [
          select('smokeTest', 'Smoke draw test', passFailNaOptions),
          select('cowlCondition', 'Pot and cowl (visual)', satisfactoryNaOptions),
          select('stackCondition', 'Chimney stack (visual from ground)', satisfactoryNaOptions),
          select('ventilation', 'Air supply to the appliance', satisfactoryNaOptions),
          ...coAlarmFields,
          {
            key: 'sweepingFrequency',
            type: 'select',
            label: 'Recommended sweeping frequency',
            options: [
              { value: 'annually', label: 'Once a year' },
              { value: 'twice_yearly', label: 'Twice a year (wood in use)' },
              { value: 'quarterly', label: 'Quarterly (bituminous coal)' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'defects',
    label: 'Defects',
    title: 'Defects & Advice',
    content: [
      {
        kind: 'section',
        key: 'defectSummary',
        columns: 2,
        fields: [
          {
            key: 'defectsFound',
            type: 'select',
            label: 'Defects found',
            defaultValue: 'no',
            options: yesNoOptions,
          },
          {
            key: 'warningNoticeIssued',
            type: 'select',
            label: 'Warning / do-not-use notice issued',
            defaultValue: 'no',
            options: yesNoOptions,
            visibleWhen: { field: 'defectsFound', op: 'eq', value: 'yes' },
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'defects',
        itemLabel: 'Defect',
        titleTemplate: 'Defect {n}',
        minItems: 0,
        maxItems: 20,
        defaultItem: blankItem(defectSections, { severity: 'advisory' }),
        sections: defectSections,
        visibleWhen: { field: 'defectsFound', op: 'eq', value: 'yes' },
      },
    ],
  },
  declarationStep(
    [
      { key: 'remarks', type: 'textarea', label: 'Remarks' },
      { key: 'nextSweepDate', type: 'date', label: 'Next sweep due' },
      confirmation(
        'sweepDeclaration',
        'I confirm the flue named above has been swept from end to end and, where stated, tested for draw',
      ),
    ],
    [sweep, customer],
  ),
];

const schema: FormSchema = {
  typeCode: 'CH-01',
  country: 'GB',
  title,
  version: 2,
  issueDateField: 'dateSwept',
  steps,
  complianceChecklist: {
    title: 'CH-01 Sweeping Certificate Requirements',
    items: [
      { label: 'Date swept recorded', field: 'dateSwept' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Sweep named', field: 'sweepName' },
      { label: 'Sweeping method recorded', field: 'sweepingMethod' },
      { label: 'Smoke draw test result recorded', field: 'smokeTest' },
      { label: 'Sweeping declaration made', field: 'sweepDeclaration' },
      { label: 'Signed by the sweep', field: 'sweepSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Building Regulations Approved Document J',
    certRefField: 'certRef',
    expiryDateField: 'nextSweepDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'dateSwept', label: 'Date Swept', format: 'date' },
      { key: 'propertyAddress', label: 'Property Address' },
      { key: 'clientName', label: 'Customer' },
      { key: 'roomLocation', label: 'Flue Swept' },
    ],
    disclaimer:
      'Many home insurers ask for proof that chimneys in use are swept at least once a year.',
    signatures: [signerOnPdf(sweep), signerOnPdf(customer)],
  }),
};

export default schema;
