import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { propertyAddressField } from '../shared/site-parts';

// Atmosphere limits for entry: normal air holds 20.9% oxygen; the toxic limits are the
// long-term workplace exposure limits of EH40.
const OXYGEN_MIN_PERCENT = 19.5;
const OXYGEN_MAX_PERCENT = 23.5;
const FLAMMABLE_MAX_PERCENT_LEL = 10;
const H2S_MAX_PPM = 5;
const CO_MAX_PPM = 20;

const issuer = issuerSigner('Issued by', 'issuer', {
  signatureLabel: 'Issuer signature',
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'permitDetails',
    label: 'Permit Details',
    title: 'Permit & Work',
    content: [
      {
        kind: 'section',
        key: 'permit',
        title: 'Permit',
        columns: 2,
        fields: [
          requiredCertRefField('Permit number', 'e.g. CSP-2025-044'),
          workDate('dateIssued', 'Date issued'),
          {
            key: 'validFrom',
            type: 'text',
            label: 'Valid from (time)',
            placeholder: 'HH:MM',
            validation: { required: true },
          },
          {
            key: 'validUntil',
            type: 'text',
            label: 'Valid until (time)',
            placeholder: 'HH:MM',
            helpText: 'A permit should not run beyond one shift',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'work',
        title: 'Work',
        columns: 2,
        fields: [
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Work to be done in the confined space',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'riskAssessmentRef',
            type: 'text',
            label: 'Risk assessment reference',
            validation: { required: true },
          },
          { key: 'methodStatementRef', type: 'text', label: 'Method statement reference' },
          { key: 'contractorCompany', type: 'text', label: 'Contractor' },
          { key: 'clientName', type: 'text', label: 'Client / site owner' },
        ],
      },
    ],
  },
  {
    key: 'locationDetails',
    label: 'Location',
    title: 'Confined Space',
    content: [
      {
        kind: 'section',
        key: 'space',
        columns: 2,
        fields: [
          propertyAddressField('Site address', { colSpan: 2 }),
          { key: 'confinedSpaceId', type: 'text', label: 'Confined space / asset ID' },
          {
            key: 'spaceType',
            type: 'select',
            label: 'Type of space',
            options: [
              { value: 'sewer', label: 'Sewer' },
              { value: 'manhole', label: 'Manhole / chamber' },
              { value: 'tank', label: 'Tank / vessel' },
              { value: 'silo', label: 'Silo / hopper' },
              { value: 'pit', label: 'Pit / sump' },
              { value: 'trench', label: 'Trench' },
              { value: 'void', label: 'Roof or floor void' },
              { value: 'duct', label: 'Duct / tunnel' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'spaceClassification',
            type: 'select',
            label: 'Classification',
            helpText: 'National classification of confined spaces, NC1 (lowest) to NC4',
            options: [
              { value: 'NC1', label: 'NC1 — low risk' },
              { value: 'NC2', label: 'NC2 — medium risk' },
              { value: 'NC3', label: 'NC3 — high risk' },
              { value: 'NC4', label: 'NC4 — specialist entry' },
            ],
          },
          {
            key: 'entryPoints',
            type: 'number',
            label: 'Number of entry and exit points',
            validation: { min: 1 },
          },
          {
            key: 'spaceDescription',
            type: 'textarea',
            label: 'Dimensions, depth and access',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'personnel',
    label: 'Personnel',
    title: 'Authorised Personnel',
    content: [
      {
        kind: 'section',
        key: 'people',
        columns: 2,
        fields: [
          {
            key: 'issuerName',
            type: 'text',
            label: 'Permit issued by (authorised person)',
            validation: { required: true },
          },
          {
            key: 'supervisorName',
            type: 'text',
            label: 'Entry supervisor',
            validation: { required: true },
          },
          {
            key: 'entrantNames',
            type: 'textarea',
            label: 'Authorised entrants',
            validation: { required: true },
          },
          {
            key: 'topManName',
            type: 'text',
            label: 'Top person / attendant',
            helpText: 'Stays at the entrance for the whole entry',
            validation: { required: true },
          },
          { key: 'rescueTeam', type: 'text', label: 'Rescue team' },
          {
            key: 'trainingConfirmed',
            type: 'checkbox',
            label: 'All personnel trained and competent for this class of space',
          },
          {
            key: 'medicalFitness',
            type: 'checkbox',
            label: 'All personnel fit for confined space work and breathing apparatus',
          },
        ],
      },
    ],
  },
  {
    key: 'hazardIdentification',
    label: 'Hazards',
    title: 'Hazards Identified',
    content: [
      {
        kind: 'section',
        key: 'hazards',
        columns: 2,
        fields: [
          yesNo('hazardOxygenDeficiency', 'Oxygen deficiency or enrichment'),
          yesNo('hazardToxicGas', 'Toxic gas, fume or vapour'),
          yesNo('hazardFlammable', 'Flammable atmosphere'),
          yesNo('hazardIngress', 'Ingress of liquid or free-flowing solids'),
          yesNo('hazardTemperature', 'Excessive heat'),
          yesNo('hazardDust', 'Dust or fume created by the work'),
          yesNo('hazardMechanical', 'Moving machinery or stored energy'),
          { key: 'otherHazards', type: 'textarea', label: 'Other hazards', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'gasMonitoring',
    label: 'Gas Monitoring',
    title: 'Atmosphere Testing',
    content: [
      {
        kind: 'section',
        key: 'detector',
        title: 'Gas Detector',
        columns: 2,
        fields: [
          {
            key: 'gasDetectorMake',
            type: 'text',
            label: 'Detector make and model',
            validation: { required: true },
          },
          { key: 'gasDetectorSerial', type: 'text', label: 'Serial number' },
          { key: 'detectorCalibrationDate', type: 'date', label: 'Last calibrated' },
          { key: 'bumpTestDone', type: 'checkbox', label: 'Bump tested before use' },
        ],
      },
      {
        kind: 'section',
        key: 'readings',
        title: 'Pre-Entry Readings',
        columns: 3,
        fields: [
          { key: 'testTime', type: 'text', label: 'Time of test', placeholder: 'HH:MM' },
          {
            key: 'oxygenReading',
            type: 'number',
            label: 'Oxygen',
            suffix: '%',
            helpText: 'Safe range 19.5–23.5%',
            validation: { required: true, min: 0, max: 100 },
          },
          {
            key: 'lelReading',
            type: 'number',
            label: 'Flammable gas',
            suffix: '% LEL',
            helpText: 'No entry at more than 10% LEL',
            validation: { required: true, min: 0, max: 100 },
          },
          {
            key: 'h2sReading',
            type: 'number',
            label: 'Hydrogen sulphide',
            suffix: 'ppm',
            helpText: 'Exposure limit 5 ppm',
            validation: { required: true, min: 0 },
          },
          {
            key: 'coReading',
            type: 'number',
            label: 'Carbon monoxide',
            suffix: 'ppm',
            helpText: 'Exposure limit 20 ppm',
            validation: { required: true, min: 0 },
          },
          {
            key: 'testedAllLevels',
            type: 'checkbox',
            label: 'Tested at top, middle and bottom',
          },
          {
            key: 'continuousMonitoring',
            type: 'checkbox',
            label: 'Personal monitors worn throughout the entry',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'controls',
    label: 'Controls',
    title: 'Isolation & Control Measures',
    content: [
      {
        kind: 'section',
        key: 'isolation',
        title: 'Isolation',
        columns: 3,
        fields: [
          yesNoNa('isolationMechanical', 'Mechanical and electrical isolation locked off'),
          yesNoNa('isolationPipework', 'Pipework blanked or valves locked'),
          yesNoNa('purgingCleaning', 'Space purged or cleaned'),
        ],
      },
      {
        kind: 'section',
        key: 'measures',
        title: 'Control Measures',
        columns: 2,
        fields: [
          {
            key: 'ventilation',
            type: 'select',
            label: 'Ventilation',
            options: [
              { value: 'natural', label: 'Natural' },
              { value: 'forced', label: 'Forced (fan / air mover)' },
              { value: 'extraction', label: 'Local extraction' },
            ],
          },
          {
            key: 'breathingApparatus',
            type: 'select',
            label: 'Breathing apparatus',
            options: [
              { value: 'none', label: 'Not required' },
              { value: 'escape_sets', label: 'Escape sets carried' },
              { value: 'scba', label: 'Self-contained breathing apparatus' },
              { value: 'airline', label: 'Airline breathing apparatus' },
            ],
          },
          {
            key: 'communications',
            type: 'select',
            label: 'Communication with entrants',
            options: [
              { value: 'voice', label: 'Voice' },
              { value: 'radio', label: 'Intrinsically safe radio' },
              { value: 'line_signals', label: 'Line signals' },
            ],
          },
          { key: 'ppe', type: 'text', label: 'Protective equipment' },
          {
            key: 'harnessLifeline',
            type: 'checkbox',
            label: 'Harness and lifeline attached to a winch or tripod',
          },
          {
            key: 'intrinsicallySafeEquipment',
            type: 'checkbox',
            label: 'Lighting and tools suitable for flammable atmospheres',
          },
          {
            key: 'barriersSignage',
            type: 'checkbox',
            label: 'Entrance guarded and signed',
          },
        ],
      },
    ],
  },
  {
    key: 'rescuePlan',
    label: 'Rescue Plan',
    title: 'Emergency Rescue Arrangements',
    content: [
      {
        kind: 'section',
        key: 'rescue',
        columns: 2,
        fields: [
          {
            key: 'rescueMethod',
            type: 'textarea',
            label: 'Rescue method',
            helpText: 'Rescue must not rely on the emergency services alone',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'rescueEquipment',
            type: 'text',
            label: 'Rescue equipment',
            placeholder: 'e.g. Tripod, man-riding winch, rescue stretcher',
          },
          {
            key: 'rescueEquipmentChecked',
            type: 'checkbox',
            label: 'Rescue equipment on site and checked',
          },
          { key: 'emergencyServicesContact', type: 'text', label: 'Emergency services contact' },
          yesNo('rescueDrillRehearsed', 'Rescue rehearsed for this type of space'),
          { key: 'firstAidProvision', type: 'text', label: 'First aid provision' },
          {
            key: 'resuscitationEquipment',
            type: 'checkbox',
            label: 'Resuscitation equipment available',
          },
        ],
      },
    ],
  },
  {
    key: 'signatures',
    label: 'Signatures',
    title: 'Issue, Acceptance & Hand-Back',
    content: [
      {
        kind: 'section',
        key: 'issue',
        title: 'Issue',
        columns: 2,
        fields: [
          confirmation(
            'issuerDeclaration',
            'The space has been isolated, tested and made safe, and the precautions on this permit are in place',
            { colSpan: 2 },
          ),
          ...signerFields(issuer),
        ],
      },
      {
        kind: 'section',
        key: 'acceptance',
        title: 'Acceptance',
        columns: 2,
        fields: [
          {
            key: 'supervisorAcceptance',
            type: 'checkbox',
            label: 'I accept this permit and have briefed every entrant on its conditions',
            colSpan: 2,
          },
          ...signatureWithDate({
            signatureKey: 'supervisorSignature',
            signatureLabel: 'Entry supervisor signature',
            dateKey: 'supervisorSignatureDate',
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'handBack',
        title: 'Hand-Back & Cancellation',
        columns: 2,
        fields: [
          { key: 'permitClosedTime', type: 'text', label: 'Time closed', placeholder: 'HH:MM' },
          {
            key: 'areaLeftSafe',
            type: 'checkbox',
            label: 'All persons and equipment out; space closed and left safe',
          },
          ...signatureWithDate({
            signatureKey: 'handBackSignature',
            signatureLabel: 'Hand-back signature',
            dateKey: 'handBackSignatureDate',
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SC-03',
  country: 'GB',
  title: 'Confined Space Entry Permit',
  version: 1,
  issueDateField: 'dateIssued',
  steps,
  complianceChecklist: {
    title: 'SC-03 Compliance Requirements',
    items: [
      { label: 'Permit number recorded', field: 'certRef' },
      { label: 'Work described', field: 'workDescription' },
      { label: 'Risk assessment referenced', field: 'riskAssessmentRef' },
      { label: 'Permit expiry time set', field: 'validUntil' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Permit issuer named', field: 'issuerName' },
      { label: 'Entry supervisor named', field: 'supervisorName' },
      { label: 'Entrants named', field: 'entrantNames' },
      { label: 'Top person named', field: 'topManName' },
      tickedCheck('Personnel trained and competent', 'trainingConfirmed'),
      tickedCheck('Personnel medically fit', 'medicalFitness'),
      { label: 'Gas detector recorded', field: 'gasDetectorMake' },
      tickedCheck('Gas detector bump tested', 'bumpTestDone'),
      {
        label: 'Oxygen at least 19.5%',
        field: 'oxygenReading',
        expect: { op: 'gte', value: OXYGEN_MIN_PERCENT },
      },
      {
        label: 'Oxygen at most 23.5%',
        field: 'oxygenReading',
        expect: { op: 'lte', value: OXYGEN_MAX_PERCENT },
      },
      {
        label: 'Flammable gas at most 10% LEL',
        field: 'lelReading',
        expect: { op: 'lte', value: FLAMMABLE_MAX_PERCENT_LEL },
      },
      {
        label: 'Hydrogen sulphide at most 5 ppm',
        field: 'h2sReading',
        expect: { op: 'lte', value: H2S_MAX_PPM },
      },
      {
        label: 'Carbon monoxide at most 20 ppm',
        field: 'coReading',
        expect: { op: 'lte', value: CO_MAX_PPM },
      },
      tickedCheck('Atmosphere tested at all levels', 'testedAllLevels'),
      tickedCheck('Continuous monitoring in place', 'continuousMonitoring'),
      yesOrNaCheck('Mechanical and electrical isolation in place', 'isolationMechanical'),
      yesOrNaCheck('Pipework isolation in place', 'isolationPipework'),
      tickedCheck('Entrance guarded and signed', 'barriersSignage'),
      { label: 'Rescue method stated', field: 'rescueMethod' },
      tickedCheck('Rescue equipment checked', 'rescueEquipmentChecked'),
      tickedCheck('Issuer declaration confirmed', 'issuerDeclaration'),
      { label: 'Permit signed by the issuer', field: 'issuerSignature' },
      { label: 'Permit accepted by the entry supervisor', field: 'supervisorSignature' },
    ],
  },
  warnings: [
    {
      field: 'oxygenReading',
      op: 'lt',
      value: OXYGEN_MIN_PERCENT,
      message: 'Oxygen below 19.5%: oxygen-deficient atmosphere, do not enter',
    },
    {
      field: 'oxygenReading',
      op: 'gt',
      value: OXYGEN_MAX_PERCENT,
      message: 'Oxygen above 23.5%: oxygen-enriched atmosphere, fire risk',
    },
    {
      field: 'lelReading',
      op: 'gt',
      value: FLAMMABLE_MAX_PERCENT_LEL,
      message: 'Flammable gas above 10% LEL: do not enter',
    },
    {
      field: 'h2sReading',
      op: 'gt',
      value: H2S_MAX_PPM,
      message: 'Hydrogen sulphide above the 5 ppm exposure limit',
    },
    {
      field: 'coReading',
      op: 'gt',
      value: CO_MAX_PPM,
      message: 'Carbon monoxide above the 20 ppm exposure limit',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Confined Space Entry Permit',
    subtitle: 'Confined Spaces Regulations 1997 — ACOP L101',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Permit No.' },
      { key: 'dateIssued', label: 'Issued', format: 'date' },
      { key: 'validFrom', label: 'Valid From' },
      { key: 'validUntil', label: 'Valid Until' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'confinedSpaceId', label: 'Confined Space' },
      { key: 'spaceClassification', label: 'Classification' },
      { key: 'supervisorName', label: 'Entry Supervisor' },
    ],
    disclaimer:
      'Entry is permitted only within the times and under the conditions on this permit. If conditions change or an alarm sounds, all entrants must leave at once and the permit is suspended.',
    signatures: [
      signerOnPdf(issuer),
      {
        label: 'Accepted by',
        signatureKey: 'supervisorSignature',
        nameKey: 'supervisorName',
        dateKey: 'supervisorSignatureDate',
      },
      {
        label: 'Handed back',
        signatureKey: 'handBackSignature',
        dateKey: 'handBackSignatureDate',
        additionalInfo: [{ key: 'permitClosedTime', label: 'Time closed' }],
      },
    ],
  }),
};

export default schema;
