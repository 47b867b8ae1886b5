import type { FormSchema, Section, Step } from '../../schema/types';
import { tickedCheck, yesCheck } from '../shared/checks';
import { signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import { fireAlarmSchemeOptions, nonDomesticCategoryOptions } from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
  contractorSigner,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  satisfactoryOptions,
  yesNoOptions,
} from '../shared/options';

const engineer = contractorSigner('Service Engineer', 'engineer', 'Engineer signature');

const zoneTestSections: readonly Section[] = [
  {
    key: 'zoneTest',
    columns: 2,
    fields: [
      { key: 'zoneNumber', type: 'text', label: 'Zone', validation: { required: true } },
      { key: 'zoneDescription', type: 'text', label: 'Area covered' },
      {
        key: 'devicesInZone',
        type: 'number',
        label: 'Detectors in zone',
        validation: { min: 0 },
      },
      {
        key: 'devicesTested',
        type: 'number',
        label: 'Detectors tested this visit',
        validation: { min: 0 },
      },
      {
        key: 'mcpsTested',
        type: 'number',
        label: 'Call points tested this visit',
        validation: { min: 0 },
      },
      select('soundersOperated', 'Sounders operated', yesNoOptions),
      select('result', 'Zone result', passFailOptions),
    ],
  },
];

