import type { FormSchema, Step } from '../../schema/types';
import { yesCheck, yesOrNaCheck } from '../shared/checks';
import { signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  licensedElectrician,
  licenseFields,
  usAddressFields,
} from '../shared/world-parts';

const contractor = licensedElectrician('contractor');

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Customer',
    content: [
      siteSection(usAddressFields, 'Service Address'),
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
          select('meterBaseReplaced', 'Meter socket replaced', yesNoOptions),
          select('panelReplaced', 'Service panel replaced', yesNoOptions),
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
          select(
            'bondingWaterGas',
            'Water and gas piping bonded (250.104)',
            yesNoOptions,
            required,
          ),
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
          select(
            'torqueVerified',
            'Terminations torqued to listing (110.14(D))',
            yesNoOptions,
            required,
          ),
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
          workDate('completionDate', 'Completion date'),
          ...licenseFields(contractor, 'Electrician name', 'Electrical license number'),
          ...signerFields(contractor),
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
      yesCheck('Water and gas piping bonded', 'bondingWaterGas'),
      yesOrNaCheck('Surge protection provided where required', 'surgeProtection'),
      yesCheck('Terminations torqued to listing', 'torqueVerified'),
      { label: 'Electrical license number recorded', field: 'licenseNumber' },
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
    signatures: [signerOnPdf(contractor), customerAcceptanceSignature],
  }),
};

export default schema;
