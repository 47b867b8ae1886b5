import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, passedOrNaCheck, tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import { securityGradeOptions } from '../shared/life-safety-options';
import {
  certificatePdf,
  clientFields,
  securityCertificateSection,
  securityInstallerFields,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryNaOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const deviceSections: readonly Section[] = [
  {
    key: 'device',
    columns: 2,
    fields: [
      { key: 'zone', type: 'text', label: 'Zone', validation: { required: true } },
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Rear hall',
        validation: { required: true },
      },
      {
        key: 'deviceType',
        type: 'select',
        label: 'Device',
        options: [
          { value: 'pir', label: 'PIR detector' },
          { value: 'dual_tech', label: 'Dual-technology detector' },
          { value: 'door_contact', label: 'Magnetic door/window contact' },
          { value: 'shock', label: 'Shock / vibration sensor' },
          { value: 'glass_break', label: 'Glass-break detector' },
          { value: 'pa_button', label: 'Personal attack device' },
          { value: 'keypad', label: 'Keypad / set-unset device' },
          { value: 'internal_sounder', label: 'Internal sounder' },
          { value: 'external_sounder', label: 'External warning device' },
        ],
        validation: { required: true },
      },
      {
        key: 'zoneAttribute',
        type: 'select',
        label: 'Zone type',
        options: [
          { value: 'final_exit', label: 'Final exit' },
          { value: 'entry_route', label: 'Entry route' },
          { value: 'intruder', label: 'Intruder' },
          { value: 'pa', label: 'Personal attack (24 h)' },
          { value: 'tamper', label: 'Tamper (24 h)' },
        ],
      },
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      {
        key: 'deviceGrade',
        type: 'select',
        label: 'Device grade',
        helpText: 'Not lower than the system grade',
        options: securityGradeOptions,
      },
      {
        key: 'connection',
        type: 'select',
        label: 'Connection',
        options: [
          { value: 'wired', label: 'Wired' },
          { value: 'wireless', label: 'Wireless' },
        ],
      },
      select('walkTest', 'Walk / activation test', passFailOptions),
      select('tamperTest', 'Tamper test', passFailNaOptions),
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
              { value: 'retail', label: 'Retail' },
              { value: 'industrial', label: 'Industrial' },
              { value: 'other', label: 'Other' },
            ],
          },
          { key: 'insurerName', type: 'text', label: 'Insurer' },
          { key: 'insurerRef', type: 'text', label: 'Insurer requirement reference' },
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
    title: 'Intruder & Hold-Up Alarm System',
    content: [
      {
        kind: 'section',
        key: 'classification',
        title: 'Grade & Classification (BS EN 50131-1)',
        columns: 2,
        fields: [
          select('securityGrade', 'Security grade', securityGradeOptions, required),
          {
            key: 'environmentalClass',
            type: 'select',
            label: 'Environmental class',
            options: [
              { value: 'I', label: 'I — indoor, heated' },
              { value: 'II', label: 'II — indoor, general' },
              { value: 'III', label: 'III — outdoor, sheltered' },
              { value: 'IV', label: 'IV — outdoor, general' },
            ],
            validation: { required: true },
          },
          {
            key: 'wiringType',
            type: 'select',
            label: 'Interconnections',
            options: [
              { value: 'wired', label: 'Wired' },
              { value: 'wireless', label: 'Wireless' },
              { value: 'hybrid', label: 'Hybrid' },
            ],
          },
          {
            key: 'numberOfZones',
            type: 'number',
            label: 'Zones in use',
            validation: { min: 1 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'notification',
        title: 'Notification & Response (PD 6662, BS 8243)',
        columns: 2,
        fields: [
          {
            key: 'signallingType',
            type: 'select',
            label: 'Alarm transmission',
            options: [
              { value: 'audible_only', label: 'Audible only' },
              { value: 'single_path', label: 'Single path (SP)' },
              { value: 'dual_path', label: 'Dual path (DP)' },
            ],
          },
          {
            key: 'atsCategory',
            type: 'text',
            label: 'ATS category (BS EN 50136-1)',
            placeholder: 'e.g. DP2',
            visibleWhen: { field: 'signallingType', op: 'neq', value: 'audible_only' },
          },
          {
            key: 'arcName',
            type: 'text',
            label: 'Alarm receiving centre',
            visibleWhen: { field: 'signallingType', op: 'neq', value: 'audible_only' },
          },
          {
            key: 'responseType',
            type: 'select',
            label: 'Response',
            options: [
              { value: 'audible', label: 'Audible only' },
              { value: 'keyholder', label: 'Keyholder' },
              { value: 'police', label: 'Police (URN)' },
              { value: 'guarding', label: 'Guarding company' },
            ],
            validation: { required: true },
          },
          {
            key: 'policeUrn',
            type: 'text',
            label: 'Police unique reference number',
            visibleWhen: { field: 'responseType', op: 'eq', value: 'police' },
            validation: { required: true },
          },
          {
            key: 'confirmationMethod',
            type: 'select',
            label: 'Alarm confirmation',
            options: [
              { value: 'sequential', label: 'Sequential' },
              { value: 'audio', label: 'Audio' },
              { value: 'visual', label: 'Visual (CCTV)' },
              { value: 'none', label: 'None' },
            ],
          },
          {
            key: 'setUnsetMethod',
            type: 'select',
            label: 'Setting and unsetting',
            options: [
              { value: 'keypad', label: 'Keypad code' },
              { value: 'prox', label: 'Proximity tag' },
              { value: 'app', label: 'Mobile app' },
              { value: 'key_switch', label: 'Key switch' },
              { value: 'combined', label: 'Combination' },
            ],
          },
          {
            key: 'bellDuration',
            type: 'number',
            label: 'External sounder cut-off',
            suffix: 'min',
            helpText: 'Usually 15 minutes; never more than 20',
            validation: { min: 1, max: 20 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'equipment',
        title: 'Control & Power',
        columns: 2,
        fields: [
          { key: 'controlPanelMake', type: 'text', label: 'Control panel manufacturer' },
          { key: 'controlPanelModel', type: 'text', label: 'Control panel model' },
          {
            key: 'controlPanelLocation',
            type: 'text',
            label: 'Control panel location',
            validation: { required: true },
          },
          { key: 'externalSounderMake', type: 'text', label: 'External warning device' },
          {
            key: 'powerSupplyType',
            type: 'select',
            label: 'Power supply type (BS EN 50131-6)',
            options: [
              { value: 'A', label: 'Type A — mains with rechargeable battery' },
              { value: 'B', label: 'Type B — mains with non-rechargeable battery' },
              { value: 'C', label: 'Type C — battery only' },
            ],
          },
          {
            key: 'standbyBatteryAh',
            type: 'number',
            label: 'Standby battery',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          {
            key: 'standbyHoursRequired',
            type: 'number',
            label: 'Standby period required for the grade',
            suffix: 'h',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'devices',
    label: 'Devices',
    title: 'Detection & Warning Devices',
    content: [
      {
        kind: 'repeating',
        key: 'devices',
        itemLabel: 'Device',
        titleTemplate: 'Zone {zone}: {location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(deviceSections),
        sections: deviceSections,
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
        key: 'detection',
        title: 'Detection & Warning',
        columns: 2,
        fields: [
          select('walkTestComplete', 'Every detector walk tested', passFailOptions),
          select('tamperCircuitTest', 'Tamper circuits', passFailOptions),
          select('paDeviceTest', 'Personal attack devices', passFailNaOptions),
          select('externalSounderTest', 'External warning device', passFailOptions),
          select('strobeTest', 'External strobe', passFailOptions),
          select('internalSounderTest', 'Internal sounders', passFailOptions),
          {
            key: 'entryTime',
            type: 'number',
            label: 'Entry time',
            suffix: 's',
            validation: { min: 0, max: 120 },
          },
          {
            key: 'exitTime',
            type: 'number',
            label: 'Exit time',
            suffix: 's',
            validation: { min: 0, max: 120 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'signalling',
        title: 'Signalling',
        columns: 2,
        fields: [
          select(
            'signallingTest',
            'Alarm signals received by the receiving centre',
            passFailNaOptions,
          ),
          select('atsPathFailureTest', 'Path failure reported', passFailNaOptions),
          select('wirelessSignalStrength', 'Wireless signal strengths', satisfactoryNaOptions),
          select('eventLogChecked', 'Event log records the tests', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'power',
        title: 'Power Supply',
        columns: 2,
        fields: [
          select(
            'mainsFailureTest',
            'Mains failure reported and system runs on battery',
            passFailOptions,
          ),
          select('batteryLoadTest', 'Battery load test', passFailOptions),
          {
            key: 'batteryVoltage',
            type: 'number',
            label: 'Battery voltage, mains off',
            suffix: 'V',
            validation: { min: 0 },
          },
          {
            key: 'chargingVoltage',
            type: 'number',
            label: 'Charging voltage',
            suffix: 'V',
            validation: { min: 0 },
          },
          {
            key: 'insulationResistance',
            type: 'number',
            label: 'Insulation resistance of wiring',
            suffix: 'MΩ',
            validation: { min: 0 },
          },
          { key: 'testingNotes', type: 'textarea', label: 'Test notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Standards, Documents & Handover',
    content: [
      {
        kind: 'section',
        key: 'standards',
        title: 'Standards',
        columns: 2,
        fields: [
          { key: 'riskAssessmentRef', type: 'text', label: 'Security risk assessment reference' },
          {
            key: 'systemDesignProposalRef',
            type: 'text',
            label: 'System design proposal reference',
          },
          {
            key: 'designedToEN50131',
            type: 'checkbox',
            label: 'Designed to BS EN 50131-1 for the grade stated',
          },
          {
            key: 'installedToPD6662',
            type: 'checkbox',
            label: 'Installed to PD 6662 and BS 8243 where applicable',
          },
          select('bs8243Compliant', 'Confirmation to BS 8243 (police response)', yesNoNaOptions),
          {
            key: 'variationsFromSpec',
            type: 'textarea',
            label: 'Variations from the design proposal',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'security',
        title: 'Handover',
        columns: 2,
        fields: [
          {
            key: 'userCodesChanged',
            type: 'checkbox',
            label: 'Default engineer and user codes changed',
          },
          select('remoteAccessSecured', 'Remote servicing access secured', yesNoNaOptions),
          {
            key: 'asFittedDocumentation',
            type: 'checkbox',
            label: 'As-fitted document and zone list provided',
          },
          { key: 'userTrained', type: 'checkbox', label: 'Users trained to operate the system' },
          {
            key: 'keyholderCount',
            type: 'number',
            label: 'Keyholders registered',
            helpText: 'Police response needs at least two',
            validation: { min: 0 },
          },
          select(
            'policeApplicationSubmitted',
            'Application for police response submitted',
            yesNoNaOptions,
          ),
          select('insurerNotified', 'Insurer notified', yesNoNaOptions),
          select('maintenanceContract', 'Maintenance contract in place', yesNoOptions),
          {
            key: 'maintenanceVisitsPerYear',
            type: 'number',
            label: 'Preventive maintenance visits a year',
            validation: { min: 0, max: 12 },
          },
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
        key: 'terms',
        columns: 2,
        fields: [
          {
            key: 'declarationStatement',
            type: 'checkbox',
            label:
              'The system has been installed and commissioned in accordance with BS EN 50131-1, PD 6662 and the design proposal, save for the variations recorded',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'userManualProvided', type: 'checkbox', label: 'User instructions provided' },
          { key: 'logBookProvided', type: 'checkbox', label: 'Log book provided' },
          {
            key: 'warrantyPeriodMonths',
            type: 'number',
            label: 'Warranty',
            suffix: 'months',
            validation: { min: 0 },
          },
          { key: 'nextMaintenanceDue', type: 'date', label: 'First maintenance visit due' },
          {
            key: 'certificateConditions',
            type: 'textarea',
            label: 'Conditions of this certificate',
            colSpan: 2,
          },
          { key: 'handoverNotes', type: 'textarea', label: 'Handover notes', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'installerSign',
        title: 'Installer',
        columns: 2,
        fields: signatureWithDate({
          signatureKey: 'installerSignature',
          signatureLabel: 'Installer signature',
          dateKey: 'installerSignatureDate',
          required: true,
          dateDefaultsToToday: true,
        }),
      },
      {
        kind: 'section',
        key: 'commissioningSign',
        title: 'Commissioning Engineer (if different)',
        columns: 2,
        fields: [
          { key: 'commissioningEngineerName', type: 'text', label: 'Name', colSpan: 2 },
          ...signatureWithDate({
            signatureKey: 'commissioningSignature',
            signatureLabel: 'Signature',
            dateKey: 'commissioningDate',
            dateLabel: 'Date commissioned',
          }),
        ],
      },
      {
        kind: 'section',
        key: 'clientSign',
        title: 'Client Acceptance',
        columns: 2,
        fields: [
          { key: 'clientPosition', type: 'text', label: 'Position', colSpan: 2 },
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Client signature',
            dateKey: 'clientSignatureDate',
            required: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SE-01',
  country: 'GB',
  title: 'Intruder Alarm Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'BS EN 50131-1 / PD 6662 Installation Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Security grade stated', field: 'securityGrade' },
      { label: 'Environmental class stated', field: 'environmentalClass' },
      { label: 'Response stated', field: 'responseType' },
      { label: 'Control panel location recorded', field: 'controlPanelLocation' },
      { label: 'Devices listed', field: 'devices' },
      { label: 'Standby battery capacity recorded', field: 'standbyBatteryAh' },
      passedCheck('Every detector walk tested', 'walkTestComplete'),
      passedCheck('External warning device works', 'externalSounderTest'),
      passedCheck('Tamper circuits work', 'tamperCircuitTest'),
      passedOrNaCheck('Alarm signalling works, where fitted', 'signallingTest'),
      passedCheck('Mains failure test passed', 'mainsFailureTest'),
      passedCheck('Battery load test passed', 'batteryLoadTest'),
      { label: 'Security risk assessment referenced', field: 'riskAssessmentRef' },
      tickedCheck('Designed to BS EN 50131-1', 'designedToEN50131'),
      tickedCheck('Installed to PD 6662', 'installedToPD6662'),
      tickedCheck('As-fitted document provided', 'asFittedDocumentation'),
      tickedCheck('Users trained', 'userTrained'),
      tickedCheck('Default codes changed', 'userCodesChanged'),
      tickedCheck('Engineers screened to BS 7858', 'engineerVetted'),
      { label: 'Installer signed', field: 'installerSignature' },
      { label: 'Client accepted the system', field: 'clientSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Intruder Alarm Installation Certificate',
    subtitle: 'BS EN 50131-1 · PD 6662 · BS 8243',
    expiryDateField: 'nextMaintenanceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installed', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'securityGrade', label: 'Grade', format: 'enum' },
      { key: 'responseType', label: 'Response', format: 'enum' },
      { key: 'installerCompany', label: 'Installer' },
      { key: 'orgScheme', label: 'Scheme', format: 'enum' },
    ],
    signatures: [
      {
        label: 'Installer',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
        additionalInfo: [{ key: 'orgMembershipNo', label: 'Scheme No.' }],
      },
      {
        label: 'Commissioning Engineer',
        signatureKey: 'commissioningSignature',
        nameKey: 'commissioningEngineerName',
        dateKey: 'commissioningDate',
      },
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
        additionalInfo: [{ key: 'clientPosition', label: 'Position' }],
      },
    ],
  }),
};

export default schema;
