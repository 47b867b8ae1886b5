import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  usAddressFields,
} from '../shared/world-parts';

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Customer',
    content: [
      {
        kind: 'section',
        key: 'site',
        title: 'Service Address',
        columns: 2,
        fields: usAddressFields,
      },
      {
        kind: 'section',
        key: 'customer',
        title: 'Customer',
        columns: 2,
        fields: [
          {
            key: 'clientName',
            type: 'text',
            label: 'Customer name',
            validation: { required: true },
          },
          { key: 'clientPhone', type: 'text', label: 'Customer phone' },
        ],
      },
    ],
  },
  {
    key: 'service',
    label: 'Service Details',
    title: 'Electrical Service',
    content: [
      {
        kind: 'section',
        key: 'rating',
        title: 'Service Rating',
        columns: 2,
        fields: [
          {
            key: 'existingServiceAmps',
            type: 'number',
            label: 'Existing service rating',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'newServiceAmps',
            type: 'number',
            label: 'New service rating',
            suffix: 'A',
            validation: { required: true, min: 0 },
          },
          {
            key: 'serviceVoltage',
            type: 'select',
            label: 'Service voltage',
            options: [
              { value: '120_240_1ph', label: '120/240 V single phase' },
              { value: '120_208_3ph', label: '120/208 V three phase' },
              { value: '277_480_3ph', label: '277/480 V three phase' },
            ],
          },
          {
            key: 'calculatedLoad',
            type: 'number',
            label: 'Calculated load (Article 220)',
            suffix: 'A',
            helpText: 'Must not exceed the new service rating',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'utility',
        title: 'Service Entrance',
        columns: 2,
        fields: [
          {
            key: 'serviceType',
            type: 'select',
            label: 'Service drop / lateral',
            options: [
              { value: 'overhead', label: 'Overhead' },
              { value: 'underground', label: 'Underground' },
            ],
          },
          { key: 'utilityName', type: 'text', label: 'Serving utility' },
          { key: 'meterNumber', type: 'text', label: 'Meter number' },
          {
            key: 'serviceEntranceConductor',
            type: 'text',
            label: 'Service-entrance conductors',
            placeholder: 'e.g. 4/0 AL SER',
          },
        ],
      },
    ],
  },
  {
    key: 'work',
    label: 'Work Performed',
    title: 'Work Performed',
    content: [
      {
        kind: 'section',
        key: 'scope',
        columns: 2,
        fields: [
          {
            key: 'permitNumber',
            type: 'text',
            label: 'Electrical permit number',
            validation: { required: true },
          },
          {
            key: 'meterBaseReplaced',
            type: 'select',
            label: 'Meter socket replaced',
            options: yesNoOptions,
          },
          {
            key: 'panelReplaced',
            type: 'select',
            label: 'Service panel replaced',
            options: yesNoOptions,
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of work',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'grounding',
        title: 'Grounding, Bonding & Surge Protection',
        columns: 2,
        fields: [
          {
            key: 'groundingElectrode',
            type: 'select',
            label: 'Grounding electrode system (250.50)',
            options: [
              { value: 'two_rods', label: 'Two ground rods' },
              { value: 'rod_and_water_pipe', label: 'Ground rod and metal water pipe' },
              { value: 'concrete_encased', label: 'Concrete-encased electrode (Ufer)' },
              { value: 'ground_ring', label: 'Ground ring' },
              { value: 'other', label: 'Other' },
            ],
            validation: { required: true },
          },
          {
            key: 'gecSize',
            type: 'text',
            label: 'Grounding electrode conductor size',
            placeholder: 'e.g. 4 AWG Cu',
            helpText: 'Sized to Table 250.66',
          },
          {
            key: 'bondingWaterGas',
            type: 'select',
            label: 'Water and gas piping bonded (250.104)',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'surgeProtection',
            type: 'select',
            label: 'Surge-protective device installed (230.67)',
            helpText: 'Required for services supplying dwelling units',
            options: yesNoNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Testing & Verification',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 2,
        fields: [
          {
            key: 'groundResistance',
            type: 'number',
            label: 'Ground rod resistance',
            suffix: 'Ω',
            helpText: 'A single rod above 25 Ω needs a supplemental electrode (250.53)',
            validation: { min: 0 },
          },
          {
            key: 'torqueVerified',
            type: 'select',
            label: 'Terminations torqued to listing (110.14(D))',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'voltageLineToLine',
            type: 'number',
            label: 'Measured voltage line to line',
            suffix: 'V',
            validation: { min: 0 },
          },
          {
            key: 'voltageLineToNeutral',
            type: 'number',
            label: 'Measured voltage line to neutral',
            suffix: 'V',
            validation: { min: 0 },
          },
          {
            key: 'utilityRelease',
            type: 'select',
            label: 'Utility release and meter set',
            options: [
              { value: 'completed', label: 'Completed' },
              { value: 'pending', label: 'Pending' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Contractor Declaration & Customer Acceptance',
    content: [
      {
        kind: 'section',
        key: 'contractor',
        title: 'Licensed Electrician',
        columns: 2,
        fields: [
          {
            key: 'completionDate',
            type: 'date',
            label: 'Completion date',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'contractorName',
            type: 'text',
            label: 'Electrician name',
            validation: { required: true },
          },
          {
            key: 'registrationNumber',
            type: 'text',
            label: 'Electrical license number',
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'contractorSignature',
            signatureLabel: 'Electrician signature',
            dateKey: 'contractorSignatureDate',
            dateLabel: 'Date signed',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      customerAcceptanceSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-02',
  country: 'US',
  title: 'Electrical Service Upgrade Certificate',
  version: 1,
  issueDateField: 'completionDate',
  steps,
  complianceChecklist: {
    title: 'NEC Service Upgrade Requirements',
    items: [
      { label: 'Electrical permit number recorded', field: 'permitNumber' },
      { label: 'Grounding electrode system recorded', field: 'groundingElectrode' },
      {
        label: 'Water and gas piping bonded',
        field: 'bondingWaterGas',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Surge protection provided where required',
        field: 'surgeProtection',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      {
        label: 'Terminations torqued to listing',
        field: 'torqueVerified',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Electrical license number recorded', field: 'registrationNumber' },
      { label: 'Signed by the licensed electrician', field: 'contractorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Electrical Service Upgrade Certificate',
    subtitle: 'NFPA 70 (NEC) Article 230 Services and Article 250 Grounding',
    coverFields: [
      { key: 'addressLine1', label: 'Service address' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'Customer' },
      { key: 'newServiceAmps', label: 'New service (A)' },
      { key: 'completionDate', label: 'Completion date', format: 'date' },
    ],
    signatures: [
      {
        label: 'Licensed electrician',
        signatureKey: 'contractorSignature',
        nameKey: 'contractorName',
        dateKey: 'contractorSignatureDate',
        additionalInfo: [{ key: 'registrationNumber', label: 'License no.' }],
      },
      customerAcceptanceSignature,
    ],
  }),
};

export default schema;
