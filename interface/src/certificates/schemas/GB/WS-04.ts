import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { radioGroup, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';

const installer = issuerSigner('Installer', 'installer');

const client = customerSigner('Client', true);

const steps: Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate & Property',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate',
        columns: 3,
        fields: [
          certRefField(),
          workDate('installationDate', 'Installation date'),
          { key: 'commissioningDate', type: 'date', label: 'Commissioning date' },
        ],
      },
      {
        kind: 'section',
        key: 'property',
        title: 'Property & Client',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Property address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          {
            key: 'buildingType',
            type: 'select',
            label: 'Building type',
            options: [
              { value: 'domestic_new', label: 'New dwelling' },
              { value: 'domestic_existing', label: 'Existing dwelling' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'education', label: 'School or college' },
              { value: 'agricultural', label: 'Agricultural' },
            ],
          },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
          yesNo(
            'waterUndertakerNotified',
            'Notified to the water undertaker before installation (Regulation 5)',
            { colSpan: 2 },
          ),
        ],
      },
    ],
  },
  {
    key: 'installer',
    label: 'Installer',
    title: 'Installer',
    content: [
      {
        kind: 'section',
        key: 'installerDetails',
        columns: 2,
        fields: [
          {
            key: 'installerName',
            type: 'text',
            label: 'Installer name',
            validation: { required: true },
          },
          { key: 'installerCompany', type: 'text', label: 'Company' },
          { key: 'orgAddress', type: 'text', label: 'Company address', colSpan: 2 },
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          { key: 'orgScheme', type: 'text', label: 'Trade or competent person scheme' },
          { key: 'orgMembershipNo', type: 'text', label: 'Membership number' },
          yesNo('manufacturerTrained', 'Trained by the system manufacturer'),
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Collection, Storage & Filtration (BS 8515)',
    content: [
      {
        kind: 'section',
        key: 'storage',
        title: 'Storage Tank',
        columns: 2,
        fields: [
          { key: 'systemManufacturer', type: 'text', label: 'System manufacturer' },
          { key: 'systemModel', type: 'text', label: 'System model' },
          {
            key: 'tankType',
            type: 'select',
            label: 'Tank position',
            options: [
              { value: 'underground', label: 'Below ground' },
              { value: 'above_ground', label: 'Above ground' },
              { value: 'internal', label: 'Inside the building' },
              { value: 'header', label: 'Header tank (gravity)' },
            ],
          },
          {
            key: 'tankMaterial',
            type: 'select',
            label: 'Tank material',
            options: [
              { value: 'polyethylene', label: 'Polyethylene' },
              { value: 'grp', label: 'GRP' },
              { value: 'concrete', label: 'Concrete' },
              { value: 'steel', label: 'Steel' },
            ],
          },
          {
            key: 'tankCapacity',
            type: 'number',
            label: 'Tank capacity',
            suffix: 'litres',
            validation: { min: 0, max: 500000 },
          },
          { key: 'tankLocation', type: 'text', label: 'Tank location' },
          yesNo('accessCoverLocked', 'Access covers secured against unauthorised entry'),
          yesNo('tankVentilated', 'Tank ventilated and vermin-proof'),
        ],
      },
      {
        kind: 'section',
        key: 'sizing',
        title: 'Yield & Demand',
        columns: 2,
        fields: [
          {
            key: 'collectionArea',
            type: 'number',
            label: 'Collection (roof) area',
            suffix: 'm²',
            validation: { min: 0, max: 100000 },
          },
          {
            key: 'roofType',
            type: 'select',
            label: 'Collection surface',
            options: [
              { value: 'pitched_tiles', label: 'Pitched roof, tiles or slate' },
              { value: 'pitched_metal', label: 'Pitched roof, metal' },
              { value: 'flat_membrane', label: 'Flat roof, membrane' },
              { value: 'green_roof', label: 'Green roof' },
            ],
          },
          {
            key: 'annualRainfall',
            type: 'number',
            label: 'Average annual rainfall',
            suffix: 'mm',
            validation: { min: 0, max: 5000 },
          },
          {
            key: 'designDemand',
            type: 'number',
            label: 'Non-potable demand',
            suffix: 'l/day',
            validation: { min: 0, max: 100000 },
          },
          {
            key: 'sizingMethod',
            type: 'select',
            label: 'Sizing approach',
            options: [
              { value: 'simplified', label: 'Simplified (5% of yield or demand)' },
              { value: 'intermediate', label: 'Intermediate (monthly rainfall)' },
              { value: 'detailed', label: 'Detailed (daily simulation)' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'filtration',
        title: 'Filtration & Tank Fittings',
        columns: 2,
        fields: [
          {
            key: 'filterType',
            type: 'select',
            label: 'Pre-tank filter',
            options: [
              { value: 'downpipe', label: 'Downpipe filter' },
              { value: 'in_tank_basket', label: 'In-tank basket filter' },
              { value: 'vortex', label: 'Vortex filter' },
              { value: 'in_line', label: 'In-line underground filter' },
            ],
          },
          {
            key: 'filterEfficiency',
            type: 'number',
            label: 'Filter hydraulic efficiency',
            suffix: '%',
            helpText: 'Filters should pass at least 90% of the flow to the tank',
            validation: { min: 0, max: 100 },
          },
          yesNo('calmedInlet', 'Calmed inlet fitted'),
          yesNo('floatingExtraction', 'Floating extraction fitted'),
          {
            key: 'overflowArrangement',
            type: 'select',
            label: 'Overflow discharges to',
            options: [
              { value: 'soakaway', label: 'Soakaway' },
              { value: 'surface_water_sewer', label: 'Surface water sewer' },
              { value: 'watercourse', label: 'Watercourse' },
              { value: 'attenuation', label: 'Attenuation system' },
            ],
          },
          yesNo('overflowProtected', 'Overflow has backflow and vermin protection'),
          yesNoNa('uvTreatment', 'UV treatment fitted'),
        ],
      },
    ],
  },
  {
    key: 'distribution',
    label: 'Distribution',
    title: 'Pumping, Backup Supply & Distribution',
    content: [
      {
        kind: 'section',
        key: 'pumping',
        title: 'Pump & Controls',
        columns: 2,
        fields: [
          {
            key: 'pumpType',
            type: 'select',
            label: 'Delivery',
            options: [
              { value: 'submersible', label: 'Submersible pump' },
              { value: 'suction', label: 'Suction pump' },
              { value: 'gravity', label: 'Gravity from header tank' },
            ],
          },
          { key: 'pumpMakeModel', type: 'text', label: 'Pump make and model' },
          { key: 'controlUnit', type: 'text', label: 'Control unit make and model' },
          {
            key: 'systemPressure',
            type: 'number',
            label: 'Delivery pressure',
            suffix: 'bar',
            validation: { min: 0, max: 10 },
          },
          yesNoNa('dryRunProtection', 'Pump dry-run protection'),
        ],
      },
      {
        kind: 'section',
        key: 'backup',
        title: 'Mains Backup',
        columns: 2,
        fields: [
          {
            key: 'backupSupply',
            type: 'select',
            label: 'Backup supply',
            options: [
              { value: 'mains_to_tank', label: 'Mains top-up to the storage tank' },
              { value: 'mains_to_header', label: 'Mains top-up to a header tank' },
              { value: 'none', label: 'No backup supply' },
            ],
          },
          yesNoNa(
            'backupAirGapCompliant',
            'Mains backup through a type AA or AB air gap (fluid category 5)',
          ),
        ],
      },
      {
        kind: 'section',
        key: 'uses',
        title: 'Uses Supplied',
        columns: 2,
        fields: [
          { key: 'usesWcFlushing', type: 'checkbox', label: 'WC flushing' },
          { key: 'usesWashingMachine', type: 'checkbox', label: 'Washing machine' },
          { key: 'usesIrrigation', type: 'checkbox', label: 'Garden irrigation' },
          { key: 'usesOther', type: 'text', label: 'Other uses' },
        ],
      },
      {
        kind: 'section',
        key: 'safeguards',
        title: 'Marking, Testing & Commissioning',
        columns: 2,
        fields: [
          yesNo('pipeworkMarked', 'Rainwater pipework marked along its length'),
          yesNo('outletsLabelled', 'Outlets labelled as not drinking water'),
          yesNo('noCrossConnection', 'No cross-connection with the wholesome supply'),
          radioGroup('pressureTested', 'Distribution pipework pressure test', passFailNaOptions),
          yesNo(
            'flushedAndCommissioned',
            'System flushed and commissioned to the manufacturer’s instructions',
          ),
          {
            key: 'waterQualityCheck',
            type: 'select',
            label: 'Water quality check',
            options: [
              { value: 'visual_satisfactory', label: 'Visual check satisfactory' },
              { value: 'sampled_satisfactory', label: 'Sampled, satisfactory' },
              { value: 'sampled_unsatisfactory', label: 'Sampled, unsatisfactory' },
              { value: 'not_checked', label: 'Not checked' },
            ],
          },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Handover & Declarations',
    content: [
      {
        kind: 'section',
        key: 'handover',
        title: 'Handover',
        columns: 2,
        fields: [
          {
            key: 'handoverManual',
            type: 'checkbox',
            label: 'Operation and maintenance manual handed over',
            colSpan: 2,
          },
          {
            key: 'serviceIntervalMonths',
            type: 'number',
            label: 'Recommended service interval',
            suffix: 'months',
            validation: { min: 1, max: 60 },
          },
          { key: 'warrantyDetails', type: 'text', label: 'Tank and pump warranties' },
          { key: 'notes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
      signaturesSection([installer, client], {
        statement:
          'I certify that this rainwater harvesting system was installed and commissioned in accordance with BS 8515 and the Water Supply (Water Fittings) Regulations 1999.',
      }),
    ],
  },
];

const title = 'Rainwater Harvesting Installation Certificate';

const schema: FormSchema = {
  typeCode: 'WS-04',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'BS 8515 Installation Requirements',
    items: [
      { label: 'Installation date recorded', field: 'installationDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Installer named', field: 'installerName' },
      yesCheck('Water undertaker notified', 'waterUndertakerNotified'),
      { label: 'Tank capacity recorded', field: 'tankCapacity' },
      { label: 'Tank sized by a BS 8515 method', field: 'sizingMethod' },
      { label: 'Filtration before the tank', field: 'filterType' },
      yesCheck('Calmed inlet fitted', 'calmedInlet'),
      yesCheck('Overflow protected against backflow and vermin', 'overflowProtected'),
      yesCheck('Access covers secured', 'accessCoverLocked'),
      yesOrNaCheck('Mains backup through an air gap', 'backupAirGapCompliant'),
      yesCheck('Rainwater pipework marked', 'pipeworkMarked'),
      yesCheck('Outlets labelled as not drinking water', 'outletsLabelled'),
      yesCheck('No cross-connection with the wholesome supply', 'noCrossConnection'),
      passedCheck('Pipework pressure test passed', 'pressureTested'),
      yesCheck('System flushed and commissioned', 'flushedAndCommissioned'),
      { label: 'Operation and maintenance manual handed over', field: 'handoverManual' },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'BS 8515 Rainwater harvesting systems — Code of practice',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'tankCapacity', label: 'Tank Capacity (litres)' },
    ],
    disclaimer:
      'Rainwater is not wholesome water: it must never be connected to drinking water outlets.',
    signatures: [signerOnPdf(installer), signerOnPdf(client)],
  }),
};

export default schema;
