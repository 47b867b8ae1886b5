import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate, yesNo, yesNoNa } from '../shared/fields';
import {
  alarmCategoryField,
  alarmPanelFields,
  alarmSystemTypeField,
  clientRepSigner,
  fireAlarmSchemeOptions,
  fireCompanyFields,
  fireDisclaimer,
  premisesFields,
} from '../shared/fire-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { clientContactFields } from '../shared/property';

const inspector = issuerSigner('Verifier', 'inspector', {
  additionalInfo: [
    { key: 'inspectorQualifications', label: 'Qualifications' },
    { key: 'orgName', label: 'Company' },
  ],
  dateLabel: 'Date',
});
const client = clientRepSigner;

const zoneSections: readonly Section[] = [
  {
    key: 'zone',
    columns: 3,
    fields: [
      { key: 'zoneNumber', type: 'text', label: 'Zone', validation: { required: true } },
      { key: 'zoneDescription', type: 'text', label: 'Area served', colSpan: 2 },
      {
        key: 'floorArea',
        type: 'number',
        label: 'Floor area',
        suffix: 'm²',
        helpText: 'At most 2,000 m² per zone',
        validation: { min: 0 },
      },
      { key: 'deviceCount', type: 'number', label: 'Devices', validation: { min: 0 } },
      select('result', 'Result', passFailNaOptions),
    ],
  },
];

