import type { Condition, FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  licenseFields,
  usAddressFields,
} from '../shared/world-parts';

const gasFired: Condition = { field: 'fuelType', op: 'in', value: ['natural_gas', 'propane'] };

const plumber = issuerSigner('Licensed plumber', 'plumber', {
  additionalInfo: [{ key: 'licenseNumber', label: 'License no.' }],
  signatureLabel: 'Plumber signature',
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
        { key: 'permitNumber', type: 'text', label: 'Permit number' },
      ]),
    ],
  },
  {
    key: 'unit',
    label: 'Unit Details',
    title: 'Water Heater',
    content: [
      {
        kind: 'section',
        key: 'heater',
        columns: 2,
        fields: [
          {
            key: 'heaterType',
            type: 'select',
            label: 'Type',
            options: [
              { value: 'storage', label: 'Storage tank' },
              { value: 'tankless', label: 'Tankless' },
              { value: 'heat_pump', label: 'Heat pump' },
            ],
            validation: { required: true },
          },
          {
            key: 'fuelType',
            type: 'select',
            label: 'Energy source',
            options: [
              { value: 'natural_gas', label: 'Natural gas' },
              { value: 'propane', label: 'Propane' },
              { value: 'electric', label: 'Electric' },
            ],
            validation: { required: true },
          },
          { key: 'make', type: 'text', label: 'Manufacturer', validation: { required: true } },
          { key: 'model', type: 'text', label: 'Model' },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          {
            key: 'capacityGallons',
            type: 'number',
            label: 'Storage capacity',
            suffix: 'gal',
            validation: { min: 0 },
          },
          {
            key: 'inputRating',
            type: 'text',
            label: 'Input rating',
            placeholder: 'e.g. 40,000 Btu/h or 4.5 kW',
          },
          {
            key: 'uef',
            type: 'number',
            label: 'Uniform Energy Factor (UEF)',
            validation: { min: 0, max: 5 },
          },
          { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Garage' },
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Installation',
    content: [
      {
        kind: 'section',
        key: 'relief',
        title: 'Relief Valve & Expansion',
        columns: 2,
        fields: [
          select(
            'tpValveInstalled',
            'Listed temperature and pressure relief valve installed',
            yesNoOptions,
            required,
          ),
          {
            key: 'tpDischargePipe',
            type: 'select',
            label: 'T&P discharge pipe compliant (IPC 504.6)',
            helpText:
              'Full size, no valves or threaded end, drains by gravity and ends 6 in or less above the floor or an indirect waste',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'incomingPressure',
            type: 'number',
            label: 'Incoming static water pressure',
            suffix: 'psi',
            helpText: 'Above 80 psi needs a pressure-reducing valve (IPC 604.8)',
            validation: { min: 0 },
          },
          {
            key: 'expansionTank',
            type: 'select',
            label: 'Thermal expansion tank installed',
            helpText: 'Required on a closed system (check valve or PRV)',
            options: yesNoNaOptions,
            validation: { required: true },
          },
          {
            key: 'expansionTankPrecharge',
            type: 'number',
            label: 'Expansion tank precharge',
            suffix: 'psi',
            helpText: 'Set to the incoming water pressure',
            validation: { min: 0 },
            visibleWhen: { field: 'expansionTank', op: 'eq', value: 'yes' },
          },
          {
            key: 'thermostatSetting',
            type: 'number',
            label: 'Thermostat setting',
            suffix: '°F',
            helpText: '120 °F recommended to limit scalding',
            validation: { min: 0, max: 200 },
          },
        ],
      },
      {
        kind: 'section',
        key: 'location',
        title: 'Location & Support',
        columns: 2,
        fields: [
          select('seismicStraps', 'Seismic strapping (upper and lower third)', yesNoNaOptions),
          select('drainPan', 'Drain pan where a leak would cause damage', yesNoNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'gas',
        title: 'Gas Supply & Venting',
        columns: 2,
        visibleWhen: gasFired,
        fields: [
          {
            key: 'ventingType',
            type: 'select',
            label: 'Venting',
            options: [
              { value: 'atmospheric', label: 'Atmospheric (Type B vent)' },
              { value: 'power_vent', label: 'Power vent' },
              { value: 'direct_vent', label: 'Direct vent' },
            ],
          },
          select('combustionAir', 'Combustion air adequate (IFGC 304)', yesNoNaOptions),
          select('gasShutoffSedimentTrap', 'Gas shutoff valve and sediment trap', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Compliance & Handover',
    content: [
      {
        kind: 'section',
        key: 'handover',
        columns: 3,
        fields: [
          {
            key: 'codeBasis',
            type: 'select',
            label: 'Code',
            options: [
              { value: 'ipc', label: 'IPC' },
              { value: 'upc', label: 'UPC' },
              { value: 'irc', label: 'IRC' },
            ],
          },
          select('leakCheck', 'Water and gas connections leak-free', passFailOptions, required),
          select('ownerInstructed', 'Owner instructed; manual left on site', yesNoOptions),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Plumber Declaration & Customer Acceptance',
    content: [
      {
        kind: 'section',
        key: 'plumber',
        title: 'Licensed Plumber',
        columns: 2,
        fields: [
          workDate('installationDate', 'Installation date'),
          ...licenseFields(plumber, 'Plumber name', 'Plumbing license number'),
          ...signerFields(plumber),
        ],
      },
      customerAcceptanceSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'PL-02',
  country: 'US',
  title: 'Water Heater Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'Water Heater Installation Requirements (IPC Chapter 5)',
    items: [
      yesCheck('T&P relief valve installed', 'tpValveInstalled'),
      yesCheck('T&P discharge pipe compliant', 'tpDischargePipe'),
      yesOrNaCheck('Thermal expansion controlled where required', 'expansionTank'),
      passedCheck('Connections leak-free', 'leakCheck'),
      { label: 'Plumbing license number recorded', field: 'licenseNumber' },
      { label: 'Signed by the plumber', field: 'plumberSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Water Heater Installation Certificate',
    subtitle: 'International / Uniform Plumbing Code — water heaters',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'Customer' },
      { key: 'heaterType', label: 'Water heater', format: 'enum' },
      { key: 'installationDate', label: 'Installation date', format: 'date' },
    ],
    signatures: [signerOnPdf(plumber), customerAcceptanceSignature],
  }),
};

export default schema;
