import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { yesCheck } from '../shared/checks';
import {
  customerSigner,
  issuerSigner,
  signaturesSection,
  signerOnPdf,
} from '../shared/declaration';
import { radioGroup, workDate, yesNo } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';

const installer = issuerSigner('Installer', 'installer');

const client = customerSigner('Client', true);

const sampleTaken = { field: 'sampleTaken', op: 'eq', value: 'yes' } as const;

const steps: Step[] = [
  {
    key: 'projectClient',
    label: 'Project & Client',
    title: 'Project & Client',
    content: [
      {
        kind: 'section',
        key: 'project',
        columns: 2,
        fields: [
          certRefField(),
          workDate('installationDate', 'Installation date'),
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Property address',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          {
            key: 'buildingUse',
            type: 'select',
            label: 'Building use',
            options: [
              { value: 'dwelling', label: 'Dwelling' },
              { value: 'flats', label: 'Block of flats' },
              { value: 'hotel', label: 'Hotel or hostel' },
              { value: 'leisure', label: 'Leisure or sports centre' },
              { value: 'commercial', label: 'Other commercial' },
            ],
          },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
          yesNo('waterUndertakerNotified', 'Water undertaker notified before installation'),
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
          { key: 'orgContact', type: 'text', label: 'Company phone' },
          { key: 'orgMembershipNo', type: 'text', label: 'Trade scheme membership number' },
        ],
      },
    ],
  },
  {
    key: 'systemDetails',
    label: 'System',
    title: 'Greywater System (BS 8525-1)',
    content: [
      {
        kind: 'section',
        key: 'system',
        columns: 2,
        fields: [
          { key: 'systemManufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'systemModel', type: 'text', label: 'Model' },
          {
            key: 'treatmentType',
            type: 'select',
            label: 'Treatment type',
            options: [
              { value: 'direct_reuse', label: 'Direct reuse (no treatment)' },
              { value: 'short_retention', label: 'Short retention' },
              { value: 'physical_chemical', label: 'Basic physical / chemical' },
              { value: 'biological', label: 'Biological' },
              { value: 'bio_mechanical', label: 'Bio-mechanical' },
              { value: 'membrane', label: 'Membrane filtration' },
            ],
            validation: { required: true },
          },
          {
            key: 'disinfection',
            type: 'select',
            label: 'Disinfection',
            options: [
              { value: 'uv', label: 'UV' },
              { value: 'chlorine', label: 'Chlorine dosing' },
              { value: 'none', label: 'None' },
            ],
          },
          {
            key: 'greywaterSources',
            type: 'text',
            label: 'Greywater collected from',
            placeholder: 'e.g. Baths, showers and wash basins',
            colSpan: 2,
          },
          {
            key: 'storageCapacity',
            type: 'number',
            label: 'Treated water storage',
            suffix: 'litres',
            validation: { min: 0, max: 100000 },
          },
          {
            key: 'dailyTreatmentCapacity',
            type: 'number',
            label: 'Treatment capacity',
            suffix: 'l/day',
            validation: { min: 0, max: 100000 },
          },
          {
            key: 'usesSupplied',
            type: 'text',
            label: 'Uses supplied',
            placeholder: 'e.g. WC flushing, garden watering',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'installationChecks',
    label: 'Installation',
    title: 'Installation Checks',
    content: [
      {
        kind: 'section',
        key: 'checks',
        columns: 2,
        fields: [
          yesNo('kitchenWasteExcluded', 'Kitchen sink and dishwasher waste excluded'),
          yesNo('backupAirGap', 'Mains backup through a type AA or AB air gap'),
          yesNo('pipeworkMarked', 'Greywater pipework marked along its length'),
          yesNo('outletsLabelled', 'Outlets labelled as not drinking water'),
          yesNo('noCrossConnection', 'No cross-connection with the wholesome supply'),
          yesNo('overflowToFoulSewer', 'Overflow and bypass discharge to the foul drain'),
          yesNo('ventilated', 'Tanks ventilated, sealed and vermin-proof'),
          radioGroup('pressureTest', 'Distribution pipework pressure test', passFailNaOptions),
        ],
      },
    ],
  },
  {
    key: 'waterQuality',
    label: 'Commissioning',
    title: 'Commissioning & Water Quality',
    content: [
      {
        kind: 'section',
        key: 'commissioning',
        title: 'Commissioning',
        columns: 2,
        fields: [
          yesNo('commissionedToManufacturer', 'Commissioned to the manufacturer’s instructions'),
          yesNo('controlsTested', 'Controls, alarms and pumps tested'),
          yesNo('sampleTaken', 'Treated water sampled'),
        ],
      },
      {
        kind: 'section',
        key: 'quality',
        title: 'Treated Water Quality',
        columns: 2,
        visibleWhen: sampleTaken,
        fields: [
          {
            key: '_qualityGuide',
            type: 'info',
            label:
              'BS 8525-1 guide values for WC flushing: E. coli 250 per 100 ml, turbidity 10 NTU, pH 5–9.5, residual chlorine below 2 mg/l.',
          },
          {
            key: 'eColi',
            type: 'number',
            label: 'E. coli',
            suffix: 'cfu/100 ml',
            validation: { min: 0 },
          },
          {
            key: 'turbidity',
            type: 'number',
            label: 'Turbidity',
            suffix: 'NTU',
            validation: { min: 0, max: 1000 },
          },
          { key: 'ph', type: 'number', label: 'pH', validation: { min: 0, max: 14 } },
          {
            key: 'residualChlorine',
            type: 'number',
            label: 'Residual chlorine',
            suffix: 'mg/l',
            validation: { min: 0, max: 20 },
          },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Handover & Declaration',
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
          yesNo('maintenanceAgreement', 'Maintenance agreement in place'),
          {
            key: 'serviceIntervalMonths',
            type: 'number',
            label: 'Service interval',
            suffix: 'months',
            validation: { min: 1, max: 60 },
          },
          { key: 'notes', type: 'textarea', label: 'Notes', colSpan: 2 },
        ],
      },
      signaturesSection([installer, client], {
        statement:
          'I certify that this greywater system was installed and commissioned in accordance with BS 8525-1 and the Water Supply (Water Fittings) Regulations 1999.',
      }),
    ],
  },
];

const title = 'Greywater Recycling System Certificate';

const schema: FormSchema = {
  typeCode: 'WS-05',
  country: 'GB',
  title,
  version: 1,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'BS 8525-1 Installation Requirements',
    items: [
      { label: 'Installation date recorded', field: 'installationDate' },
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Installer named', field: 'installerName' },
      { label: 'Treatment type recorded', field: 'treatmentType' },
      yesCheck('Kitchen waste excluded', 'kitchenWasteExcluded'),
      yesCheck('Mains backup through an air gap', 'backupAirGap'),
      yesCheck('Pipework marked', 'pipeworkMarked'),
      yesCheck('Outlets labelled as not drinking water', 'outletsLabelled'),
      yesCheck('No cross-connection with the wholesome supply', 'noCrossConnection'),
      yesCheck('Overflow to the foul drain', 'overflowToFoulSewer'),
      yesCheck('Commissioned to the manufacturer’s instructions', 'commissionedToManufacturer'),
      yesCheck('Controls and alarms tested', 'controlsTested'),
      { label: 'Operation and maintenance manual handed over', field: 'handoverManual' },
      { label: 'Signed by the installer', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'BS 8525-1 Greywater systems — Code of practice',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'clientName', label: 'Client' },
      { key: 'treatmentType', label: 'Treatment', format: 'enum' },
    ],
    disclaimer:
      'Recycled greywater is not wholesome water: it must never be connected to drinking water outlets.',
    signatures: [signerOnPdf(installer), signerOnPdf(client)],
  }),
};

export default schema;