const defectSections: readonly Section[] = [
  {
    key: 'defect',
    columns: 2,
    fields: [
      {
        key: 'defectDescription',
        type: 'textarea',
        label: 'Defect',
        colSpan: 2,
        validation: { required: true },
      },
      { key: 'location', type: 'text', label: 'Location' },
      {
        key: 'clauseReference',
        type: 'text',
        label: 'BS 5839-1 clause',
        placeholder: 'e.g. 22.3',
      },
      {
        key: 'severity',
        type: 'select',
        label: 'Severity',
        options: [
          { value: 'major', label: 'Major — system does not meet its objective' },
          { value: 'minor', label: 'Minor — departure to be put right' },
          { value: 'recommendation', label: 'Recommendation' },
        ],
      },
      { key: 'remedialAction', type: 'text', label: 'Remedial action' },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Client & Scope',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. FA-VER-0012'),
          workDate('verificationDate', 'Date of verification'),
          {
            key: 'verificationReason',
            type: 'select',
            label: 'Reason for verification',
            options: [
              { value: 'new_system', label: 'New system' },
              { value: 'extension', label: 'Extension or modification' },
              { value: 'insurer', label: 'Required by insurer' },
              { value: 'enforcing_authority', label: 'Required by the enforcing authority' },
              { value: 'client', label: 'Client’s request' },
            ],
          },
          { key: 'insurerOrAuthority', type: 'text', label: 'Insurer / authority' },
          {
            key: 'verificationScope',
            type: 'radio-group',
            label: 'Scope',
            options: [
              { value: 'full', label: 'Whole system' },
              { value: 'sample', label: 'Sample' },
            ],
            validation: { required: true },
          },
          {
            key: 'sampleDescription',
            type: 'textarea',
            label: 'Sample taken',
            visibleWhen: { field: 'verificationScope', op: 'eq', value: 'sample' },
            colSpan: 2,
          },
          { key: 'designCertificateRef', type: 'text', label: 'Design certificate ref' },
          {
            key: 'commissioningCertificateRef',
            type: 'text',
            label: 'Commissioning certificate ref',
          },
        ],
      },
      {
        kind: 'section',
        key: 'clientPremises',
        title: 'Client & Premises',
        columns: 2,
        fields: [...clientContactFields(), ...premisesFields],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'System Verified',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        columns: 2,
        fields: [
          alarmCategoryField('systemCategory', 'Category installed'),
          yesNo('categoryMatchesDesign', 'Category matches the design and the risk assessment'),
          alarmSystemTypeField,
          ...alarmPanelFields,
          { key: 'firmwareVersion', type: 'text', label: 'Firmware version' },
          { key: 'numberOfZones', type: 'number', label: 'Zones', validation: { min: 1 } },
          { key: 'numberOfLoops', type: 'number', label: 'Loops', validation: { min: 0 } },
          { key: 'numberOfDevices', type: 'number', label: 'Devices', validation: { min: 0 } },
          {
            key: 'standbyBatteryAh',
            type: 'number',
            label: 'Standby batteries',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          { key: 'installedBy', type: 'text', label: 'Installed by' },
          { key: 'commissionedBy', type: 'text', label: 'Commissioned by' },
          yesNo('arcMonitoring', 'Monitored by an alarm receiving centre'),
        ],
      },
    ],
  },
  {
    key: 'visualInspection',
    label: 'Visual',
    title: 'Visual Inspection',
    content: [
      {
        kind: 'section',
        key: 'coverage',
        title: 'Coverage & Siting',
        columns: 2,
        fields: [
          yesNo('coverageMatchesCategory', 'Detection coverage matches the category'),
          yesNo('detectorSitingCorrect', 'Detector spacing and siting correct'),
          yesNo('detectorTypesSuitable', 'Detector types suit their areas'),
          yesNoNa('ceilingVoidsCovered', 'Voids protected where the category needs it'),
          yesNo('callPointsSited', 'Call points at exits, within 45 m, at 1.4 m'),
          yesNoNa('mcpCoversFitted', 'Protective covers where misuse is likely'),
          yesNo('soundersSited', 'Sounders sited for the required levels'),
          yesNoNa('remoteIndicators', 'Remote indicators for hidden detectors'),
          yesNo('panelSited', 'Panel at the fire service access point'),
          yesNo('zoneLimitsObserved', 'Zones within 2,000 m², 60 m search, one storey'),
        ],
      },
      {
        kind: 'section',
        key: 'wiring',
        title: 'Wiring',
        columns: 2,
        fields: [
          yesNo('cableTypesCorrect', 'Cable types meet the standard / enhanced need'),
          yesNo('cableSupportsFireResistant', 'Cable supports will not fail early in a fire'),
          yesNo('segregation', 'Cables segregated from other services'),
          { key: 'visualNotes', type: 'textarea', label: 'Inspection notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'functionalTests',
    label: 'Tests',
    title: 'Functional Tests',
    content: [
      {
        kind: 'section',
        key: 'sampling',
        title: 'Devices & Audibility',
        columns: 2,
        fields: [
          {
            key: 'sampleDevicesTested',
            type: 'number',
            label: 'Devices tested',
            validation: { min: 0 },
          },
          { key: 'devicesFailed', type: 'number', label: 'Devices failed', validation: { min: 0 } },
          {
            key: 'soundLevelSampled',
            type: 'number',
            label: 'Lowest sound level measured',
            suffix: 'dB(A)',
            validation: { min: 0, max: 140 },
          },
          { key: 'sampleSoundLocation', type: 'text', label: 'Where it was measured' },
          yesNo('soundLevelsCompliant', 'Sound levels meet BS 5839-1'),
          yesNoNa('vadsCompliant', 'VADs meet BS EN 54-23 coverage'),
        ],
      },
      {
        kind: 'section',
        key: 'functions',
        title: 'System Functions',
        columns: 2,
        fields: [
          yesNo('causeEffectVerified', 'Cause and effect as designed'),
          yesNo('faultMonitoringVerified', 'Fault monitoring operates'),
          yesNoNa('loopIntegrityVerified', 'Loop isolators keep the loop working'),
          yesNo('standbyPowerVerified', 'Standby capacity adequate'),
          yesNoNa('arcTransmissionVerified', 'Signals reach the ARC'),
          select('ancillaryFunctionsVerified', 'Ancillary functions', passFailNaOptions),
          { key: 'testsNotes', type: 'textarea', label: 'Test notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'zoneRecord',
    label: 'Zones',
    title: 'Zone Record',
    content: [
      {
        kind: 'repeating',
        key: 'zones',
        itemLabel: 'Zone',
        titleTemplate: 'Zone {zoneNumber}',
        minItems: 1,
        maxItems: 100,
        defaultItem: blankItem(zoneSections),
        sections: zoneSections,
      },
    ],
  },
  {
    key: 'defects',
    label: 'Defects',
    title: 'Defects & Recommendations',
    content: [
      {
        kind: 'section',
        key: 'defectSummary',
        fields: [
          {
            key: 'majorDefectsCount',
            type: 'number',
            label: 'Major defects found',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'defects',
        itemLabel: 'Defect',
        titleTemplate: 'Defect {n}',
        minItems: 0,
        maxItems: 50,
        defaultItem: blankItem(defectSections, { severity: 'minor' }),
        sections: defectSections,
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Result',
    title: 'Verification Result',
    content: [
      {
        kind: 'section',
        key: 'result',
        title: 'Result',
        columns: 2,
        fields: [
          yesNo('documentationComplete', 'Certificates and drawings complete'),
          yesNo('logBookPresent', 'Log book on site'),
          yesNoNa('variationsAcceptable', 'Variations recorded are acceptable'),
          {
            key: 'variationsRecorded',
            type: 'textarea',
            label: 'Variations recorded',
            colSpan: 2,
          },
          {
            key: 'overallResult',
            type: 'radio-group',
            label: 'Overall result',
            validation: { required: true },
            colSpan: 2,
            options: [
              { value: 'compliant', label: 'Complies with BS 5839-1' },
              { value: 'compliant_minor', label: 'Complies subject to minor defects' },
              { value: 'non_compliant', label: 'Does not comply' },
            ],
          },
          { key: 'resultSummary', type: 'textarea', label: 'Summary', colSpan: 2 },
          { key: 'nextVerificationDate', type: 'date', label: 'Next verification due' },
        ],
      },
      {
        kind: 'section',
        key: 'verifier',
        title: 'Verifier',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Verifier name',
            validation: { required: true },
          },
          { key: 'inspectorQualifications', type: 'text', label: 'Qualifications' },
          yesNo('inspectorIndependent', 'Independent of the designer, installer and commissioner'),
          ...fireCompanyFields('orgName', fireAlarmSchemeOptions),
          ...signerFields(inspector),
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Received on behalf of the client',
        columns: 2,
        fields: [{ key: 'clientRepName', type: 'text', label: 'Name' }, ...signerFields(client)],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-10',
  country: 'GB',
  title: 'Fire Alarm Verification Certificate',
  version: 1,
  issueDateField: 'verificationDate',
  steps,
  complianceChecklist: {
    title: 'FR-10 Verification Requirements (BS 5839-1)',
    items: [
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Category installed recorded', field: 'systemCategory' },
      { label: 'Category against the design verified', field: 'categoryMatchesDesign' },
      { label: 'Coverage against the category verified', field: 'coverageMatchesCategory' },
      { label: 'Detector siting verified', field: 'detectorSitingCorrect' },
      { label: 'Call point siting verified', field: 'callPointsSited' },
      { label: 'Cable types verified', field: 'cableTypesCorrect' },
      { label: 'Sound levels verified', field: 'soundLevelsCompliant' },
      { label: 'Cause and effect verified', field: 'causeEffectVerified' },
      { label: 'Fault monitoring verified', field: 'faultMonitoringVerified' },
      { label: 'Documentation checked', field: 'documentationComplete' },
      { label: 'Overall result recorded', field: 'overallResult' },
      yesCheck('Verifier independent of the system’s suppliers', 'inspectorIndependent'),
      { label: 'Signed by the verifier', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Alarm Verification Certificate',
    subtitle: 'BS 5839-1 — Verification of fire detection and fire alarm systems',
    certRefField: 'certRef',
    expiryDateField: 'nextVerificationDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate ref' },
      { key: 'verificationDate', label: 'Verified', format: 'date' },
      { key: 'premisesName', label: 'Premises' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemCategory', label: 'Category' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
    ],
    disclaimer: fireDisclaimer,
    signatures: [signerOnPdf(inspector), signerOnPdf(client)],
    signaturesTitle: 'Result',
  }),
};

export default schema;
