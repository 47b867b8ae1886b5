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
        title: 'Installation Address',
        columns: 2,
        fields: usAddressFields,
      },
      {
        kind: 'section',
        key: 'customer',
        title: 'Customer',
        columns: 2,
        fields: [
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
    key: 'charger',
    label: 'Charger Details',
    title: 'Electric Vehicle Supply Equipment',
    content: [
      {
        kind: 'section',
        key: 'equipment',
        columns: 2,
        fields: [
          {
            key: 'chargerMake',
            type: 'text',
            label: 'Manufacturer',
            validation: { required: true },
          },
          { key: 'chargerModel', type: 'text', label: 'Model', validation: { required: true } },
          { key: 'serialNumber', type: 'text', label: 'Serial number' },
          {
            key: 'chargerLevel',
            type: 'select',
            label: 'Charging level',
            options: [
              { value: 'level_1', label: 'Level 1 (120 V)' },
              { value: 'level_2', label: 'Level 2 (208/240 V)' },
              { value: 'dc_fast', label: 'DC fast charger' },
            ],
            validation: { required: true },
          },
          {
            key: 'ratedOutput',
            type: 'number',
            label: 'Rated output',
            suffix: 'kW',
            validation: { min: 0 },
          },
          {
            key: 'ratedCurrent',
            type: 'number',
            label: 'Maximum continuous current',
            suffix: 'A',
            validation: { min: 0 },
          },
          {
            key: 'listed',
            type: 'select',
            label: 'Listed EVSE (UL 2594 / UL 2202) (625.5)',
            options: yesNoOptions,
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'installation',
    label: 'Installation',
    title: 'Installation — NEC Article 625',
    content: [
      {
        kind: 'section',
        key: 'circuit',
        title: 'Branch Circuit',
        columns: 2,
        fields: [
          {
            key: 'permitNumber',
            type: 'text',
            label: 'Electrical permit number',
            validation: { required: true },
          },
          {
            key: 'connectionType',
            type: 'select',
            label: 'Connection',
            options: [
              { value: 'hardwired', label: 'Hard-wired' },
              { value: 'nema_14_50', label: 'NEMA 14-50 receptacle' },
              { value: 'nema_6_50', label: 'NEMA 6-50 receptacle' },
              { value: 'nema_5_20', label: 'NEMA 5-20 receptacle' },
            ],
          },
          {
            key: 'circuitBreakerRating',
            type: 'number',
            label: 'Branch-circuit breaker rating',
            suffix: 'A',
            helpText: 'At least 125% of the EVSE continuous current (625.41)',
            validation: { min: 0 },
          },
          {
            key: 'conductorSize',
            type: 'text',
            label: 'Conductor size',
            placeholder: 'e.g. 6 AWG Cu',
          },
          {
            key: 'loadCalculationDone',
            type: 'select',
            label: 'Service load calculation includes the EVSE (220.57)',
            options: yesNoOptions,
            validation: { required: true },
          },
          {
            key: 'energyManagement',
            type: 'select',
            label: 'Load management',
            options: [
              { value: 'none', label: 'None — full load on service' },
              { value: 'ems', label: 'Energy management system (625.42)' },
              { value: 'power_sharing', label: 'Power sharing between chargers' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'location',
        title: 'Location & Protection',
        columns: 2,
        fields: [
          {
            key: 'mountingLocation',
            type: 'select',
            label: 'Location',
            options: [
              { value: 'garage', label: 'Garage' },
              { value: 'outdoor', label: 'Outdoor (wet location)' },
              { value: 'carport', label: 'Carport' },
              { value: 'parking_structure', label: 'Parking structure' },
            ],
          },
          {
            key: 'gfciProtection',
            type: 'select',
            label: 'GFCI protection of receptacles (625.54)',
            options: yesNoNaOptions,
          },
          {
            key: 'disconnectProvided',
            type: 'select',
            label: 'Disconnecting means (625.43)',
            helpText: 'Required for equipment rated above 60 A or 150 V to ground',
            options: yesNoNaOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Testing & Commissioning',
    content: [
      {
        kind: 'section',
        key: 'tests',
        columns: 2,
        fields: [
          {
            key: 'voltageAtCharger',
            type: 'number',
            label: 'Voltage at the EVSE',
            suffix: 'V',
            validation: { min: 0 },
          },
          {
            key: 'groundContinuity',
            type: 'select',
            label: 'Equipment grounding conductor continuity',
            options: passFailOptions,
            validation: { required: true },
          },
          {
            key: 'gfciTripTest',
            type: 'select',
            label: 'GFCI trip test',
            options: passFailNaOptions,
          },
          {
            key: 'torqueVerified',
            type: 'select',
            label: 'Terminations torqued to listing',
            options: yesNoOptions,
          },
          {
            key: 'testChargeCompleted',
            type: 'select',
            label: 'Test charge session with a vehicle or simulator',
            options: passFailOptions,
            validation: { required: true },
          },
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
          {
            key: 'installationDate',
            type: 'date',
            label: 'Installation date',
            defaultValue: 'today',
            validation: { required: true },
          },
          {
            key: 'installerName',
            type: 'text',
            label: 'Electrician name',
            validation: { required: true },
          },
          {
            key: 'registrationNumber',
            type: 'text',
            label: 'Electrical license number',
            validation: { required: true },
          },
          ...signatureWithDate({
            signatureKey: 'installerSignature',
            signatureLabel: 'Electrician signature',
            dateKey: 'installerSignatureDate',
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
  typeCode: 'EL-05',
  country: 'US',
  title: 'EV Charger Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'NEC Article 625 Requirements',
    items: [
      { label: 'EVSE is listed', field: 'listed', expect: { op: 'eq', value: 'yes' } },
      { label: 'Electrical permit number recorded', field: 'permitNumber' },
      {
        label: 'Service load calculation includes the EVSE',
        field: 'loadCalculationDone',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Grounding continuity verified',
        field: 'groundContinuity',
        expect: { op: 'eq', value: 'pass' },
      },
      {
        label: 'Test charge completed',
        field: 'testChargeCompleted',
        expect: { op: 'eq', value: 'pass' },
      },
      { label: 'Electrical license number recorded', field: 'registrationNumber' },
      { label: 'Signed by the electrician', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'EV Charger Installation Certificate',
    subtitle: 'NFPA 70 (NEC) Article 625 Electric Vehicle Power Transfer Systems',
    coverFields: [
      { key: 'addressLine1', label: 'Installation address' },
      { key: 'city', label: 'City' },
      { key: 'clientName', label: 'Customer' },
      { key: 'chargerLevel', label: 'Charger', format: 'enum' },
      { key: 'installationDate', label: 'Installation date', format: 'date' },
    ],
    signatures: [
      {
        label: 'Licensed electrician',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
        additionalInfo: [{ key: 'registrationNumber', label: 'License no.' }],
      },
      customerAcceptanceSignature,
    ],
  }),
};

export default schema;
