import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { usAddressFields } from '../shared/world-parts';

const passFailOptions = [
  { value: 'pass', label: 'Pass' },
  { value: 'fail', label: 'Fail' },
] as const;

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Establishment',
    content: [
      {
        kind: 'section',
        key: 'site',
        columns: 2,
        fields: [
          {
            key: 'propertyName',
            type: 'text',
            label: 'Establishment name',
            colSpan: 2,
            validation: { required: true },
          },
          ...usAddressFields,
          { key: 'clientName', type: 'text', label: 'Owner / manager', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'hoodSystem',
    label: 'Hood',
    title: 'Exhaust Hood & Ductwork (NFPA 96)',
    content: [
      {
        kind: 'section',
        key: 'hood',
        columns: 2,
        fields: [
          {
            key: 'hoodType',
            type: 'select',
            label: 'Hood type',
            options: [
              { value: 'type_i', label: 'Type I (grease)' },
              { value: 'type_ii', label: 'Type II (heat and vapor)' },
            ],
            validation: { required: true },
          },
          {
            key: 'hoodLength',
            type: 'number',
            label: 'Hood length',
            suffix: 'ft',
            validation: { min: 0 },
          },
          {
            key: 'filterType',
            type: 'select',
            label: 'Grease filters',
            options: [
              { value: 'baffle_ul1046', label: 'Listed baffle filters (UL 1046)' },
              { value: 'cartridge', label: 'Listed cartridge / water-wash' },
              { value: 'mesh', label: 'Mesh filters (not permitted)' },
            ],
          },
          {
            key: 'filtersCondition',
            type: 'select',
            label: 'Filters in place, clean and undamaged',
            options: passFailOptions,
          },
          {
            key: 'greaseBuildUp',
            type: 'select',
            label: 'Grease deposits in hood and duct',
            options: [
              { value: 'clean', label: 'Clean' },
              { value: 'light', label: 'Light — within cleaning schedule' },
              { value: 'heavy', label: 'Heavy — cleaning required' },
            ],
          },
          { key: 'lastCleaningDate', type: 'date', label: 'Last professional cleaning' },
          {
            key: 'exhaustFan',
            type: 'select',
            label: 'Exhaust fan operating',
            options: passFailOptions,
          },
          {
            key: 'makeUpAir',
            type: 'select',
            label: 'Make-up air operating',
            options: passFailNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'suppressionSystem',
    label: 'Suppression',
    title: 'Wet Chemical Suppression System (NFPA 17A / UL 300)',
    content: [
      {
        kind: 'section',
        key: 'system',
        title: 'System',
        columns: 2,
        fields: [
          {
            key: 'systemMake',
            type: 'text',
            label: 'Manufacturer',
            placeholder: 'e.g. Ansul R-102',
            validation: { required: true },
          },
          { key: 'systemModel', type: 'text', label: 'Model' },
          {
            key: 'ul300Compliant',
            type: 'select',
            label: 'System listed to UL 300',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'cylinderCount',
            type: 'number',
            label: 'Agent cylinders',
            validation: { min: 0, max: 20 },
          },
          {
            key: 'cylinderSize',
            type: 'number',
            label: 'Cylinder size',
            suffix: 'gal',
            validation: { min: 0 },
          },
          { key: 'nozzleCount', type: 'number', label: 'Nozzles', validation: { min: 0 } },
          {
            key: 'lastHydroTest',
            type: 'date',
            label: 'Last cylinder hydrostatic test',
            helpText: 'Every 12 years',
          },
        ],
      },
      {
        kind: 'section',
        key: 'semiannual',
        title: 'Semiannual Service',
        columns: 2,
        fields: [
          {
            key: 'fusibleLinksReplaced',
            type: 'select',
            label: 'Fusible links replaced',
            helpText: 'At least every six months',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'nozzleCovers',
            type: 'select',
            label: 'Nozzle blow-off caps in place',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Functional Tests',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 2,
        fields: [
          {
            key: 'manualPullStation',
            type: 'select',
            label: 'Manual pull station operates the system',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'detectionLineTest',
            type: 'select',
            label: 'Detection line trips the system',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'fuelShutoffTest',
            type: 'select',
            label: 'Gas valve / electrical shutoff on actuation',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'alarmInterconnection',
            type: 'select',
            label: 'Building fire alarm signalled on actuation',
            options: passFailNaOptions,
          },
          {
            key: 'applianceCoverage',
            type: 'select',
            label: 'Nozzles aimed to cover every appliance',
            options: passFailOptions,
          },
          {
            key: 'applianceChanges',
            type: 'select',
            label: 'Cooking appliances moved or changed since last service',
            options: yesNoOptions,
          },
          {
            key: 'classKExtinguisher',
            type: 'select',
            label: 'Class K extinguisher within 30 ft',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'serviceTagAttached',
            type: 'select',
            label: 'Service tag attached',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'nfpaCompliance',
    label: 'Compliance',
    title: 'Compliance & System Status',
    content: [
      {
        kind: 'section',
        key: 'compliance',
        columns: 2,
        fields: [
          {
            key: 'nfpa96Compliant',
            type: 'select',
            label: 'Hood and exhaust comply with NFPA 96',
            options: yesNoOptions,
          },
          {
            key: 'nfpa17aCompliant',
            type: 'select',
            label: 'Suppression system complies with NFPA 17A',
            options: yesNoOptions,
          },
          {
            key: 'clearanceToCombustibles',
            type: 'select',
            label: 'Clearance to combustibles maintained (18 in)',
            options: yesNoNaOptions,
          },
          {
            key: 'systemStatus',
            type: 'select',
            label: 'System status on departure',
            options: [
              { value: 'operational', label: 'Operational' },
              { value: 'operational_deficiencies', label: 'Operational — deficiencies noted' },
              { value: 'impaired', label: 'Impaired — out of service' },
            ],
            validation: { required: true },
          },
          { key: 'nextServiceDate', type: 'date', label: 'Next semiannual service due' },
          {
            key: 'deficiencies',
            type: 'textarea',
            label: 'Deficiencies and recommendations',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Technician Declaration',
    content: [
      {
        kind: 'section',
        key: 'technician',
        columns: 2,
        fields: [
          {
            key: 'inspectionDate',
            type: 'date',
            label: 'Service date',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          { key: 'engineerId', type: 'text', label: 'State license / manufacturer certification' },
          { key: 'orgName', type: 'text', label: 'Service company' },
          ...signatureWithDate({
            signatureKey: 'technicianSignature',
            signatureLabel: 'Technician signature',
            dateKey: 'technicianSignatureDate',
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
  typeCode: 'HV-05',
  country: 'US',
  title: 'Commercial Kitchen Hood & Suppression System Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'NFPA 96 / NFPA 17A Semiannual Inspection Requirements',
    items: [
      {
        label: 'Suppression system listed to UL 300',
        field: 'ul300Compliant',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Fusible links replaced',
        field: 'fusibleLinksReplaced',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Manual pull station operates the system',
        field: 'manualPullStation',
        expect: { op: 'eq', value: 'pass' },
      },
      {
        label: 'Fuel and power shut off on actuation',
        field: 'fuelShutoffTest',
        expect: { op: 'eq', value: 'pass' },
      },
      {
        label: 'Detection line trips the system',
        field: 'detectionLineTest',
        expect: { op: 'eq', value: 'pass' },
      },
      {
        label: 'Class K extinguisher provided',
        field: 'classKExtinguisher',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'System left operational',
        field: 'systemStatus',
        expect: { op: 'in', value: ['operational', 'operational_deficiencies'] },
      },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Kitchen Hood & Suppression System Certificate',
    subtitle:
      'NFPA 96 Ventilation Control and Fire Protection of Commercial Cooking Operations; NFPA 17A',
    coverFields: [
      { key: 'propertyName', label: 'Establishment' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'systemStatus', label: 'System status', format: 'enum' },
      { key: 'inspectionDate', label: 'Service date', format: 'date' },
    ],
    expiryDateField: 'nextServiceDate',
    signatures: [
      {
        label: 'Technician',
        signatureKey: 'technicianSignature',
        nameKey: 'technicianName',
        dateKey: 'technicianSignatureDate',
        additionalInfo: [
          { key: 'engineerId', label: 'License / certification' },
          { key: 'orgName', label: 'Company' },
        ],
      },
    ],
  }),
};

export default schema;
