import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { declarationNote, issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { radioGroup, required, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions } from '../shared/options';

const tester = issuerSigner('Tester', 'tester', {
  additionalInfo: [{ key: 'attmaMembershipNo', label: 'Scheme membership no.' }],
});

const steps: Step[] = [
  {
    key: 'testDetails',
    label: 'Test Details',
    title: 'Test Details',
    content: [
      {
        kind: 'section',
        key: 'test',
        columns: 2,
        fields: [
          certRefField('Test certificate number'),
          workDate('testDate', 'Test date'),
          {
            key: 'testStandard',
            type: 'select',
            label: 'Test standard',
            options: [
              { value: 'tsl1', label: 'ATTMA TSL1 — dwellings' },
              { value: 'tsl2', label: 'ATTMA TSL2 — non-dwellings' },
              { value: 'iso9972', label: 'BS EN ISO 9972' },
            ],
            validation: { required: true },
          },
          {
            key: 'testMethod',
            type: 'select',
            label: 'Method',
            options: [
              { value: 'fan', label: 'Fan pressurisation (50 Pa)' },
              { value: 'pulse', label: 'Low-pressure pulse (4 Pa)' },
            ],
          },
          {
            key: 'testDirection',
            type: 'select',
            label: 'Test direction',
            options: [
              { value: 'depressurisation', label: 'Depressurisation' },
              { value: 'pressurisation', label: 'Pressurisation' },
              { value: 'both', label: 'Both (average reported)' },
            ],
          },
          {
            key: 'testPurpose',
            type: 'select',
            label: 'Purpose',
            options: [
              { value: 'completion', label: 'Building Regulations completion' },
              { value: 'design_check', label: 'Design check before completion' },
              { value: 'retest', label: 'Retest after remedial sealing' },
            ],
          },
          yesNo('isRetest', 'Retest of a failed dwelling'),
        ],
      },
    ],
  },
  {
    key: 'property',
    label: 'Property',
    title: 'Building Tested',
    content: [
      {
        kind: 'section',
        key: 'building',
        title: 'Building',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'plotNumber', type: 'text', label: 'Plot number' },
          {
            key: 'dwellingType',
            type: 'select',
            label: 'Building type',
            options: [
              { value: 'detached', label: 'Detached house' },
              { value: 'semi_detached', label: 'Semi-detached house' },
              { value: 'terraced', label: 'Terraced house' },
              { value: 'flat', label: 'Flat' },
              { value: 'bungalow', label: 'Bungalow' },
              { value: 'non_domestic', label: 'Non-domestic building' },
            ],
          },
          {
            key: 'storeys',
            type: 'number',
            label: 'Storeys',
            validation: { min: 1, max: 100 },
          },
          { key: 'clientName', type: 'text', label: 'Developer / client' },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
          { key: 'buildingControlBody', type: 'text', label: 'Building control body' },
        ],
      },
      {
        kind: 'section',
        key: 'geometry',
        title: 'Dimensions & Design Target',
        columns: 2,
        fields: [
          {
            key: 'envelopeArea',
            type: 'number',
            label: 'Envelope area',
            suffix: 'm²',
            validation: { required: true, min: 0 },
          },
          {
            key: 'buildingVolume',
            type: 'number',
            label: 'Internal volume',
            suffix: 'm³',
            validation: { min: 0 },
          },
          {
            key: 'floorArea',
            type: 'number',
            label: 'Gross internal floor area',
            suffix: 'm²',
            validation: { min: 0 },
          },
          {
            key: 'designAirPermeability',
            type: 'number',
            label: 'Design air permeability (from SAP/SBEM)',
            suffix: 'm³/(h·m²)',
            validation: { min: 0, max: 50 },
          },
        ],
      },
    ],
  },
  {
    key: 'tester',
    label: 'Tester',
    title: 'Tester & Equipment',
    content: [
      {
        kind: 'section',
        key: 'testerDetails',
        title: 'Tester',
        columns: 2,
        fields: [
          {
            key: 'testerName',
            type: 'text',
            label: 'Tester name',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Company' },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          {
            key: 'attmaMembershipNo',
            type: 'text',
            label: 'ATTMA or competent person scheme number',
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'equipment',
        title: 'Equipment',
        columns: 3,
        fields: [
          { key: 'equipmentMake', type: 'text', label: 'Fan make and model' },
          { key: 'equipmentSerial', type: 'text', label: 'Serial number' },
          { key: 'calibrationDate', type: 'date', label: 'Calibration date' },
        ],
      },
    ],
  },
  {
    key: 'results',
    label: 'Results',
    title: 'Test Conditions & Results',
    content: [
      {
        kind: 'section',
        key: 'conditions',
        title: 'Conditions',
        columns: 3,
        fields: [
          {
            key: 'internalTemp',
            type: 'number',
            label: 'Internal temperature',
            suffix: '°C',
            validation: { min: -20, max: 50 },
          },
          {
            key: 'externalTemp',
            type: 'number',
            label: 'External temperature',
            suffix: '°C',
            validation: { min: -30, max: 50 },
          },
          {
            key: 'windSpeed',
            type: 'number',
            label: 'Wind speed',
            suffix: 'm/s',
            helpText: 'Fan tests should not be run above 6 m/s',
            validation: { min: 0, max: 40 },
          },
          {
            key: 'barometricPressure',
            type: 'number',
            label: 'Barometric pressure',
            suffix: 'hPa',
            validation: { min: 800, max: 1100 },
          },
          {
            key: 'zeroFlowPressure',
            type: 'number',
            label: 'Zero-flow pressure difference',
            suffix: 'Pa',
            validation: { min: -50, max: 50 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'measured',
        title: 'Results',
        columns: 2,
        fields: [
          {
            key: 'airPermeability',
            type: 'number',
            label: 'Air permeability at 50 Pa',
            suffix: 'm³/(h·m²)',
            validation: { required: true, min: 0, max: 100 },
          },
          {
            key: 'airChangeRate',
            type: 'number',
            label: 'Air changes at 50 Pa',
            suffix: 'ach',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'flowAt50',
            type: 'number',
            label: 'Air leakage rate at 50 Pa',
            suffix: 'm³/h',
            validation: { min: 0 },
          },
          {
            key: 'correlation',
            type: 'number',
            label: 'Correlation coefficient (r²)',
            helpText: 'TSL1 expects at least 0.98',
            validation: { min: 0, max: 1 },
          },
          radioGroup(
            'result',
            'Result against the design air permeability',
            passFailOptions,
            required,
          ),
          {
            key: 'temporarySealing',
            type: 'textarea',
            label: 'Temporary sealing applied',
            placeholder: 'e.g. Extract fan terminals, trickle vents closed, traps filled',
            colSpan: 2,
          },
          {
            key: 'leakageNotes',
            type: 'textarea',
            label: 'Leakage paths observed',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration & Lodgement',
    content: [
      {
        kind: 'section',
        key: 'lodgement',
        title: 'Lodgement',
        columns: 2,
        fields: [
          { key: 'lodgementNumber', type: 'text', label: 'Scheme lodgement number' },
          { key: 'lodgementDate', type: 'date', label: 'Date lodged' },
          { key: 'remarks', type: 'textarea', label: 'Remarks', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'signature',
        title: 'Tester Declaration',
        fields: [
          declarationNote(
            'I certify that the building was tested in accordance with the standard stated, with calibrated equipment, and that the results above are a true record.',
          ),
          ...signerFields(tester),
        ],
      },
    ],
  },
];

const title = 'Air Pressure Test Certificate';

const schema: FormSchema = {
  typeCode: 'EN-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'Approved Document L — Air Permeability Testing',
    items: [
      { label: 'Test date recorded', field: 'testDate' },
      { label: 'Address recorded', field: 'propertyAddress' },
      { label: 'Test standard stated', field: 'testStandard' },
      { label: 'Envelope area recorded', field: 'envelopeArea' },
      { label: 'Design air permeability recorded', field: 'designAirPermeability' },
      { label: 'Tester named', field: 'testerName' },
      { label: 'Scheme membership number', field: 'attmaMembershipNo' },
      { label: 'Equipment calibration date recorded', field: 'calibrationDate' },
      { label: 'Air permeability measured', field: 'airPermeability' },
      { label: 'Result against the design air permeability recorded', field: 'result' },
      { label: 'Test lodged with the scheme', field: 'lodgementNumber' },
      { label: 'Signed by the tester', field: 'testerSignature' },
    ],
  },
  warnings: [
    {
      field: 'airPermeability',
      op: 'gt',
      value: 8,
      message:
        'Air permeability above the limiting value of 8 m³/(h·m²) at 50 Pa (Approved Document L 2021)',
    },
    {
      field: 'airPermeability',
      op: 'gt',
      compareField: 'designAirPermeability',
      message: 'Measured air permeability exceeds the design value used in the energy calculation',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Approved Document L — ATTMA Technical Standards L1 / L2',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate No.' },
      { key: 'testDate', label: 'Test Date', format: 'date' },
      { key: 'propertyAddress', label: 'Building' },
      { key: 'airPermeability', label: 'Air Permeability (m³/(h·m²) @ 50 Pa)' },
      { key: 'result', label: 'Result', format: 'enum' },
    ],
    signatures: [signerOnPdf(tester)],
  }),
};

export default schema;
