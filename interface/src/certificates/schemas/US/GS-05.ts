import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, passedOrNaCheck, yesCheck } from '../shared/checks';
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
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  licenseFields,
  usAddressFields,
} from '../shared/world-parts';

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
          select('supplyReady', 'New supply in place (tank set or meter installed)', yesNoOptions),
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
          select('orificesReplaced', 'Burner orifices replaced', yesNoOptions, required),
          {
            key: 'orificeSize',
            type: 'text',
            label: 'Orifice size',
            placeholder: 'e.g. #55 drill',
          },
          select(
            'regulatorConverted',
            'Appliance regulator / gas valve converted',
            yesNoOptions,
            required,
          ),
          select('pilotOrifice', 'Pilot orifice replaced', yesNoNaOptions),
          select(
            'labelAttached',
            'Conversion label completed and attached',
            yesNoOptions,
            required,
          ),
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
          select('leakTest', 'Leak test', passFailOptions, required),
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
          select(
            'flameCharacteristics',
            'Flame stable, no lifting or yellow tipping',
            passFailOptions,
            required,
          ),
          select('ignitionTest', 'Ignition', passFailOptions),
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
          select('draftTest', 'Draft / spillage', passFailNaOptions),
          select('safetyShutoffTest', 'Safety shutoff (flame failure) test', passFailNaOptions),
          select('allBurnersChecked', 'Every burner, pilot and setting checked', yesNoOptions),
          select('ventingVerified', 'Venting verified for the new fuel', yesNoNaOptions),
          select(
            'manufacturerInstructions',
            'Kit installed to the manufacturer’s instructions',
            yesNoOptions,
            required,
          ),
          select('ownerInstructed', 'Customer instructed', yesNoOptions),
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
          workDate('conversionDate', 'Conversion date'),
          ...licenseFields(technician, 'Technician name', 'License number'),
          { key: 'orgName', type: 'text', label: 'Company' },
          ...signerFields(technician),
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
      yesCheck('Orifices replaced', 'orificesReplaced'),
      yesCheck('Regulator or gas valve converted', 'regulatorConverted'),
      yesCheck('Conversion label attached', 'labelAttached'),
      passedCheck('Leak test passed', 'leakTest'),
      passedCheck('Flame characteristics correct', 'flameCharacteristics'),
      passedOrNaCheck('Safety shutoff verified where fitted', 'safetyShutoffTest'),
      {
        label: 'Flue CO not above 400 ppm air-free',
        field: 'coAirFree',
        expect: { op: 'lte', value: 400 },
      },
      yesCheck('Kit installed to the manufacturer’s instructions', 'manufacturerInstructions'),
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
    signatures: [signerOnPdf(technician), customerAcceptanceSignature],
  }),
};

export default schema;
