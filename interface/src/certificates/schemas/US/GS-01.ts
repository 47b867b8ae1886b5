import type { FormSchema, Section, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { required, select, workDate } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, passFailOptions, yesNoOptions } from '../shared/options';
import { siteSection } from '../shared/property';
import {
  customerAcceptanceSection,
  customerAcceptanceSignature,
  licenseFields,
  usAddressFields,
  usFuelGasOptions,
} from '../shared/world-parts';

const installer = issuerSigner('Installer', 'installer', {
  additionalInfo: [{ key: 'licenseNumber', label: 'License no.' }],
});

const applianceSections: readonly Section[] = [
  {
    key: 'identity',
    title: 'Appliance',
    columns: 3,
    fields: [
      {
        key: 'applianceType',
        type: 'select',
        label: 'Appliance',
        options: [
          { value: 'furnace', label: 'Furnace' },
          { value: 'boiler', label: 'Boiler' },
          { value: 'water_heater', label: 'Water heater' },
          { value: 'tankless_water_heater', label: 'Tankless water heater' },
          { value: 'range', label: 'Range / cooktop' },
          { value: 'dryer', label: 'Clothes dryer' },
          { value: 'fireplace', label: 'Fireplace / hearth appliance' },
          { value: 'generator', label: 'Standby generator' },
          { value: 'other', label: 'Other' },
        ],
        validation: { required: true },
      },
      { key: 'make', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      { key: 'serialNumber', type: 'text', label: 'Serial number' },
      {
        key: 'inputBtu',
        type: 'number',
        label: 'Input rating',
        suffix: 'Btu/h',
        validation: { min: 0 },
      },
      { key: 'location', type: 'text', label: 'Location', placeholder: 'e.g. Basement' },
    ],
  },
  {
    key: 'venting',
    title: 'Venting & Combustion Air',
    columns: 3,
    fields: [
      {
        key: 'ventingCategory',
        type: 'select',
        label: 'Venting',
        options: [
          { value: 'cat_i', label: 'Category I (natural draft)' },
          { value: 'cat_iii', label: 'Category III' },
          { value: 'cat_iv', label: 'Category IV (condensing)' },
          { value: 'direct_vent', label: 'Direct vent' },
          { value: 'unvented', label: 'Unvented / not required' },
        ],
      },
      {
        key: 'ventMaterial',
        type: 'select',
        label: 'Vent material',
        options: [
          { value: 'type_b', label: 'Type B vent' },
          { value: 'pvc_cpvc', label: 'PVC / CPVC' },
          { value: 'polypropylene', label: 'Polypropylene' },
          { value: 'stainless', label: 'Stainless steel' },
          { value: 'masonry_lined', label: 'Lined masonry chimney' },
          { value: 'na', label: 'N/A' },
        ],
      },
      {
        key: 'combustionAirMethod',
        type: 'select',
        label: 'Combustion air (IFGC 304)',
        options: [
          { value: 'indoor', label: 'Indoor air — adequate volume' },
          { value: 'outdoor', label: 'Outdoor air openings' },
          { value: 'combination', label: 'Combination indoor/outdoor' },
          { value: 'direct_vent', label: 'Direct vent — sealed combustion' },
          { value: 'mechanical', label: 'Mechanical supply' },
        ],
      },
    ],
  },
];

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
          colSpan: 2,
          validation: { required: true },
        },
      ]),
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Installation & Appliances',
    content: [
      {
        kind: 'section',
        key: 'job',
        columns: 2,
        fields: [
          {
            key: 'permitNumber',
            type: 'text',
            label: 'Mechanical / gas permit number',
            validation: { required: true },
          },
          select('gasType', 'Fuel gas', usFuelGasOptions, required),
          {
            key: 'codeBasis',
            type: 'select',
            label: 'Code',
            options: [
              { value: 'ifgc', label: 'International Fuel Gas Code (IFGC)' },
              { value: 'nfpa_54', label: 'NFPA 54 National Fuel Gas Code' },
              { value: 'upc_umc', label: 'UPC / UMC' },
            ],
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of work',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'repeating',
        key: 'appliances',
        itemLabel: 'Appliance',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 10,
        defaultItem: blankItem(applianceSections),
        sections: applianceSections,
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Testing & Start-Up',
    content: [
      {
        kind: 'section',
        key: 'pressureTest',
        title: 'Piping Pressure Test (IFGC 406)',
        columns: 3,
        fields: [
          {
            key: 'pressureTestPsi',
            type: 'number',
            label: 'Test pressure',
            suffix: 'psi',
            helpText: 'At least 1.5 × working pressure and not less than 3 psig',
            validation: { min: 0 },
          },
          {
            key: 'pressureTestDuration',
            type: 'number',
            label: 'Test duration',
            suffix: 'min',
            helpText: 'At least 10 minutes',
            validation: { min: 0 },
          },
          select('pressureTestResult', 'Pressure test result', passFailOptions, required),
        ],
      },
      {
        kind: 'section',
        key: 'startUp',
        title: 'Appliance Start-Up',
        columns: 2,
        fields: [
          {
            key: 'inletPressure',
            type: 'number',
            label: 'Inlet gas pressure',
            suffix: 'in. w.c.',
            validation: { min: 0 },
          },
          {
            key: 'manifoldPressure',
            type: 'number',
            label: 'Manifold pressure',
            suffix: 'in. w.c.',
            helpText: 'Set to the rating plate (typically 3.5 natural gas, 10 propane)',
            validation: { min: 0 },
          },
          {
            key: 'coAirFree',
            type: 'number',
            label: 'Flue CO (air-free)',
            suffix: 'ppm',
            helpText: 'Not above 400 ppm air-free (ANSI Z21)',
            validation: { min: 0 },
          },
          select('draftTest', 'Draft / spillage test', passFailNaOptions),
          select(
            'leakCheck',
            'Connections leak-checked with detector or solution',
            passFailOptions,
            required,
          ),
          select('sedimentTrap', 'Sediment trap installed (IFGC 408.4)', yesNoOptions),
          select(
            'shutoffValve',
            'Shutoff valve within 6 ft of each appliance (IFGC 409.5)',
            yesNoOptions,
          ),
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Installer Declaration & Customer Acceptance',
    content: [
      {
        kind: 'section',
        key: 'installer',
        title: 'Installer',
        columns: 2,
        fields: [
          workDate('installationDate', 'Installation date'),
          ...licenseFields(installer, 'Installer name', 'Gas fitter / mechanical license number'),
          ...signerFields(installer),
        ],
      },
      customerAcceptanceSection,
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'GS-01',
  country: 'US',
  title: 'Gas Appliance Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'IFGC / NFPA 54 Installation Requirements',
    items: [
      { label: 'Permit number recorded', field: 'permitNumber' },
      { label: 'Appliances recorded', field: 'appliances' },
      passedCheck('Piping pressure test passed', 'pressureTestResult'),
      passedCheck('Connections leak-free', 'leakCheck'),
      yesCheck('Sediment trap installed', 'sedimentTrap'),
      yesCheck('Appliance shutoff valves installed', 'shutoffValve'),
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Gas Appliance Installation Certificate',
    subtitle: 'International Fuel Gas Code / NFPA 54 National Fuel Gas Code',
    coverFields: [
      { key: 'addressLine1', label: 'Address' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'Customer' },
      { key: 'permitNumber', label: 'Permit number' },
      { key: 'installationDate', label: 'Installation date', format: 'date' },
    ],
    signatures: [signerOnPdf(installer), customerAcceptanceSignature],
  }),
};

export default schema;
