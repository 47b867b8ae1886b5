import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  usAddressFields,
} from '../shared/world-parts';

const passFailOptions = [
  { value: 'pass', label: 'Pass' },
  { value: 'fail', label: 'Fail' },
] as const;

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Customer',
    content: [
      {
        kind: 'section',
        key: 'site',
        columns: 2,
        fields: [
          ...usAddressFields,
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
    key: 'conversionDetails',
    label: 'Conversion',
    title: 'Fuel Conversion',
    content: [
      {
        kind: 'section',
        key: 'direction',
        title: 'Conversion',
        columns: 2,
        fields: [
          {
            key: 'conversionDirection',
            type: 'select',
            label: 'Conversion',
            options: [
              { value: 'ng_to_lp', label: 'Natural gas to propane (LP)' },
              { value: 'lp_to_ng', label: 'Propane (LP) to natural gas' },
            ],
            validation: { required: true },
          },
          { key: 'permitNumber', type: 'text', label: 'Permit number' },
          { key: 'gasSupplier', type: 'text', label: 'Gas supplier / utility' },
          {
            key: 'supplyReady',
            type: 'select',
            label: 'New supply in place (tank set or meter installed)',
            options: yesNoOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'appliance',
        title: 'Appliance',
        columns: 2,
        fields: [
          {
            key: 'applianceType',
            type: 'select',
            label: 'Appliance',
            options: [
              { value: 'furnace', label: 'Furnace' },
              { value: 'boiler', label: 'Boiler' },
              { value: 'water_heater', label: 'Water heater' },
              { value: 'range', label: 'Range / cooktop' },
              { value: 'dryer', label: 'Clothes dryer' },
              { value: 'fireplace', label: 'Fireplace / heater' },
              { value: 'generator', label: 'Generator' },
              { value: 'other', label: 'Other' },
            ],
            validation: { required: true },
          },
          { key: 'make', type: 'text', label: 'Manufacturer', validation: { required: true } },
          { key: 'model', type: 'text', label: 'Model', validation: { required: true } },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          {
            key: 'inputBefore',
            type: 'number',
            label: 'Input rating before conversion',
            suffix: 'Btu/h',
            validation: { min: 0 },
          },
          {
            key: 'inputAfter',
            type: 'number',
            label: 'Input rating after conversion',
            suffix: 'Btu/h',
            validation: { min: 0 },
          },
          {
            key: 'elevation',
            type: 'number',
            label: 'Site elevation',
            suffix: 'ft',
            helpText: 'High-altitude orifices may be needed above 2,000 ft',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'kit',
        title: 'Conversion Kit',
        columns: 2,
        fields: [
          {
            key: 'kitPart',
            type: 'text',
            label: 'Manufacturer conversion kit part number',
            validation: { required: true },
          },
          {
            key: 'orificesReplaced',
            type: 'select',
            label: 'Burner orifices replaced',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'orificeSize',
            type: 'text',
            label: 'Orifice size',
            placeholder: 'e.g. #55 drill',
          },
          {
            key: 'regulatorConverted',
            type: 'select',
            label: 'Appliance regulator / gas valve converted',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'pilotOrifice',
            type: 'select',
            label: 'Pilot orifice replaced',
            options: yesNoNaOptions,
          },
          {
            key: 'labelAttached',
            type: 'select',
            label: 'Conversion label completed and attached',
            options: yesNoOptions,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Testing After Conversion',
    content: [
      {
        kind: 'section',
        key: 'pressures',
        title: 'Pressures & Leak Test',
        columns: 3,
        fields: [
          {
            key: 'leakTest',
            type: 'select',
            label: 'Leak test',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'inletPressure',
            type: 'number',
            label: 'Inlet pressure',
            suffix: 'in. w.c.',
            helpText: 'Typically 11 propane, 7 natural gas',
            validation: { min: 0 },
          },
          {
            key: 'manifoldPressure',
            type: 'number',
            label: 'Manifold pressure',
            suffix: 'in. w.c.',
            helpText: 'Typically 10 propane, 3.5 natural gas',
            validation: { min: 0 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'combustion',
        title: 'Combustion & Safety',
        columns: 2,
        fields: [
          {
            key: 'flameCharacteristics',
            type: 'select',
            label: 'Flame stable, no lifting or yellow tipping',
            options: passFailOptions,
            validation: { required: true },
          },
          { key: 'ignitionTest', type: 'select', label: 'Ignition', options: passFailOptions },
          {
            key: 'coAirFree',
            type: 'number',
            label: 'Flue CO (air-free)',
            suffix: 'ppm',
            validation: { min: 0 },
          },
          {
            key: 'o2Percent',
            type: 'number',
            label: 'Flue O₂',
            suffix: '%',
            validation: { min: 0, max: 21 },
          },
          {
            key: 'draftTest',
            type: 'select',
            label: 'Draft / spillage',
            options: passFailNaOptions,
          },
          {
            key: 'safetyShutoffTest',
            type: 'select',
            label: 'Safety shutoff (flame failure) test',
            options: passFailNaOptions,
          },
          {
            key: 'allBurnersChecked',
            type: 'select',
            label: 'Every burner, pilot and setting checked',
            options: yesNoOptions,
          },
          {
            key: 'ventingVerified',
            type: 'select',
            label: 'Venting verified for the new fuel',
            options: yesNoNaOptions,
          },
          {
            key: 'manufacturerInstructions',
            type: 'select',
            label: 'Kit installed to the manufacturer’s instructions',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'ownerInstructed',
            type: 'select',
            label: 'Customer instructed',
            options: yesNoOptions,
          },
          { key: 'notes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Technician Declaration & Customer Acceptance',
    content: [
      {
        kind: 'section',
        key: 'technician',
        title: 'Qualified Technician',
        columns: 2,
        fields: [
          {
            key: 'conversionDate',
            type: 'date',
            label: 'Conversion date',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'technicianName',
            type: 'text',
            label: 'Technician name',
            validation: { required: true },
          },
          {
            key: 'registrationNumber',
            type: 'text',
            label: 'License number',
            validation: { required: true },
          },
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
      customerAcceptanceSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'GS-05',
  country: 'US',
  title: 'Gas Conversion Certificate',
  version: 1,
  issueDateField: 'conversionDate',
  steps,
  complianceChecklist: {
    title: 'Fuel Conversion Requirements (ANSI Z21 / NFPA 54)',
    items: [
      { label: 'Listed conversion kit identified', field: 'kitPart' },
      {
        label: 'Orifices replaced',
        field: 'orificesReplaced',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Regulator or gas valve converted',
        field: 'regulatorConverted',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Conversion label attached',
        field: 'labelAttached',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Leak test passed', field: 'leakTest', expect: { op: 'eq', value: 'pass' } },
      {
        label: 'Flame characteristics correct',
        field: 'flameCharacteristics',
        expect: { op: 'eq', value: 'pass' },
      },
      {
        label: 'Safety shutoff verified where fitted',
        field: 'safetyShutoffTest',
        expect: { op: 'in', value: ['pass', 'na'] },
      },
      {
        label: 'Flue CO not above 400 ppm air-free',
        field: 'coAirFree',
        expect: { op: 'lte', value: 400 },
      },
      {
        label: 'Kit installed to the manufacturer’s instructions',
        field: 'manufacturerInstructions',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Signed by the technician', field: 'technicianSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Gas Conversion Certificate',
    subtitle: 'Appliance fuel conversion — manufacturer kit, ANSI Z21 and NFPA 54',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'Customer' },
      { key: 'conversionDirection', label: 'Conversion', format: 'enum' },
      { key: 'conversionDate', label: 'Conversion date', format: 'date' },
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
      customerAcceptanceSignature,
    ],
  }),
};

export default schema;
