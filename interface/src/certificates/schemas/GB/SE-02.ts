import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, tickedCheck, yesCheck } from '../shared/checks';
import { signaturesSection, signerOnPdf } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import { securityGradeOptions } from '../shared/life-safety-options';
import {
  certificatePdf,
  clientFields,
  clientSigner,
  contractorSigner,
  securityCertificateSection,
  securityInstallerFields,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const installer = contractorSigner('Installer', 'installer');
const client = { ...clientSigner, required: true };

const cameraSections: readonly Section[] = [
  {
    key: 'position',
    title: 'Position & Purpose',
    columns: 2,
    fields: [
      { key: 'cameraRef', type: 'text', label: 'Camera ref.', placeholder: 'e.g. CAM01' },
      {
        key: 'location',
        type: 'text',
        label: 'Location and view',
        placeholder: 'e.g. Front entrance, looking at the door',
        validation: { required: true },
      },
      {
        key: 'doriObjective',
        type: 'select',
        label: 'Objective (BS EN 62676-4)',
        options: [
          { value: 'detect', label: 'Detect — 25 px/m' },
          { value: 'observe', label: 'Observe — 62.5 px/m' },
          { value: 'recognise', label: 'Recognise — 125 px/m' },
          { value: 'identify', label: 'Identify — 250 px/m' },
        ],
      },
      {
        key: 'pixelDensity',
        type: 'number',
        label: 'Pixel density achieved at the target',
        suffix: 'px/m',
        validation: { min: 0 },
      },
      {
        key: 'privacyMask',
        type: 'select',
        label: 'Privacy masking applied',
        helpText: 'Where the view takes in neighbouring property or public space',
        options: yesNoNaOptions,
      },
      {
        key: 'recording',
        type: 'select',
        label: 'Recording',
        options: [
          { value: 'continuous', label: 'Continuous' },
          { value: 'motion', label: 'On motion or analytics' },
          { value: 'scheduled', label: 'Scheduled' },
        ],
      },
    ],
  },
  {
    key: 'camera',
    title: 'Camera',
    columns: 2,
    fields: [
      {
        key: 'cameraType',
        type: 'select',
        label: 'Type',
        options: [
          { value: 'dome', label: 'Fixed dome' },
          { value: 'bullet', label: 'Bullet' },
          { value: 'turret', label: 'Turret' },
          { value: 'ptz', label: 'PTZ' },
          { value: 'fisheye', label: 'Fisheye / 360°' },
          { value: 'anpr', label: 'ANPR' },
          { value: 'thermal', label: 'Thermal' },
        ],
      },
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'resolution', type: 'text', label: 'Resolution', placeholder: 'e.g. 4 MP' },
      { key: 'lens', type: 'text', label: 'Lens', placeholder: 'e.g. 2.8–12 mm motorised' },
      {
        key: 'nightPerformance',
        type: 'select',
        label: 'Low light',
        options: [
          { value: 'ir', label: 'Infrared illumination' },
          { value: 'white_light', label: 'White light' },
          { value: 'low_light_colour', label: 'Low-light colour sensor' },
          { value: 'none', label: 'None' },
        ],
      },
      { key: 'ipRating', type: 'text', label: 'Ingress protection', placeholder: 'e.g. IP67' },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Client & Premises',
    content: [
      securityCertificateSection,
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Premises',
        columns: 2,
        fields: [
          ...clientFields,
          {
            key: 'premisesType',
            type: 'select',
            label: 'Premises',
            options: [
              { value: 'domestic', label: 'Domestic' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'public', label: 'Public space' },
              { value: 'industrial', label: 'Industrial' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'installer',
    label: 'Installer',
    title: 'Installing Company',
    content: [
      {
        kind: 'section',
        key: 'company',
        columns: 2,
        fields: securityInstallerFields,
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Video Surveillance System',
    content: [
      {
        kind: 'section',
        key: 'requirement',
        title: 'Operational Requirement',
        columns: 2,
        fields: [
          select('systemGrade', 'System grade (BS EN 62676-1-1)', securityGradeOptions, required),
          {
            key: 'operationalRequirementRef',
            type: 'text',
            label: 'Operational requirement reference',
            validation: { required: true },
          },
          {
            key: 'systemPurpose',
            type: 'select',
            label: 'Main purpose',
            options: [
              { value: 'crime_prevention', label: 'Crime prevention and detection' },
              { value: 'safety', label: 'Public or staff safety' },
              { value: 'operational', label: 'Operational monitoring' },
              { value: 'traffic', label: 'Vehicle and traffic management' },
            ],
          },
          {
            key: 'retentionDays',
            type: 'number',
            label: 'Recording retention',
            suffix: 'days',
            helpText: 'No longer than the purpose needs; 31 days is usual',
            validation: { min: 1, max: 365, required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'recorder',
        title: 'Recording',
        columns: 2,
        fields: [
          {
            key: 'recorderType',
            type: 'select',
            label: 'Recorder',
            options: [
              { value: 'nvr', label: 'NVR' },
              { value: 'dvr', label: 'DVR' },
              { value: 'hybrid', label: 'Hybrid recorder' },
              { value: 'vms', label: 'Video management server' },
              { value: 'cloud', label: 'Cloud recording' },
            ],
          },
          { key: 'recorderMake', type: 'text', label: 'Recorder manufacturer' },
          { key: 'recorderModel', type: 'text', label: 'Recorder model' },
          {
            key: 'recorderLocation',
            type: 'text',
            label: 'Recorder location',
            helpText: 'Secure, and out of reach of intruders',
          },
          {
            key: 'storageCapacityTb',
            type: 'number',
            label: 'Storage',
            suffix: 'TB',
            validation: { min: 0 },
          },
          {
            key: 'timeSync',
            type: 'select',
            label: 'Time synchronisation',
            options: [
              { value: 'ntp', label: 'NTP' },
              { value: 'gps', label: 'GPS' },
              { value: 'manual', label: 'Manual' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'monitoring',
        title: 'Monitoring & Remote Access',
        columns: 2,
        fields: [
          select('remoteMonitored', 'Remotely monitored', yesNoOptions),
          {
            key: 'monitoringCentre',
            type: 'text',
            label: 'Remote video response centre',
            visibleWhen: { field: 'remoteMonitored', op: 'eq', value: 'yes' },
          },
          select('bs8418Compliant', 'Detector-activated to BS 8418', yesNoNaOptions, {
            visibleWhen: { field: 'remoteMonitored', op: 'eq', value: 'yes' },
          }),
          {
            key: 'remoteViewing',
            type: 'select',
            label: 'Remote viewing',
            options: [
              { value: 'none', label: 'None' },
              { value: 'app', label: "Manufacturer's app" },
              { value: 'vpn', label: 'VPN' },
              { value: 'cloud', label: 'Cloud service' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'cameras',
    label: 'Cameras',
    title: 'Camera Schedule',
    content: [
      {
        kind: 'repeating',
        key: 'cameras',
        itemLabel: 'Camera',
        titleTemplate: '{cameraRef} {location}',
        minItems: 1,
        maxItems: 100,
        defaultItem: blankItem(cameraSections),
        sections: cameraSections,
      },
    ],
  },
  {
    key: 'infrastructure',
    label: 'Infrastructure',
    title: 'Cabling, Power & Network',
    content: [
      {
        kind: 'section',
        key: 'cabling',
        title: 'Cabling & Power',
        columns: 2,
        fields: [
          {
            key: 'cableType',
            type: 'select',
            label: 'Cabling',
            options: [
              { value: 'cat6', label: 'Cat 6' },
              { value: 'cat5e', label: 'Cat 5e' },
              { value: 'coax', label: 'Coaxial' },
              { value: 'fibre', label: 'Fibre' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          select('cableContainment', 'Containment and fixings', satisfactoryOptions),
          select(
            'externalConnectionsWeatherproof',
            'External connections weatherproofed',
            yesNoOptions,
          ),
          select('earthingSurgeProtection', 'Surge protection on external runs', yesNoNaOptions),
          {
            key: 'poeSwitchBudget',
            type: 'number',
            label: 'PoE budget available',
            suffix: 'W',
            validation: { min: 0 },
          },
          select('upsFitted', 'UPS fitted', yesNoOptions),
          {
            key: 'upsRuntime',
            type: 'number',
            label: 'UPS runtime at full load',
            suffix: 'min',
            validation: { min: 0 },
            visibleWhen: { field: 'upsFitted', op: 'eq', value: 'yes' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'cyber',
        title: 'Network Security',
        columns: 2,
        fields: [
          select('networkSegregated', 'Cameras on a separate network or VLAN', yesNoOptions),
          select(
            'defaultPasswordsChanged',
            'Default passwords changed on every device',
            yesNoOptions,
            required,
          ),
          select('firmwareUpdated', 'Firmware brought up to date', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Commissioning Tests',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 2,
        fields: [
          select('allCamerasRecording', 'Every camera recording', passFailOptions),
          select(
            'imageQualityVerified',
            'Images meet the operational requirement',
            passFailOptions,
          ),
          select('nightTest', 'Performance checked in darkness', passFailNaOptions),
          select('playbackExportTest', 'Playback and export with a viewer', passFailOptions),
          select('timeDateAccuracy', 'Time and date correct on recordings', passFailOptions),
          select('remoteViewingTest', 'Remote viewing', passFailNaOptions),
          select('alarmTriggerTest', 'Alarm-triggered recording and alerts', passFailNaOptions),
          select(
            'retentionVerified',
            'Storage holds the retention period at the set quality',
            yesNoOptions,
          ),
          { key: 'testingNotes', type: 'textarea', label: 'Test notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'handover',
    label: 'Handover',
    title: 'Data Protection & Handover',
    content: [
      {
        kind: 'section',
        key: 'dataProtection',
        title: 'Data Protection',
        columns: 2,
        fields: [
          {
            key: 'dataControllerName',
            type: 'text',
            label: 'Data controller',
            helpText: 'The client, who answers for the recordings under UK GDPR',
          },
          select('dpiaCompleted', 'Data protection impact assessment completed', yesNoNaOptions),
          select('signageInstalled', 'CCTV signs naming the operator installed', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'handedOver',
        title: 'Handover',
        columns: 2,
        fields: [
          { key: 'userTrained', type: 'checkbox', label: 'Operators trained, including export' },
          {
            key: 'passwordsHandedOver',
            type: 'checkbox',
            label: 'Administrator credentials handed over securely',
          },
          { key: 'asFittedDrawings', type: 'checkbox', label: 'As-fitted camera plan provided' },
          { key: 'userManualProvided', type: 'checkbox', label: 'User guide provided' },
          select('maintenanceContract', 'Maintenance contract in place', yesNoOptions),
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
        key: 'statement',
        columns: 2,
        fields: [
          {
            key: 'declarationStatement',
            type: 'checkbox',
            label:
              'The system has been installed and commissioned in accordance with BS EN 62676-4 and the operational requirement, save for the variations recorded',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'variations', type: 'textarea', label: 'Variations', colSpan: 2 },
          {
            key: 'warrantyPeriodMonths',
            type: 'number',
            label: 'Warranty',
            suffix: 'months',
            validation: { min: 0 },
          },
          { key: 'nextMaintenanceDue', type: 'date', label: 'First maintenance visit due' },
        ],
      },
      signaturesSection([installer, client], { columns: 2 }),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SE-02',
  country: 'GB',
  title: 'CCTV System Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'BS EN 62676-4 Installation Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'System grade stated', field: 'systemGrade' },
      { label: 'Operational requirement referenced', field: 'operationalRequirementRef' },
      { label: 'Retention period set', field: 'retentionDays' },
      { label: 'Recorder location recorded', field: 'recorderLocation' },
      { label: 'Cameras listed', field: 'cameras' },
      passedCheck('Every camera recording', 'allCamerasRecording'),
      passedCheck('Images meet the operational requirement', 'imageQualityVerified'),
      passedCheck('Playback and export work', 'playbackExportTest'),
      passedCheck('Time and date correct', 'timeDateAccuracy'),
      yesCheck('Default passwords changed', 'defaultPasswordsChanged'),
      yesCheck('Firmware up to date', 'firmwareUpdated'),
      yesCheck('CCTV signs installed', 'signageInstalled'),
      tickedCheck('Operators trained', 'userTrained'),
      tickedCheck('Administrator credentials handed over', 'passwordsHandedOver'),
      tickedCheck('Installation to BS EN 62676-4 declared', 'declarationStatement'),
      { label: 'Installer signed', field: 'installerSignature' },
      { label: 'Client accepted the system', field: 'clientSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'CCTV System Installation Certificate',
    subtitle: 'BS EN 62676-4 · BS 8418 · UK GDPR',
    expiryDateField: 'nextMaintenanceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installed', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemGrade', label: 'Grade', format: 'enum' },
      { key: 'retentionDays', label: 'Retention (days)' },
      { key: 'installerCompany', label: 'Installer' },
      { key: 'orgScheme', label: 'Scheme', format: 'enum' },
    ],
    signatures: [signerOnPdf(installer), signerOnPdf(client)],
  }),
};

export default schema;
