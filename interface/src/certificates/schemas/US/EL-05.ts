import type { FormSchema, Step } from '../../schema/types';
import { passedCheck, yesCheck } from '../shared/checks';
import { signerFields, signerOnPdf } from '../shared/declaration';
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
  licensedElectrician,
  licenseFields,
  usAddressFields,
} from '../shared/world-parts';

const installer = licensedElectrician('installer');

const steps: readonly Step[] = [
  {
    key: 'property',
    label: 'Property',
    title: 'Property & Customer',
    content: [
      siteSection(usAddressFields, 'Installation Address'),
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
          select('listed', 'Listed EVSE (UL 2594 / UL 2202) (625.5)', yesNoOptions, required),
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
          select(
            'loadCalculationDone',
            'Service load calculation includes the EVSE (220.57)',
            yesNoOptions,
            required,
          ),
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
          select('gfciProtection', 'GFCI protection of receptacles (625.54)', yesNoNaOptions),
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
          select(
            'groundContinuity',
            'Equipment grounding conductor continuity',
            passFailOptions,
            required,
          ),
          select('gfciTripTest', 'GFCI trip test', passFailNaOptions),
          select('torqueVerified', 'Terminations torqued to listing', yesNoOptions),
          select(
            'testChargeCompleted',
            'Test charge session with a vehicle or simulator',
            passFailOptions,
            required,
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
          ...licenseFields(installer, 'Electrician name', 'Electrical license number'),
          ...signerFields(installer),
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
      yesCheck('EVSE is listed', 'listed'),
      { label: 'Electrical permit number recorded', field: 'permitNumber' },
      yesCheck('Service load calculation includes the EVSE', 'loadCalculationDone'),
      passedCheck('Grounding continuity verified', 'groundContinuity'),
      passedCheck('Test charge completed', 'testChargeCompleted'),
      { label: 'Electrical license number recorded', field: 'licenseNumber' },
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
    signatures: [signerOnPdf(installer), customerAcceptanceSignature],
  }),
};

export default schema;
