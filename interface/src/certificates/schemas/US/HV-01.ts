import type { FormSchema, Step } from '../../schema/types';
import { yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  usAddressFields,
} from '../shared/world-parts';

const technician = issuerSigner('Technician', 'technician', {
  additionalInfo: [
    { key: 'licenseNumber', label: 'License no.' },
    { key: 'certificationNumber', label: 'EPA 608 no.' },
    { key: 'orgName', label: 'Contractor' },
  ],
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Customer',
    content: [
      siteSection([
        ...usAddressFields,
        {
          key: 'clientName',
          type: 'text',
          label: 'Customer name',
          validation: { required: true },
        },
        { key: 'clientPhone', type: 'text', label: 'Customer phone' },
      ]),
    ],
  },
  {
    key: 'equipment',
    label: 'Equipment',
    title: 'Equipment Installed',
    content: [
      {
        kind: 'section',
        key: 'system',
        title: 'System',
        columns: 2,
        fields: [
          {
            key: 'systemType',
            type: 'select',
            label: 'System type',
            options: [
              { value: 'split_ac', label: 'Split air conditioner with furnace / air handler' },
              { value: 'split_heat_pump', label: 'Split heat pump' },
              { value: 'packaged', label: 'Packaged unit' },
              { value: 'ductless', label: 'Ductless mini-split' },
            ],
            validation: { required: true },
          },
          {
            key: 'coolingCapacity',
            type: 'number',
            label: 'Nominal cooling capacity',
            suffix: 'Btu/h',
            validation: { min: 0 },
          },
          {
            key: 'seer2',
            type: 'number',
            label: 'SEER2 rating',
            validation: { min: 0, max: 40 },
          },
          {
            key: 'refrigerantType',
            type: 'select',
            label: 'Refrigerant',
            options: [
              { value: 'r410a', label: 'R-410A' },
              { value: 'r454b', label: 'R-454B' },
              { value: 'r32', label: 'R-32' },
              { value: 'other', label: 'Other' },
            ],
          },
          {
            key: 'ahriNumber',
            type: 'text',
            label: 'AHRI certified reference number (matched system)',
          },
          select('manualSDone', 'Equipment selected to ACCA Manual S', yesNoOptions, required),
        ],
      },
      {
        kind: 'section',
        key: 'units',
        title: 'Outdoor & Indoor Units',
        columns: 3,
        fields: [
          { key: 'outdoorMake', type: 'text', label: 'Outdoor unit make' },
          { key: 'outdoorModel', type: 'text', label: 'Outdoor unit model' },
          { key: 'outdoorSerial', type: 'text', label: 'Outdoor unit serial' },
          { key: 'indoorMake', type: 'text', label: 'Indoor unit make' },
          { key: 'indoorModel', type: 'text', label: 'Indoor unit model' },
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Installation (ACCA QI)',
    content: [
      {
        kind: 'section',
        key: 'design',
        title: 'Design & Permit',
        columns: 2,
        fields: [
          {
            key: 'permitNumber',
            type: 'text',
            label: 'Mechanical permit number',
            validation: { required: true },
          },
          {
            key: 'manualJLoad',
            type: 'number',
            label: 'Manual J design cooling load',
            suffix: 'Btu/h',
            validation: { required: true, min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'refrigerantCircuit',
        title: 'Refrigerant Circuit',
        columns: 2,
        fields: [
          {
            key: 'lineSetLength',
            type: 'number',
            label: 'Line set length',
            suffix: 'ft',
            validation: { min: 0 },
          },
          {
            key: 'refrigerantAdded',
            type: 'number',
            label: 'Refrigerant added beyond factory charge',
            suffix: 'oz',
            validation: { min: 0 },
          },
          select('nitrogenPurgeBraze', 'Brazed with nitrogen purge', yesNoNaOptions),
          {
            key: 'evacuationMicrons',
            type: 'number',
            label: 'Final evacuation level',
            suffix: 'microns',
            helpText: '500 microns or lower',
            validation: { required: true, min: 0 },
          },
          select('decayTestHeld', 'Vacuum decay test held', yesNoOptions, required),
        ],
      },
      {
        kind: 'section',
        key: 'airSide',
        title: 'Condensate & Ducts',
        columns: 2,
        fields: [
          select(
            'condensateSafety',
            'Condensate trap and overflow safety switch / secondary pan',
            yesNoOptions,
          ),
          select('ductSealed', 'Duct connections sealed', yesNoNaOptions),
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning Measurements',
    content: [
      {
        kind: 'section',
        key: 'charge',
        title: 'Refrigerant Charge',
        columns: 3,
        fields: [
          {
            key: 'outdoorAmbient',
            type: 'number',
            label: 'Outdoor ambient',
            suffix: '°F',
            validation: { min: -40, max: 130 },
          },
          {
            key: 'superheat',
            type: 'number',
            label: 'Superheat',
            suffix: '°F',
            validation: { min: 0 },
          },
          {
            key: 'subcooling',
            type: 'number',
            label: 'Subcooling',
            suffix: '°F',
            helpText: 'Within the manufacturer’s target for TXV/EEV systems',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'airflow',
        title: 'Airflow & Temperatures',
        columns: 2,
        fields: [
          {
            key: 'airflowCfm',
            type: 'number',
            label: 'Measured airflow',
            suffix: 'CFM',
            helpText: 'Typically 350–450 CFM per ton',
            validation: { required: true, min: 0 },
          },
          {
            key: 'externalStaticPressure',
            type: 'number',
            label: 'Total external static pressure',
            suffix: 'in. w.c.',
            validation: { min: 0, max: 3 },
          },
          {
            key: 'supplyTemp',
            type: 'number',
            label: 'Supply air temperature',
            suffix: '°F',
            validation: { min: 0, max: 200 },
          },
          {
            key: 'returnTemp',
            type: 'number',
            label: 'Return air temperature',
            suffix: '°F',
            validation: { min: 0, max: 120 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'operation',
        title: 'Operation',
        columns: 2,
        fields: [
          {
            key: 'compressorAmps',
            type: 'number',
            label: 'Compressor running current',
            suffix: 'A',
            validation: { min: 0 },
          },
          select('defrostTested', 'Heat pump defrost cycle tested', passFailNaOptions, {
            visibleWhen: {
              field: 'systemType',
              op: 'in',
              value: ['split_heat_pump', 'packaged', 'ductless'],
            },
          }),
          select('thermostatProgrammed', 'Thermostat configured and programmed', yesNoOptions),
          select(
            'ownerInstructed',
            'Owner instructed; filter and maintenance explained',
            yesNoOptions,
          ),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Technician Declaration & Customer Acceptance',
    content: [
      {
        kind: 'section',
        key: 'technician',
        title: 'Technician',
        columns: 2,
        fields: [
          workDate('commissioningDate', 'Commissioning date'),
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          { key: 'licenseNumber', type: 'text', label: 'Mechanical / HVAC license number' },
          {
            key: 'certificationNumber',
            type: 'text',
            label: 'EPA Section 608 certification number',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Contractor', colSpan: 2 },
          ...signerFields(technician),
        ],
      },
      customerAcceptanceSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'HV-01',
  country: 'US',
  title: 'HVAC Installation & Commissioning Certificate',
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'ACCA Quality Installation Requirements',
    items: [
      { label: 'Manual J load calculation recorded', field: 'manualJLoad' },
      yesCheck('Equipment selected to Manual S', 'manualSDone'),
      yesOrNaCheck('Brazed joints made with nitrogen purge where brazed', 'nitrogenPurgeBraze'),
      {
        label: 'Evacuated to 500 microns or lower',
        field: 'evacuationMicrons',
        expect: { op: 'lte', value: 500 },
      },
      yesCheck('Vacuum decay test held', 'decayTestHeld'),
      { label: 'Airflow measured', field: 'airflowCfm' },
      { label: 'EPA 608 certification recorded', field: 'certificationNumber' },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'HVAC Installation & Commissioning Certificate',
    subtitle: 'ANSI/ACCA 5 QI Quality Installation — Manual J, S and D',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'Customer' },
      { key: 'systemType', label: 'System', format: 'enum' },
      { key: 'commissioningDate', label: 'Commissioning date', format: 'date' },
    ],
    signatures: [signerOnPdf(technician), customerAcceptanceSignature],
  }),
};

export default schema;
