import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import {
  declarationNote,
  issuerSigner,
  type Signer,
  signerFields,
  signerOnPdf,
} from '../shared/declaration';
import { radioGroup, required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';
import { fluidCategoryOptions } from '../shared/water-parts';

const tester = issuerSigner('Accredited Tester', 'tester', {
  additionalInfo: [{ key: 'testerAccreditationNo', label: 'Accreditation no.' }],
});

const receivedBy: Signer = {
  role: 'Client Representative',
  nameKey: 'receivedByName',
  nameLabel: 'Name of client representative',
  signatureKey: 'receivedBySignature',
  dateKey: 'receivedByDate',
  dateDefaultsToToday: true,
};

const steps: Step[] = [
  {
    key: 'site',
    label: 'Site',
    title: 'Site & Test Details',
    content: [
      {
        kind: 'section',
        key: 'test',
        title: 'Test',
        columns: 2,
        fields: [
          certRefField(),
          workDate('testDate', 'Test date'),
          {
            key: 'testType',
            type: 'select',
            label: 'Reason for test',
            options: [
              { value: 'commissioning', label: 'Commissioning of a new installation' },
              { value: 'annual', label: 'Annual test' },
              { value: 'after_repair', label: 'After repair or servicing' },
              { value: 'relocation', label: 'After relocation' },
            ],
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'premises',
        title: 'Premises',
        columns: 2,
        fields: [
          { key: 'siteName', type: 'text', label: 'Site name', placeholder: 'e.g. Unit 4 Dairy' },
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Site address',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'clientName',
            type: 'text',
            label: 'Responsible person',
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'waterUndertaker', type: 'text', label: 'Water undertaker' },
          {
            key: 'undertakerNotified',
            type: 'select',
            label: 'Installation notified to the water undertaker',
            helpText: 'RPZ valves are notifiable under Regulation 5',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'tester',
    label: 'Tester',
    title: 'Accredited Tester & Test Kit',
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
            key: 'testerAccreditationNo',
            type: 'text',
            label: 'RPZ tester accreditation number',
            validation: { required: true },
          },
          { key: 'accreditationExpiry', type: 'date', label: 'Accreditation valid until' },
        ],
      },
      {
        kind: 'section',
        key: 'testKit',
        title: 'Differential Pressure Test Kit',
        columns: 3,
        fields: [
          { key: 'testKitModel', type: 'text', label: 'Make and model' },
          { key: 'testKitSerial', type: 'text', label: 'Serial number' },
          {
            key: 'testKitCalibrationDate',
            type: 'date',
            label: 'Last calibrated',
            helpText: 'Test kits are calibrated at least once a year',
          },
        ],
      },
    ],
  },
  {
    key: 'valve',
    label: 'Valve',
    title: 'RPZ Valve & Installation',
    content: [
      {
        kind: 'section',
        key: 'valveIdentity',
        title: 'Valve',
        columns: 2,
        fields: [
          { key: 'valveManufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'valveModel', type: 'text', label: 'Model' },
          {
            key: 'valveSerial',
            type: 'text',
            label: 'Serial number',
            validation: { required: true },
          },
          {
            key: 'valveSize',
            type: 'select',
            label: 'Nominal size',
            options: ['15', '20', '25', '32', '40', '50', '65', '80', '100'].map((size) => ({
              value: `dn${size}`,
              label: `DN${size}`,
            })),
          },
          {
            key: 'valveLocation',
            type: 'text',
            label: 'Location of valve',
            colSpan: 2,
            validation: { required: true },
          },
          select(
            'fluidCategoryProtected',
            'Fluid category protected against',
            fluidCategoryOptions,
          ),
          {
            key: 'installationType',
            type: 'select',
            label: 'Protection type',
            options: [
              { value: 'whole_site', label: 'Whole-site containment' },
              { value: 'zone', label: 'Zone protection' },
              { value: 'point_of_use', label: 'Point of use' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'installation',
        title: 'Installation',
        columns: 2,
        fields: [
          {
            key: 'heightAboveFloor',
            type: 'number',
            label: 'Height of relief outlet above floor',
            suffix: 'mm',
            validation: { min: 0, max: 5000 },
          },
          yesNo('strainerFitted', 'Line strainer fitted upstream'),
          yesNo('isolationValvesFitted', 'Isolating valves upstream and downstream'),
          yesNo('reliefDischargeVisible', 'Relief outlet discharges visibly through an air gap'),
          yesNo('accessible', 'Valve accessible for testing and maintenance'),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Test Readings (BS EN 12729)',
    content: [
      {
        kind: 'section',
        key: 'readings',
        title: 'Differential Pressures',
        columns: 2,
        fields: [
          {
            key: 'inletPressure',
            type: 'number',
            label: 'Inlet static pressure',
            suffix: 'bar',
            validation: { min: 0, max: 16 },
          },
          {
            key: 'reliefValveOpening',
            type: 'number',
            label: 'Relief valve opening differential',
            suffix: 'mbar',
            validation: { min: 0, max: 2000 },
          },
          {
            key: 'checkValve1Differential',
            type: 'number',
            label: 'Check valve 1 differential',
            suffix: 'mbar',
            validation: { min: 0, max: 2000 },
          },
          {
            key: 'checkValve2Differential',
            type: 'number',
            label: 'Check valve 2 differential',
            suffix: 'mbar',
            validation: { min: 0, max: 2000 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'outcomes',
        title: 'Component Results',
        columns: 2,
        fields: [
          radioGroup('checkValve1Tight', 'Check valve 1 closed tight', passFailNaOptions),
          radioGroup('checkValve2Tight', 'Check valve 2 closed tight', passFailNaOptions),
          radioGroup('reliefValveResult', 'Relief valve opens and discharges', passFailNaOptions),
          radioGroup(
            'shutoffValveTight',
            'Downstream shut-off valve holds tight',
            passFailNaOptions,
          ),
          yesNoNa('strainerCleaned', 'Strainer cleaned'),
          { key: 'testNotes', type: 'textarea', label: 'Test notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'result',
    label: 'Result',
    title: 'Result & Repairs',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: [
          radioGroup('overallResult', 'Overall result', passFailOptions, required),
          yesNo('supplyIsolated', 'Supply isolated pending repair', {
            visibleWhen: { field: 'overallResult', op: 'eq', value: 'fail' },
          }),
          yesNo('repairsCarriedOut', 'Repairs carried out'),
          {
            key: 'partsReplaced',
            type: 'text',
            label: 'Parts replaced',
            visibleWhen: { field: 'repairsCarriedOut', op: 'eq', value: 'yes' },
          },
          {
            key: 'repairDetails',
            type: 'textarea',
            label: 'Repair details',
            colSpan: 2,
            visibleWhen: { field: 'repairsCarriedOut', op: 'eq', value: 'yes' },
          },
          radioGroup('retestResult', 'Result of retest after repair', passFailNaOptions, {
            visibleWhen: { field: 'repairsCarriedOut', op: 'eq', value: 'yes' },
          }),
          yesNo('valveLeftInService', 'Valve left in service'),
          { key: 'nextTestDue', type: 'date', label: 'Next test due' },
          { key: 'recommendations', type: 'textarea', label: 'Recommendations', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'testerDeclaration',
        title: 'Tester Declaration',
        fields: [
          declarationNote(
            'I certify that I tested the backflow prevention device above with a calibrated test kit and that the results recorded are a true record of that test.',
          ),
          ...signerFields(tester),
        ],
      },
      {
        kind: 'section',
        key: 'receipt',
        title: 'Receipt',
        columns: 2,
        fields: [
          ...signerFields(receivedBy),
          select('copyToUndertaker', 'Copy sent to the water undertaker', yesNoNaOptions),
        ],
      },
    ],
  },
];

const title = 'Backflow Prevention (RPZ Valve) Test Certificate';

const schema: FormSchema = {
  typeCode: 'WS-03',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'RPZ Valve Test Requirements',
    items: [
      { label: 'Test date recorded', field: 'testDate' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Tester named', field: 'testerName' },
      { label: 'Tester accreditation number', field: 'testerAccreditationNo' },
      { label: 'Test kit calibration date recorded', field: 'testKitCalibrationDate' },
      { label: 'Valve serial number recorded', field: 'valveSerial' },
      { label: 'Valve location recorded', field: 'valveLocation' },
      { label: 'Fluid category protected against recorded', field: 'fluidCategoryProtected' },
      { label: 'Relief outlet height recorded', field: 'heightAboveFloor' },
      { label: 'Relief outlet discharge checked', field: 'reliefDischargeVisible' },
      { label: 'Valve access checked', field: 'accessible' },
      { label: 'Isolating valves checked', field: 'isolationValvesFitted' },
      { label: 'Relief valve opening point recorded', field: 'reliefValveOpening' },
      { label: 'Check valve 1 result recorded', field: 'checkValve1Tight' },
      { label: 'Check valve 2 result recorded', field: 'checkValve2Tight' },
      { label: 'Relief valve result recorded', field: 'reliefValveResult' },
      { label: 'Shut-off valve result recorded', field: 'shutoffValveTight' },
      { label: 'Overall result recorded', field: 'overallResult' },
      { label: 'Valve service state recorded', field: 'valveLeftInService' },
      { label: 'Signed by the accredited tester', field: 'testerSignature' },
    ],
  },
  warnings: [
    {
      field: 'reliefValveOpening',
      op: 'lt',
      value: 140,
      message: 'Relief valve opened below 140 mbar differential: service or replace the valve',
    },
    {
      field: 'checkValve1Differential',
      op: 'lte',
      compareField: 'reliefValveOpening',
      message: 'Check valve 1 differential does not exceed the relief valve opening point',
    },
    {
      field: 'checkValve2Differential',
      op: 'lt',
      value: 70,
      message: 'Check valve 2 held less than 70 mbar: it may not be closing tightly',
    },
    {
      field: 'heightAboveFloor',
      op: 'lt',
      value: 300,
      message: 'Relief outlet less than 300 mm above the floor: it could be submerged',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Water Supply (Water Fittings) Regulations 1999 — BS EN 1717 / BS EN 12729',
    certRefField: 'certRef',
    expiryDateField: 'nextTestDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'testDate', label: 'Test Date', format: 'date' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'valveSerial', label: 'Valve Serial No.' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
    ],
    disclaimer:
      'RPZ valves must be tested on installation and at least once every 12 months by an accredited tester.',
    signatures: [signerOnPdf(tester), signerOnPdf(receivedBy)],
  }),
};

export default schema;
