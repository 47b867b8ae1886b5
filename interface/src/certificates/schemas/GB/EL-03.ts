import type { FormSchema, ItemDefaults, Section } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { rcdTripTimeWarnings } from '../shared/electrical-parts';
import { radioGroup, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { satisfactoryOptions, yesNoTitleCaseOptions } from '../shared/options';
import { addressFields } from '../shared/property';

const limitationSections: readonly Section[] = [
  {
    key: 'limitationFields',
    fields: [{ key: 'limitation', type: 'text', label: 'Agreed limitation or exclusion' }],
  },
];

const inspectionItemSections: readonly Section[] = [
  {
    key: 'inspectionFields',
    columns: 3,
    fields: [
      { key: 'code', type: 'text', label: 'Code', helpText: 'BS 7671 reference' },
      { key: 'description', type: 'text', label: 'Description', colSpan: 2 },
      {
        key: 'status',
        type: 'radio-group',
        label: 'Status',
        // The outcomes of a condition report's schedule; "PASS" stays the stored value of an
        // acceptable item so earlier reports read the same, and their "FAIL" still prints as written.
        options: [
          { value: 'PASS', label: 'Acceptable' },
          { value: 'C1', label: 'C1' },
          { value: 'C2', label: 'C2' },
          { value: 'C3', label: 'C3' },
          { value: 'FI', label: 'FI' },
          { value: 'NV', label: 'N/V' },
          { value: 'LIM', label: 'LIM' },
          { value: 'NA', label: 'N/A' },
        ],
        validation: { required: true },
      },
      { key: 'notes', type: 'text', label: 'Notes', colSpan: 2 },
    ],
  },
];

// The schedule every new report starts with, in BS 7671 order.
const inspectionSchedule: readonly (readonly [code: string, description: string])[] = [
  ['1.1', 'Service cable adequately secured and protected'],
  ['1.2', 'Service head condition'],
  ['1.3', 'Meter tails adequate — size, condition, containment'],
  ['1.4', 'Isolator correctly located and accessible'],
  ['1.5', 'Main switch condition and operation'],
  ['2.1', 'Earthing conductor — size, condition, connections'],
  ['2.2', 'Main protective bonding conductors — size, condition, connections'],
  ['2.3', 'Bonding connections to water, gas, oil, structural steel'],
  ['2.4', 'Supplementary bonding conductors'],
  ['2.5', 'Earthing and bonding labels present'],
  ['3.1', 'Conductors correctly identified throughout'],
  ['3.2', 'Cables correctly supported and protected against mechanical damage'],
  ['3.3', 'Condition of insulation of live parts'],
  ['3.4', 'Non-sheathed cables enclosed in trunking/conduit'],
  ['3.5', 'Connections of live conductors — adequate and secure'],
  ['3.6', 'Adequate current-carrying capacity for connected load'],
  ['4.1', 'Presence and condition of overcurrent protective devices'],
  ['4.2', 'Correct coordination of overcurrent protective devices'],
  ['4.3', 'Correct type and rating of protective devices'],
  ['4.4', 'RCD protection where required (socket-outlets ≤32A)'],
  ['4.5', 'RCD rated residual operating current ≤30mA where required'],
  ['5.1', 'Correct connection of accessories and equipment'],
  ['5.2', 'Adequate enclosure of live parts'],
  ['5.3', 'Suitability of accessories for external influences'],
  ['5.4', 'Single-pole switching in line conductors only'],
  ['6.1', 'Fire barriers maintained and fire-stopped'],
  ['6.2', 'Protection against thermal effects'],
  ['7.1', 'Warning notices and labels present and correct'],
  ['7.2', 'Circuit chart or schedule present and correct'],
  ['7.3', 'Diagrams and documentation available'],
];

const initialInspectionItems: readonly ItemDefaults[] = inspectionSchedule.map(
  ([code, description]) => ({ code, description }),
);

const observationSections: readonly Section[] = [
  {
    key: 'observationDetails',
    columns: 2,
    fields: [
      {
        key: 'code',
        type: 'select',
        label: 'Classification code',
        options: [
          { value: 'C1', label: 'C1 — Danger present' },
          { value: 'C2', label: 'C2 — Potentially dangerous' },
          { value: 'C3', label: 'C3 — Improvement recommended' },
          { value: 'FI', label: 'FI — Further investigation' },
        ],
        validation: { required: true },
      },
      {
        key: 'location',
        type: 'text',
        label: 'Location / circuit',
        placeholder: 'e.g. Kitchen ring, Circuit 5',
      },
      {
        key: 'description',
        type: 'textarea',
        label: 'Observation',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'regulation',
        type: 'text',
        label: 'Regulation reference',
        placeholder: 'e.g. BS 7671 Reg. 411.3.3',
      },
    ],
  },
];

const passFailTitleCase = [
  { value: 'Pass', label: 'Pass' },
  { value: 'Fail', label: 'Fail' },
] as const;

const circuitSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Circuit Identity',
    columns: 2,
    fields: [
      { key: 'circuitNumber', type: 'text', label: 'Circuit number', placeholder: '1' },
      {
        key: 'designation',
        type: 'text',
        label: 'Designation',
        placeholder: 'e.g. Kitchen ring',
        validation: { required: true },
      },
      {
        key: 'description',
        type: 'text',
        label: 'Description',
        placeholder: 'e.g. Ring final circuit',
      },
      { key: 'locationServed', type: 'text', label: 'Location served' },
    ],
  },
  {
    key: 'protection',
    title: 'Protective Device & Conductors',
    columns: 3,
    fields: [
      {
        key: 'deviceType',
        type: 'select',
        label: 'Device type',
        options: [
          { value: 'MCB', label: 'MCB' },
          { value: 'RCBO', label: 'RCBO' },
          { value: 'RCD', label: 'RCD' },
          { value: 'Fuse', label: 'Fuse' },
          { value: 'Other', label: 'Other' },
        ],
      },
      {
        key: 'deviceCurve',
        type: 'select',
        label: 'Curve',
        options: [
          { value: 'B', label: 'B' },
          { value: 'C', label: 'C' },
          { value: 'D', label: 'D' },
          { value: 'NA', label: 'N/A' },
        ],
      },
      { key: 'deviceRating', type: 'text', label: 'Rating', suffix: 'A' },
      { key: 'rcdRating', type: 'text', label: 'RCD rating', suffix: 'mA' },
      { key: 'lineMm2', type: 'text', label: 'Line (mm²)', suffix: 'mm²' },
      { key: 'cpcMm2', type: 'text', label: 'CPC (mm²)', suffix: 'mm²' },
      { key: 'cableType', type: 'text', label: 'Cable type', placeholder: 'e.g. T&E, SWA' },
    ],
  },
  {
    key: 'testResults',
    title: 'Test Results',
    columns: 3,
    fields: [
      { key: 'r1r2', type: 'text', label: 'R1+R2', suffix: 'Ω' },
      { key: 'rn', type: 'text', label: 'Rn', suffix: 'Ω' },
      { key: 'r2', type: 'text', label: 'R2', suffix: 'Ω' },
      {
        key: 'irTestVoltage',
        type: 'select',
        label: 'IR test voltage',
        options: [
          { value: '250', label: '250V' },
          { value: '500', label: '500V' },
          { value: '1000', label: '1000V' },
        ],
      },
      { key: 'irLiveEarth', type: 'text', label: 'IR L-E', suffix: 'MΩ' },
      { key: 'irLiveNeutral', type: 'text', label: 'IR L-N', suffix: 'MΩ' },
      { key: 'irNeutralEarth', type: 'text', label: 'IR N-E', suffix: 'MΩ' },
      {
        key: 'polarity',
        type: 'radio-group',
        label: 'Polarity',
        options: [
          { value: 'Correct', label: 'Correct' },
          { value: 'Incorrect', label: 'Incorrect' },
        ],
      },
      { key: 'zs', type: 'text', label: 'Zs', suffix: 'Ω' },
      { key: 'maxZs', type: 'text', label: 'Max Zs', suffix: 'Ω' },
    ],
  },
  {
    key: 'rcdTests',
    title: 'RCD Tests',
    columns: 2,
    fields: [
      { key: 'rcdX1ms', type: 'text', label: '×1 trip time', suffix: 'ms' },
      radioGroup('rcdX1result', '×1 result', passFailTitleCase),
      { key: 'rcdX5ms', type: 'text', label: '×5 trip time', suffix: 'ms' },
      radioGroup('rcdX5result', '×5 result', passFailTitleCase),
    ],
  },
  {
    key: 'circuitRemarks',
    fields: [{ key: 'remarks', type: 'textarea', label: 'Remarks' }],
  },
];

