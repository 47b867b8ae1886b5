import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, passedOrNaCheck, yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import { usAddressFields, usFuelGasOptions } from '../shared/world-parts';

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
    title: 'Property & Customer',
    content: [
      siteSection([
        ...usAddressFields,
        {
          key: 'clientName',
          type: 'text',
          label: 'Customer name',
          validation: { required: true },
        },
        { key: 'clientPhone', type: 'text', label: 'Customer phone' },
      ]),
    ],
  },
  {
    key: 'systemDetails',
    label: 'System Details',
    title: 'Appliance Commissioned',
    content: [
      {
        kind: 'section',
        key: 'appliance',
        columns: 2,
        fields: [
          {
            key: 'applianceType',
            type: 'select',
            label: 'Appliance',
            options: [
              { value: 'furnace', label: 'Warm-air furnace' },
              { value: 'boiler', label: 'Boiler' },
              { value: 'water_heater', label: 'Water heater' },
              { value: 'rooftop_unit', label: 'Rooftop unit (gas heat)' },
              { value: 'unit_heater', label: 'Unit heater' },
              { value: 'generator', label: 'Standby generator' },
            ],
            validation: { required: true },
          },
          { key: 'make', type: 'text', label: 'Manufacturer', validation: { required: true } },
          { key: 'model', type: 'text', label: 'Model' },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          select('gasType', 'Fuel gas', usFuelGasOptions),
          {
            key: 'inputRating',
            type: 'number',
            label: 'Rated input',
            suffix: 'Btu/h',
            validation: { min: 0 },
          },
          {
            key: 'ventingCategory',
            type: 'select',
            label: 'Venting category',
            options: [
              { value: 'cat_i', label: 'Category I' },
              { value: 'cat_iii', label: 'Category III' },
              { value: 'cat_iv', label: 'Category IV' },
              { value: 'direct_vent', label: 'Direct vent' },
            ],
          },
          {
            key: 'elevation',
            type: 'number',
            label: 'Site elevation',
            suffix: 'ft',
            helpText: 'Above 2,000 ft input is derated per the manufacturer',
            validation: { min: 0 },
          },
          { key: 'permitNumber', type: 'text', label: 'Permit number' },
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning Readings & Safety Tests',
    content: [
      {
        kind: 'section',
        key: 'gasSupply',
        title: 'Gas Pressures & Rate',
        columns: 2,
        fields: [
          {
            key: 'staticInletPressure',
            type: 'number',
            label: 'Static inlet pressure',
            suffix: 'in. w.c.',
            validation: { min: 0 },
          },
          {
            key: 'operatingInletPressure',
            type: 'number',
            label: 'Operating inlet pressure',
            suffix: 'in. w.c.',
            validation: { min: 0 },
          },
          {
            key: 'manifoldPressure',
            type: 'number',
            label: 'Manifold pressure set',
            suffix: 'in. w.c.',
            validation: { required: true, min: 0 },
          },
          {
            key: 'clockedGasRate',
            type: 'number',
            label: 'Clocked gas input',
            suffix: 'Btu/h',
            helpText: 'Measured at the meter; within the rated input',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'combustion',
        title: 'Combustion Analysis',
        columns: 3,
        fields: [
          {
            key: 'coAirFree',
            type: 'number',
            label: 'Flue CO (air-free)',
            suffix: 'ppm',
            helpText: 'Not above 400 ppm air-free',
            validation: { required: true, min: 0 },
          },
          {
            key: 'o2Percent',
            type: 'number',
            label: 'Flue O₂',
            suffix: '%',
            validation: { min: 0, max: 21 },
          },
          {
            key: 'flueGasTemp',
            type: 'number',
            label: 'Flue gas temperature',
            suffix: '°F',
            validation: { min: 0 },
          },
          {
            key: 'draftReading',
            type: 'number',
            label: 'Draft',
            suffix: 'in. w.c.',
            helpText: 'Category I appliances need negative draft',
            validation: { min: -1, max: 1 },
          },
          {
            key: 'temperatureRise',
            type: 'number',
            label: 'Temperature rise',
            suffix: '°F',
            helpText: 'Within the range on the furnace rating plate',
            validation: { min: 0 },
            visibleWhen: { field: 'applianceType', op: 'in', value: ['furnace', 'rooftop_unit'] },
          },
        ],
      },
      {
        kind: 'section',
        key: 'safety',
        title: 'Safety Controls',
        columns: 3,
        fields: [
          select(
            'ignitionSafety',
            'Flame safeguard / ignition lockout test',
            passFailOptions,
            required,
          ),
          select(
            'limitControls',
            'High limit and rollout / pressure switches',
            passFailNaOptions,
            required,
          ),
          select('ownerInstructed', 'Owner instructed in operation', yesNoOptions),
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
          workDate('commissioningDate', 'Commissioning date'),
          {
            key: 'combustionAnalyzer',
            type: 'text',
            label: 'Combustion analyzer (make, model, last calibration)',
            validation: { required: true },
          },
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          { key: 'licenseNumber', type: 'text', label: 'License number' },
          { key: 'orgName', type: 'text', label: 'Company', colSpan: 2 },
          ...signerFields(technician),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'GS-03',
  country: 'US',
  title: 'Gas System Commissioning Certificate',
  version: 1,
  issueDateField: 'commissioningDate',
  steps,
  complianceChecklist: {
    title: 'Gas Appliance Commissioning Requirements',
    items: [
      passedCheck('Ignition safety lockout verified', 'ignitionSafety'),
      passedOrNaCheck('Limit and safety switches verified', 'limitControls'),
      {
        label: 'Flue CO not above 400 ppm air-free',
        field: 'coAirFree',
        expect: { op: 'lte', value: 400 },
      },
      { label: 'Manifold pressure set', field: 'manifoldPressure' },
      yesCheck('Owner instructed in operation', 'ownerInstructed'),
      { label: 'Combustion analyzer recorded', field: 'combustionAnalyzer' },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Gas System Commissioning Certificate',
    subtitle: 'Manufacturer start-up procedure, IFGC and NFPA 54',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'Customer' },
      { key: 'applianceType', label: 'Appliance', format: 'enum' },
      { key: 'commissioningDate', label: 'Commissioning date', format: 'date' },
    ],
    signatures: [signerOnPdf(technician)],
  }),
};

export default schema;
