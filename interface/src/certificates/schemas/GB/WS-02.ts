import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import {
  customerSigner,
  declarationNote,
  issuerSigner,
  signerFields,
  signerOnPdf,
} from '../shared/declaration';
import { radioGroup, required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions } from '../shared/options';
import { backflowDeviceOptions, fluidCategoryOptions } from '../shared/water-parts';

const plumber = issuerSigner('Plumber', 'plumber', {
  additionalInfo: [{ key: 'orgMembershipNo', label: 'Membership no.' }],
});

const client = customerSigner('Customer', true);

const steps: Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate & Customer',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate',
        columns: 2,
        fields: [certRefField(), workDate('completionDate', 'Date work completed')],
      },
      {
        kind: 'section',
        key: 'customer',
        title: 'Customer & Property',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Property address',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'clientName',
            type: 'text',
            label: 'Customer name',
            validation: { required: true },
          },
          {
            key: 'occupancyType',
            type: 'select',
            label: 'Occupancy',
            options: [
              { value: 'owner_occupied', label: 'Owner-occupied' },
              { value: 'tenanted', label: 'Tenanted' },
              { value: 'commercial', label: 'Commercial premises' },
            ],
          },
          { key: 'clientPhone', type: 'text', label: 'Customer phone' },
          { key: 'clientEmail', type: 'text', label: 'Customer email' },
        ],
      },
    ],
  },
  {
    key: 'plumber',
    label: 'Plumber',
    title: 'WaterSafe Plumber',
    content: [
      {
        kind: 'section',
        key: 'plumberDetails',
        columns: 2,
        fields: [
          {
            key: 'plumberName',
            type: 'text',
            label: 'Plumber name',
            validation: { required: true },
          },
          { key: 'orgName', type: 'text', label: 'Business name' },
          { key: 'orgContact', type: 'text', label: 'Business phone' },
          {
            key: 'orgScheme',
            type: 'text',
            label: 'Approved contractor scheme',
            helpText: 'The scheme through which you are listed on WaterSafe',
            placeholder: 'e.g. APHC, CIPHE, WIAPS',
          },
          {
            key: 'orgMembershipNo',
            type: 'text',
            label: 'Scheme membership number',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'work',
    label: 'Work Details',
    title: 'Work Carried Out',
    content: [
      {
        kind: 'section',
        key: 'workDetails',
        columns: 2,
        fields: [
          {
            key: 'workType',
            type: 'select',
            label: 'Type of work',
            options: [
              { value: 'new_installation', label: 'New installation' },
              { value: 'alteration', label: 'Alteration or extension' },
              { value: 'replacement', label: 'Replacement of fittings' },
              { value: 'repair', label: 'Repair' },
              { value: 'maintenance', label: 'Maintenance' },
            ],
            validation: { required: true },
          },
          yesNo('notifiable', 'Notifiable work (Regulation 5)'),
          {
            key: 'waterUndertaker',
            type: 'text',
            label: 'Water undertaker to receive a copy',
            visibleWhen: { field: 'notifiable', op: 'eq', value: 'yes' },
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of work',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'fittings',
    label: 'Fittings',
    title: 'Water Fittings & Backflow',
    content: [
      {
        kind: 'section',
        key: 'fittingsDetails',
        columns: 2,
        fields: [
          {
            key: 'fittingsList',
            type: 'textarea',
            label: 'Fittings and appliances installed',
            colSpan: 2,
          },
          yesNo('wrasApproved', 'Fittings WRAS-approved or of equivalent standard'),
          select('fluidCategory', 'Highest fluid category served', fluidCategoryOptions),
          select('backflowDevice', 'Backflow prevention fitted', backflowDeviceOptions),
          yesNo('backflowAppropriate', 'Backflow prevention suits the fluid category'),
          yesNoNa('isolationValves', 'Service valves fitted to appliances and cisterns'),
          yesNo('pipeworkSupported', 'Pipework adequately supported and clipped'),
          yesNoNa('frostProtected', 'Pipework protected against frost'),
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Pressure Testing & Supply',
    content: [
      {
        kind: 'section',
        key: 'pressureTest',
        title: 'Pressure Test (BS EN 806-4)',
        columns: 2,
        fields: [
          {
            key: 'testPressure',
            type: 'number',
            label: 'Test pressure',
            suffix: 'bar',
            validation: { min: 0, max: 25 },
          },
          {
            key: 'testDuration',
            type: 'number',
            label: 'Test duration',
            suffix: 'min',
            validation: { min: 0, max: 240 },
          },
          {
            key: 'pressureDrop',
            type: 'number',
            label: 'Pressure drop over the test',
            suffix: 'bar',
            validation: { min: 0, max: 25 },
          },
          radioGroup('testResult', 'Test result', passFailNaOptions, required),
          yesNo('flushed', 'Installation flushed after testing'),
        ],
      },
      {
        kind: 'section',
        key: 'supply',
        title: 'Incoming Supply',
        columns: 2,
        fields: [
          {
            key: 'staticPressure',
            type: 'number',
            label: 'Static pressure',
            suffix: 'bar',
            validation: { min: 0, max: 16 },
          },
          {
            key: 'flowRate',
            type: 'number',
            label: 'Flow rate at the kitchen tap',
            suffix: 'l/min',
            validation: { min: 0, max: 100 },
          },
        ],
      },
    ],
  },
  {
    key: 'hotWater',
    label: 'Hot Water',
    title: 'Hot Water Safety',
    content: [
      {
        kind: 'section',
        key: 'hotWaterSystem',
        columns: 2,
        fields: [
          {
            key: 'hotWaterSystem',
            type: 'select',
            label: 'Hot water system',
            options: [
              { value: 'combination', label: 'Combination boiler' },
              { value: 'unvented', label: 'Unvented cylinder' },
              { value: 'vented', label: 'Vented cylinder' },
              { value: 'thermal_store', label: 'Thermal store' },
              { value: 'instantaneous', label: 'Instantaneous electric' },
              { value: 'none', label: 'Not part of the work' },
            ],
          },
          {
            key: 'storedTemperature',
            type: 'number',
            label: 'Stored hot water temperature',
            suffix: '°C',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'bathOutletTemperature',
            type: 'number',
            label: 'Hot water temperature at the bath',
            suffix: '°C',
            helpText: 'Approved Document G3 limits new bath installations to 48 °C',
            validation: { min: 0, max: 100 },
          },
          yesNoNa('tmvFitted', 'Thermostatic mixing valve fitted'),
          {
            key: 'unventedG3Certified',
            type: 'radio-group',
            label: 'Unvented system installed by a G3-qualified installer',
            defaultValue: 'na',
            options: yesNoNaOptions,
            visibleWhen: { field: 'hotWaterSystem', op: 'eq', value: 'unvented' },
          },
          yesNoNa(
            'dischargePipeCompliant',
            'Discharge pipework (tundish, D1/D2) to G3 requirements',
            { visibleWhen: { field: 'hotWaterSystem', op: 'eq', value: 'unvented' } },
          ),
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Compliance & Advice',
    content: [
      {
        kind: 'section',
        key: 'regulations',
        columns: 2,
        fields: [
          yesNo(
            'complianceWithRegs',
            'Work complies with the Water Supply (Water Fittings) Regulations 1999',
          ),
          yesNoNa('buildingRegsPartG', 'Work complies with Building Regulations Part G'),
          yesNoNa(
            'waterEfficiency',
            'Fittings consistent with the water efficiency target (Regulation 36)',
          ),
          {
            key: 'customerAdvised',
            type: 'checkbox',
            label: 'Customer advised of defects found in the existing installation',
          },
          {
            key: 'defectsFound',
            type: 'textarea',
            label: 'Defects found and advice given',
            colSpan: 2,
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
        key: 'plumberDeclaration',
        title: 'Plumber Declaration',
        fields: [
          declarationNote(
            'I confirm that the work described was carried out by me or under my supervision and complies with the Water Supply (Water Fittings) Regulations 1999.',
          ),
          ...signerFields(plumber),
        ],
      },
      {
        kind: 'section',
        key: 'customerDeclaration',
        title: 'Customer',
        fields: [
          {
            key: 'handoverDocs',
            type: 'checkbox',
            label: 'Manufacturer instructions and guarantees handed over',
          },
          ...signerFields(client),
        ],
      },
      {
        kind: 'section',
        key: 'aftercare',
        title: 'Aftercare',
        columns: 2,
        fields: [
          {
            key: 'guaranteeMonths',
            type: 'number',
            label: 'Workmanship guarantee',
            suffix: 'months',
            validation: { min: 0, max: 120 },
          },
          select('copySentToUndertaker', 'Copy sent to the water undertaker', yesNoNaOptions),
        ],
      },
    ],
  },
];

const title = 'WaterSafe Certificate of Work Completed';

const schema: FormSchema = {
  typeCode: 'WS-02',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'completionDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'WaterSafe Certificate Requirements',
    items: [
      { label: 'Completion date recorded', field: 'completionDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Plumber named', field: 'plumberName' },
      { label: 'Scheme membership number recorded', field: 'orgMembershipNo' },
      { label: 'Work described', field: 'workDescription' },
      yesCheck('Fittings WRAS-approved or equivalent', 'wrasApproved'),
      { label: 'Fluid category assessed', field: 'fluidCategory' },
      yesCheck('Backflow prevention suits the fluid category', 'backflowAppropriate'),
      yesCheck('Pipework supported', 'pipeworkSupported'),
      yesOrNaCheck('Protected against frost', 'frostProtected'),
      passedCheck('Pressure test passed', 'testResult'),
      yesCheck('Installation flushed', 'flushed'),
      yesOrNaCheck('Unvented work by a G3-qualified installer', 'unventedG3Certified'),
      yesCheck('Complies with the Water Fittings Regulations', 'complianceWithRegs'),
      yesOrNaCheck('Complies with Building Regulations Part G', 'buildingRegsPartG'),
      { label: 'Signed by the plumber', field: 'plumberSignature' },
    ],
  },
  warnings: [
    {
      field: 'pressureDrop',
      op: 'gt',
      value: 0.2,
      message: 'Pressure fell by more than 0.2 bar during the test: check joints before sign-off',
    },
    {
      field: 'flowRate',
      op: 'lt',
      value: 9,
      message: 'Flow below 9 l/min, the water companies’ reference level of service',
    },
    {
      field: 'storedTemperature',
      op: 'lt',
      value: 60,
      message: 'Stored hot water below 60 °C: Legionella can grow (HSG274 Part 2)',
    },
    {
      field: 'bathOutletTemperature',
      op: 'gt',
      value: 48,
      message: 'Bath hot water above 48 °C: a thermostatic mixing valve is needed (Part G3)',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Water Supply (Water Fittings) Regulations 1999',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'completionDate', label: 'Date Completed', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Customer' },
      { key: 'orgName', label: 'Plumbing Business' },
    ],
    disclaimer:
      'WaterSafe is the national register of approved plumbing businesses. Keep this certificate as evidence of compliant work.',
    signatures: [signerOnPdf(plumber), signerOnPdf(client)],
  }),
};

export default schema;
