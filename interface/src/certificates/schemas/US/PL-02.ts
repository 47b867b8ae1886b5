import type { Condition, FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  usAddressFields,
} from '../shared/world-parts';

const gasFired: Condition = { field: 'fuelType', op: 'in', value: ['natural_gas', 'propane'] };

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
          { key: 'permitNumber', type: 'text', label: 'Permit number' },
        ],
      },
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
          {
            key: 'tpValveInstalled',
            type: 'select',
            label: 'Listed temperature and pressure relief valve installed',
            options: yesNoOptions,
            validation: { required: true },
          },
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
          {
            key: 'seismicStraps',
            type: 'select',
            label: 'Seismic strapping (upper and lower third)',
            options: yesNoNaOptions,
          },
          {
            key: 'drainPan',
            type: 'select',
            label: 'Drain pan where a leak would cause damage',
            options: yesNoNaOptions,
          },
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
          {
            key: 'combustionAir',
            type: 'select',
            label: 'Combustion air adequate (IFGC 304)',
            options: yesNoNaOptions,
          },
          {
            key: 'gasShutoffSedimentTrap',
            type: 'select',
            label: 'Gas shutoff valve and sediment trap',
            options: yesNoOptions,
          },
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
          {
            key: 'leakCheck',
            type: 'select',
            label: 'Water and gas connections leak-free',
            options: [
              { value: 'pass', label: 'Pass' },
              { value: 'fail', label: 'Fail' },
            ],
            validation: { required: true },
          },
          {
            key: 'ownerInstructed',
            type: 'select',
            label: 'Owner instructed; manual left on site',
            options: yesNoOptions,
          },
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
          {
            key: 'installationDate',
            type: 'date',
            label: 'Installation date',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'plumberName',
            type: 'text',
            label: 'Plumber name',
            validation: { required: true },
          },
          {
            key: 'registrationNumber',
            type: 'text',
            label: 'Plumbing license number',
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'plumberSignature',
            signatureLabel: 'Plumber signature',
            dateKey: 'plumberSignatureDate',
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
  typeCode: 'PL-02',
  country: 'US',
  title: 'Water Heater Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'Water Heater Installation Requirements (IPC Chapter 5)',
    items: [
      {
        label: 'T&P relief valve installed',
        field: 'tpValveInstalled',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'T&P discharge pipe compliant',
        field: 'tpDischargePipe',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Thermal expansion controlled where required',
        field: 'expansionTank',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      { label: 'Connections leak-free', field: 'leakCheck', expect: { op: 'eq', value: 'pass' } },
      { label: 'Plumbing license number recorded', field: 'registrationNumber' },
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
    signatures: [
      {
        label: 'Licensed plumber',
        signatureKey: 'plumberSignature',
        nameKey: 'plumberName',
        dateKey: 'plumberSignatureDate',
        additionalInfo: [{ key: 'registrationNumber', label: 'License no.' }],
      },
      customerAcceptanceSignature,
    ],
  }),
};

export default schema;
