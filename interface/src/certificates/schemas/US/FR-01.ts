import type { FormSchema, Section, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoOptions } from '../shared/options';
import {
  fireSystemOutcomeFields,
  inspectionItem,
  ownerAcknowledgmentSection,
  ownerAcknowledgmentSignature,
  usAddressFields,
} from '../shared/world-parts';

const technician = issuerSigner('Technician', 'technician', {
  additionalInfo: [
    { key: 'certificationNumber', label: 'NICET / license no.' },
    { key: 'orgName', label: 'Company' },
  ],
});

const deficiencySections: readonly Section[] = [
  {
    key: 'deficiency',
    columns: 2,
    fields: [
      {
        key: 'deviceType',
        type: 'select',
        label: 'Component',
        options: [
          { value: 'control_unit', label: 'Control unit / FACP' },
          { value: 'power_supply', label: 'Power supply / batteries' },
          { value: 'smoke_detector', label: 'Smoke detector' },
          { value: 'heat_detector', label: 'Heat detector' },
          { value: 'duct_detector', label: 'Duct detector' },
          { value: 'manual_station', label: 'Manual fire alarm box' },
          { value: 'notification', label: 'Notification appliance' },
          { value: 'supervisory', label: 'Waterflow / supervisory device' },
          { value: 'communicator', label: 'Communicator / transmission' },
          { value: 'other', label: 'Other' },
        ],
      },
      {
        key: 'location',
        type: 'text',
        label: 'Location / address',
        placeholder: 'e.g. 2nd floor corridor, L1D045',
      },
      {
        key: 'description',
        type: 'textarea',
        label: 'Deficiency',
        colSpan: 2,
        validation: { required: true },
      },
      {
        key: 'classification',
        type: 'select',
        label: 'Classification',
        options: [
          { value: 'impairment', label: 'Impairment' },
          { value: 'deficiency', label: 'Deficiency' },
          { value: 'recommendation', label: 'Recommendation' },
        ],
      },
      select('corrected', 'Corrected during visit', yesNoOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Protected Premises',
    content: [
      {
        kind: 'section',
        key: 'premises',
        columns: 2,
        fields: [
          {
            key: 'propertyName',
            type: 'text',
            label: 'Property / building name',
            colSpan: 2,
            validation: { required: true },
          },
          ...usAddressFields,
          { key: 'clientName', type: 'text', label: 'Owner or owner’s representative', colSpan: 2 },
          {
            key: 'ahj',
            type: 'text',
            label: 'Authority having jurisdiction (AHJ)',
            placeholder: 'e.g. City of Austin Fire Marshal',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System Info',
    title: 'Fire Alarm System',
    content: [
      {
        kind: 'section',
        key: 'controlUnit',
        title: 'Control Unit',
        columns: 2,
        fields: [
          {
            key: 'panelMake',
            type: 'text',
            label: 'Control unit manufacturer',
            validation: { required: true },
          },
          { key: 'panelModel', type: 'text', label: 'Model' },
          {
            key: 'deviceInventory',
            type: 'textarea',
            label: 'System device inventory',
            placeholder:
              'e.g. 42 smoke detectors, 6 heat detectors, 8 manual boxes, 30 horn/strobes',
            helpText:
              'The quantity of each device type: detectors, manual fire alarm boxes, waterflow and supervisory switches, notification appliances and control relays',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'supervising',
        title: 'Supervising Station',
        columns: 2,
        fields: [
          {
            key: 'monitoringCompany',
            type: 'text',
            label: 'Supervising station / monitoring company',
          },
          {
            key: 'supervisingStationNotified',
            type: 'select',
            label: 'Station notified before testing and restored after',
            options: [
              { value: 'yes', label: 'Yes' },
              { value: 'no', label: 'No' },
              { value: 'na', label: 'N/A — not monitored' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Inspection & Testing (NFPA 72 Chapter 14)',
    content: [
      {
        kind: 'section',
        key: 'power',
        title: 'Control Unit & Power Supplies',
        columns: 2,
        fields: [
          inspectionItem('controlUnitTest', 'Control unit functions, lamps and trouble signals'),
          inspectionItem('primaryPowerTest', 'Primary power supply'),
          inspectionItem(
            'batteryLoadTest',
            'Secondary power (battery) load test',
            'Batteries must carry the standby and alarm load required by 10.6.7',
          ),
          {
            key: 'batteryVoltage',
            type: 'number',
            label: 'Battery voltage under load',
            suffix: 'V',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'devices',
        title: 'Initiating Devices',
        columns: 2,
        fields: [
          inspectionItem('smokeDetectorsTested', 'Smoke detectors functionally tested'),
          inspectionItem(
            'sensitivityTestDone',
            'Smoke detector sensitivity verified',
            'Within one year of installation, then every alternate year (14.4.4.3)',
          ),
          inspectionItem('heatDetectorsTested', 'Heat detectors tested'),
          inspectionItem('manualPullStations', 'Manual fire alarm boxes operated'),
          inspectionItem('waterflowTamperSwitches', 'Waterflow and supervisory switches'),
        ],
      },
      {
        kind: 'section',
        key: 'notification',
        title: 'Notification & Transmission',
        columns: 2,
        fields: [
          inspectionItem('notificationAppliances', 'Audible and visible notification appliances'),
          {
            key: 'audibleLevel',
            type: 'number',
            label: 'Lowest audible level measured',
            suffix: 'dBA',
            helpText: 'Public mode: 15 dB above average ambient (18.4.3)',
            validation: { min: 0, max: 140 },
          },
          inspectionItem(
            'signalTransmission',
            'Alarm, supervisory and trouble signals received by the station',
          ),
          inspectionItem(
            'emergencyControlFunctions',
            'Emergency control functions operated',
            'Elevator recall, HVAC shutdown, door release and other functions the system controls',
          ),
        ],
      },
    ],
  },
  {
    key: 'deficiencies',
    label: 'Deficiencies',
    title: 'Deficiencies & Impairments',
    content: [
      {
        kind: 'repeating',
        key: 'deficiencies',
        itemLabel: 'Deficiency',
        titleTemplate: '{location}',
        minItems: 0,
        maxItems: 100,
        defaultItem: blankItem(deficiencySections, {
          classification: 'deficiency',
          corrected: 'no',
        }),
        sections: deficiencySections,
      },
    ],
  },
  {
    key: 'result',
    label: 'Result',
    title: 'Result',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: fireSystemOutcomeFields('NFPA 72'),
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Technician Declaration & Owner Acknowledgment',
    content: [
      {
        kind: 'section',
        key: 'technician',
        title: 'Inspection Technician',
        columns: 2,
        fields: [
          workDate('inspectionDate', 'Inspection date'),
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          { key: 'certificationNumber', type: 'text', label: 'NICET / license number' },
          { key: 'orgName', type: 'text', label: 'Service company' },
          ...signerFields(technician),
        ],
      },
      ownerAcknowledgmentSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-01',
  country: 'US',
  title: 'Fire Alarm System Inspection Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'NFPA 72 Inspection & Testing Requirements',
    items: [
      { label: 'Control unit tested', field: 'controlUnitTest' },
      { label: 'Primary power supply tested', field: 'primaryPowerTest' },
      { label: 'Secondary power load test result recorded', field: 'batteryLoadTest' },
      { label: 'Supervising station signals tested', field: 'signalTransmission' },
      yesCheck('Owner informed of the results', 'ownerNotified'),
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Fire Alarm System Inspection Certificate',
    subtitle:
      'NFPA 72 National Fire Alarm and Signaling Code — Inspection, Testing and Maintenance',
    coverFields: [
      { key: 'propertyName', label: 'Property' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'systemStatus', label: 'System status', format: 'enum' },
      { key: 'inspectionDate', label: 'Inspection date', format: 'date' },
    ],
    expiryDateField: 'nextInspectionDate',
    signatures: [signerOnPdf(technician), ownerAcknowledgmentSignature],
  }),
};

export default schema;
