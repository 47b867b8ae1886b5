import type { FormSchema, Step } from '../../schema/types';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoOptions } from '../shared/options';
import { certRefField, signerFields, signerOnPdf, type Signer } from '../shared/water-parts';

const installer: Signer = {
  role: 'Installer',
  nameKey: 'installerName',
  signatureKey: 'installerSignature',
  dateKey: 'installerSignatureDate',
  required: true,
  dateDefaultsToToday: true,
};

const client: Signer = {
  role: 'Client',
  nameKey: 'clientName',
  signatureKey: 'clientSignature',
  dateKey: 'clientSignatureDate',
  dateDefaultsToToday: true,
};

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
          {
            key: 'installationDate',
            type: 'date',
            label: 'Installation date',
            defaultValue: 'today',
            validation: { required: true },
          },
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
          {
            key: 'waterUndertakerNotified',
            type: 'radio-group',
            label: 'Water undertaker notified before installation',
            options: yesNoOptions,
          },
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
          {
            key: 'kitchenWasteExcluded',
            type: 'radio-group',
            label: 'Kitchen sink and dishwasher waste excluded',
            options: yesNoOptions,
          },
          {
            key: 'backupAirGap',
            type: 'radio-group',
            label: 'Mains backup through a type AA or AB air gap',
            options: yesNoOptions,
          },
          {
            key: 'pipeworkMarked',
            type: 'radio-group',
            label: 'Greywater pipework marked along its length',
            options: yesNoOptions,
          },
          {
            key: 'outletsLabelled',
            type: 'radio-group',
            label: 'Outlets labelled as not drinking water',
            options: yesNoOptions,
          },
          {
            key: 'noCrossConnection',
            type: 'radio-group',
            label: 'No cross-connection with the wholesome supply',
            options: yesNoOptions,
          },
          {
            key: 'overflowToFoulSewer',
            type: 'radio-group',
            label: 'Overflow and bypass discharge to the foul drain',
            options: yesNoOptions,
          },
          {
            key: 'ventilated',
            type: 'radio-group',
            label: 'Tanks ventilated, sealed and vermin-proof',
            options: yesNoOptions,
          },
          {
            key: 'pressureTest',
            type: 'radio-group',
            label: 'Distribution pipework pressure test',
            options: passFailNaOptions,
          },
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
          {
            key: 'commissionedToManufacturer',
            type: 'radio-group',
            label: 'Commissioned to the manufacturer’s instructions',
            options: yesNoOptions,
          },
          {
            key: 'controlsTested',
            type: 'radio-group',
            label: 'Controls, alarms and pumps tested',
            options: yesNoOptions,
          },
          {
            key: 'sampleTaken',
            type: 'radio-group',
            label: 'Treated water sampled',
            options: yesNoOptions,
          },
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
          {
            key: 'maintenanceAgreement',
            type: 'radio-group',
            label: 'Maintenance agreement in place',
            options: yesNoOptions,
          },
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
      {
        kind: 'section',
        key: 'signatures',
        title: 'Signatures',
        fields: [
          {
            key: '_declaration',
            type: 'info',
            label:
              'I certify that this greywater system was installed and commissioned in accordance with BS 8525-1 and the Water Supply (Water Fittings) Regulations 1999.',
          },
          ...signerFields(installer),
          ...signerFields(client),
        ],
      },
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
      {
        label: 'Kitchen waste excluded',
        field: 'kitchenWasteExcluded',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Mains backup through an air gap',
        field: 'backupAirGap',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'Pipework marked', field: 'pipeworkMarked', expect: { op: 'eq', value: 'yes' } },
      {
        label: 'Outlets labelled as not drinking water',
        field: 'outletsLabelled',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'No cross-connection with the wholesome supply',
        field: 'noCrossConnection',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Overflow to the foul drain',
        field: 'overflowToFoulSewer',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Commissioned to the manufacturer’s instructions',
        field: 'commissionedToManufacturer',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Controls and alarms tested',
        field: 'controlsTested',
        expect: { op: 'eq', value: 'yes' },
      },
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
