import type { FormSchema, Section, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { tickedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { testInstrumentFields } from '../shared/electrical-parts';
import { select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { blankItem } from '../shared/items';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';

const decibels = { suffix: 'dB' } as const;

const installer = issuerSigner('Installer', 'installer', { dateLabel: 'Date' });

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
      select('wiremap', 'Wire map', passFailNaOptions),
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
          requiredCertRefField('Certificate reference', 'e.g. DC-2025-001'),
          workDate('installationDate', 'Installation completed'),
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
          yesNo('segregationFromPower', 'Segregated from power cables (BS EN 50174-2)'),
          yesNo('bendRadiusObserved', 'Bend radius and pulling tension observed'),
          yesNoNa('fireStoppingReinstated', 'Fire stopping reinstated at penetrations'),
          yesNoNa('screenBonding', 'Screened cabling bonded at the rack'),
          yesNoNa('warrantyRegistered', 'Manufacturer system warranty registered'),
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
          yesNo('referenceSet', 'Tester reference set before testing'),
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
          yesNo('testResultsAttached', "Tester's full results report attached"),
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
          yesNo('outletsLabelled', 'Outlets labelled'),
          yesNo('panelsLabelled', 'Patch panels labelled'),
          yesNo('cablesLabelledBothEnds', 'Cables labelled at both ends'),
          yesNo('asBuiltDrawings', 'As-built drawings handed over'),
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
          ...signerFields(installer),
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
      yesCheck('Segregated from power cables', 'segregationFromPower'),
      yesCheck('Bend radius and tension observed', 'bendRadiusObserved'),
      yesOrNaCheck('Fire stopping reinstated', 'fireStoppingReinstated'),
      yesOrNaCheck('Screens bonded where screened cable is used', 'screenBonding'),
      { label: 'Certification tester recorded', field: 'testInstrument' },
      { label: 'Tester calibration date recorded', field: 'instrumentCalibrationDate' },
      yesCheck('Tester reference set', 'referenceSet'),
      { label: 'No failed links', field: 'linksFailed', expect: { op: 'lte', value: 0 } },
      yesCheck('Full test results attached', 'testResultsAttached'),
      yesCheck('Outlets labelled', 'outletsLabelled'),
      yesCheck('Patch panels labelled', 'panelsLabelled'),
      tickedCheck('Installation to the standards declared', 'compliesStandards'),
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
      signerOnPdf(installer),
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
