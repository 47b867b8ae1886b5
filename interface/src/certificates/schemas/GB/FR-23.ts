import type { FormSchema, Section, Step } from '../../schema/types';
import { tickedCheck } from '../shared/checks';
import { required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  emergencyLightingSchemeOptions,
  emergencySystemFields,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
  engineerSignSection,
  type Receipt,
  receivedBySection,
  receivedBySignature,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const partSections: readonly Section[] = [
  {
    key: 'part',
    columns: 2,
    fields: [
      {
        key: 'partDescription',
        type: 'text',
        label: 'Part',
        placeholder: 'e.g. LED conversion kit',
        validation: { required: true },
      },
      { key: 'partNumber', type: 'text', label: 'Part number' },
      {
        key: 'quantity',
        type: 'number',
        label: 'Quantity',
        validation: { min: 1 },
      },
      { key: 'location', type: 'text', label: 'Where fitted' },
    ],
  },
];

const batterySections: readonly Section[] = [
  {
    key: 'battery',
    columns: 2,
    fields: [
      { key: 'luminaireRef', type: 'text', label: 'Luminaire ref.' },
      { key: 'location', type: 'text', label: 'Location' },
      {
        key: 'batteryType',
        type: 'select',
        label: 'Battery',
        options: [
          { value: 'nicd', label: 'NiCd' },
          { value: 'nimh', label: 'NiMH' },
          { value: 'lifepo4', label: 'LiFePO4' },
          { value: 'vrla', label: 'VRLA (central battery)' },
        ],
      },
      {
        key: 'batteryVoltage',
        type: 'number',
        label: 'Voltage on charge',
        suffix: 'V',
        validation: { min: 0 },
      },
      {
        key: 'action',
        type: 'select',
        label: 'Action',
        options: [
          { value: 'tested_ok', label: 'Tested, serviceable' },
          { value: 'replaced', label: 'Replaced' },
          { value: 'replacement_needed', label: 'Replacement needed' },
        ],
        validation: { required: true },
      },
      { key: 'dateCode', type: 'text', label: 'Date code of battery now fitted' },
    ],
  },
];

const receipt: Receipt = { withPosition: true, dateDefaultsToToday: true };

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
            key: 'serviceType',
            type: 'select',
            label: 'Visit',
            options: [
              { value: 'annual_service', label: 'Annual service' },
              { value: 'remedial', label: 'Remedial repair' },
              { value: 'battery_replacement', label: 'Battery replacement' },
              { value: 'call_out', label: 'Call-out' },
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
        fields: clientFields,
      },
      {
        kind: 'section',
        key: 'engineer',
        title: 'Service Engineer',
        columns: 2,
        fields: contractorFields({
          nameKey: 'engineerName',
          nameLabel: 'Service engineer',
          schemes: emergencyLightingSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Emergency Lighting System',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        columns: 2,
        fields: [
          ...emergencySystemFields,
          {
            key: 'luminaireCount',
            type: 'number',
            label: 'Luminaires and signs serviced',
            validation: { min: 0 },
          },
          {
            key: 'centralBatteryMake',
            type: 'text',
            label: 'Central battery make and model',
            visibleWhen: { field: 'systemType', op: 'in', value: ['central_battery', 'mixed'] },
          },
        ],
      },
    ],
  },
  {
    key: 'servicePerformed',
    label: 'Service',
    title: 'Service Carried Out',
    content: [
      {
        kind: 'section',
        key: 'work',
        columns: 2,
        fields: [
          {
            key: 'serviceDescription',
            type: 'textarea',
            label: 'Work carried out',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'luminairesCleaned',
            type: 'checkbox',
            label: 'Diffusers and signs cleaned',
          },
          {
            key: 'chargingCircuitsChecked',
            type: 'checkbox',
            label: 'Charging circuits and indicators checked',
          },
          {
            key: 'fixingsChecked',
            type: 'checkbox',
            label: 'Fixings, enclosures and wiring checked',
          },
          {
            key: 'lampsReplaced',
            type: 'number',
            label: 'Lamps or LED modules replaced',
            validation: { min: 0 },
          },
          {
            key: 'diffusersReplaced',
            type: 'number',
            label: 'Diffusers replaced',
            validation: { min: 0 },
          },
          {
            key: 'signsReplaced',
            type: 'number',
            label: 'Sign legends replaced',
            validation: { min: 0 },
          },
          {
            key: 'hoursOnSite',
            type: 'number',
            label: 'Time on site',
            suffix: 'h',
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'parts',
    label: 'Parts',
    title: 'Parts Used',
    content: [
      {
        kind: 'repeating',
        key: 'partsUsed',
        itemLabel: 'Part',
        titleTemplate: '{partDescription}',
        minItems: 0,
        maxItems: 50,
        defaultItem: blankItem(partSections),
        sections: partSections,
      },
    ],
  },
  {
    key: 'batteryMaintenance',
    label: 'Batteries',
    title: 'Battery Maintenance',
    content: [
      {
        kind: 'repeating',
        key: 'batteryMaintenance',
        itemLabel: 'Battery',
        titleTemplate: '{luminaireRef} {location}',
        minItems: 0,
        maxItems: 200,
        defaultItem: blankItem(batterySections),
        sections: batterySections,
      },
    ],
  },
  {
    key: 'functionalVerification',
    label: 'Verification',
    title: 'Verification After Service',
    content: [
      {
        kind: 'section',
        key: 'verification',
        columns: 2,
        fields: [
          select(
            'functionalTestResult',
            'Every luminaire lit on supply failure',
            passFailOptions,
            required,
          ),
          select('indicatorsCorrect', 'Charge indicators lit after restoring supply', yesNoOptions),
          select('durationTestPerformed', 'Full rated duration test performed', yesNoOptions),
          {
            key: 'durationAchieved',
            type: 'number',
            label: 'Shortest duration achieved',
            suffix: 'min',
            validation: { min: 0 },
            visibleWhen: { field: 'durationTestPerformed', op: 'eq', value: 'yes' },
          },
          select(
            'selfTestSystemReset',
            'Self-test or ATS faults cleared and reset',
            yesNoNaOptions,
          ),
          select('centralBatteryTest', 'Central battery test', passFailNaOptions),
          { key: 'verificationNotes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'recommendations',
    label: 'Recommendations',
    title: 'Condition & Recommendations',
    content: [
      {
        kind: 'section',
        key: 'advice',
        columns: 2,
        fields: [
          {
            key: 'systemCondition',
            type: 'select',
            label: 'Condition of the system',
            options: [
              { value: 'good', label: 'Good' },
              { value: 'fair', label: 'Fair — parts near end of life' },
              { value: 'poor', label: 'Poor — replacement advised' },
            ],
          },
          select('upgradeRecommended', 'Upgrade recommended', yesNoOptions),
          {
            key: 'upgradeDetails',
            type: 'textarea',
            label: 'Upgrade proposed and reason',
            colSpan: 2,
            visibleWhen: { field: 'upgradeRecommended', op: 'eq', value: 'yes' },
          },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations', colSpan: 2 },
          { key: 'nextServiceDue', type: 'date', label: 'Next service due' },
          { key: 'nextFullDurationTestDue', type: 'date', label: 'Next full duration test due' },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Service Declaration',
    content: [
      {
        kind: 'section',
        key: 'statements',
        columns: 2,
        fields: [
          {
            key: 'serviceCompliesBS5266',
            type: 'checkbox',
            label:
              "The system has been serviced in accordance with BS 5266-1 and the manufacturers' instructions",
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'logBookUpdated', type: 'checkbox', label: 'Log book updated' },
          select('systemLeftOperational', 'System left fully operational', yesNoOptions, required),
          select('followUpVisitRequired', 'Follow-up visit required', yesNoOptions),
        ],
      },
      engineerSignSection,
      receivedBySection(receipt),
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-23',
  country: 'GB',
  title: 'Emergency Lighting Service Certificate',
  version: 1,
  issueDateField: 'serviceDate',
  steps,
  complianceChecklist: {
    title: 'Emergency Lighting Service Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Work carried out described', field: 'serviceDescription' },
      { label: 'Supply failure test after the service recorded', field: 'functionalTestResult' },
      { label: 'Charge indicators checked', field: 'indicatorsCorrect' },
      { label: 'State the system was left in recorded', field: 'systemLeftOperational' },
      tickedCheck('Log book updated', 'logBookUpdated'),
      tickedCheck('Service to BS 5266-1 declared', 'serviceCompliesBS5266'),
      { label: 'Next service date given', field: 'nextServiceDue' },
      { label: 'Engineer signed', field: 'engineerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Emergency Lighting Service Certificate',
    subtitle: 'BS 5266-1 — service and maintenance',
    expiryDateField: 'nextServiceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'serviceDate', label: 'Service Date', format: 'date' },
      { key: 'serviceType', label: 'Visit', format: 'enum' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemCondition', label: 'Condition', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [
      {
        label: 'Service Engineer',
        signatureKey: 'engineerSignature',
        nameKey: 'engineerName',
        dateKey: 'engineerSignatureDate',
        additionalInfo: [{ key: 'orgMembershipNo', label: 'Scheme No.' }],
      },
      receivedBySignature(receipt),
    ],
  }),
};

export default schema;
