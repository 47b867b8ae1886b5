import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { usAddressFields } from '../shared/world-parts';

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Food Service Establishment',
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
          { key: 'clientName', type: 'text', label: 'Owner / manager' },
          { key: 'fogPermitNumber', type: 'text', label: 'FOG program permit number' },
        ],
      },
    ],
  },
  {
    key: 'device',
    label: 'Device Details',
    title: 'Grease Interceptor',
    content: [
      {
        kind: 'section',
        key: 'interceptor',
        columns: 2,
        fields: [
          {
            key: 'installationType',
            type: 'select',
            label: 'Visit',
            options: [
              { value: 'new_installation', label: 'New installation' },
              { value: 'replacement', label: 'Replacement' },
              { value: 'routine_inspection', label: 'Routine inspection' },
            ],
            validation: { required: true },
          },
          {
            key: 'deviceType',
            type: 'select',
            label: 'Interceptor type',
            options: [
              {
                value: 'hgi',
                label: 'Hydromechanical grease interceptor (PDI G-101 / ASME A112.14.3)',
              },
              { value: 'ggi', label: 'Gravity grease interceptor (IAPMO/ANSI Z1001)' },
              { value: 'grd', label: 'Grease removal device (automatic)' },
            ],
            validation: { required: true },
          },
          { key: 'make', type: 'text', label: 'Manufacturer' },
          { key: 'model', type: 'text', label: 'Model' },
          {
            key: 'flowRating',
            type: 'number',
            label: 'Rated flow',
            suffix: 'gpm',
            validation: { min: 0 },
          },
          {
            key: 'greaseCapacity',
            type: 'number',
            label: 'Grease retention capacity',
            suffix: 'lb',
            helpText: 'At least twice the rated flow in gpm for hydromechanical units',
            validation: { min: 0 },
          },
          {
            key: 'liquidCapacity',
            type: 'number',
            label: 'Liquid capacity',
            suffix: 'gal',
            validation: { min: 0 },
            visibleWhen: { field: 'deviceType', op: 'eq', value: 'ggi' },
          },
          {
            key: 'deviceLocation',
            type: 'text',
            label: 'Location',
            placeholder: 'e.g. Under 3-compartment sink',
          },
          {
            key: 'flowControlFitted',
            type: 'select',
            label: 'Vented flow control device installed',
            helpText: 'Required ahead of hydromechanical interceptors',
            options: yesNoNaOptions,
            validation: { required: true },
          },
          {
            key: 'ventedProperly',
            type: 'select',
            label: 'Interceptor trapped and vented to code (IPC 1003)',
            options: yesNoOptions,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'inspection',
    label: 'Inspection',
    title: 'Inspection & Service',
    content: [
      {
        kind: 'section',
        key: 'measurements',
        title: 'Measurements',
        columns: 2,
        fields: [
          { key: 'lastPumpOut', type: 'date', label: 'Last pump-out / cleaning' },
          {
            key: 'greaseDepth',
            type: 'number',
            label: 'Floating grease layer',
            suffix: 'in',
            validation: { min: 0 },
          },
          {
            key: 'solidsDepth',
            type: 'number',
            label: 'Settled solids layer',
            suffix: 'in',
            validation: { min: 0 },
          },
          {
            key: 'liquidDepth',
            type: 'number',
            label: 'Total liquid depth',
            suffix: 'in',
            validation: { min: 0 },
          },
          {
            key: 'combinedPercent',
            type: 'number',
            label: 'Grease and solids as a share of liquid depth on departure',
            suffix: '%',
            helpText: 'Service is due when grease and solids reach 25% of the liquid depth',
            validation: { required: true, min: 0, max: 100 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'condition',
        title: 'Condition & Service',
        columns: 2,
        fields: [
          {
            key: 'baffles',
            type: 'select',
            label: 'Baffles intact',
            options: passFailNaOptions,
            validation: { required: true },
          },
          {
            key: 'inletOutlet',
            type: 'select',
            label: 'Inlet and outlet clear',
            options: passFailNaOptions,
          },
          {
            key: 'pumpedDuringVisit',
            type: 'select',
            label: 'Pumped out during this visit',
            options: yesNoOptions,
          },
          {
            key: 'haulerName',
            type: 'text',
            label: 'Licensed waste hauler',
            visibleWhen: { field: 'pumpedDuringVisit', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Code Compliance (IPC 1003 / UPC 1014)',
    content: [
      {
        kind: 'section',
        key: 'code',
        columns: 2,
        fields: [
          {
            key: 'sizingVerified',
            type: 'select',
            label: 'Interceptor sized for the connected fixtures',
            options: yesNoOptions,
          },
          {
            key: 'dishwasherRouting',
            type: 'select',
            label: 'Fixtures producing grease discharge through the interceptor',
            options: yesNoOptions,
          },
          {
            key: 'foodGrinderExcluded',
            type: 'select',
            label: 'Food waste disposer not discharging to the interceptor',
            options: yesNoNaOptions,
          },
          {
            key: 'maintenanceLogOnSite',
            type: 'select',
            label: 'Maintenance log kept on site',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'correctiveActions',
            type: 'textarea',
            label: 'Corrective actions required',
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
            label: 'Inspection date',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          { key: 'registrationNumber', type: 'text', label: 'Plumbing license number' },
          { key: 'orgName', type: 'text', label: 'Company' },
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
  typeCode: 'PL-05',
  country: 'US',
  title: 'Grease Trap/Interceptor Installation & Inspection Certificate',
  version: 1,
  issueDateField: 'inspectionDate',
  steps,
  complianceChecklist: {
    title: 'Grease Interceptor Requirements (IPC 1003, PDI G-101)',
    items: [
      {
        label: 'Flow control installed where required',
        field: 'flowControlFitted',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      {
        label: 'Interceptor trapped and vented',
        field: 'ventedProperly',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Grease and solids not above 25% of liquid depth',
        field: 'combinedPercent',
        expect: { op: 'lte', value: 25 },
      },
      { label: 'Baffles intact', field: 'baffles', expect: { op: 'in', value: ['pass', 'na'] } },
      {
        label: 'Maintenance log kept on site',
        field: 'maintenanceLogOnSite',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Grease Interceptor Installation & Inspection Certificate',
    subtitle: 'IPC Section 1003 Interceptors and Separators; PDI G-101',
    coverFields: [
      { key: 'propertyName', label: 'Establishment' },
      { key: 'addressLine1', label: 'Address' },
      { key: 'deviceType', label: 'Interceptor', format: 'enum' },
      { key: 'inspectionDate', label: 'Inspection date', format: 'date' },
    ],
    signatures: [
      {
        label: 'Technician',
        signatureKey: 'technicianSignature',
        nameKey: 'technicianName',
        dateKey: 'technicianSignatureDate',
        additionalInfo: [
          { key: 'registrationNumber', label: 'License no.' },
          { key: 'orgName', label: 'Company' },
        ],
      },
    ],
  }),
};

export default schema;
