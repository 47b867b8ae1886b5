import type { Field, FieldOption, FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { fireDisclaimer, fireInstallerFields, premisesFields } from '../shared/fire-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions, satisfactoryOptions } from '../shared/options';
import { clientContactFields } from '../shared/property';

const doorSchemeOptions: readonly FieldOption[] = [
  { value: 'BM TRADA Q-Mark', label: 'BM TRADA Q-Mark Fire Door Installation' },
  { value: 'FIRAS', label: 'FIRAS (Warringtonfire)' },
  { value: 'IFC Certification', label: 'IFC Certification' },
  { value: 'LPCB', label: 'LPCB' },
  { value: 'NICEIC', label: 'NICEIC' },
  { value: 'NAPIT', label: 'NAPIT' },
  { value: 'ELECSA', label: 'ELECSA' },
  { value: 'OFTEC', label: 'OFTEC' },
  { value: 'Other', label: 'Other' },
  { value: 'None', label: 'None' },
];

const pairedLeaves = ['double', 'leaf_and_half'];

const installer = issuerSigner('Installer', 'installer', {
  additionalInfo: [
    { key: 'installerCompany', label: 'Company' },
    { key: 'installationLabelNo', label: 'Installation label' },
  ],
  dateLabel: 'Date',
});

function gapField(key: string, label: string): Field {
  return { key, type: 'number', label, suffix: 'mm', validation: { min: 0, max: 50 } };
}

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate & Door Location',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. FD-2025-031'),
          workDate('installationDate', 'Installation date'),
          { key: 'projectReference', type: 'text', label: 'Project / order reference' },
          {
            key: 'installationType',
            type: 'select',
            label: 'Work carried out',
            options: [
              { value: 'new_doorset', label: 'New doorset' },
              { value: 'new_assembly', label: 'New door assembly (site-assembled)' },
              { value: 'replacement_leaf', label: 'Replacement leaf in existing frame' },
              { value: 'upgrade', label: 'Upgrade of an existing door' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'clientPremises',
        title: 'Client & Premises',
        columns: 2,
        fields: [
          ...clientContactFields(),
          ...premisesFields,
          {
            key: 'doorReference',
            type: 'text',
            label: 'Door reference',
            placeholder: 'e.g. D-G-014 on the door schedule',
            validation: { required: true },
          },
          {
            key: 'doorLocation',
            type: 'text',
            label: 'Door location',
            placeholder: 'e.g. Flat 12 entrance, 3rd floor',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'installer',
    label: 'Installer',
    title: 'Installer',
    content: [
      {
        kind: 'section',
        key: 'installerDetails',
        columns: 2,
        fields: [
          ...fireInstallerFields(doorSchemeOptions, 'e.g. NVQ Level 3 fire door installation'),
          {
            key: 'installationLabelNo',
            type: 'text',
            label: 'Installation label / certificate no.',
            helpText: 'The label the certification scheme issues for this installed door',
          },
        ],
      },
    ],
  },
  {
    key: 'doorSpec',
    label: 'Door Spec',
    title: 'Door Details',
    content: [
      {
        kind: 'section',
        key: 'rating',
        title: 'Rating & Certification',
        columns: 2,
        fields: [
          {
            key: 'fireRating',
            type: 'select',
            label: 'Fire rating',
            validation: { required: true },
            options: [
              { value: 'FD30', label: 'FD30' },
              { value: 'FD30S', label: 'FD30S' },
              { value: 'FD60', label: 'FD60' },
              { value: 'FD60S', label: 'FD60S' },
              { value: 'FD90', label: 'FD90' },
              { value: 'FD120', label: 'FD120' },
              { value: 'E30Sa', label: 'E30 Sa' },
              { value: 'E60Sa', label: 'E60 Sa' },
            ],
          },
          yesNo('smokeControl', 'Smoke control door (S / Sa)'),
          {
            key: 'doorsetOrAssembly',
            type: 'select',
            label: 'Supplied as',
            options: [
              { value: 'doorset', label: 'Factory doorset' },
              { value: 'assembly', label: 'Door assembly from certified components' },
            ],
          },
          {
            key: 'leafConfiguration',
            type: 'select',
            label: 'Leaf configuration',
            options: [
              { value: 'single', label: 'Single leaf' },
              { value: 'double', label: 'Double (equal leaves)' },
              { value: 'leaf_and_half', label: 'Leaf and a half' },
              { value: 'single_sidelight', label: 'Single with side panel' },
            ],
          },
          {
            key: 'doorPurpose',
            type: 'select',
            label: 'Door position',
            options: [
              { value: 'flat_entrance', label: 'Flat entrance door' },
              { value: 'stair', label: 'Protected stair' },
              { value: 'corridor', label: 'Corridor / lobby' },
              { value: 'cross_corridor', label: 'Cross-corridor' },
              { value: 'riser', label: 'Riser / cupboard' },
              { value: 'plant_room', label: 'Plant / store room' },
              { value: 'room', label: 'Room off a protected route' },
            ],
          },
          { key: 'doorManufacturer', type: 'text', label: 'Door manufacturer' },
          {
            key: 'coreType',
            type: 'text',
            label: 'Door blank / core',
            placeholder: 'e.g. Solid flaxboard 44 mm',
          },
          {
            key: 'certificationLabel',
            type: 'text',
            label: 'Certification label / plug no.',
            helpText: 'On the hinge edge of the leaf, from the manufacturer’s certification scheme',
          },
          {
            key: 'testStandard',
            type: 'select',
            label: 'Fire test standard',
            options: [
              { value: 'bs_476_22', label: 'BS 476-22' },
              { value: 'bs_en_1634_1', label: 'BS EN 1634-1' },
              { value: 'assessment', label: 'Global / field of application assessment' },
            ],
          },
          {
            key: 'testEvidence',
            type: 'text',
            label: 'Test / assessment report no.',
            validation: { required: true },
          },
          {
            key: 'handing',
            type: 'select',
            label: 'Handing',
            options: [
              { value: 'left', label: 'Left hand' },
              { value: 'right', label: 'Right hand' },
              { value: 'double', label: 'Double' },
            ],
          },
          yesNoNa('opensWithEscape', 'Opens in the direction of escape'),
        ],
      },
      {
        kind: 'section',
        key: 'glazing',
        title: 'Glazing',
        columns: 2,
        fields: [
          yesNo('glazed', 'Vision panel or glazing fitted'),
          {
            key: 'glazingType',
            type: 'text',
            label: 'Fire-rated glass',
            placeholder: 'e.g. Pyroguard 7 mm',
            visibleWhen: { field: 'glazed', op: 'eq', value: 'yes' },
          },
          {
            key: 'glazingSystem',
            type: 'text',
            label: 'Glazing system and beads',
            visibleWhen: { field: 'glazed', op: 'eq', value: 'yes' },
          },
          {
            key: 'glazingArea',
            type: 'number',
            label: 'Glazed area',
            suffix: 'm²',
            validation: { min: 0 },
            visibleWhen: { field: 'glazed', op: 'eq', value: 'yes' },
          },
          yesNo('fanlightOrSidescreen', 'Fire-rated fanlight or side screen'),
        ],
      },
    ],
  },
  {
    key: 'frameLeaf',
    label: 'Frame & Leaf',
    title: 'Frame & Leaf',
    content: [
      {
        kind: 'section',
        key: 'frame',
        title: 'Frame',
        columns: 2,
        fields: [
          {
            key: 'frameMaterial',
            type: 'select',
            label: 'Frame material',
            options: [
              { value: 'hardwood', label: 'Hardwood' },
              { value: 'softwood', label: 'Softwood' },
              { value: 'engineered', label: 'Engineered timber / MDF' },
              { value: 'steel', label: 'Steel' },
            ],
          },
          {
            key: 'frameDensity',
            type: 'number',
            label: 'Frame timber density',
            suffix: 'kg/m³',
            validation: { min: 0 },
          },
          {
            key: 'frameFixingType',
            type: 'text',
            label: 'Frame fixings',
            placeholder: 'e.g. 100 mm steel screws',
          },
          {
            key: 'frameFixingCentres',
            type: 'number',
            label: 'Largest spacing between frame fixings',
            suffix: 'mm',
            validation: { min: 0 },
          },
          {
            key: 'frameGapSealing',
            type: 'select',
            label: 'Frame-to-wall gap sealed with',
            options: [
              { value: 'intumescent_mastic', label: 'Intumescent mastic' },
              { value: 'fire_foam', label: 'Tested fire-rated foam' },
              { value: 'mineral_wool_mastic', label: 'Mineral wool and mastic' },
              { value: 'hardwood_packers', label: 'Hardwood packers and mastic' },
            ],
          },
          yesNo('architraveFitted', 'Architraves fitted'),
          {
            key: 'doorStopDepth',
            type: 'number',
            label: 'Door stop depth',
            suffix: 'mm',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'leaf',
        title: 'Leaf & Gaps',
        columns: 3,
        fields: [
          {
            key: 'leafHeight',
            type: 'number',
            label: 'Leaf height',
            suffix: 'mm',
            validation: { min: 0 },
          },
          {
            key: 'leafWidth',
            type: 'number',
            label: 'Leaf width',
            suffix: 'mm',
            validation: { min: 0 },
          },
          {
            key: 'leafThickness',
            type: 'number',
            label: 'Leaf thickness',
            suffix: 'mm',
            validation: { min: 0 },
          },
          gapField('hingeSideGap', 'Hinge-side gap'),
          gapField('lockSideGap', 'Closing-edge gap'),
          gapField('headGap', 'Head gap'),
          {
            ...gapField('thresholdGap', 'Threshold gap'),
            helpText: 'At most 10 mm; 3 mm where smoke must be held back without a threshold seal',
          },
          {
            ...gapField('meetingStileGap', 'Meeting-stile gap'),
            visibleWhen: { field: 'leafConfiguration', op: 'in', value: pairedLeaves },
          },
          yesNo('leafTrimmedWithinLimits', 'Leaf trimmed only within certified limits'),
          yesNo('leafFlushWithFrame', 'Leaf sits flush against the stops without twist'),
        ],
      },
    ],
  },
  {
    key: 'ironmongery',
    label: 'Ironmongery',
    title: 'Ironmongery',
    content: [
      {
        kind: 'section',
        key: 'hinges',
        title: 'Hinges',
        columns: 2,
        fields: [
          { key: 'hingeMake', type: 'text', label: 'Hinge make / model' },
          {
            key: 'hingeCount',
            type: 'number',
            label: 'Hinges per leaf',
            validation: { min: 0, max: 6 },
          },
          {
            key: 'hingeGrade',
            type: 'select',
            label: 'Hinge grade (BS EN 1935)',
            options: [
              { value: 'grade_11', label: 'Grade 11' },
              { value: 'grade_12', label: 'Grade 12' },
              { value: 'grade_13', label: 'Grade 13' },
              { value: 'grade_14', label: 'Grade 14' },
            ],
          },
          yesNo('hingesCeMarked', 'Hinges CE / UKCA marked and fire tested'),
        ],
      },
      {
        kind: 'section',
        key: 'closing',
        title: 'Closing Device',
        columns: 2,
        fields: [
          { key: 'closerMake', type: 'text', label: 'Closer make / model' },
          {
            key: 'closerType',
            type: 'select',
            label: 'Closer type',
            options: [
              { value: 'overhead', label: 'Overhead surface-mounted' },
              { value: 'concealed', label: 'Concealed' },
              { value: 'floor_spring', label: 'Floor spring' },
              { value: 'free_swing', label: 'Free-swing (BS EN 1155)' },
              { value: 'hold_open', label: 'Electromagnetic hold-open' },
              { value: 'none', label: 'None (lockable cupboard)' },
            ],
          },
          {
            key: 'closerStandard',
            type: 'select',
            label: 'Closer standard',
            options: [
              { value: 'bs_en_1154', label: 'BS EN 1154' },
              { value: 'bs_en_1155', label: 'BS EN 1155' },
              { value: 'na', label: 'N/A' },
            ],
          },
          {
            key: 'closerPowerSize',
            type: 'text',
            label: 'Closer power size',
            placeholder: 'e.g. EN 3',
          },
          yesNo('holdOpenDevice', 'Hold-open or free-swing device fitted'),
          yesNoNa('holdOpenLinkedToAlarm', 'Releases on the fire alarm (BS 7273-4)', {
            visibleWhen: { field: 'holdOpenDevice', op: 'eq', value: 'yes' },
          }),
          yesNoNa('doorSelector', 'Door co-ordinator fitted (BS EN 1158)', {
            visibleWhen: { field: 'leafConfiguration', op: 'in', value: pairedLeaves },
          }),
        ],
      },
      {
        kind: 'section',
        key: 'locking',
        title: 'Locks, Signs & Other Hardware',
        columns: 2,
        fields: [
          {
            key: 'lockLatchType',
            type: 'select',
            label: 'Lock / latch',
            options: [
              { value: 'latch', label: 'Mortice latch' },
              { value: 'sashlock', label: 'Sashlock' },
              { value: 'deadlock', label: 'Deadlock' },
              { value: 'panic', label: 'Panic exit device (BS EN 1125)' },
              { value: 'emergency', label: 'Emergency exit device (BS EN 179)' },
              { value: 'none', label: 'None' },
            ],
          },
          { key: 'lockMake', type: 'text', label: 'Lock make / model' },
          yesNoNa('latchEngages', 'Latch engages fully when the door closes'),
          yesNoNa('escapeHardware', 'Escape hardware suits the users'),
          yesNo(
            'intumescentUnderIronmongery',
            'Intumescent protection under hinges, lock and keep',
          ),
          {
            key: 'signage',
            type: 'select',
            label: 'Sign fitted',
            options: [
              { value: 'keep_shut', label: 'Fire door — Keep shut' },
              { value: 'keep_locked', label: 'Fire door — Keep locked' },
              { value: 'automatic', label: 'Automatic fire door — Keep clear' },
              { value: 'none', label: 'None' },
            ],
          },
          yesNoNa('signageBothSides', 'Signs on both faces where needed'),
          yesNoNa('otherPenetrations', 'Letter plate, viewer or vents are fire rated'),
        ],
      },
    ],
  },
  {
    key: 'seals',
    label: 'Seals',
    title: 'Intumescent & Smoke Seals',
    content: [
      {
        kind: 'section',
        key: 'sealDetails',
        columns: 2,
        fields: [
          { key: 'intumescentSealMake', type: 'text', label: 'Intumescent seal make' },
          {
            key: 'intumescentSealSize',
            type: 'text',
            label: 'Seal size and number',
            placeholder: 'e.g. 1 × 15 × 4 mm',
          },
          {
            key: 'sealLocation',
            type: 'select',
            label: 'Seals fitted in',
            options: [
              { value: 'frame', label: 'Frame reveal' },
              { value: 'leaf', label: 'Leaf edge' },
            ],
          },
          yesNo('sealsContinuous', 'Seals continuous and sized to the test evidence'),
          {
            key: 'smokeSealType',
            type: 'select',
            label: 'Smoke seal',
            options: [
              { value: 'combined', label: 'Combined intumescent and smoke seal' },
              { value: 'brush', label: 'Brush' },
              { value: 'blade', label: 'Blade / fin' },
              { value: 'none', label: 'None' },
            ],
          },
          yesNoNa('smokeSealsHeadAndJambs', 'Smoke seals to head and both jambs'),
          yesNoNa('thresholdSmokeSeal', 'Threshold or drop seal fitted'),
          yesNoNa('glazingSealsIntact', 'Glazing seals and beads intact'),
          yesNo('sealsNotPainted', 'Seals free of paint and damage'),
          { key: 'sealsNotes', type: 'textarea', label: 'Notes on seals', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'checks',
    label: 'Checks',
    title: 'Operational Checks',
    content: [
      {
        kind: 'section',
        key: 'operation',
        title: 'Operation',
        columns: 2,
        fields: [
          select('closesFrom90', 'Self-closes from 90° and latches', passFailOptions),
          select(
            'closesFromSmallAngle',
            'Self-closes from a small opening (about 100 mm)',
            passFailOptions,
          ),
          {
            key: 'openingForce',
            type: 'number',
            label: 'Opening force at the leading edge',
            suffix: 'N',
            validation: { min: 0 },
          },
          select('noBinding', 'Leaf swings freely without binding', passFailOptions),
          select('gapsWithinTolerance', 'Gaps even and within 2–4 mm', passFailOptions),
          select('frameSecure', 'Frame secure', passFailOptions),
          select(
            'wallInterfaceSealed',
            'Frame-to-wall gap sealed to the tested detail',
            passFailOptions,
          ),
          select('holdOpenReleaseTested', 'Hold-open releases on alarm', passFailNaOptions),
          select('labelInPlace', 'Certification label fitted and visible', passFailOptions),
          yesNo('photographicRecord', 'Photographs taken of the installed door'),
          select(
            'installedToManufacturerInstructions',
            'Installed to the manufacturer’s instructions',
            satisfactoryOptions,
          ),
          { key: 'nextInspectionDate', type: 'date', label: 'Next inspection due' },
        ],
      },
      {
        kind: 'section',
        key: 'defects',
        title: 'Defects',
        columns: 1,
        fields: [
          { key: 'defectsFound', type: 'textarea', label: 'Defects found' },
          { key: 'remedialActions', type: 'textarea', label: 'Remedial action taken' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Declarations',
    content: [
      {
        kind: 'section',
        key: 'installerDeclaration',
        title: 'Installer',
        columns: 2,
        fields: [
          {
            key: 'compliesWithBs8214',
            type: 'checkbox',
            label:
              'This door has been installed in accordance with BS 8214 and the manufacturer’s fire test evidence',
            colSpan: 2,
          },
          ...signerFields(installer),
        ],
      },
      {
        kind: 'section',
        key: 'receipt',
        title: 'Received by',
        columns: 2,
        fields: [
          { key: 'receivedByName', type: 'text', label: 'Name' },
          ...signatureWithDate({
            signatureKey: 'receivedBySignature',
            signatureLabel: 'Signature',
            dateKey: 'receivedByDate',
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-05',
  country: 'GB',
  title: 'Fire Door Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'FR-05 Fire Door Installation Requirements (BS 8214)',
    items: [
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Door location recorded', field: 'doorLocation' },
      { label: 'Fire rating stated', field: 'fireRating' },
      { label: 'Certification label recorded', field: 'certificationLabel' },
      { label: 'Fire test evidence identified', field: 'testEvidence' },
      yesCheck('Hinges CE / UKCA marked and fire tested', 'hingesCeMarked'),
      yesOrNaCheck('Latch engages fully', 'latchEngages'),
      yesCheck('Ironmongery protected with intumescent', 'intumescentUnderIronmongery'),
      yesCheck('Intumescent seals continuous and correctly sized', 'sealsContinuous'),
      yesCheck('Seals free of paint and damage', 'sealsNotPainted'),
      passedCheck('Door self-closes from 90° and latches', 'closesFrom90'),
      passedCheck('Leaf swings without binding', 'noBinding'),
      passedCheck('Gaps within tolerance', 'gapsWithinTolerance'),
      passedCheck('Frame-to-wall gap sealed', 'wallInterfaceSealed'),
      passedCheck('Certification label in place', 'labelInPlace'),
      { label: 'Installer’s declaration of compliance', field: 'compliesWithBs8214' },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  warnings: [
    { field: 'hingeSideGap', op: 'gt', value: 4, message: 'Hinge-side gap exceeds 4 mm' },
    { field: 'lockSideGap', op: 'gt', value: 4, message: 'Closing-edge gap exceeds 4 mm' },
    { field: 'headGap', op: 'gt', value: 4, message: 'Head gap exceeds 4 mm' },
    { field: 'meetingStileGap', op: 'gt', value: 4, message: 'Meeting-stile gap exceeds 4 mm' },
    { field: 'thresholdGap', op: 'gt', value: 10, message: 'Threshold gap exceeds 10 mm' },
    { field: 'hingeCount', op: 'lt', value: 3, message: 'Fewer than three hinges on the leaf' },
    {
      field: 'openingForce',
      op: 'gt',
      value: 30,
      message: 'Opening force exceeds 30 N (Approved Document M)',
    },
    {
      field: 'frameFixingCentres',
      op: 'gt',
      value: 600,
      message: 'Frame fixings more than 600 mm apart',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Door Installation Certificate',
    subtitle: 'BS 8214 — Timber-based fire door assemblies',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'installationDate', label: 'Installed', format: 'date' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'doorReference', label: 'Door ref' },
      { key: 'doorLocation', label: 'Location' },
      { key: 'fireRating', label: 'Rating' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [
      signerOnPdf(installer),
      {
        label: 'Received by',
        signatureKey: 'receivedBySignature',
        nameKey: 'receivedByName',
        dateKey: 'receivedByDate',
      },
    ],
    signaturesTitle: 'Declarations',
  }),
};

export default schema;
