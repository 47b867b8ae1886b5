import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { siteSection } from '../shared/property';
import {
  compliantOptions,
  usAddressFields,
  usInspector,
  usPermitFields,
} from '../shared/world-parts';

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Owner',
    content: [
      siteSection(usAddressFields, 'Job Site'),
      {
        kind: 'section',
        key: 'owner',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Owner name', validation: { required: true } },
          {
            key: 'occupancyType',
            type: 'select',
            label: 'Occupancy',
            options: [
              { value: 'one_two_family', label: 'One- or two-family dwelling' },
              { value: 'multifamily', label: 'Multifamily' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'industrial', label: 'Industrial' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'permit',
    label: 'Permit Info',
    title: 'Permit & Contractor',
    content: [
      {
        kind: 'section',
        key: 'permitDetails',
        columns: 2,
        fields: [
          ...usPermitFields,
          { key: 'electricalContractor', type: 'text', label: 'Electrical contractor' },
          { key: 'contractorLicense', type: 'text', label: 'Contractor license number' },
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Inspection Details',
    content: [
      {
        kind: 'section',
        key: 'inspectionDetails',
        columns: 2,
        fields: [
          {
            key: 'inspectionType',
            type: 'select',
            label: 'Inspection type',
            options: [
              { value: 'temporary_power', label: 'Temporary power' },
              { value: 'underground', label: 'Underground / slab' },
              { value: 'rough_in', label: 'Rough-in' },
              { value: 'service', label: 'Service' },
              { value: 'final', label: 'Final' },
              { value: 'reinspection', label: 'Reinspection' },
            ],
            validation: { required: true },
          },
          workDate('inspectionDate', 'Inspection date'),
          {
            key: 'necEdition',
            type: 'select',
            label: 'NEC edition adopted',
            options: [
              { value: '2017', label: 'NFPA 70 (NEC) 2017' },
              { value: '2020', label: 'NFPA 70 (NEC) 2020' },
              { value: '2023', label: 'NFPA 70 (NEC) 2023' },
            ],
          },
          {
            key: 'serviceRating',
            type: 'number',
            label: 'Service rating',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'scopeOfWork',
            type: 'textarea',
            label: 'Scope of work inspected',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'NEC Compliance',
    title: 'NEC Compliance Review',
    content: [
      {
        kind: 'section',
        key: 'necItems',
        columns: 2,
        fields: [
          select(
            'groundingBonding',
            'Grounding and bonding (Article 250)',
            compliantOptions,
            required,
          ),
          select('gfciProtection', 'GFCI protection (210.8)', compliantOptions),
          select('afciProtection', 'AFCI protection (210.12)', compliantOptions),
          select('workingClearances', 'Working space about equipment (110.26)', compliantOptions),
          select(
            'overcurrentProtection',
            'Conductor sizing and overcurrent protection (240)',
            compliantOptions,
          ),
          select('wiringMethods', 'Wiring methods and support (Chapter 3)', compliantOptions),
          select('panelDirectory', 'Circuit directory and labeling (408.4)', compliantOptions),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Result & Inspector Declaration',
    content: [
      {
        kind: 'section',
        key: 'result',
        title: 'Result',
        columns: 2,
        fields: [
          {
            key: 'result',
            type: 'select',
            label: 'Inspection result',
            options: [
              { value: 'approved', label: 'Approved' },
              { value: 'approved_conditions', label: 'Approved with conditions' },
              { value: 'failed', label: 'Failed — corrections required' },
            ],
            validation: { required: true },
          },
          {
            key: 'corrections',
            type: 'textarea',
            label: 'Corrections and conditions',
            colSpan: 2,
            visibleWhen: { field: 'result', op: 'neq', value: 'approved' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'inspector',
        title: 'Inspector',
        columns: 2,
        fields: [
          {
            key: 'inspectorName',
            type: 'text',
            label: 'Inspector name',
            validation: { required: true },
          },
          { key: 'certificationNumber', type: 'text', label: 'Inspector certification number' },
          ...signatureWithDate({
            signatureKey: 'inspectorSignature',
            signatureLabel: 'Inspector signature',
            dateKey: 'inspectorSignatureDate',
            dateLabel: 'Date signed',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-01',
  country: 'US',
  title: 'Electrical Inspection Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'NFPA 70 (NEC) Inspection Requirements',
    items: [
      { label: 'Permit number recorded', field: 'permitNumber' },
      { label: 'Inspection type recorded', field: 'inspectionType' },
      {
        label: 'Grounding and bonding compliant',
        field: 'groundingBonding',
        expect: { op: 'eq', value: 'compliant' },
      },
      {
        label: 'GFCI protection compliant where required',
        field: 'gfciProtection',
        expect: { op: 'in', value: ['compliant', 'na'] },
      },
      { label: 'Inspection result recorded', field: 'result' },
      { label: 'Signed by the inspector', field: 'inspectorSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Electrical Inspection Certificate',
    subtitle: 'NFPA 70, National Electrical Code',
    coverFields: [
      { key: 'addressLine1', label: 'Job site' },
      { key: 'city', label: 'City' },
      { key: 'permitNumber', label: 'Permit number' },
      { key: 'result', label: 'Result', format: 'enum' },
      { key: 'inspectionDate', label: 'Inspection date', format: 'date' },
    ],
    signatures: [signerOnPdf(usInspector)],
  }),
};

export default schema;
