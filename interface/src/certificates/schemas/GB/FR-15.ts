import type { Field, FormSchema, Step } from '../../schema/types';
import { tickedCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { required, select } from '../shared/fields';
import { reviewFromSteps } from '../shared/layout';
import { domesticCategoryOptions, fireAlarmSchemeOptions } from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
} from '../shared/life-safety-parts';
import { yesNoOptions } from '../shared/options';

function handedOver(key: string, label: string): Field {
  return { key, type: 'checkbox', label };
}

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Dwelling & Contractor',
    content: [
      certificateSection({ dateKey: 'acceptanceDate', dateLabel: 'Date of acceptance' }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Dwelling',
        columns: 2,
        fields: clientFields,
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Handing-Over Contractor',
        columns: 2,
        fields: contractorFields({
          nameKey: 'engineerName',
          nameLabel: 'Engineer handing over',
          schemes: fireAlarmSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'System Handed Over',
    content: [
      {
        kind: 'section',
        key: 'systemSummary',
        columns: 2,
        fields: [
          select('category', 'Category of system', domesticCategoryOptions, required),
          {
            key: 'installationCertificateRef',
            type: 'text',
            label: 'Installation certificate reference',
          },
          {
            key: 'commissioningCertificateRef',
            type: 'text',
            label: 'Commissioning certificate reference',
            validation: { required: true },
          },
          { key: 'panelMake', type: 'text', label: 'Panel manufacturer and model' },
          { key: 'panelLocation', type: 'text', label: 'Panel location' },
          { key: 'zoneCount', type: 'number', label: 'Zones', validation: { min: 1 } },
          { key: 'detectorCount', type: 'number', label: 'Detectors', validation: { min: 0 } },
          select('arcConnected', 'Monitored by an alarm receiving centre', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'documentation',
    label: 'Documentation',
    title: 'Documents Handed Over',
    content: [
      {
        kind: 'section',
        key: 'documents',
        columns: 2,
        fields: [
          handedOver('designCertificateProvided', 'Design certificate'),
          handedOver('installationCertificateProvided', 'Installation certificate'),
          handedOver('commissioningCertificateProvided', 'Commissioning certificate'),
          handedOver('asFittedDrawingsProvided', 'As-fitted drawings'),
          handedOver('userManualProvided', 'Operating and maintenance instructions'),
          handedOver('logBookProvided', 'System log book'),
          handedOver('zoneChartProvided', 'Zone chart'),
          handedOver('maintenanceInfoProvided', 'Servicing recommendations'),
          {
            key: 'documentsNotes',
            type: 'textarea',
            label: 'Documents to follow',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'demonstration',
    label: 'Demonstration',
    title: 'Demonstration to the Occupier',
    content: [
      {
        kind: 'section',
        key: 'shown',
        title: 'Shown and explained',
        columns: 2,
        fields: [
          {
            key: 'panelOperationShown',
            type: 'checkbox',
            label: 'Silencing and resetting the panel',
          },
          {
            key: 'routineTestingExplained',
            type: 'checkbox',
            label: 'Weekly test from a different device each week',
          },
          {
            key: 'falseAlarmActionExplained',
            type: 'checkbox',
            label: 'What to do after a false alarm, and how to avoid one',
          },
          {
            key: 'faultIndicationsExplained',
            type: 'checkbox',
            label: 'Fault and mains failure indications',
          },
          {
            key: 'servicingArrangementsExplained',
            type: 'checkbox',
            label: 'Need for servicing at least once a year',
          },
          {
            key: 'keysHandedOver',
            type: 'checkbox',
            label: 'Panel keys and access codes handed over',
          },
          { key: 'demonstratedTo', type: 'text', label: 'Demonstrated to' },
          { key: 'demonstrationNotes', type: 'textarea', label: 'Notes' },
        ],
      },
    ],
  },
  {
    key: 'acceptance',
    label: 'Acceptance',
    title: 'Acceptance',
    content: [
      {
        kind: 'section',
        key: 'acceptanceOutcome',
        columns: 2,
        fields: [
          select('allWorkComplete', 'All work complete', yesNoOptions, required),
          {
            key: 'outstandingItems',
            type: 'textarea',
            label: 'Outstanding items and agreed completion dates',
            colSpan: 2,
            visibleWhen: { field: 'allWorkComplete', op: 'eq', value: 'no' },
          },
          {
            key: 'systemAccepted',
            type: 'select',
            label: 'System accepted',
            options: [
              { value: 'yes', label: 'Accepted' },
              { value: 'yes_with_reservations', label: 'Accepted with reservations' },
              { value: 'no', label: 'Not accepted' },
            ],
            validation: { required: true },
          },
          select('serviceContractInPlace', 'Servicing arrangement in place', yesNoOptions),
          { key: 'nextServiceDue', type: 'date', label: 'First service due' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Handover & Acceptance Signatures',
    content: [
      {
        kind: 'section',
        key: 'contractorSignature',
        title: 'Contractor',
        columns: 2,
        fields: signatureWithDate({
          signatureKey: 'engineerSignature',
          signatureLabel: 'Engineer signature',
          dateKey: 'engineerSignatureDate',
          required: true,
          dateDefaultsToToday: true,
        }),
      },
      {
        kind: 'section',
        key: 'acceptedBy',
        title: 'Accepted on behalf of the occupier',
        columns: 2,
        fields: [
          {
            key: 'acceptedByName',
            type: 'text',
            label: 'Name',
            validation: { required: true },
          },
          { key: 'acceptedByPosition', type: 'text', label: 'Capacity', placeholder: 'e.g. Owner' },
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Signature',
            dateKey: 'clientSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-15',
  country: 'GB',
  title: 'BS 5839-6 Domestic Fire Alarm Acceptance Certificate (Grade A)',
  version: 1,
  issueDateField: 'acceptanceDate',
  steps,
  complianceChecklist: {
    title: 'BS 5839-6 Grade A Handover Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Dwelling address recorded', field: 'propertyAddress' },
      tickedCheck('Commissioning certificate handed over', 'commissioningCertificateProvided'),
      tickedCheck('As-fitted drawings handed over', 'asFittedDrawingsProvided'),
      tickedCheck('Log book handed over', 'logBookProvided'),
      tickedCheck('Panel operation demonstrated', 'panelOperationShown'),
      tickedCheck('Routine testing explained', 'routineTestingExplained'),
      {
        label: 'System accepted',
        field: 'systemAccepted',
        expect: { op: 'in', value: ['yes', 'yes_with_reservations'] },
      },
      { label: 'Engineer signed', field: 'engineerSignature' },
      { label: 'Accepted and signed for the occupier', field: 'clientSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Domestic Fire Alarm Acceptance Certificate',
    subtitle: 'BS 5839-6 — Grade A system',
    expiryDateField: 'nextServiceDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'acceptanceDate', label: 'Accepted', format: 'date' },
      { key: 'propertyAddress', label: 'Dwelling' },
      { key: 'clientName', label: 'Client' },
      { key: 'category', label: 'Category', format: 'enum' },
      { key: 'systemAccepted', label: 'Acceptance', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [
      {
        label: 'Contractor',
        signatureKey: 'engineerSignature',
        nameKey: 'engineerName',
        dateKey: 'engineerSignatureDate',
      },
      {
        label: 'Accepted for the Occupier',
        signatureKey: 'clientSignature',
        nameKey: 'acceptedByName',
        dateKey: 'clientSignatureDate',
        additionalInfo: [{ key: 'acceptedByPosition', label: 'Capacity' }],
      },
    ],
  }),
};

export default schema;