const conditionReport: FormSchema = {
  typeCode: 'EL-03',
  country: 'GB',
  title: 'Electrical Installation Condition Report (EICR)',
  version: 2,
  issueDateField: 'inspectionDate',
  steps: [
    {
      key: 'meta',
      label: 'Report',
      title: 'Report Details',
      content: [
        {
          kind: 'section',
          key: 'reportDetails',
          columns: 2,
          fields: [
            requiredCertRefField('Report reference number', 'e.g. EICR-2025-001'),
            workDate('inspectionDate', 'Inspection date'),
            {
              key: 'edition',
              type: 'text',
              label: 'BS 7671 Edition',
              defaultValue: 'BS 7671:2018+A2:2022 (18th Edition)',
            },
          ],
        },
      ],
    },
    {
      key: 'installation',
      label: 'Installation',
      title: 'Installation Details',
      content: [
        {
          kind: 'section',
          key: 'address',
          title: 'Installation Address',
          columns: 2,
          fields: addressFields,
        },
        {
          kind: 'section',
          key: 'client',
          title: 'Client',
          columns: 2,
          fields: [
            {
              key: 'clientName',
              type: 'text',
              label: 'Client name',
              validation: { required: true },
            },
            { key: 'clientContact', type: 'text', label: 'Contact name' },
            { key: 'clientEmail', type: 'text', label: 'Email' },
            { key: 'clientPhone', type: 'text', label: 'Phone' },
          ],
        },
        {
          kind: 'section',
          key: 'reportContext',
          title: 'Report Context',
          columns: 2,
          fields: [
            {
              key: 'purposeOfReport',
              type: 'select',
              label: 'Purpose of report',
              options: [
                { value: 'periodic', label: 'Periodic inspection' },
                { value: 'change_of_occupancy', label: 'Change of occupancy' },
                { value: 'change_of_use', label: 'Change of use' },
                { value: 'mortgage', label: 'Mortgage / sale' },
                { value: 'insurance', label: 'Insurance requirement' },
                { value: 'other', label: 'Other' },
              ],
              validation: { required: true },
            },
            { key: 'dateOfPreviousInspection', type: 'date', label: 'Date of previous inspection' },
            radioGroup(
              'evidencePreviousInspection',
              'Evidence of previous inspection available',
              yesNoTitleCaseOptions,
            ),
            { key: 'estimatedAgeOfWiring', type: 'text', label: 'Estimated age of wiring (years)' },
            radioGroup(
              'occupierPresent',
              'Occupier present during inspection',
              yesNoTitleCaseOptions,
            ),
          ],
        },
        {
          kind: 'repeating',
          key: 'limitations',
          itemLabel: 'Limitation',
          titleTemplate: 'Limitation {_index}',
          minItems: 0,
          maxItems: 10,
          defaultItem: blankItem(limitationSections),
          sections: limitationSections,
        },
      ],
    },
    {
      key: 'supply',
      label: 'Supply',
      title: 'Supply & Earthing',
      content: [
        {
          kind: 'section',
          key: 'supplyCharacteristics',
          title: 'Supply Characteristics',
          columns: 2,
          fields: [
            {
              key: 'supplySource',
              type: 'select',
              label: 'Supply source',
              options: [
                { value: 'public', label: 'Public supply' },
                { value: 'private', label: 'Private supply' },
                { value: 'generator', label: 'Generator' },
                { value: 'inverter', label: 'Inverter / PV' },
                { value: 'other', label: 'Other' },
              ],
            },
            {
              key: 'phases',
              type: 'select',
              label: 'Phases',
              options: [
                { value: '1', label: 'Single phase' },
                { value: '3', label: 'Three phase' },
              ],
            },
            {
              key: 'nominalVoltage',
              type: 'number',
              label: 'Nominal voltage',
              defaultValue: '230',
              suffix: 'V',
            },
            {
              key: 'nominalFrequency',
              type: 'number',
              label: 'Nominal frequency',
              defaultValue: '50',
              suffix: 'Hz',
            },
            {
              key: 'supplyConductorSize',
              type: 'text',
              label: 'Supply conductor size',
              suffix: 'mm²',
            },
            { key: 'supplyConductorType', type: 'text', label: 'Supply conductor type/material' },
          ],
        },
        {
          kind: 'section',
          key: 'earthingDetails',
          title: 'Earthing',
          columns: 2,
          fields: [
            {
              key: 'earthingArrangement',
              type: 'select',
              label: 'Earthing arrangement',
              options: [
                { value: 'TN-S', label: 'TN-S' },
                { value: 'TN-C-S', label: 'TN-C-S (PME)' },
                { value: 'TT', label: 'TT' },
                { value: 'IT', label: 'IT' },
                { value: 'other', label: 'Other' },
              ],
              validation: { required: true },
            },
            {
              key: 'ze',
              type: 'text',
              label: 'Ze',
              suffix: 'Ω',
              helpText: 'External earth fault loop impedance',
            },
            {
              key: 'pfc',
              type: 'text',
              label: 'PFC at origin',
              suffix: 'kA',
              helpText: 'Prospective fault current',
            },
            { key: 'cutoutFuseRating', type: 'text', label: 'Main cutout fuse rating' },
            { key: 'cutoutFuseType', type: 'text', label: 'Main cutout fuse type' },
          ],
        },
        {
          kind: 'section',
          key: 'mainSwitch',
          title: 'Main Switch',
          columns: 2,
          fields: [
            { key: 'mainSwitchRating', type: 'text', label: 'Main switch rating' },
            { key: 'mainSwitchType', type: 'text', label: 'Main switch type/BS' },
            { key: 'mainSwitchLocation', type: 'text', label: 'Location of main switch' },
          ],
        },
        {
          kind: 'section',
          key: 'dbDetails',
          title: 'Consumer Unit / Distribution Board',
          columns: 2,
          fields: [
            { key: 'dbManufacturer', type: 'text', label: 'Make' },
            { key: 'dbModel', type: 'text', label: 'Type/model' },
            { key: 'dbLocation', type: 'text', label: 'Location' },
            select('dbCondition', 'Condition', satisfactoryOptions),
            { key: 'numberOfWays', type: 'number', label: 'Number of ways' },
          ],
        },
        {
          kind: 'section',
          key: 'earthingBonding',
          title: 'Earthing & Bonding',
          columns: 2,
          fields: [
            {
              key: 'earthConductorSize',
              type: 'text',
              label: 'Earth conductor size',
              suffix: 'mm²',
            },
            {
              key: 'earthConductorMaterial',
              type: 'select',
              label: 'Earth conductor material',
              options: [
                { value: 'Copper', label: 'Copper' },
                { value: 'Aluminium', label: 'Aluminium' },
                { value: 'Other', label: 'Other' },
              ],
            },
            {
              key: 'mainBondingPresent',
              type: 'checkbox',
              label: 'Main protective bonding present',
            },
            {
              key: 'mainBondingSize',
              type: 'text',
              label: 'Main bonding conductor size',
              suffix: 'mm²',
            },
            {
              key: 'supplementaryBondingPresent',
              type: 'checkbox',
              label: 'Supplementary bonding present (where required)',
            },
            {
              key: 'supplementaryBondingNotes',
              type: 'textarea',
              label: 'Supplementary bonding notes',
            },
          ],
        },
      ],
    },
    {
      key: 'inspections',
      label: 'Inspections',
      title: 'Schedule of Inspections',
      content: [
        {
          kind: 'section',
          key: 'inspectionMeta',
          columns: 2,
          fields: [
            {
              key: 'inspectedBy',
              type: 'text',
              label: 'Inspected by',
              validation: { required: true },
            },
            { key: 'inspectionMethod', type: 'text', label: 'Method of inspection used' },
          ],
        },
        {
          kind: 'repeating',
          key: 'inspectionItems',
          itemLabel: 'Inspection item',
          titleTemplate: '{code} — {description}',
          minItems: 1,
          maxItems: 50,
          collapsible: true,
          defaultItem: blankItem(inspectionItemSections),
          initialItems: initialInspectionItems,
          sections: inspectionItemSections,
        },
      ],
    },
    {
      key: 'observations',
      label: 'Observations',
      title: 'Observations & Recommendations',
      content: [
        {
          kind: 'section',
          key: 'observationInfo',
          fields: [
            {
              key: 'info_codes',
              type: 'info',
              label:
                'C1 = Danger present (immediate remedial action required). C2 = Potentially dangerous (urgent remedial action required). C3 = Improvement recommended. FI = Further investigation required.',
            },
          ],
        },
        {
          kind: 'repeating',
          key: 'observations',
          itemLabel: 'Observation',
          titleTemplate: '{code}: {description}',
          minItems: 0,
          maxItems: 30,
          collapsible: true,
          defaultItem: blankItem(observationSections),
          sections: observationSections,
        },
      ],
    },
    {
      key: 'assessment',
      label: 'Assessment',
      title: 'Overall Assessment',
      content: [
        {
          kind: 'section',
          key: 'overallAssessment',
          fields: [
            {
              key: 'overallCondition',
              type: 'radio-group',
              label: 'Overall assessment of the installation',
              options: [
                { value: 'Satisfactory', label: 'Satisfactory' },
                { value: 'Unsatisfactory', label: 'Unsatisfactory' },
              ],
              validation: { required: true },
            },
            {
              key: 'generalRemarks',
              type: 'textarea',
              label: 'General remarks on the condition',
              placeholder: 'Summary of the installation condition',
            },
            {
              key: 'recommendedNextInspection',
              type: 'date',
              label: 'Recommended date of next inspection',
              helpText:
                'Typical recommended intervals: domestic 10 years (5 years for rented), commercial 5 years, industrial 3 years. Refer to IET Guidance Note 3 and BS 7671 Table 3A',
            },
            { key: 'nextInspectionReason', type: 'text', label: 'Reason for recommended interval' },
          ],
        },
      ],
    },
    {
      key: 'circuits',
      label: 'Circuits',
      title: 'Circuit Schedule & Test Results',
      content: [
        {
          kind: 'section',
          key: 'testInstrumentDetails',
          title: 'Test Instrument',
          columns: 3,
          fields: [
            {
              key: 'testInstrument',
              type: 'text',
              label: 'Make / model',
              placeholder: 'e.g. Megger MFT1741',
              helpText:
                'Ensure test instruments have valid calibration certificates. Annual calibration is recommended per GS 38',
              validation: { required: true },
            },
            { key: 'instrumentSerialNo', type: 'text', label: 'Serial number' },
            {
              key: 'instrumentCalibrationDate',
              type: 'date',
              label: 'Calibration date',
              helpText: 'Test instruments should be calibrated within the last 12 months',
            },
          ],
        },
        {
          kind: 'repeating',
          key: 'circuits',
          itemLabel: 'Circuit',
          titleTemplate: 'Circuit {circuitNumber}: {designation}',
          minItems: 1,
          maxItems: 30,
          collapsible: true,
          defaultItem: blankItem(circuitSections, { irTestVoltage: '500' }),
          sections: circuitSections,
        },
      ],
    },
    {
      key: 'declarations',
      label: 'Declarations',
      title: 'Signatures & Declarations',
      content: [
        {
          kind: 'section',
          key: 'organisation',
          title: 'Issuing Organisation',
          columns: 2,
          fields: [
            { key: 'orgName', type: 'text', label: 'Business name' },
            { key: 'orgAddress', type: 'textarea', label: 'Address' },
            { key: 'orgContact', type: 'text', label: 'Contact details' },
            {
              key: 'orgScheme',
              type: 'select',
              label: 'Registration scheme',
              options: [
                { value: 'NICEIC', label: 'NICEIC' },
                { value: 'NAPIT', label: 'NAPIT' },
                { value: 'ELECSA', label: 'ELECSA' },
                { value: 'SELECT', label: 'SELECT' },
                { value: 'Other', label: 'Other' },
              ],
            },
            { key: 'orgMembershipNo', type: 'text', label: 'Membership number' },
          ],
        },
        {
          kind: 'section',
          key: 'inspectorInfo',
          title: 'Inspector',
          columns: 2,
          fields: [
            {
              key: 'info_inspector_declaration',
              type: 'info',
              label:
                'I being the person responsible for the inspection and testing of the electrical installation (as indicated by my signature below), having exercised reasonable skill and care when carrying out the inspection and testing, hereby CERTIFY that the information in this report, including the observations and the attached schedule(s), provides an accurate record of the condition of the electrical installation at the time of the inspection.',
              colSpan: 2,
            },
            { key: 'inspectorName', type: 'text', label: 'Name', validation: { required: true } },
            { key: 'inspectorQualifications', type: 'text', label: 'Qualifications' },
          ],
        },
        {
          kind: 'section',
          key: 'inspectorSig',
          fields: signatureWithDate({
            signatureKey: 'inspectorSignature',
            signatureLabel: 'Inspector signature',
            dateKey: 'inspectorSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        },
        {
          kind: 'section',
          key: 'reviewerInfo',
          title: 'Reviewer (if different from inspector)',
          columns: 2,
          fields: [
            { key: 'reviewerName', type: 'text', label: 'Name' },
            { key: 'reviewerQualifications', type: 'text', label: 'Qualifications' },
          ],
        },
        {
          kind: 'section',
          key: 'reviewerSig',
          fields: signatureWithDate({
            signatureKey: 'reviewerSignature',
            signatureLabel: 'Reviewer signature',
            dateKey: 'reviewerSignatureDate',
          }),
        },
        {
          kind: 'section',
          key: 'complianceStatements',
          title: 'Compliance',
          fields: [
            {
              key: 'compliesBS7671',
              type: 'checkbox',
              label: 'Inspected and tested in accordance with BS 7671 (IET Wiring Regulations)',
            },
          ],
        },
      ],
    },
  ],
  complianceChecklist: {
    title: 'EICR Compliance Requirements',
    items: [
      { label: 'Report reference provided', field: 'certRef' },
      { label: 'Purpose of report stated', field: 'purposeOfReport' },
      { label: 'Earthing arrangement specified', field: 'earthingArrangement' },
      { label: 'Ze recorded', field: 'ze' },
      { label: 'Inspection schedule completed', field: 'inspectionItems' },
      {
        // Any C1, C2 or FI observation makes the overall condition unsatisfactory on the model report.
        label: 'Overall condition "Unsatisfactory" where C1, C2 or FI observations are recorded',
        field: 'overallCondition',
        expect: { op: 'eq', value: 'Unsatisfactory' },
        when: { anyItemOf: 'observations', field: 'code', op: 'in', value: ['C1', 'C2', 'FI'] },
      },
      { label: 'Inspector name provided', field: 'inspectorName' },
      { label: 'Inspector signed', field: 'inspectorSignature' },
      { label: 'Recommended next inspection date', field: 'recommendedNextInspection' },
      tickedCheck('Complies with BS 7671 confirmed', 'compliesBS7671'),
    ],
  },
  warnings: [
    {
      field: 'zs',
      op: 'gt',
      compareField: 'maxZs',
      repeatKey: 'circuits',
      message: 'Measured Zs exceeds maximum Zs',
    },
    ...rcdTripTimeWarnings('circuits'),
  ],
  review: {
    sections: [
      {
        title: 'Report Details',
        columns: 2,
        fields: [
          { key: 'certRef', label: 'Report ref' },
          { key: 'inspectionDate', label: 'Inspection date', format: 'date' },
          { key: 'edition', label: 'BS 7671 Edition' },
        ],
      },
      {
        title: 'Installation Address',
        columns: 2,
        fields: [
          { key: 'addressLine1', label: 'Address' },
          { key: 'addressLine2', label: 'Address line 2' },
          { key: 'town', label: 'Town' },
          { key: 'county', label: 'County' },
          { key: 'postcode', label: 'Postcode' },
        ],
      },
      {
        title: 'Client',
        columns: 2,
        fields: [
          { key: 'clientName', label: 'Name' },
          { key: 'clientContact', label: 'Contact' },
          { key: 'clientEmail', label: 'Email' },
          { key: 'clientPhone', label: 'Phone' },
        ],
      },
      {
        title: 'Report Context',
        columns: 2,
        fields: [
          { key: 'purposeOfReport', label: 'Purpose', format: 'enum' },
          { key: 'dateOfPreviousInspection', label: 'Previous inspection', format: 'date' },
          { key: 'evidencePreviousInspection', label: 'Evidence of previous inspection' },
          { key: 'estimatedAgeOfWiring', label: 'Estimated age of wiring' },
          { key: 'occupierPresent', label: 'Occupier present' },
        ],
      },
      {
        key: 'limitations',
        titleTemplate: 'Limitation {_index}',
        sections: [{ title: 'Limitation', fields: [{ key: 'limitation', label: 'Limitation' }] }],
      },
      {
        title: 'Supply Characteristics',
        columns: 2,
        fields: [
          { key: 'supplySource', label: 'Source', format: 'enum' },
          { key: 'phases', label: 'Phases' },
          { key: 'nominalVoltage', label: 'Voltage (V)' },
          { key: 'nominalFrequency', label: 'Frequency (Hz)' },
          { key: 'supplyConductorSize', label: 'Supply conductor size (mm²)' },
          { key: 'supplyConductorType', label: 'Supply conductor type' },
        ],
      },
      {
        title: 'Earthing',
        columns: 2,
        fields: [
          { key: 'earthingArrangement', label: 'Earthing arrangement' },
          { key: 'ze', label: 'Ze (Ω)' },
          { key: 'pfc', label: 'PFC (kA)' },
          { key: 'cutoutFuseRating', label: 'Cutout fuse rating' },
          { key: 'cutoutFuseType', label: 'Cutout fuse type' },
        ],
      },
      {
        title: 'Main Switch',
        columns: 2,
        fields: [
          { key: 'mainSwitchRating', label: 'Rating' },
          { key: 'mainSwitchType', label: 'Type/BS' },
          { key: 'mainSwitchLocation', label: 'Location' },
        ],
      },
      {
        title: 'Consumer Unit / Distribution Board',
        columns: 2,
        fields: [
          { key: 'dbManufacturer', label: 'Make' },
          { key: 'dbModel', label: 'Model' },
          { key: 'dbLocation', label: 'Location' },
          { key: 'dbCondition', label: 'Condition', format: 'enum' },
          { key: 'numberOfWays', label: 'Ways' },
        ],
      },
      {
        title: 'Earthing & Bonding',
        columns: 2,
        fields: [
          { key: 'earthConductorSize', label: 'Earth conductor size (mm²)' },
          { key: 'earthConductorMaterial', label: 'Material', format: 'enum' },
          { key: 'mainBondingPresent', label: 'Main bonding present', format: 'boolean' },
          { key: 'mainBondingSize', label: 'Main bonding size (mm²)' },
          {
            key: 'supplementaryBondingPresent',
            label: 'Supplementary bonding present',
            format: 'boolean',
          },
          { key: 'supplementaryBondingNotes', label: 'Supplementary bonding notes' },
        ],
      },
      {
        title: 'Inspection Details',
        columns: 2,
        fields: [
          { key: 'inspectedBy', label: 'Inspected by' },
          { key: 'inspectionMethod', label: 'Inspection method' },
        ],
      },
      {
        key: 'inspectionItems',
        titleTemplate: '{code} — {description}',
        sections: [
          {
            title: 'Inspection Item',
            columns: 2,
            fields: [
              { key: 'code', label: 'Code' },
              { key: 'description', label: 'Description' },
              { key: 'status', label: 'Status' },
              { key: 'notes', label: 'Notes' },
            ],
          },
        ],
      },
      {
        key: 'observations',
        titleTemplate: 'Observation: {code} — {location}',
        sections: [
          {
            title: 'Observation',
            columns: 2,
            fields: [
              { key: 'code', label: 'Code' },
              { key: 'location', label: 'Location' },
              { key: 'description', label: 'Description' },
              { key: 'regulation', label: 'Regulation' },
            ],
          },
        ],
      },
      {
        title: 'Overall Assessment',
        columns: 2,
        fields: [
          { key: 'overallCondition', label: 'Overall condition', format: 'enum' },
          { key: 'generalRemarks', label: 'General remarks' },
          { key: 'recommendedNextInspection', label: 'Next inspection', format: 'date' },
          { key: 'nextInspectionReason', label: 'Reason for interval' },
        ],
      },
      {
        title: 'Test Instrument',
        columns: 3,
        fields: [
          { key: 'testInstrument', label: 'Make / model' },
          { key: 'instrumentSerialNo', label: 'Serial number' },
          { key: 'instrumentCalibrationDate', label: 'Calibration date', format: 'date' },
        ],
      },
      {
        key: 'circuits',
        titleTemplate: 'Circuit {circuitNumber}: {designation}',
        sections: [
          {
            title: 'Identity',
            columns: 2,
            fields: [
              { key: 'circuitNumber', label: 'Number' },
              { key: 'designation', label: 'Designation' },
              { key: 'description', label: 'Description' },
              { key: 'locationServed', label: 'Location served' },
            ],
          },
          {
            title: 'Protection & Conductors',
            columns: 2,
            fields: [
              { key: 'deviceType', label: 'Device type' },
              { key: 'deviceCurve', label: 'Curve' },
              { key: 'deviceRating', label: 'Rating (A)' },
              { key: 'rcdRating', label: 'RCD rating (mA)' },
              { key: 'lineMm2', label: 'Line (mm²)' },
              { key: 'cpcMm2', label: 'CPC (mm²)' },
              { key: 'cableType', label: 'Cable type' },
            ],
          },
          {
            title: 'Test Results',
            columns: 2,
            fields: [
              { key: 'r1r2', label: 'R1+R2 (Ω)' },
              { key: 'rn', label: 'Rn (Ω)' },
              { key: 'r2', label: 'R2 (Ω)' },
              { key: 'irTestVoltage', label: 'IR test voltage (V)' },
              { key: 'irLiveEarth', label: 'IR L-E (MΩ)' },
              { key: 'irLiveNeutral', label: 'IR L-N (MΩ)' },
              { key: 'irNeutralEarth', label: 'IR N-E (MΩ)' },
              { key: 'polarity', label: 'Polarity', format: 'enum' },
              { key: 'zs', label: 'Zs (Ω)' },
              { key: 'maxZs', label: 'Max Zs (Ω)' },
            ],
          },
          {
            title: 'RCD Tests',
            columns: 2,
            fields: [
              { key: 'rcdX1ms', label: '×1 (ms)' },
              { key: 'rcdX1result', label: '×1 result' },
              { key: 'rcdX5ms', label: '×5 (ms)' },
              { key: 'rcdX5result', label: '×5 result' },
            ],
          },
          { title: 'Remarks', fields: [{ key: 'remarks', label: 'Remarks' }] },
        ],
      },
      {
        title: 'Issuing Organisation',
        columns: 2,
        fields: [
          { key: 'orgName', label: 'Business name' },
          { key: 'orgAddress', label: 'Address' },
          { key: 'orgContact', label: 'Contact' },
          { key: 'orgScheme', label: 'Scheme', format: 'enum' },
          { key: 'orgMembershipNo', label: 'Membership no.' },
        ],
      },
      {
        title: 'Inspector',
        columns: 2,
        fields: [
          { key: 'inspectorName', label: 'Name' },
          { key: 'inspectorQualifications', label: 'Qualifications' },
          { key: 'inspectorSignature', label: 'Signature', format: 'signature' },
          { key: 'inspectorSignatureDate', label: 'Date', format: 'date' },
        ],
      },
      {
        title: 'Reviewer',
        columns: 2,
        fields: [
          { key: 'reviewerName', label: 'Name' },
          { key: 'reviewerQualifications', label: 'Qualifications' },
          { key: 'reviewerSignature', label: 'Signature', format: 'signature' },
          { key: 'reviewerSignatureDate', label: 'Date', format: 'date' },
        ],
      },
      {
        title: 'Compliance',
        fields: [{ key: 'compliesBS7671', label: 'Complies with BS 7671', format: 'boolean' }],
      },
    ],
  },
  pdf: {
    title: 'Electrical Installation Condition Report',
    subtitle: 'BS 7671 — IET Wiring Regulations',
    certRefField: 'certRef',
    // The inspector's recommended date is the record's expiry when given.
    expiryDateField: 'recommendedNextInspection',
    sections: [
      {
        kind: 'cover',
        title: 'Electrical Installation Condition Report',
        subtitle:
          'Issued in accordance with BS 7671 — Requirements for Electrical Installations (IET Wiring Regulations)',
        fields: [
          { key: 'certRef', label: 'Report Ref' },
          { key: 'inspectionDate', label: 'Inspection Date', format: 'date' },
          { key: 'edition', label: 'Edition' },
          { key: 'addressLine1', label: 'Address' },
          { key: 'town', label: 'Town' },
          { key: 'postcode', label: 'Postcode' },
          { key: 'clientName', label: 'Client' },
          { key: 'purposeOfReport', label: 'Purpose', format: 'enum' },
          { key: 'overallCondition', label: 'Overall Condition' },
          { key: 'orgName', label: 'Organisation' },
          { key: 'orgScheme', label: 'Scheme', format: 'enum' },
          { key: 'orgMembershipNo', label: 'Membership No.' },
        ],
        disclaimer:
          'IMPORTANT: This report is produced by Dovrane for informational and record-keeping purposes. It does not replace the need for a properly qualified electrician to inspect and test the installation in accordance with BS 7671. The issuing electrician is responsible for ensuring the report is accurate and compliant.',
      },
      { kind: 'page-break' },
      {
        kind: 'table',
        title: 'Installation Details',
        rows: [
          { key: 'addressLine1', label: 'Address' },
          { key: 'addressLine2', label: 'Address line 2' },
          { key: 'town', label: 'Town' },
          { key: 'county', label: 'County' },
          { key: 'postcode', label: 'Postcode' },
          { key: 'clientName', label: 'Client name' },
          { key: 'clientContact', label: 'Client contact' },
          { key: 'clientEmail', label: 'Client email' },
          { key: 'clientPhone', label: 'Client phone' },
          { key: 'purposeOfReport', label: 'Purpose of report', format: 'enum' },
          {
            key: 'dateOfPreviousInspection',
            label: 'Date of previous inspection',
            format: 'date',
          },
          { key: 'evidencePreviousInspection', label: 'Evidence of previous inspection' },
          { key: 'estimatedAgeOfWiring', label: 'Estimated age of wiring' },
          { key: 'occupierPresent', label: 'Occupier present' },
          { key: 'edition', label: 'Edition' },
        ],
      },
      {
        kind: 'repeating',
        key: 'limitations',
        title: 'Agreed Limitations',
        columns: [
          { header: '#', key: '_index', width: 10 },
          { header: 'Limitation', key: 'limitation' },
        ],
      },
      {
        kind: 'table',
        title: 'Supply Characteristics',
        rows: [
          { key: 'supplySource', label: 'Supply source', format: 'enum' },
          { key: 'phases', label: 'Phases' },
          { key: 'nominalVoltage', label: 'Nominal voltage (V)' },
          { key: 'nominalFrequency', label: 'Nominal frequency (Hz)' },
          { key: 'supplyConductorSize', label: 'Supply conductor size (mm²)' },
          { key: 'supplyConductorType', label: 'Supply conductor type' },
          { key: 'earthingArrangement', label: 'Earthing arrangement' },
          { key: 'ze', label: 'Ze (Ω)' },
          { key: 'pfc', label: 'PFC at origin (kA)' },
          { key: 'cutoutFuseRating', label: 'Cutout fuse rating' },
          { key: 'cutoutFuseType', label: 'Cutout fuse type' },
        ],
      },
      {
        kind: 'table',
        title: 'Earthing & Bonding',
        rows: [
          { key: 'earthConductorSize', label: 'Earth conductor size (mm²)' },
          { key: 'earthConductorMaterial', label: 'Earth conductor material', format: 'enum' },
          { key: 'mainBondingPresent', label: 'Main bonding present', format: 'boolean' },
          { key: 'mainBondingSize', label: 'Main bonding size (mm²)' },
          {
            key: 'supplementaryBondingPresent',
            label: 'Supplementary bonding present',
            format: 'boolean',
          },
          { key: 'supplementaryBondingNotes', label: 'Supplementary bonding notes' },
        ],
      },
      {
        kind: 'table',
        title: 'Consumer Unit / Distribution Board',
        rows: [
          { key: 'dbManufacturer', label: 'Make' },
          { key: 'dbModel', label: 'Model' },
          { key: 'dbLocation', label: 'Location' },
          { key: 'dbCondition', label: 'Condition', format: 'enum' },
          { key: 'numberOfWays', label: 'Number of ways' },
          { key: 'mainSwitchRating', label: 'Main switch rating' },
          { key: 'mainSwitchType', label: 'Main switch type' },
          { key: 'mainSwitchLocation', label: 'Main switch location' },
        ],
      },
      { kind: 'page-break' },
      {
        kind: 'table',
        title: 'Inspection Details',
        rows: [
          { key: 'inspectedBy', label: 'Inspected by' },
          { key: 'inspectionMethod', label: 'Inspection method' },
        ],
      },
      {
        kind: 'checklist',
        key: 'inspectionItems',
        title: 'Schedule of Inspections',
        columns: [
          { header: 'Code', key: 'code', width: 15 },
          { header: 'Description', key: 'description' },
          { header: 'Status', key: 'status', width: 18 },
          { header: 'Notes', key: 'notes', width: 35 },
        ],
      },
      { kind: 'page-break' },
      {
        kind: 'repeating',
        key: 'observations',
        title: 'Observations & Recommendations',
        columns: [
          { header: '#', key: '_index', width: 8 },
          { header: 'Code', key: 'code', width: 12 },
          { header: 'Location', key: 'location', width: 25 },
          { header: 'Observation', key: 'description' },
          { header: 'Reg.', key: 'regulation', width: 25 },
        ],
      },
      {
        kind: 'table',
        title: 'Overall Assessment',
        rows: [
          { key: 'overallCondition', label: 'Overall condition' },
          { key: 'generalRemarks', label: 'General remarks' },
          {
            key: 'recommendedNextInspection',
            label: 'Recommended next inspection',
            format: 'date',
          },
          { key: 'nextInspectionReason', label: 'Reason for interval' },
        ],
      },
      { kind: 'page-break' },
      {
        kind: 'table',
        title: 'Test Instrument',
        rows: [
          { key: 'testInstrument', label: 'Make / model' },
          { key: 'instrumentSerialNo', label: 'Serial number' },
          { key: 'instrumentCalibrationDate', label: 'Calibration date', format: 'date' },
        ],
      },
      {
        kind: 'repeating',
        key: 'circuits',
        title: 'Circuit Schedule — Identity & Protection',
        columns: [
          { header: 'No.', key: 'circuitNumber', width: 7 },
          { header: 'Designation', key: 'designation' },
          { header: 'Description', key: 'description', width: 20 },
          { header: 'Location\nServed', key: 'locationServed', width: 18 },
          { header: 'Device', key: 'deviceType', width: 10 },
          { header: 'Curve', key: 'deviceCurve', width: 8 },
          { header: 'Rating\n(A)', key: 'deviceRating', width: 10 },
          { header: 'RCD\n(mA)', key: 'rcdRating', width: 10 },
          { header: 'Line\nmm²', key: 'lineMm2', width: 8 },
          { header: 'CPC\nmm²', key: 'cpcMm2', width: 8 },
          { header: 'Cable', key: 'cableType', width: 10 },
        ],
      },
      {
        kind: 'repeating',
        key: 'circuits',
        title: 'Circuit Schedule — Test Results',
        columns: [
          { header: 'No.', key: 'circuitNumber', width: 7 },
          { header: 'R1+R2\n(Ω)', key: 'r1r2', width: 10 },
          { header: 'Rn\n(Ω)', key: 'rn', width: 10 },
          { header: 'R2\n(Ω)', key: 'r2', width: 10 },
          { header: 'IR\nVoltage', key: 'irTestVoltage', width: 10 },
          { header: 'IR\nL-E', key: 'irLiveEarth', width: 10 },
          { header: 'IR\nL-N', key: 'irLiveNeutral', width: 10 },
          { header: 'IR\nN-E', key: 'irNeutralEarth', width: 10 },
          { header: 'Pol.', key: 'polarity', width: 12 },
          { header: 'Zs\n(Ω)', key: 'zs', width: 10 },
          { header: 'Max Zs\n(Ω)', key: 'maxZs', width: 10 },
        ],
      },
      {
        kind: 'repeating',
        key: 'circuits',
        title: 'Circuit Schedule — RCD Tests & Remarks',
        columns: [
          { header: 'No.', key: 'circuitNumber', width: 7 },
          { header: '×1\nms', key: 'rcdX1ms', width: 10 },
          { header: '×1\nP/F', key: 'rcdX1result', width: 10 },
          { header: '×5\nms', key: 'rcdX5ms', width: 10 },
          { header: '×5\nP/F', key: 'rcdX5result', width: 10 },
          { header: 'Remarks', key: 'remarks' },
        ],
      },
      {
        kind: 'table',
        title: 'Issuing Organisation',
        rows: [
          { key: 'orgName', label: 'Business name' },
          { key: 'orgAddress', label: 'Address' },
          { key: 'orgContact', label: 'Contact' },
          { key: 'orgScheme', label: 'Scheme', format: 'enum' },
          { key: 'orgMembershipNo', label: 'Membership number' },
        ],
      },
      {
        kind: 'table',
        title: 'Compliance',
        rows: [
          {
            key: 'compliesBS7671',
            label: 'Inspected and tested in accordance with BS 7671',
            format: 'boolean',
          },
        ],
      },
      {
        kind: 'signatures',
        title: 'Declarations & Signatures',
        signatures: [
          {
            label: 'Inspector',
            signatureKey: 'inspectorSignature',
            nameKey: 'inspectorName',
            dateKey: 'inspectorSignatureDate',
            additionalInfo: [
              { key: 'inspectorQualifications', label: 'Qualifications' },
              { key: 'orgName', label: 'Organisation' },
              { key: 'orgScheme', label: 'Scheme' },
              { key: 'orgMembershipNo', label: 'Membership No.' },
            ],
          },
          {
            label: 'Reviewer',
            signatureKey: 'reviewerSignature',
            nameKey: 'reviewerName',
            dateKey: 'reviewerSignatureDate',
            additionalInfo: [{ key: 'reviewerQualifications', label: 'Qualifications' }],
          },
        ],
      },
    ],
  },
};

export default conditionReport;
