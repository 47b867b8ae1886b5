import type { FieldOption, FormSchema, Section, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { radioGroup, required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';

const assessor = issuerSigner('Assessor', 'assessor');

const dutyHolder = customerSigner('Duty Holder', true);

const riskLevelOptions: readonly FieldOption[] = [
  { value: 'low', label: 'Low' },
  { value: 'medium', label: 'Medium' },
  { value: 'high', label: 'High' },
];

const storageTank = { field: 'cwstPresent', op: 'eq', value: 'yes' } as const;

const seldomUsedOutletSections: readonly Section[] = [
  {
    key: 'outlet',
    columns: 2,
    fields: [
      {
        key: 'outletLocation',
        type: 'text',
        label: 'Location',
        validation: { required: true },
      },
      {
        key: 'outletType',
        type: 'select',
        label: 'Outlet',
        options: [
          { value: 'shower', label: 'Shower' },
          { value: 'tap', label: 'Tap' },
          { value: 'hose', label: 'Hose or spray' },
          { value: 'wc', label: 'WC' },
          { value: 'other', label: 'Other' },
        ],
      },
      {
        key: 'usageFrequency',
        type: 'select',
        label: 'Used',
        options: [
          { value: 'monthly', label: 'About monthly' },
          { value: 'rarely', label: 'Rarely' },
          { value: 'never', label: 'Not in use' },
        ],
      },
      {
        key: 'flushingRegime',
        type: 'select',
        label: 'Recommended control',
        options: [
          { value: 'weekly_flush', label: 'Flush weekly' },
          { value: 'remove', label: 'Remove outlet and cut back the dead leg' },
          { value: 'none', label: 'None needed' },
        ],
      },
    ],
  },
];

const riskItemSections: readonly Section[] = [
  {
    key: 'risk',
    columns: 2,
    fields: [
      { key: 'hazard', type: 'text', label: 'Hazard', validation: { required: true } },
      { key: 'location', type: 'text', label: 'Location' },
      select('likelihood', 'Likelihood', riskLevelOptions),
      select('severity', 'Severity', riskLevelOptions),
      select('riskRating', 'Risk rating', riskLevelOptions),
      { key: 'existingControls', type: 'textarea', label: 'Existing controls', colSpan: 2 },
    ],
  },
];

const tempReadingSections: readonly Section[] = [
  {
    key: 'reading',
    columns: 3,
    fields: [
      { key: 'outlet', type: 'text', label: 'Outlet', validation: { required: true } },
      {
        key: 'outletRole',
        type: 'select',
        label: 'Role',
        options: [
          { value: 'sentinel_near', label: 'Sentinel — nearest' },
          { value: 'sentinel_far', label: 'Sentinel — furthest' },
          { value: 'tmv', label: 'TMV outlet' },
          { value: 'other', label: 'Other' },
        ],
      },
      {
        key: 'hotTemp',
        type: 'number',
        label: 'Hot after 1 min',
        suffix: '°C',
        validation: { min: 0, max: 100 },
      },
      {
        key: 'coldTemp',
        type: 'number',
        label: 'Cold after 2 min',
        suffix: '°C',
        validation: { min: 0, max: 100 },
      },
      {
        key: 'mixedTemp',
        type: 'number',
        label: 'Mixed',
        suffix: '°C',
        validation: { min: 0, max: 100 },
      },
    ],
  },
];

const actionSections: readonly Section[] = [
  {
    key: 'action',
    columns: 2,
    fields: [
      {
        key: 'action',
        type: 'textarea',
        label: 'Recommended action',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'priority',
        type: 'select',
        label: 'Priority',
        options: [
          { value: 'immediate', label: 'Immediate' },
          { value: 'high', label: 'High — within 1 month' },
          { value: 'medium', label: 'Medium — within 3 months' },
          { value: 'low', label: 'Low — within 12 months' },
        ],
      },
      { key: 'responsibleParty', type: 'text', label: 'Responsible' },
      { key: 'targetDate', type: 'date', label: 'Target date' },
      { key: 'completed', type: 'checkbox', label: 'Completed' },
    ],
  },
];

const steps: Step[] = [
  {
    key: 'premises',
    label: 'Premises',
    title: 'Premises & Duty Holder',
    content: [
      {
        kind: 'section',
        key: 'assessment',
        title: 'Assessment',
        columns: 2,
        fields: [
          certRefField('Assessment reference'),
          workDate('assessmentDate', 'Assessment date'),
          { key: 'previousAssessmentDate', type: 'date', label: 'Previous assessment' },
          {
            key: 'reviewDate',
            type: 'date',
            label: 'Review due by',
            helpText: 'Sooner if the system, the use of the building or the occupants change',
          },
        ],
      },
      {
        kind: 'section',
        key: 'premisesDetails',
        title: 'Premises',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Premises address',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'premisesType',
            type: 'select',
            label: 'Type of premises',
            options: [
              { value: 'residential_let', label: 'Residential let' },
              { value: 'hmo', label: 'House in multiple occupation' },
              { value: 'office', label: 'Office' },
              { value: 'care_home', label: 'Care home' },
              { value: 'hotel', label: 'Hotel' },
              { value: 'school', label: 'School' },
              { value: 'industrial', label: 'Industrial' },
              { value: 'leisure', label: 'Leisure' },
            ],
          },
          {
            key: 'occupancy',
            type: 'select',
            label: 'Occupancy',
            options: [
              { value: 'occupied', label: 'Occupied' },
              { value: 'vacant', label: 'Vacant' },
              { value: 'seasonal', label: 'Seasonal or intermittent' },
            ],
          },
          {
            key: 'numberOfOccupants',
            type: 'number',
            label: 'Number of occupants',
            validation: { min: 0 },
          },
          {
            key: 'susceptibleOccupants',
            type: 'select',
            label: 'Occupants at increased risk',
            helpText: 'Over 45, smokers, heavy drinkers, the immunocompromised',
            options: yesNoOptions,
          },
          {
            key: 'buildingDescription',
            type: 'textarea',
            label: 'Description of the building and its water systems',
            colSpan: 2,
          },
          select('schematicAvailable', 'Up-to-date schematic available', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'dutyHolder',
        title: 'Duty Holder',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Duty holder (landlord or employer)',
            validation: { required: true },
          },
          {
            key: 'responsiblePerson',
            type: 'text',
            label: 'Appointed responsible person',
          },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
        ],
      },
    ],
  },
  {
    key: 'coldWater',
    label: 'Cold Water',
    title: 'Cold Water System',
    content: [
      {
        kind: 'section',
        key: 'supply',
        title: 'Supply',
        columns: 2,
        fields: [
          {
            key: 'waterSource',
            type: 'select',
            label: 'Source',
            options: [
              { value: 'mains', label: 'Mains' },
              { value: 'private', label: 'Private (borehole, well, spring)' },
              { value: 'both', label: 'Both' },
            ],
          },
          {
            key: 'incomingMainsTemp',
            type: 'number',
            label: 'Incoming mains temperature',
            suffix: '°C',
            validation: { min: 0, max: 40 },
          },
          {
            key: 'waterTreatment',
            type: 'select',
            label: 'Water treatment',
            options: [
              { value: 'none', label: 'None' },
              { value: 'softener', label: 'Softener' },
              { value: 'chlorine_dioxide', label: 'Chlorine dioxide' },
              { value: 'ionisation', label: 'Copper–silver ionisation' },
            ],
          },
          {
            key: 'coldSentinelMax',
            type: 'number',
            label: 'Highest cold reading at sentinel outlets (after 2 min)',
            suffix: '°C',
            validation: { min: 0, max: 60 },
          },
          select(
            'coldPipeworkInsulated',
            'Cold pipework insulated away from heat sources',
            yesNoOptions,
          ),
          select('cwstPresent', 'Cold water storage tank present', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'storageTank',
        title: 'Cold Water Storage Tank',
        columns: 2,
        visibleWhen: storageTank,
        fields: [
          { key: 'cwstLocation', type: 'text', label: 'Location' },
          {
            key: 'cwstCapacity',
            type: 'number',
            label: 'Capacity',
            suffix: 'litres',
            validation: { min: 0 },
          },
          {
            key: 'cwstTemp',
            type: 'number',
            label: 'Stored water temperature',
            suffix: '°C',
            validation: { min: 0, max: 60 },
          },
          {
            key: 'cwstCondition',
            type: 'select',
            label: 'Internal condition',
            options: [
              { value: 'good', label: 'Good — clean, no debris' },
              { value: 'fair', label: 'Fair — light sediment' },
              { value: 'poor', label: 'Poor — debris, biofilm or corrosion' },
            ],
          },
          select(
            'cwstLidInsulated',
            'Close-fitting lid, insulation and screened vents',
            yesNoOptions,
          ),
          { key: 'cwstLastCleaned', type: 'date', label: 'Last cleaned and disinfected' },
        ],
      },
    ],
  },
  {
    key: 'hotWater',
    label: 'Hot Water',
    title: 'Hot Water System & Little-Used Outlets',
    content: [
      {
        kind: 'section',
        key: 'hotSystem',
        columns: 2,
        fields: [
          {
            key: 'hotWaterSystemType',
            type: 'select',
            label: 'Hot water system',
            options: [
              { value: 'combination', label: 'Combination boiler' },
              { value: 'unvented', label: 'Unvented cylinder' },
              { value: 'vented', label: 'Vented cylinder' },
              { value: 'calorifier', label: 'Calorifier with circulation' },
              { value: 'point_of_use', label: 'Point-of-use heaters' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          {
            key: 'calorifierFlowTemp',
            type: 'number',
            label: 'Stored / flow temperature',
            suffix: '°C',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'calorifierReturnTemp',
            type: 'number',
            label: 'Return temperature',
            suffix: '°C',
            helpText: 'Circulating systems only',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'hotSentinelMin',
            type: 'number',
            label: 'Lowest hot reading at sentinel outlets (after 1 min)',
            suffix: '°C',
            validation: { min: 0, max: 100 },
          },
          select('tmvsPresent', 'Thermostatic mixing valves present', yesNoOptions),
          {
            key: 'tmvCount',
            type: 'number',
            label: 'Number of TMVs',
            validation: { min: 0 },
            visibleWhen: { field: 'tmvsPresent', op: 'eq', value: 'yes' },
          },
          select('showersPresent', 'Showers present', yesNoOptions),
          select(
            'aerosolEquipment',
            'Spa pools, hoses or other spray-producing equipment',
            yesNoOptions,
          ),
          select('deadLegs', 'Dead legs or redundant pipework', yesNoOptions),
          select('hotPipeworkInsulated', 'Hot pipework insulated', yesNoOptions),
          select('expansionVessels', 'Non-flow-through expansion vessels', yesNoNaOptions),
        ],
      },
      {
        kind: 'repeating',
        key: 'seldomUsedOutlets',
        itemLabel: 'Outlet',
        titleTemplate: '{outletLocation}',
        minItems: 0,
        maxItems: 50,
        defaultItem: blankItem(seldomUsedOutletSections, { flushingRegime: 'weekly_flush' }),
        sections: seldomUsedOutletSections,
      },
    ],
  },
  {
    key: 'riskItems',
    label: 'Risk Items',
    title: 'Risks & Temperature Readings',
    content: [
      {
        kind: 'repeating',
        key: 'riskItems',
        itemLabel: 'Risk',
        titleTemplate: '{hazard}',
        minItems: 0,
        maxItems: 50,
        defaultItem: blankItem(riskItemSections),
        sections: riskItemSections,
      },
      {
        kind: 'repeating',
        key: 'tempReadings',
        itemLabel: 'Reading',
        titleTemplate: '{outlet}',
        minItems: 0,
        maxItems: 100,
        defaultItem: blankItem(tempReadingSections),
        sections: tempReadingSections,
      },
      {
        kind: 'section',
        key: 'overall',
        title: 'Overall Risk',
        columns: 2,
        fields: [
          radioGroup('overallRisk', 'Overall risk', riskLevelOptions, required),
          { key: 'riskSummary', type: 'textarea', label: 'Summary of findings', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'actions',
    label: 'Actions',
    title: 'Actions & Control Scheme',
    content: [
      {
        kind: 'repeating',
        key: 'actions',
        itemLabel: 'Action',
        titleTemplate: 'Action {n}',
        minItems: 0,
        maxItems: 50,
        defaultItem: blankItem(actionSections, { completed: false }),
        sections: actionSections,
      },
      {
        kind: 'section',
        key: 'controlScheme',
        title: 'Written Scheme of Control (HSG274)',
        columns: 2,
        fields: [
          select('writtenScheme', 'Written control scheme in place', yesNoOptions),
          select('monthlyTempChecks', 'Monthly sentinel temperature checks', yesNoNaOptions),
          select(
            'quarterlyShowerheads',
            'Quarterly showerhead cleaning and descaling',
            yesNoNaOptions,
          ),
          select('annualTankInspection', 'Annual storage tank inspection', yesNoNaOptions),
          select('logBookKept', 'Log book of checks kept', yesNoOptions),
          select(
            'trainingRequired',
            'Training recommended for the responsible person',
            yesNoOptions,
          ),
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Assessor & Declarations',
    content: [
      {
        kind: 'section',
        key: 'assessorDetails',
        title: 'Assessor',
        columns: 2,
        fields: [
          {
            key: 'assessorName',
            type: 'text',
            label: 'Assessor name',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company' },
          {
            key: 'assessorQualification',
            type: 'text',
            label: 'Qualification',
            placeholder: 'e.g. City & Guilds 6030-03',
          },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          {
            key: 'limitations',
            type: 'textarea',
            label: 'Scope and limitations of the assessment',
            colSpan: 2,
          },
        ],
      },
      signaturesSection([assessor, dutyHolder], {
        statement:
          'This assessment was carried out in accordance with the HSE Approved Code of Practice L8 and HSG274. It must be reviewed regularly and whenever there is reason to suspect it is no longer valid.',
      }),
    ],
  },
];

const title = 'Legionella Risk Assessment';

const schema: FormSchema = {
  typeCode: 'LG-04',
  country: 'GB',
  title,
  version: 2,
  issueDateField: 'assessmentDate',
  steps,
  complianceChecklist: {
    title: 'ACoP L8 Risk Assessment Requirements',
    items: [
      { label: 'Assessment date recorded', field: 'assessmentDate' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Duty holder identified', field: 'clientName' },
      { label: 'Responsible person identified', field: 'responsiblePerson' },
      { label: 'Occupant susceptibility assessed', field: 'susceptibleOccupants' },
      { label: 'Hot water system described', field: 'hotWaterSystemType' },
      { label: 'Risks identified', field: 'riskItems' },
      { label: 'Overall risk rated', field: 'overallRisk' },
      { label: 'Control actions recorded', field: 'actions' },
      { label: 'Review date set', field: 'reviewDate' },
      { label: 'Assessor named', field: 'assessorName' },
      { label: 'Signed by the assessor', field: 'assessorSignature' },
    ],
  },
  warnings: [
    {
      field: 'cwstTemp',
      op: 'gt',
      value: 20,
      message: 'Stored cold water above 20 °C: Legionella can multiply',
    },
    {
      field: 'coldSentinelMax',
      op: 'gt',
      value: 20,
      message: 'Cold water at a sentinel outlet above 20 °C after two minutes',
    },
    {
      field: 'calorifierFlowTemp',
      op: 'lt',
      value: 60,
      message: 'Hot water stored below 60 °C',
    },
    {
      field: 'calorifierReturnTemp',
      op: 'lt',
      value: 50,
      message: 'Hot water return below 50 °C (55 °C in healthcare premises)',
    },
    {
      field: 'hotSentinelMin',
      op: 'lt',
      value: 50,
      message: 'Hot water at a sentinel outlet below 50 °C after one minute',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'HSE ACoP L8 and HSG274 — Control of Legionella bacteria in water systems',
    certRefField: 'certRef',
    expiryDateField: 'reviewDate',
    coverFields: [
      { key: 'certRef', label: 'Assessment Ref' },
      { key: 'assessmentDate', label: 'Assessment Date', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Duty Holder' },
      { key: 'overallRisk', label: 'Overall Risk', format: 'enum' },
    ],
    disclaimer:
      'The duty holder must put the recommended controls in place and keep records of monitoring.',
    signatures: [signerOnPdf(assessor), signerOnPdf(dutyHolder)],
  }),
};

export default schema;
