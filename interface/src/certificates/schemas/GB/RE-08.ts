import type { FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signerFields, signerOnPdf } from '../shared/declaration';
import { mcsCertificateField, systemSizeField } from '../shared/electrical-pv-parts';
import { radioGroup, required, workDate } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions, yesNoOptions } from '../shared/options';

const installer = issuerSigner('Installer', 'installer', {
  additionalInfo: [{ key: 'mcsCertNumber', label: 'MCS No.' }],
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Installation Details',
    content: [
      {
        kind: 'section',
        key: 'installationDetails',
        columns: 2,
        fields: [
          requiredCertRefField('Checklist reference', 'e.g. PVC-2025-001'),
          workDate('installationDate', 'Installation date'),
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          {
            key: 'propertyAddress',
            type: 'textarea',
            label: 'Installation address',
            validation: { required: true },
          },
          mcsCertificateField,
          systemSizeField,
        ],
      },
    ],
  },
  {
    key: 'preInstall',
    label: 'Pre-Install',
    title: 'Before Installation (MCS MIS 3002)',
    content: [
      {
        kind: 'section',
        key: 'preInstallChecks',
        columns: 2,
        fields: [
          radioGroup(
            'siteSurveyCompleted',
            'Site survey completed and recorded',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'structuralAssessment',
            'Roof structure assessed for the added load',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'shadingAnalysis',
            'Shade assessment carried out (MCS shade factor)',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'performanceEstimate',
            'MCS standard performance estimate given to the client',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'dnoApplication',
            'DNO approval or G98 connect-and-notify route confirmed',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'planningChecked',
            'Permitted development or planning consent confirmed',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'buildingRegsNotified',
            'Building Regulations notification arranged through the scheme',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'consumerCodeContract',
            'Consumer code contract and cancellation rights given',
            yesNoOptions,
            required,
          ),
        ],
      },
    ],
  },
  {
    key: 'roofMounting',
    label: 'Roof & Mounting',
    title: 'Roof & Mounting System (MCS 012)',
    content: [
      {
        kind: 'section',
        key: 'mountingDetails',
        columns: 2,
        fields: [
          {
            key: 'roofType',
            type: 'select',
            label: 'Roof covering',
            options: [
              { value: 'concrete_tile', label: 'Concrete tile' },
              { value: 'clay_tile', label: 'Clay tile' },
              { value: 'slate', label: 'Slate' },
              { value: 'metal', label: 'Metal sheet' },
              { value: 'flat', label: 'Flat roof membrane' },
            ],
          },
          {
            key: 'mountingSystem',
            type: 'text',
            label: 'Mounting system (make / type)',
            placeholder: 'e.g. Renusol VS+',
          },
          radioGroup(
            'fixingsPerManufacturer',
            "Fixings spaced and installed to the manufacturer's instructions",
            yesNoOptions,
            required,
          ),
          radioGroup(
            'windLoadCalc',
            'Wind and snow load calculation done (BS EN 1991)',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'weatherproofing',
            'Roof weathertightness restored at every fixing',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'edgeZonesClearance',
            'Array kept clear of the roof edge zones',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'moduleClampingZones',
            'Modules clamped within their permitted zones',
            yesNoOptions,
            required,
          ),
          radioGroup('birdProtection', 'Bird mesh fitted', yesNoNaOptions, required),
          radioGroup('arrayBonding', 'Array frame bonded where required', yesNoNaOptions, required),
        ],
      },
    ],
  },
  {
    key: 'electrical',
    label: 'Electrical',
    title: 'Electrical Installation',
    content: [
      {
        kind: 'section',
        key: 'dcSide',
        title: 'DC Side',
        columns: 2,
        fields: [
          radioGroup(
            'dcCableType',
            'Double-insulated, UV-stable solar DC cable used',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'dcConnectorsMatched',
            'Mated DC connectors of the same make and type',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'dcIsolatorInstalled',
            'DC isolator installed next to the inverter',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'cablesSupported',
            'Cables supported and protected along their route',
            yesNoOptions,
            required,
          ),
        ],
      },
      {
        kind: 'section',
        key: 'acSide',
        title: 'Inverter & AC Side',
        columns: 2,
        fields: [
          { key: 'inverterLocation', type: 'text', label: 'Inverter location' },
          radioGroup(
            'inverterVentilation',
            'Inverter ventilation clearances kept',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'acIsolatorInstalled',
            'Lockable AC isolator installed',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'spdInstalled',
            'Surge protection installed where required',
            yesNoNaOptions,
            required,
          ),
          radioGroup(
            'labelsFitted',
            'Dual supply and DC warning labels fitted',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'eicIssued',
            'BS 7671 Electrical Installation Certificate issued',
            yesNoOptions,
            required,
          ),
          {
            key: 'eicReference',
            type: 'text',
            label: 'EIC reference',
            visibleWhen: { field: 'eicIssued', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
  {
    key: 'commissioning',
    label: 'Commissioning',
    title: 'Commissioning & Registration',
    content: [
      {
        kind: 'section',
        key: 'commissioningChecks',
        columns: 2,
        fields: [
          radioGroup(
            'stringVocRecorded',
            'String open-circuit voltages measured and recorded',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'irTestsPassed',
            'DC insulation resistance tests passed',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'inverterCommissioned',
            'Inverter commissioned to the G98/G99 settings',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'exportVerified',
            'Generation and export verified on the inverter display',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'generationMeter',
            'MID-approved generation meter installed',
            yesNoOptions,
            required,
          ),
          radioGroup(
            'handoverPackProvided',
            'Handover pack given to the client',
            yesNoOptions,
            required,
          ),
          radioGroup('dnoNotified', 'DNO notified of the connection', yesNoOptions, required),
          radioGroup(
            'mcsRegistered',
            'Installation registered on the MCS database',
            yesNoOptions,
            required,
          ),
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declaration',
    title: 'Installer Declaration',
    content: [
      {
        kind: 'section',
        key: 'installer',
        columns: 2,
        fields: [
          {
            key: 'installerName',
            type: 'text',
            label: 'Installer name',
            validation: { required: true },
          },
          { key: 'installerCompany', type: 'text', label: 'Company' },
          { key: 'mcsCertNumber', type: 'text', label: 'MCS certification number' },
          { key: 'remarks', type: 'textarea', label: 'Remarks' },
          ...signerFields(installer),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'RE-08',
  country: 'GB',
  title: 'Solar PV Installation Checklist',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'Solar PV Installation Sign-off',
    items: [
      yesCheck('Site survey completed', 'siteSurveyCompleted'),
      yesCheck('Roof structure assessed', 'structuralAssessment'),
      yesCheck('Shade assessment carried out', 'shadingAnalysis'),
      yesCheck('Performance estimate given', 'performanceEstimate'),
      yesCheck('DNO route confirmed', 'dnoApplication'),
      yesCheck('Planning position confirmed', 'planningChecked'),
      yesCheck('Building Regulations notification arranged', 'buildingRegsNotified'),
      yesCheck('Consumer code contract given', 'consumerCodeContract'),
      yesCheck("Fixings to the manufacturer's instructions", 'fixingsPerManufacturer'),
      yesCheck('Wind and snow loads calculated', 'windLoadCalc'),
      yesCheck('Roof weathertight', 'weatherproofing'),
      yesCheck('Modules clamped within their zones', 'moduleClampingZones'),
      yesOrNaCheck('Array bonded where required', 'arrayBonding'),
      yesCheck('Solar DC cable used', 'dcCableType'),
      yesCheck('DC connectors matched', 'dcConnectorsMatched'),
      yesCheck('DC isolator installed', 'dcIsolatorInstalled'),
      yesCheck('AC isolator installed', 'acIsolatorInstalled'),
      yesCheck('Inverter ventilated', 'inverterVentilation'),
      yesCheck('Cables supported and protected', 'cablesSupported'),
      yesCheck('Warning labels fitted', 'labelsFitted'),
      yesCheck('EIC issued', 'eicIssued'),
      yesCheck('String voltages recorded', 'stringVocRecorded'),
      yesCheck('Insulation resistance tests passed', 'irTestsPassed'),
      yesCheck('Inverter commissioned', 'inverterCommissioned'),
      yesCheck('Export verified', 'exportVerified'),
      yesCheck('Generation meter installed', 'generationMeter'),
      yesCheck('Handover pack given', 'handoverPackProvided'),
      yesCheck('DNO notified', 'dnoNotified'),
      yesCheck('Registered with MCS', 'mcsRegistered'),
      { label: 'Installer signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Solar PV Installation Checklist',
    subtitle: 'MCS MIS 3002 — Solar photovoltaic microgeneration systems',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Checklist Ref' },
      { key: 'installationDate', label: 'Installed', format: 'date' },
      { key: 'clientName', label: 'Client' },
      { key: 'propertyAddress', label: 'Address' },
      { key: 'systemSizeKwp', label: 'System Size (kWp)' },
      { key: 'mcsCertificateNumber', label: 'MCS Certificate' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [signerOnPdf(installer)],
  }),
};

export default schema;
