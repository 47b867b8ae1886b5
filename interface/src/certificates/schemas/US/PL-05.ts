import type { FormSchema, Step } from '../../schema/types';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { usAddressFields } from '../shared/world-parts';

const technician = issuerSigner('Technician', 'technician', {
  additionalInfo: [
    { key: 'licenseNumber', label: 'License no.' },
    { key: 'orgName', label: 'Company' },
  ],
});

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Food Service Establishment',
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
        { key: 'clientName', type: 'text', label: 'Owner / manager' },
        { key: 'fogPermitNumber', type: 'text', label: 'FOG program permit number' },
      ]),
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
          select(
            'ventedProperly',
            'Interceptor trapped and vented to code (IPC 1003)',
            yesNoOptions,
            required,
          ),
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
          select('baffles', 'Baffles intact', passFailNaOptions, required),
          select('inletOutlet', 'Inlet and outlet clear', passFailNaOptions),
          select('pumpedDuringVisit', 'Pumped out during this visit', yesNoOptions),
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
          select('sizingVerified', 'Interceptor sized for the connected fixtures', yesNoOptions),
          select(
            'dishwasherRouting',
            'Fixtures producing grease discharge through the interceptor',
            yesNoOptions,
          ),
          select(
            'foodGrinderExcluded',
            'Food waste disposer not discharging to the interceptor',
            yesNoNaOptions,
          ),
          select('maintenanceLogOnSite', 'Maintenance log kept on site', yesNoOptions, required),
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
          workDate('inspectionDate', 'Inspection date'),
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          { key: 'licenseNumber', type: 'text', label: 'Plumbing license number' },
          { key: 'orgName', type: 'text', label: 'Company' },
          ...signerFields(technician),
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
      { label: 'Flow control checked', field: 'flowControlFitted' },
      { label: 'Trap and vent checked', field: 'ventedProperly' },
      {
        label: 'Grease and solids not above 25% of liquid depth',
        field: 'combinedPercent',
        expect: { op: 'lte', value: 25 },
      },
      { label: 'Baffles inspected', field: 'baffles' },
      { label: 'Maintenance log checked', field: 'maintenanceLogOnSite' },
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
    signatures: [signerOnPdf(technician)],
  }),
};

export default schema;