const defectSections: readonly Section[] = [
  {
    key: 'defect',
    columns: 2,
    fields: [
      { key: 'location', type: 'text', label: 'Location / device' },
      {
        key: 'severity',
        type: 'select',
        label: 'Priority',
        options: [
          { value: 'urgent', label: 'Urgent — system impaired' },
          { value: 'required', label: 'Remedial work required' },
          { value: 'advisory', label: 'Advisory' },
        ],
      },
      {
        key: 'description',
        type: 'textarea',
        label: 'Defect',
        colSpan: 2,
        validation: { required: true },
      },
      { key: 'actionTaken', type: 'text', label: 'Action taken or recommended' },
      select('rectified', 'Rectified on this visit', yesNoOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Premises & Engineer',
    content: [
      certificateSection({
        dateKey: 'serviceDate',
        dateLabel: 'Date of service',
        extraFields: [
          {
            key: 'visitType',
            type: 'select',
            label: 'Visit',
            options: [
              { value: 'six_monthly', label: 'Six-monthly inspection and service' },
              { value: 'quarterly', label: 'Quarterly inspection and service' },
              { value: 'annual', label: 'Annual inspection and service' },
              { value: 'takeover', label: 'First service after takeover' },
            ],
            validation: { required: true },
          },
        ],
      }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Premises',
        columns: 2,
        fields: [
          ...clientFields,
          {
            key: 'responsiblePerson',
            type: 'text',
            label: 'Responsible person for the premises',
          },
        ],
      },
      {
        kind: 'section',
        key: 'serviceEngineer',
        title: 'Service Engineer',
        columns: 2,
        fields: contractorFields({
          nameKey: 'engineerName',
          nameLabel: 'Service engineer',
          schemes: fireAlarmSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Fire Detection & Alarm System',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        columns: 2,
        fields: [
          select('systemCategory', 'Category of system', nonDomesticCategoryOptions, required),
          { key: 'panelMake', type: 'text', label: 'Panel manufacturer' },
          { key: 'panelModel', type: 'text', label: 'Panel model' },
          { key: 'panelLocation', type: 'text', label: 'Panel location' },
          { key: 'zoneCount', type: 'number', label: 'Zones', validation: { min: 1 } },
          { key: 'deviceCount', type: 'number', label: 'Devices', validation: { min: 0 } },
          select('arcConnected', 'Signals to an alarm receiving centre', yesNoOptions),
          {
            key: 'arcName',
            type: 'text',
            label: 'Alarm receiving centre',
            visibleWhen: { field: 'arcConnected', op: 'eq', value: 'yes' },
          },
          { key: 'lastServiceDate', type: 'date', label: 'Previous service' },
        ],
      },
    ],
  },
  {
    key: 'visual',
    label: 'Visual',
    title: 'Visual Inspection',
    content: [
      {
        kind: 'section',
        key: 'records',
        title: 'Records',
        columns: 2,
        fields: [
          select('logBookReviewed', 'Log book examined', yesNoOptions),
          {
            key: 'falseAlarmsSinceLast',
            type: 'number',
            label: 'False alarms recorded since the last service',
            validation: { min: 0 },
          },
          select(
            'structuralChangesNoted',
            'Building or occupancy changes affecting the system',
            yesNoOptions,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'condition',
        title: 'Condition',
        columns: 2,
        fields: [
          select('detectorsObstructed', 'Detectors obstructed or covered', yesNoOptions),
          select('cieCondition', 'Control and indicating equipment', satisfactoryOptions),
          select('zoneChartPresent', 'Zone chart displayed', yesNoOptions),
          select('cablingCondition', 'Visible cabling and fixings', satisfactoryOptions),
          { key: 'visualNotes', type: 'textarea', label: 'Observations', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'functional',
    label: 'Functional Tests',
    title: 'Functional Tests',
    content: [
      {
        kind: 'repeating',
        key: 'zoneFunctionalTests',
        itemLabel: 'Zone',
        titleTemplate: 'Zone {zoneNumber}',
        minItems: 1,
        maxItems: 64,
        defaultItem: blankItem(zoneTestSections),
        sections: zoneTestSections,
      },
      {
        kind: 'section',
        key: 'systemFunctions',
        title: 'System Functions',
        columns: 2,
        fields: [
          select('soundersAudible', 'Alarm audible throughout', yesNoOptions),
          select('faultIndicationsTest', 'Fault indications', passFailOptions),
          select(
            'causeAndEffectVerified',
            'Cause and effect matches the design',
            passFailNaOptions,
          ),
          select(
            'auxiliaryFunctionsTest',
            'Door releases, plant shutdown and other outputs',
            passFailNaOptions,
          ),
          select(
            'arcSignalTest',
            'Signals received by the alarm receiving centre',
            passFailNaOptions,
          ),
        ],
      },
    ],
  },
  {
    key: 'battery',
    label: 'Battery & Power',
    title: 'Standby Batteries & Power Supply',
    content: [
      {
        kind: 'section',
        key: 'batteries',
        columns: 2,
        fields: [
          {
            key: 'batteryType',
            type: 'text',
            label: 'Battery type',
            placeholder: 'e.g. 2 × 12 V VRLA',
          },
          {
            key: 'batteryCapacity',
            type: 'number',
            label: 'Capacity',
            suffix: 'Ah',
            validation: { min: 0 },
          },
          { key: 'batteryInstallDate', type: 'date', label: 'Batteries installed' },
          {
            key: 'batteryVoltage',
            type: 'number',
            label: 'Battery voltage, mains off',
            suffix: 'V',
            validation: { min: 0 },
          },
          {
            key: 'chargerVoltage',
            type: 'number',
            label: 'Charger output voltage',
            suffix: 'V',
            helpText: 'Typically 27.3 V for a 24 V system',
            validation: { min: 0 },
          },
          select('batteryLoadTest', 'Battery load test', passFailOptions),
          select('mainsSupplySecure', 'Mains isolator labelled and secured', yesNoOptions),
          select('batteryReplaced', 'Batteries replaced on this visit', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'defects',
    label: 'Defects',
    title: 'Defects Found',
    content: [
      {
        kind: 'repeating',
        key: 'defects',
        itemLabel: 'Defect',
        titleTemplate: '{location}',
        minItems: 0,
        maxItems: 50,
        defaultItem: blankItem(defectSections, { rectified: 'no' }),
        sections: defectSections,
      },
    ],
  },
  {
    key: 'result',
    label: 'Result',
    title: 'Result & Signatures',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        title: 'Outcome',
        columns: 2,
        fields: [
          {
            key: 'overallResult',
            type: 'select',
            label: 'Overall condition',
            options: [
              { value: 'satisfactory', label: 'Satisfactory' },
              { value: 'satisfactory_with_defects', label: 'Satisfactory, defects noted' },
              { value: 'unsatisfactory', label: 'Unsatisfactory' },
            ],
            validation: { required: true },
          },
          select('systemLeftOperational', 'System left fully operational', yesNoOptions, required),
          select('disablementsInPlace', 'Any part left disabled', yesNoOptions),
          {
            key: 'disablementDetails',
            type: 'textarea',
            label: 'Parts left disabled and why',
            visibleWhen: { field: 'disablementsInPlace', op: 'eq', value: 'yes' },
          },
          { key: 'nextServiceDue', type: 'date', label: 'Next service due' },
        ],
      },
      {
        kind: 'section',
        key: 'findings',
        title: 'Findings',
        fields: [
          {
            key: 'falseAlarmReview',
            type: 'textarea',
            label: 'False alarm review and action proposed',
          },
          {
            key: 'variationsNoted',
            type: 'textarea',
            label: 'Variations from BS 5839-1 noted',
          },
          { key: 'partsReplaced', type: 'textarea', label: 'Parts replaced' },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations' },
          { key: 'logBookUpdated', type: 'checkbox', label: 'Log book completed' },
          {
            key: 'responsiblePersonInformed',
            type: 'checkbox',
            label: 'Responsible person told of the defects and any disablement',
          },
          confirmation(
            'compliesBS58391',
            'The system has been inspected and serviced in accordance with BS 5839-1 clause 45',
          ),
        ],
      },
      {
        kind: 'section',
        key: 'signatures',
        title: 'Signatures',
        columns: 2,
        fields: [
          ...signerFields(engineer),
          { key: 'receivedByName', type: 'text', label: 'Received by', colSpan: 2 },
          ...signatureWithDate({
            signatureKey: 'receivedBySignature',
            signatureLabel: 'Signature of person receiving',
            dateKey: 'receivedByDate',
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-19',
  country: 'GB',
  title: 'Fire Alarm Inspection & Servicing Certificate',
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'BS 5839-1 Inspection & Servicing Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Category of system stated', field: 'systemCategory' },
      yesCheck('Log book examined', 'logBookReviewed'),
      { label: 'Control equipment inspected', field: 'cieCondition' },
      { label: 'Zone tests recorded', field: 'zoneFunctionalTests' },
      { label: 'Alarm audibility checked', field: 'soundersAudible' },
      { label: 'Fault indications tested', field: 'faultIndicationsTest' },
      { label: 'Alarm receiving centre signalling tested', field: 'arcSignalTest' },
      { label: 'Battery load test result recorded', field: 'batteryLoadTest' },
      { label: 'Mains isolator checked', field: 'mainsSupplySecure' },
      { label: 'Overall condition stated', field: 'overallResult' },
      { label: 'State the system was left in recorded', field: 'systemLeftOperational' },
      tickedCheck('Log book completed', 'logBookUpdated'),
      tickedCheck('Servicing to BS 5839-1 declared', 'compliesBS58391'),
      { label: 'Next service date given', field: 'nextServiceDue' },
      { label: 'Engineer signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Fire Alarm Inspection & Servicing Certificate',
    subtitle: 'BS 5839-1 — inspection and servicing',
    expiryDateField: 'nextServiceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'serviceDate', label: 'Service Date', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemCategory', label: 'Category' },
      { key: 'overallResult', label: 'Overall Condition', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [
      signerOnPdf(engineer),
      {
        label: 'Received for the Premises',
        signatureKey: 'receivedBySignature',
        nameKey: 'receivedByName',
        dateKey: 'receivedByDate',
      },
    ],
  }),
};

export default schema;
