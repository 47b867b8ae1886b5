import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { declarationNote, issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { radioGroup, required, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions } from '../shared/options';

const tester = issuerSigner('Tester', 'tester', {
  additionalInfo: [{ key: 'ancRegistrationNumber', label: 'ANC / UKAS no.' }],
});

const floorTested = { field: 'impactApplicable', op: 'eq', value: 'yes' } as const;

const steps: Step[] = [
  {
    key: 'testDetails',
    label: 'Test Details',
    title: 'Pre-Completion Sound Test',
    content: [
      {
        kind: 'section',
        key: 'test',
        columns: 2,
        fields: [
          certRefField(),
          workDate('testDate', 'Test date'),
          {
            key: 'testPurpose',
            type: 'select',
            label: 'Purpose of work',
            options: [
              { value: 'new_build', label: 'New dwellings' },
              { value: 'change_of_use', label: 'Dwellings formed by a material change of use' },
              { value: 'rooms_residential', label: 'Rooms for residential purposes' },
              { value: 'retest', label: 'Retest after remedial work' },
            ],
            validation: { required: true },
          },
          {
            key: 'testStandard',
            type: 'select',
            label: 'Measurement and rating standards',
            options: [
              {
                value: 'iso16283',
                label: 'BS EN ISO 16283-1 / -2, rated to BS EN ISO 717-1 / -2',
              },
              { value: 'iso140', label: 'BS EN ISO 140-4 / -7 (legacy)' },
            ],
          },
          yesNo('ukasAccredited', 'Testing body UKAS-accredited or ANC-registered'),
          { key: 'buildingControlBody', type: 'text', label: 'Building control body' },
        ],
      },
    ],
  },
  {
    key: 'property',
    label: 'Property',
    title: 'Development & Construction',
    content: [
      {
        kind: 'section',
        key: 'development',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'developmentName', type: 'text', label: 'Development' },
          { key: 'plotNumbers', type: 'text', label: 'Plots or flats tested' },
          { key: 'clientName', type: 'text', label: 'Developer / client' },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
          {
            key: 'constructionType',
            type: 'select',
            label: 'Separating construction',
            options: [
              { value: 'masonry', label: 'Masonry' },
              { value: 'timber_frame', label: 'Timber frame' },
              { value: 'steel_frame', label: 'Steel frame' },
              { value: 'concrete', label: 'Concrete' },
            ],
          },
          {
            key: 'constructionReference',
            type: 'text',
            label: 'Construction details reference',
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
          { key: 'ancRegistrationNumber', type: 'text', label: 'ANC or UKAS registration number' },
          { key: 'soundLevelMeter', type: 'text', label: 'Sound level meter and serial' },
          { key: 'meterCalibrationDate', type: 'date', label: 'Meter calibration date' },
          {
            key: 'sourceEquipment',
            type: 'text',
            label: 'Loudspeaker and tapping machine',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'airborne',
    label: 'Airborne Test',
    title: 'Airborne Sound Insulation',
    content: [
      {
        kind: 'section',
        key: 'airborneRooms',
        title: 'Rooms',
        columns: 2,
        fields: [
          {
            key: 'airborneElement',
            type: 'select',
            label: 'Element tested',
            options: [
              { value: 'wall', label: 'Separating wall' },
              { value: 'floor', label: 'Separating floor' },
            ],
          },
          { key: 'sourceRoom', type: 'text', label: 'Source room' },
          { key: 'receiveRoom', type: 'text', label: 'Receiving room' },
          {
            key: 'receiveRoomVolume',
            type: 'number',
            label: 'Receiving room volume',
            suffix: 'm³',
            validation: { min: 0 },
          },
          yesNo('backgroundNoiseCorrected', 'Background noise correction applied'),
        ],
      },
      {
        kind: 'section',
        key: 'airborneResults',
        title: 'Result',
        columns: 2,
        fields: [
          {
            key: 'airborneDnTw',
            type: 'number',
            label: 'DnT,w',
            suffix: 'dB',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'airborneCtr',
            type: 'number',
            label: 'Ctr',
            suffix: 'dB',
            validation: { min: -30, max: 10 },
          },
          {
            key: 'airborneResult',
            type: 'number',
            label: 'DnT,w + Ctr',
            suffix: 'dB',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'airborneRequirement',
            type: 'number',
            label: 'Minimum required',
            suffix: 'dB',
            helpText: '45 dB for new dwellings, 43 dB for a material change of use',
            defaultValue: 45,
            validation: { min: 0, max: 100 },
          },
          radioGroup('airbornePass', 'Airborne result', passFailOptions),
        ],
      },
    ],
  },
  {
    key: 'impact',
    label: 'Impact Test',
    title: 'Impact Sound Transmission',
    content: [
      {
        kind: 'section',
        key: 'impactApplies',
        fields: [yesNo('impactApplicable', 'Separating floor tested for impact sound')],
      },
      {
        kind: 'section',
        key: 'impactResults',
        columns: 2,
        visibleWhen: floorTested,
        fields: [
          { key: 'impactSourceRoom', type: 'text', label: 'Room above (tapping machine)' },
          { key: 'impactReceiveRoom', type: 'text', label: 'Receiving room below' },
          { key: 'floorCovering', type: 'text', label: 'Floor covering at the time of test' },
          {
            key: 'impactLnTw',
            type: 'number',
            label: 'L′nT,w',
            suffix: 'dB',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'impactRequirement',
            type: 'number',
            label: 'Maximum allowed',
            suffix: 'dB',
            helpText: '62 dB for new dwellings, 64 dB for a material change of use',
            defaultValue: 62,
            validation: { min: 0, max: 100 },
          },
          {
            key: 'impactPass',
            type: 'radio-group',
            label: 'Impact result',
            defaultValue: 'na',
            options: passFailNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Result & Declaration',
    content: [
      {
        kind: 'section',
        key: 'outcome',
        columns: 2,
        fields: [
          radioGroup(
            'overallResult',
            'Overall result against Approved Document E',
            passFailOptions,
            required,
          ),
          { key: 'reportReference', type: 'text', label: 'Full test report reference' },
          {
            key: 'failureRemedy',
            type: 'textarea',
            label: 'Remedial work recommended',
            colSpan: 2,
            visibleWhen: { field: 'overallResult', op: 'eq', value: 'fail' },
          },
          { key: 'remarks', type: 'textarea', label: 'Remarks', colSpan: 2 },
        ],
      },
      {
        kind: 'section',
        key: 'signature',
        fields: [
          declarationNote(
            'I certify that the tests were carried out in accordance with Approved Document E Annex B and the standards stated, and that the results are a true record.',
          ),
          ...signerFields(tester),
        ],
      },
    ],
  },
];

const title = 'Sound Insulation Test Certificate';

const schema: FormSchema = {
  typeCode: 'TH-01',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'testDate',
  steps,
  complianceChecklist: {
    title: 'Approved Document E — Pre-Completion Testing',
    items: [
      { label: 'Test date recorded', field: 'testDate' },
      { label: 'Address recorded', field: 'propertyAddress' },
      { label: 'Purpose of work stated', field: 'testPurpose' },
      { label: 'Tester named', field: 'testerName' },
      { label: 'Meter calibration date recorded', field: 'meterCalibrationDate' },
      { label: 'Airborne result recorded', field: 'airborneResult' },
      { label: 'Airborne result recorded', field: 'airbornePass' },
      { label: 'Impact result recorded', field: 'impactPass' },
      { label: 'Overall result recorded', field: 'overallResult' },
      { label: 'Signed by the tester', field: 'testerSignature' },
    ],
  },
  warnings: [
    {
      field: 'airborneResult',
      op: 'lt',
      compareField: 'airborneRequirement',
      message: 'Airborne sound insulation below the Approved Document E minimum',
    },
    {
      field: 'impactLnTw',
      op: 'gt',
      compareField: 'impactRequirement',
      message: 'Impact sound transmission above the Approved Document E maximum',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Building Regulations Approved Document E — Resistance to the passage of sound',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'testDate', label: 'Test Date', format: 'date' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'plotNumbers', label: 'Plots Tested' },
      { key: 'overallResult', label: 'Result', format: 'enum' },
    ],
    signatures: [signerOnPdf(tester)],
  }),
};

export default schema;
