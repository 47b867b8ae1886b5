import type { FormSchema, Section, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import { testInstrumentFields } from '../shared/electrical-parts';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';

const decibels = { suffix: 'dB' } as const;

// One permanent link or channel per item, as the certification tester reports it.
const cableRunSections: readonly Section[] = [
  {
    key: 'linkIdentity',
    title: 'Link',
    columns: 3,
    fields: [
      {
        key: 'linkId',
        type: 'text',
        label: 'Link / outlet ID',
        placeholder: 'e.g. 1-A-012',
        validation: { required: true },
      },
      { key: 'panelPort', type: 'text', label: 'Patch panel port', placeholder: 'e.g. PP1-12' },
      { key: 'outletLocation', type: 'text', label: 'Outlet location' },
      {
        key: 'cableLength',
        type: 'number',
        label: 'Length',
        suffix: 'm',
        helpText: 'Permanent link at most 90 m; channel at most 100 m',
        validation: { min: 0 },
      },
    ],
  },
  {
    key: 'linkResults',
    title: 'Results',
    columns: 3,
    fields: [
      {
        key: 'wiremap',
        type: 'select',
        label: 'Wire map',
        options: passFailNaOptions,
      },
      {
        key: 'nextMargin',
        type: 'number',
        label: 'Worst NEXT margin (copper)',
        helpText: 'Negative margins fail the test limit',
        ...decibels,
      },
      {
        key: 'insertionLossMargin',
        type: 'number',
        label: 'Insertion loss margin',
        ...decibels,
      },
      {
        key: 'returnLossMargin',
        type: 'number',
        label: 'Return loss margin (copper)',
        ...decibels,
      },
      {
        key: 'result',
        type: 'radio-group',
        label: 'Result',
        options: [
          { value: 'pass', label: 'Pass' },
          { value: 'marginal_pass', label: 'Pass*' },
          { value: 'fail', label: 'Fail' },
        ],
        validation: { required: true },
      },
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate Details',
    content: [
      {
        kind: 'section',
        key: 'certificateDetails',
        columns: 2,
        fields: [
          {
            key: 'certRef',
            type: 'text',
            label: 'Certificate reference',
            placeholder: 'e.g. DC-2025-001',
            validation: { required: true },
          },
          {
            key: 'installationDate',
            type: 'date',
            label: 'Installation completed',
            defaultValue: 'today',
            validation: { required: true },
          },
          { key: 'testDate', type: 'date', label: 'Date of testing' },
          { key: 'projectReference', type: 'text', label: 'Project / order reference' },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of the installation',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'site',
    label: 'Site',
    title: 'Client & Site',
    content: [
      {
        kind: 'section',
        key: 'siteDetails',
        columns: 2,
        fields: [
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'siteContact', type: 'text', label: 'Site contact' },
          { key: 'clientEmail', type: 'text', label: 'Email' },
          { key: 'clientPhone', type: 'text', label: 'Phone' },
          {
            key: 'propertyAddress',
            type: 'textarea',
            label: 'Site address',
            validation: { required: true },
          },
          {
            key: 'areaServed',
            type: 'text',
            label: 'Floors / areas served',
            placeholder: 'e.g. Ground and first floor offices',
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
          { key: 'installerContact', type: 'text', label: 'Telephone' },
          { key: 'installerEmail', type: 'text', label: 'Email' },
          {
            key: 'manufacturerCertification',
            type: 'text',
            label: 'Manufacturer certified installer number',
            helpText: 'Needed to register the system warranty with the cabling manufacturer',
          },
        ],
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Cabling System & Installation Practice',
    content: [
      {
        kind: 'section',
        key: 'standards',
        title: 'Design',
        columns: 2,
        fields: [
          {
            key: 'cablingStandard',
            type: 'select',
            label: 'Cabling standard',
            options: [
              { value: 'bs_en_50173', label: 'BS EN 50173-1 / ISO/IEC 11801-1' },
              { value: 'tia_568', label: 'ANSI/TIA-568.2-D' },
              { value: 'both', label: 'Both' },
            ],
            validation: { required: true },
          },
          {
            key: 'mediaType',
            type: 'radio-group',
            label: 'Media',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'fibre', label: 'Optical fibre' },
              { value: 'mixed', label: 'Copper and fibre' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'components',
        title: 'Components',
        columns: 3,
        fields: [
          {
            key: 'cableCategory',
            type: 'select',
            label: 'Category / class',
            options: [
              { value: 'cat5e', label: 'Cat 5e / Class D' },
              { value: 'cat6', label: 'Cat 6 / Class E' },
              { value: 'cat6a', label: 'Cat 6A / Class EA' },
              { value: 'cat7a', label: 'Cat 7A / Class FA' },
              { value: 'cat8', label: 'Cat 8 / Class I/II' },
              { value: 'om3', label: 'OM3 multimode' },
              { value: 'om4', label: 'OM4 multimode' },
              { value: 'os2', label: 'OS2 singlemode' },
            ],
            validation: { required: true },
          },
          { key: 'cableManufacturer', type: 'text', label: 'Cable manufacturer' },
          { key: 'cableProduct', type: 'text', label: 'Cable part number' },
          {
            key: 'cableScreening',
            type: 'select',
            label: 'Screening',
            options: [
              { value: 'u_utp', label: 'U/UTP' },
              { value: 'f_utp', label: 'F/UTP' },
              { value: 'u_ftp', label: 'U/FTP' },
              { value: 's_ftp', label: 'S/FTP' },
              { value: 'na', label: 'N/A (fibre)' },
            ],
          },
          {
            key: 'cableFireRating',
            type: 'select',
            label: 'CPR Euroclass',
            helpText: 'Construction Products Regulation reaction-to-fire class (BS 6701)',
            options: [
              { value: 'eca', label: 'Eca' },
              { value: 'dca', label: 'Dca' },
              { value: 'cca', label: 'Cca' },
              { value: 'b2ca', label: 'B2ca' },
            ],
          },
          {
            key: 'connectorType',
            type: 'select',
            label: 'Connectors',
            options: [
              { value: 'rj45', label: 'RJ45' },
              { value: 'lc', label: 'LC' },
              { value: 'sc', label: 'SC' },
              { value: 'mpo', label: 'MPO' },
            ],
          },
          { key: 'connectorManufacturer', type: 'text', label: 'Connector manufacturer' },
          {
            key: 'numberOfOutlets',
            type: 'number',
            label: 'Outlets installed',
            validation: { min: 0 },
          },
          {
            key: 'numberOfPatchPanels',
            type: 'number',
            label: 'Patch panels',
            validation: { min: 0 },
          },
          { key: 'rackLocation', type: 'text', label: 'Rack / comms room location' },
        ],
      },
      {
        kind: 'section',
        key: 'practice',
        title: 'Installation Practice (BS EN 50174)',
        columns: 2,
        fields: [
          {
            key: 'containment',
            type: 'text',
            label: 'Containment',
            placeholder: 'e.g. Basket tray, dado trunking',
          },
          {
            key: 'segregationFromPower',
            type: 'radio-group',
            label: 'Segregated from power cables (BS EN 50174-2)',
            options: yesNoOptions,
          },
          {
            key: 'bendRadiusObserved',
            type: 'radio-group',
            label: 'Bend radius and pulling tension observed',
            options: yesNoOptions,
          },
          {
            key: 'fireStoppingReinstated',
            type: 'radio-group',
            label: 'Fire stopping reinstated at penetrations',
            options: yesNoNaOptions,
          },
          {
            key: 'screenBonding',
            type: 'radio-group',
            label: 'Screened cabling bonded at the rack',
            options: yesNoNaOptions,
          },
          {
            key: 'warrantyRegistered',
            type: 'radio-group',
            label: 'Manufacturer system warranty registered',
            options: yesNoNaOptions,
          },
          {
            key: 'warrantyYears',
            type: 'number',
            label: 'Warranty period',
            suffix: 'years',
            visibleWhen: { field: 'warrantyRegistered', op: 'eq', value: 'yes' },
            validation: { min: 0 },
          },
        ],
      },
    ],
  },
  {
    key: 'cableRuns',
    label: 'Cable Runs',
    title: 'Cable Runs & Link Results',
    content: [
      {
        kind: 'repeating',
        key: 'cableRuns',
        itemLabel: 'Link',
        titleTemplate: 'Link {linkId} {outletLocation}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(cableRunSections),
        sections: cableRunSections,
      },
    ],
  },
  {
    key: 'testing',
    label: 'Testing',
    title: 'Testing',
    content: [
      {
        kind: 'section',
        key: 'tester',
        title: 'Certification Tester',
        columns: 3,
        fields: testInstrumentFields({
          label: 'Certification tester (make / model)',
          placeholder: 'e.g. Fluke Networks DSX-8000',
          required: true,
        }),
      },
      {
        kind: 'section',
        key: 'testSetup',
        title: 'Test Set-up',
        columns: 2,
        fields: [
          {
            key: 'testLimit',
            type: 'text',
            label: 'Test limit',
            placeholder: 'e.g. ISO11801 PL2 Class EA',
          },
          {
            key: 'testConfiguration',
            type: 'radio-group',
            label: 'Configuration',
            options: [
              { value: 'permanent_link', label: 'Permanent link' },
              { value: 'channel', label: 'Channel' },
            ],
          },
          {
            key: 'nvp',
            type: 'number',
            label: 'Nominal velocity of propagation',
            suffix: '%',
            validation: { min: 0, max: 100 },
          },
          {
            key: 'referenceSet',
            type: 'radio-group',
            label: 'Tester reference set before testing',
            options: yesNoOptions,
          },
        ],
      },
      {
        kind: 'section',
        key: 'testSummary',
        title: 'Summary',
        columns: 2,
        fields: [
          {
            key: 'totalLinksTested',
            type: 'number',
            label: 'Links tested',
            validation: { min: 0 },
          },
          { key: 'linksPassed', type: 'number', label: 'Links passed', validation: { min: 0 } },
          {
            key: 'linksFailed',
            type: 'number',
            label: 'Links failed',
            validation: { required: true, min: 0 },
          },
          {
            key: 'testResultsAttached',
            type: 'radio-group',
            label: "Tester's full results report attached",
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'labelling',
    label: 'Labelling',
    title: 'Labelling & Documentation',
    content: [
      {
        kind: 'section',
        key: 'labels',
        columns: 2,
        fields: [
          {
            key: 'labellingStandard',
            type: 'select',
            label: 'Labelling scheme',
            options: [
              { value: 'tia_606', label: 'ANSI/TIA-606-C' },
              { value: 'bs_en_50174', label: 'BS EN 50174-1' },
              { value: 'client', label: "Client's own scheme" },
            ],
          },
          {
            key: 'labelScheme',
            type: 'text',
            label: 'Label format',
            placeholder: 'e.g. Floor-Panel-Port',
          },
          {
            key: 'outletsLabelled',
            type: 'radio-group',
            label: 'Outlets labelled',
            options: yesNoOptions,
          },
          {
            key: 'panelsLabelled',
            type: 'radio-group',
            label: 'Patch panels labelled',
            options: yesNoOptions,
          },
          {
            key: 'cablesLabelledBothEnds',
            type: 'radio-group',
            label: 'Cables labelled at both ends',
            options: yesNoOptions,
          },
          {
            key: 'asBuiltDrawings',
            type: 'radio-group',
            label: 'As-built drawings handed over',
            options: yesNoOptions,
          },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Declarations',
    content: [
      {
        kind: 'section',
        key: 'installerDeclaration',
        title: 'Installer',
        columns: 2,
        fields: [
          {
            key: 'compliesStandards',
            type: 'checkbox',
            label:
              'Installed to BS EN 50174 and tested to the standard stated; every link recorded above meets its test limit unless marked',
            colSpan: 2,
          },
          ...signatureWithDate({
            signatureKey: 'installerSignature',
            signatureLabel: 'Installer signature',
            dateKey: 'installerSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
        ],
      },
      {
        kind: 'section',
        key: 'clientAcceptance',
        title: 'Accepted on behalf of the client',
        columns: 2,
        fields: [
          { key: 'clientRepName', type: 'text', label: 'Name' },
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Signature',
            dateKey: 'clientSignatureDate',
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'EL-06',
  country: 'GB',
  title: 'Data Cabling Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'Data Cabling Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Site address recorded', field: 'propertyAddress' },
      { label: 'Installer named', field: 'installerName' },
      { label: 'Cabling standard stated', field: 'cablingStandard' },
      { label: 'Cable category recorded', field: 'cableCategory' },
      { label: 'CPR fire rating recorded', field: 'cableFireRating' },
      {
        label: 'Segregated from power cables',
        field: 'segregationFromPower',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Bend radius and tension observed',
        field: 'bendRadiusObserved',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Fire stopping reinstated',
        field: 'fireStoppingReinstated',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      {
        label: 'Screens bonded where screened cable is used',
        field: 'screenBonding',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      { label: 'Certification tester recorded', field: 'testInstrument' },
      { label: 'Tester calibration date recorded', field: 'instrumentCalibrationDate' },
      {
        label: 'Tester reference set',
        field: 'referenceSet',
        expect: { op: 'eq', value: 'yes' },
      },
      { label: 'No failed links', field: 'linksFailed', expect: { op: 'lte', value: 0 } },
      {
        label: 'Full test results attached',
        field: 'testResultsAttached',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Outlets labelled',
        field: 'outletsLabelled',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Patch panels labelled',
        field: 'panelsLabelled',
        expect: { op: 'eq', value: 'yes' },
      },
      {
        label: 'Installation to the standards declared',
        field: 'compliesStandards',
        expect: { op: 'eq', value: true },
      },
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  warnings: [
    {
      field: 'cableLength',
      op: 'gt',
      value: 90,
      repeatKey: 'cableRuns',
      message: 'Link longer than the 90 m permanent link limit',
    },
    {
      field: 'nextMargin',
      op: 'lt',
      value: 0,
      repeatKey: 'cableRuns',
      message: 'Negative NEXT margin: the link fails its test limit',
    },
  ],
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Data Cabling Installation Certificate',
    subtitle: 'BS EN 50173 / BS EN 50174 — Information technology cabling',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installation Date', format: 'date' },
      { key: 'clientName', label: 'Client' },
      { key: 'propertyAddress', label: 'Site' },
      { key: 'cableCategory', label: 'Category', format: 'enum' },
      { key: 'totalLinksTested', label: 'Links Tested' },
      { key: 'linksFailed', label: 'Links Failed' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [
      {
        label: 'Installer',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
      },
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientRepName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
