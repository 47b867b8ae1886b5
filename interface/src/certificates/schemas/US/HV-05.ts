import type { FormSchema, Step } from '../../schema/types';
import { yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';
import { siteSection } from '../shared/property';
import { usAddressFields } from '../shared/world-parts';

const technician = issuerSigner('Technician', 'technician', {
  additionalInfo: [
    { key: 'certificationNumber', label: 'License / certification' },
    { key: 'orgName', label: 'Company' },
  ],
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Establishment',
    content: [
      siteSection([
        {
          key: 'propertyName',
          type: 'text',
          label: 'Establishment name',
          colSpan: 2,
          validation: { required: true },
        },
        ...usAddressFields,
        { key: 'clientName', type: 'text', label: 'Owner / manager', colSpan: 2 },
      ]),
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
          select('filtersCondition', 'Filters in place, clean and undamaged', passFailOptions),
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
          select('exhaustFan', 'Exhaust fan operating', passFailOptions),
          select('makeUpAir', 'Make-up air operating', passFailNaOptions),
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
          select('ul300Compliant', 'System listed to UL 300', yesNoOptions, required),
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
          select('nozzleCovers', 'Nozzle blow-off caps in place', yesNoOptions),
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
          select(
            'manualPullStation',
            'Manual pull station operates the system',
            passFailOptions,
            required,
          ),
          select('detectionLineTest', 'Detection line trips the system', passFailOptions, required),
          select(
            'fuelShutoffTest',
            'Gas valve / electrical shutoff on actuation',
            passFailOptions,
            required,
          ),
          select(
            'alarmInterconnection',
            'Building fire alarm signalled on actuation',
            passFailNaOptions,
          ),
          select('applianceCoverage', 'Nozzles aimed to cover every appliance', passFailOptions),
          select(
            'applianceChanges',
            'Cooking appliances moved or changed since last service',
            yesNoOptions,
          ),
          select('classKExtinguisher', 'Class K extinguisher within 30 ft', yesNoOptions, required),
          select('serviceTagAttached', 'Service tag attached', yesNoOptions),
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
          select('nfpa96Compliant', 'Hood and exhaust comply with NFPA 96', yesNoOptions),
          select('nfpa17aCompliant', 'Suppression system complies with NFPA 17A', yesNoOptions),
          select(
            'clearanceToCombustibles',
            'Clearance to combustibles maintained (18 in)',
            yesNoNaOptions,
          ),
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
          workDate('inspectionDate', 'Service date'),
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          {
            key: 'certificationNumber',
            type: 'text',
            label: 'State license / manufacturer certification',
          },
          { key: 'orgName', type: 'text', label: 'Service company' },
          ...signerFields(technician),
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
      { label: 'UL 300 listing checked', field: 'ul300Compliant' },
      yesCheck('Fusible links replaced', 'fusibleLinksReplaced'),
      { label: 'Manual pull station tested', field: 'manualPullStation' },
      { label: 'Fuel and power shutoff tested', field: 'fuelShutoffTest' },
      { label: 'Detection line tested', field: 'detectionLineTest' },
      { label: 'Class K extinguisher checked', field: 'classKExtinguisher' },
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
    signatures: [signerOnPdf(technician)],
  }),
};

export default schema;
