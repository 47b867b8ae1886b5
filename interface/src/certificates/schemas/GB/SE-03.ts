import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, passedOrNaCheck, tickedCheck, yesCheck } from '../shared/checks';
import { signerFields, signerOnPdf } from '../shared/declaration';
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
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const installer = contractorSigner('Installer', 'installer');
const client = { ...clientSigner, required: true };

const doorSections: readonly Section[] = [
  {
    key: 'door',
    title: 'Door',
    columns: 2,
    fields: [
      { key: 'doorRef', type: 'text', label: 'Door ref.', placeholder: 'e.g. D01' },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Main entrance',
        validation: { required: true },
      },
      select('fireEscapeRoute', 'On a fire escape route', yesNoOptions, required),
      {
        key: 'readerType',
        type: 'text',
        label: 'Reader',
        placeholder: 'e.g. MIFARE DESFire reader with keypad',
      },
    ],
  },
  {
    key: 'locking',
    title: 'Locking & Egress',
    columns: 2,
    fields: [
      {
        key: 'lockType',
        type: 'select',
        label: 'Locking device',
        options: [
          { value: 'maglock', label: 'Electromagnetic lock' },
          { value: 'strike', label: 'Electric release / strike' },
          { value: 'motor_lock', label: 'Motorised lock' },
          { value: 'turnstile', label: 'Turnstile or speed gate' },
        ],
      },
      {
        key: 'failMode',
        type: 'select',
        label: 'On loss of power',
        helpText: 'Doors on escape routes must fail safe (unlock)',
        options: [
          { value: 'fail_safe', label: 'Fail safe (unlocks)' },
          { value: 'fail_secure', label: 'Fail secure (stays locked)' },
        ],
      },
      {
        key: 'exitDevice',
        type: 'select',
        label: 'Exit device',
        options: [
          { value: 'rte_button', label: 'Request-to-exit button' },
          { value: 'rte_pir', label: 'Request-to-exit PIR' },
          { value: 'handle', label: 'Mechanical handle / panic bar' },
          { value: 'reader', label: 'Exit reader' },
        ],
      },
      {
        key: 'emergencyRelease',
        type: 'select',
        label: 'Emergency door release',
        options: [
          { value: 'green_break_glass', label: 'Green break-glass unit' },
          { value: 'none', label: 'None' },
          { value: 'na', label: 'N/A' },
        ],
      },
      select('doorMonitoring', 'Door position monitored', yesNoOptions),
      select('testResult', 'Door tested', passFailOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Client & Installer',
    content: [
      securityCertificateSection,
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Premises',
        columns: 2,
        fields: clientFields,
      },
      {
        kind: 'section',
        key: 'installer',
        title: 'Installing Company',
        columns: 2,
        fields: securityInstallerFields,
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Access Control System',
    content: [
      {
        kind: 'section',
        key: 'classification',
        title: 'Classification (BS EN 60839-11-1)',
        columns: 2,
        fields: [
          select('systemGrade', 'Security grade', securityGradeOptions, required),
          {
            key: 'systemType',
            type: 'select',
            label: 'Architecture',
            options: [
              { value: 'standalone', label: 'Standalone door controllers' },
              { value: 'networked', label: 'Networked controllers with server' },
              { value: 'cloud', label: 'Cloud-hosted' },
            ],
          },
          {
            key: 'numberOfDoors',
            type: 'number',
            label: 'Controlled doors',
            validation: { min: 1 },
          },
          { key: 'softwareVersion', type: 'text', label: 'Software / firmware version' },
        ],
      },
      {
        kind: 'section',
        key: 'controller',
        title: 'Controller & Credentials',
        columns: 2,
        fields: [
          { key: 'controllerMake', type: 'text', label: 'Controller manufacturer' },
          { key: 'controllerModel', type: 'text', label: 'Controller model' },
          {
            key: 'controllerLocation',
            type: 'text',
            label: 'Controller location',
            helpText: 'Inside the secure area',
            validation: { required: true },
          },
          {
            key: 'psuBatteryAh',
            type: 'number',
            label: 'Standby battery',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          {
            key: 'credentialType',
            type: 'select',
            label: 'Credentials',
            options: [
              { value: 'card_fob', label: 'Card or fob' },
              { value: 'pin', label: 'PIN' },
              { value: 'card_pin', label: 'Card and PIN' },
              { value: 'biometric', label: 'Biometric' },
              { value: 'mobile', label: 'Mobile credential' },
            ],
          },
          {
            key: 'credentialTechnology',
            type: 'text',
            label: 'Card technology',
            placeholder: 'e.g. MIFARE DESFire EV3',
            helpText: '125 kHz proximity cards are easily copied',
          },
        ],
      },
      {
        kind: 'section',
        key: 'fire',
        title: 'Fire Alarm Interface (BS 7273-4)',
        columns: 2,
        fields: [
          select('fireAlarmInterface', 'Doors released by the fire alarm', yesNoNaOptions),
          {
            key: 'bs7273Category',
            type: 'select',
            label: 'Category of actuation',
            options: [
              { value: 'A', label: 'A — critical' },
              { value: 'B', label: 'B — non-critical, monitored' },
              { value: 'C', label: 'C — non-critical' },
            ],
            visibleWhen: { field: 'fireAlarmInterface', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
  {
    key: 'doors',
    label: 'Doors',
    title: 'Door Schedule',
    content: [
      {
        kind: 'repeating',
        key: 'doors',
        itemLabel: 'Door',
        titleTemplate: '{doorRef} {location}',
        minItems: 1,
        maxItems: 100,
        defaultItem: blankItem(doorSections),
        sections: doorSections,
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
        key: 'access',
        title: 'Access',
        columns: 2,
        fields: [
          select('allReadersTested', 'Every reader grants a valid credential', passFailOptions),
          select(
            'invalidCredentialRejected',
            'Invalid and expired credentials refused',
            passFailOptions,
          ),
          select('timeScheduleTest', 'Time schedules applied', passFailNaOptions),
          select('doorForcedAlarm', 'Door forced alarm', passFailNaOptions),
          select('doorHeldOpenAlarm', 'Door held open alarm', passFailNaOptions),
          select('auditLogVerified', 'Events recorded in the audit log', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'egress',
        title: 'Safe Egress',
        columns: 2,
        fields: [
          select(
            'fireAlarmReleaseTest',
            'Escape route doors released on a fire alarm signal',
            passFailNaOptions,
          ),
          select('powerFailureTest', 'Fail-safe locks release on loss of power', passFailOptions),
          select('emergencyReleaseTest', 'Emergency door release units', passFailNaOptions),
          {
            key: 'batteryStandbyHours',
            type: 'number',
            label: 'Standby period on battery',
            suffix: 'h',
            validation: { min: 0 },
          },
          { key: 'testingNotes', type: 'textarea', label: 'Test notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'handover',
    label: 'Handover',
    title: 'Handover & Declaration',
    content: [
      {
        kind: 'section',
        key: 'handedOver',
        title: 'Handover',
        columns: 2,
        fields: [
          select(
            'defaultPasswordsChanged',
            'Default passwords and site codes changed',
            yesNoOptions,
            required,
          ),
          {
            key: 'adminCredentialsHandedOver',
            type: 'checkbox',
            label: 'Administrator credentials handed over securely',
          },
          {
            key: 'userTrained',
            type: 'checkbox',
            label: 'Administrators trained to add and remove users',
          },
          { key: 'asFittedDrawings', type: 'checkbox', label: 'As-fitted door schedule provided' },
          {
            key: 'dataProtectionAdvised',
            type: 'checkbox',
            label: 'Client advised of UK GDPR duties for user and event records',
          },
          select('maintenanceContract', 'Maintenance contract in place', yesNoOptions),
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
      {
        kind: 'section',
        key: 'declaration',
        title: 'Declaration',
        columns: 2,
        fields: [
          { key: 'variations', type: 'textarea', label: 'Variations from the design', colSpan: 2 },
          {
            key: 'declarationStatement',
            type: 'checkbox',
            label:
              'The system has been installed and commissioned in accordance with BS EN 60839-11-1 and, where doors are released by the fire alarm, BS 7273-4, save for the variations recorded',
            colSpan: 2,
            validation: { required: true },
          },
          ...signerFields(installer),
          ...signerFields(client),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SE-03',
  country: 'GB',
  title: 'Access Control System Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'BS EN 60839-11-1 / BS 7273-4 Installation Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Security grade stated', field: 'systemGrade' },
      { label: 'Controller location recorded', field: 'controllerLocation' },
      { label: 'Doors listed', field: 'doors' },
      passedCheck('Every reader works', 'allReadersTested'),
      passedCheck('Invalid credentials refused', 'invalidCredentialRejected'),
      passedOrNaCheck(
        'Escape doors released by the fire alarm, where interfaced',
        'fireAlarmReleaseTest',
      ),
      passedCheck('Fail-safe locks release on loss of power', 'powerFailureTest'),
      passedOrNaCheck('Emergency door releases work, where fitted', 'emergencyReleaseTest'),
      yesCheck('Audit log records events', 'auditLogVerified'),
      yesCheck('Default passwords changed', 'defaultPasswordsChanged'),
      tickedCheck('Administrator credentials handed over', 'adminCredentialsHandedOver'),
      tickedCheck('Administrators trained', 'userTrained'),
      tickedCheck('Installation to BS EN 60839-11-1 declared', 'declarationStatement'),
      { label: 'Installer signed', field: 'installerSignature' },
      { label: 'Client accepted the system', field: 'clientSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Access Control System Installation Certificate',
    subtitle: 'BS EN 60839-11-1 · BS 7273-4',
    expiryDateField: 'nextMaintenanceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installed', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemGrade', label: 'Grade', format: 'enum' },
      { key: 'numberOfDoors', label: 'Doors' },
      { key: 'installerCompany', label: 'Installer' },
      { key: 'orgScheme', label: 'Scheme', format: 'enum' },
    ],
    signatures: [signerOnPdf(installer), signerOnPdf(client)],
  }),
};

export default schema;
