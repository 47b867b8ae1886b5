import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { testInstrumentFields } from '../shared/electrical-parts';
import { radioGroup, required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { satisfactoryNaOptions, satisfactoryOptions } from '../shared/options';

const withSpd = { field: 'spdInstalled', op: 'eq', value: 'yes' } as const;

const engineer = issuerSigner('Engineer', 'engineer', {
  additionalInfo: [{ key: 'engineerQualifications', label: 'Qualifications' }],
  dateLabel: 'Date',
});

const electrodeSections: readonly Section[] = [
  {
    key: 'electrodeReading',
    columns: 3,
    fields: [
      {
        key: 'electrodeRef',
        type: 'text',
        label: 'Test point / electrode',
        placeholder: 'e.g. TP1',
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. North-east corner' },
      {
        key: 'resistance',
        type: 'number',
        label: 'Resistance (test clamp open)',
        suffix: 'Ω',
        validation: { min: 0 },
      },
      {
        key: 'previousResistance',
        type: 'number',
        label: 'Previous reading',
        suffix: 'Ω',
        helpText: 'A rise of more than 50% on the last test needs investigating',
        validation: { min: 0 },
      },
      select('condition', 'Condition', satisfactoryOptions),
    ],
  },
];

const defectSections: readonly Section[] = [
  {
    key: 'defectDetails',
    columns: 2,
    fields: [
      { key: 'location', type: 'text', label: 'Location', validation: { required: true } },
      {
        key: 'priority',
        type: 'select',
        label: 'Priority',
        options: [
          { value: 'immediate', label: 'Immediate' },
          { value: 'urgent', label: 'Urgent (within 1 month)' },
          { value: 'recommended', label: 'Recommended' },
        ],
      },
      {
        key: 'description',
        type: 'textarea',
        label: 'Defect',
        colSpan: 2,
        validation: { required: true },
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate Details',
    content: [
      {
        kind: 'section',
        key: 'certificateDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. LPS-2025-001'),
          workDate('testDate', 'Date of test'),
          {
            key: 'inspectionType',
            type: 'select',
            label: 'Type of inspection',
            options: [
              { value: 'initial', label: 'Initial verification' },
              { value: 'periodic', label: 'Periodic inspection and test' },
              { value: 'after_strike', label: 'After a lightning strike' },
              { value: 'after_alteration', label: 'After alterations to the structure' },
            ],
            validation: { required: true },
          },
          {
            key: 'nextTestDue',
            type: 'date',
            label: 'Next test due',
            helpText: 'BS EN 62305-3 Table E.2: 12 months for most structures',
          },
        ],
      },
    ],
  },
  {
    key: 'property',
    label: 'Property',
    title: 'Client & Structure',
    content: [
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'siteContact', type: 'text', label: 'Site contact' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
        ],
      },
      {
        kind: 'section',
        key: 'structure',
        title: 'Structure',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'textarea',
            label: 'Address of the structure',
            validation: { required: true },
          },
          { key: 'buildingUse', type: 'text', label: 'Use of the structure' },
          {
            key: 'buildingHeight',
            type: 'number',
            label: 'Height',
            suffix: 'm',
            validation: { min: 0 },
          },
          { key: 'roofType', type: 'text', label: 'Roof construction' },
        ],
      },
    ],
  },
  {
    key: 'engineer',
    label: 'Engineer',
    title: 'Testing Engineer',
    content: [
      {
        kind: 'section',
        key: 'engineerDetails',
        columns: 2,
        fields: [
          {
            key: 'engineerName',
            type: 'text',
            label: 'Engineer name',
            validation: { required: true },
          },
          { key: 'engineerQualifications', type: 'text', label: 'Qualifications' },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgAddress', type: 'textarea', label: 'Company address' },
          { key: 'orgContact', type: 'text', label: 'Telephone' },
          {
            key: 'atlasMembershipNo',
            type: 'text',
            label: 'ATLAS / trade body membership number',
          },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Lightning Protection System',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        columns: 2,
        fields: [
          {
            key: 'designStandard',
            type: 'select',
            label: 'Designed to',
            options: [
              { value: 'bs_en_62305', label: 'BS EN 62305' },
              { value: 'bs_6651', label: 'BS 6651 (withdrawn)' },
              { value: 'unknown', label: 'Unknown' },
            ],
            validation: { required: true },
          },
          {
            key: 'lpsClass',
            type: 'select',
            label: 'Class of LPS',
            options: [
              { value: 'I', label: 'Class I' },
              { value: 'II', label: 'Class II' },
              { value: 'III', label: 'Class III' },
              { value: 'IV', label: 'Class IV' },
              { value: 'na', label: 'N/A (BS 6651 system)' },
            ],
          },
          {
            key: 'lpsType',
            type: 'radio-group',
            label: 'Type',
            options: [
              { value: 'non_isolated', label: 'Non-isolated' },
              { value: 'isolated', label: 'Isolated' },
            ],
          },
          { key: 'installationYear', type: 'text', label: 'Year installed' },
          { key: 'lpsInstaller', type: 'text', label: 'Original installer' },
          yesNo('riskAssessmentAvailable', 'BS EN 62305-2 risk assessment available'),
          yesNo('drawingsAvailable', 'System drawings available'),
          yesNo('previousTestRecords', 'Previous test records available'),
        ],
      },
    ],
  },
  {
    key: 'airTermination',
    label: 'Air Termination',
    title: 'Air Termination Network',
    content: [
      {
        kind: 'section',
        key: 'airTerminationDetails',
        columns: 2,
        fields: [
          {
            key: 'airTerminationType',
            type: 'select',
            label: 'Air termination',
            options: [
              { value: 'mesh', label: 'Mesh conductors' },
              { value: 'rods', label: 'Air rods' },
              { value: 'catenary', label: 'Catenary wires' },
              { value: 'natural', label: 'Natural components (metal roof)' },
            ],
          },
          { key: 'meshSize', type: 'text', label: 'Mesh size', placeholder: 'e.g. 10 m × 20 m' },
          {
            key: 'airConductorMaterial',
            type: 'select',
            label: 'Conductor material',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'aluminium', label: 'Aluminium' },
              { value: 'steel', label: 'Galvanised / stainless steel' },
            ],
          },
          {
            key: 'airConductorSize',
            type: 'text',
            label: 'Conductor size',
            placeholder: 'e.g. 25 × 3 mm tape',
          },
          radioGroup(
            'airTerminationCondition',
            'Condition of air terminations',
            satisfactoryOptions,
            required,
          ),
          radioGroup('fixingsCondition', 'Fixings and clips', satisfactoryOptions),
        ],
      },
    ],
  },
  {
    key: 'downConductors',
    label: 'Down Conductors',
    title: 'Down Conductors',
    content: [
      {
        kind: 'section',
        key: 'downConductorDetails',
        columns: 2,
        fields: [
          {
            key: 'numberOfDownConductors',
            type: 'number',
            label: 'Number of down conductors',
            validation: { min: 0 },
          },
          {
            key: 'averageSpacing',
            type: 'number',
            label: 'Average spacing',
            suffix: 'm',
            helpText:
              'BS EN 62305-3 Table 4: 10 m for Class I and II, 15 m Class III, 20 m Class IV',
            validation: { min: 0 },
          },
          {
            key: 'downConductorMaterial',
            type: 'text',
            label: 'Material and size',
            placeholder: 'e.g. 25 × 3 mm copper tape',
          },
          yesNo('testClampsPresent', 'Test clamp on every down conductor'),
          yesNo('testJointsNumbered', 'Test points numbered to match the drawing'),
          radioGroup(
            'downConductorCondition',
            'Condition of down conductors',
            satisfactoryOptions,
            required,
          ),
          radioGroup('jointsCondition', 'Joints and bonds', satisfactoryOptions),
        ],
      },
    ],
  },
  {
    key: 'earthTermination',
    label: 'Earth Termination',
    title: 'Earth Termination Network',
    content: [
      {
        kind: 'section',
        key: 'earthDetails',
        columns: 2,
        fields: [
          {
            key: 'earthArrangement',
            type: 'radio-group',
            label: 'Earth arrangement',
            options: [
              { value: 'type_a', label: 'Type A (rods per down conductor)' },
              { value: 'type_b', label: 'Type B (ring electrode)' },
            ],
          },
          {
            key: 'totalResistance',
            type: 'number',
            label: 'Overall resistance to earth (all clamps closed)',
            suffix: 'Ω',
            helpText: 'BS EN 62305-3 recommends 10 Ω or less',
            validation: { required: true, min: 0 },
          },
          {
            key: 'testMethod',
            type: 'select',
            label: 'Test method',
            options: [
              { value: 'fall_of_potential', label: 'Fall of potential (3-pole)' },
              { value: 'dead_earth', label: 'Dead earth (2-pole)' },
              { value: 'clamp', label: 'Stakeless clamp' },
            ],
          },
          {
            key: 'soilCondition',
            type: 'select',
            label: 'Soil condition',
            options: [
              { value: 'dry', label: 'Dry' },
              { value: 'moist', label: 'Moist' },
              { value: 'wet', label: 'Wet' },
              { value: 'frozen', label: 'Frozen' },
            ],
          },
          select('inspectionPitsCondition', 'Inspection pits', satisfactoryNaOptions),
          ...testInstrumentFields({
            label: 'Earth tester (make / model)',
            placeholder: 'e.g. Megger DET4TC2',
            required: true,
          }),
        ],
      },
      {
        kind: 'repeating',
        key: 'earthElectrodes',
        itemLabel: 'Earth electrode',
        titleTemplate: '{electrodeRef} {location}',
        minItems: 1,
        maxItems: 50,
        defaultItem: blankItem(electrodeSections),
        sections: electrodeSections,
      },
    ],
  },
  {
    key: 'bonding',
    label: 'Bonding & SPD',
    title: 'Equipotential Bonding & Surge Protection',
    content: [
      {
        kind: 'section',
        key: 'bondingDetails',
        title: 'Lightning Equipotential Bonding',
        columns: 2,
        fields: [
          radioGroup('bondingCondition', 'Condition of equipotential bonds', satisfactoryOptions),
          yesNoNa('servicesBonded', 'Incoming metallic services bonded'),
          yesNoNa('separationDistanceAdequate', 'Separation distance maintained where not bonded'),
        ],
      },
      {
        kind: 'section',
        key: 'surgeProtection',
        title: 'Surge Protective Devices (BS EN 62305-4)',
        columns: 2,
        fields: [
          yesNo('spdInstalled', 'SPDs installed'),
          {
            key: 'spdType',
            type: 'select',
            label: 'SPD type',
            options: [
              { value: 'type1', label: 'Type 1' },
              { value: 'type1_2', label: 'Type 1+2' },
              { value: 'type2', label: 'Type 2' },
            ],
            visibleWhen: withSpd,
          },
          { key: 'spdLocation', type: 'text', label: 'SPD location', visibleWhen: withSpd },
          {
            key: 'spdManufacturer',
            type: 'text',
            label: 'SPD make / model',
            visibleWhen: withSpd,
          },
          {
            key: 'spdStatus',
            type: 'radio-group',
            label: 'SPD status indicators',
            options: [
              { value: 'ok', label: 'Healthy' },
              { value: 'failed', label: 'Failed / replace' },
              { value: 'na', label: 'N/A' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'visualInspection',
    label: 'Visual Inspection',
    title: 'Visual Inspection',
    content: [
      {
        kind: 'section',
        key: 'visualChecks',
        columns: 2,
        fields: [
          {
            key: 'corrosionPresent',
            type: 'select',
            label: 'Corrosion',
            options: [
              { value: 'none', label: 'None' },
              { value: 'minor', label: 'Minor' },
              { value: 'significant', label: 'Significant' },
            ],
          },
          yesNo('damageToSystem', 'Mechanical damage to the system'),
          yesNo('alterationsSinceLastTest', 'Alterations to the structure since the last test'),
          yesNoNa('roofEquipmentBonded', 'New roof-mounted equipment bonded or protected'),
          yesNo('conductorsSecure', 'Conductors secure and continuous'),
          yesNo('testClampsAccessible', 'Test clamps accessible'),
          yesNo('labelsNoticesPresent', 'Test point labels and notices present'),
          yesNo('lightningStrikeEvidence', 'Evidence of a lightning strike'),
        ],
      },
    ],
  },
  {
    key: 'results',
    label: 'Results',
    title: 'Results & Defects',
    content: [
      {
        kind: 'section',
        key: 'overall',
        fields: [
          {
            key: 'overallResult',
            type: 'radio-group',
            label: 'Overall result',
            options: [
              { value: 'satisfactory', label: 'Satisfactory' },
              { value: 'remedial_required', label: 'Remedial work required' },
              { value: 'unsatisfactory', label: 'Unsatisfactory — not effective' },
            ],
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'defects',
        itemLabel: 'Defect',
        titleTemplate: '{location}',
        minItems: 0,
        maxItems: 30,
        defaultItem: blankItem(defectSections),
        sections: defectSections,
      },
      {
        kind: 'section',
        key: 'remedial',
        columns: 2,
        fields: [
          { key: 'remedialWork', type: 'textarea', label: 'Remedial work carried out' },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations' },
        ],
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
        key: 'engineerDeclaration',
        title: 'Engineer',
        columns: 2,
        fields: [
          {
            key: 'compliesBS62305',
            type: 'checkbox',
            label:
              'The system was inspected and tested in accordance with BS EN 62305-3 and the results are recorded above',
            colSpan: 2,
          },
          ...signerFields(engineer),
        ],
      },
      {
        kind: 'section',
        key: 'clientAcknowledgement',
        title: 'Received on behalf of the client',
        columns: 2,
        fields: [
          { key: 'clientAckName', type: 'text', label: 'Name' },
          { key: 'clientSignature', type: 'signature', label: 'Signature' },
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-07',
  country: 'GB',
  title: 'Lightning Protection Test Certificate',
  version: 1,
  issueDateField: 'testDate',
  steps,
  // A failing system still gets its certificate, with the defects recorded, so the checks ask
  // that every part was examined rather than that it passed.
  complianceChecklist: {
    title: 'Lightning Protection Test Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Address of the structure recorded', field: 'propertyAddress' },
      { label: 'Testing engineer named', field: 'engineerName' },
      { label: 'Design standard stated', field: 'designStandard' },
      { label: 'Class of LPS recorded', field: 'lpsClass' },
      { label: 'Air terminations inspected', field: 'airTerminationCondition' },
      { label: 'Down conductors inspected', field: 'downConductorCondition' },
      { label: 'Test clamps checked', field: 'testClampsPresent' },
      { label: 'Overall earth resistance recorded', field: 'totalResistance' },
      { label: 'Earth tester recorded', field: 'testInstrument' },
      { label: 'Equipotential bonding inspected', field: 'bondingCondition' },
      { label: 'SPD status checked', field: 'spdStatus' },
      { label: 'Overall result stated', field: 'overallResult' },
      { label: 'Engineer signed', field: 'engineerSignature' },
      tickedCheck('Testing to BS EN 62305-3 declared', 'compliesBS62305'),
    ],
  },
  warnings: [
    {
      field: 'totalResistance',
      op: 'gt',
      value: 10,
      message: 'Overall earth resistance above 10 Ω (BS EN 62305-3)',
    },
    {
      field: 'averageSpacing',
      op: 'gt',
      value: 20,
      message: 'Down conductor spacing above 20 m, wider than any class of LPS allows',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Lightning Protection Test Certificate',
    subtitle: 'BS EN 62305 — Protection against lightning',
    certRefField: 'certRef',
    expiryDateField: 'nextTestDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'testDate', label: 'Test Date', format: 'date' },
      { key: 'nextTestDue', label: 'Next Test Due', format: 'date' },
      { key: 'clientName', label: 'Client' },
      { key: 'propertyAddress', label: 'Structure' },
      { key: 'totalResistance', label: 'Overall Resistance (Ω)' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
      { key: 'orgName', label: 'Company' },
    ],
    signatures: [
      signerOnPdf(engineer),
      { label: 'Client', signatureKey: 'clientSignature', nameKey: 'clientAckName' },
    ],
  }),
};

export default schema;
