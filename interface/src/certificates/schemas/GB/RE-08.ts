import type { FormSchema, Step } from '../../schema/types';
import { signatureWithDate } from '../shared/declaration';
import {
  mcsCertificateField,
  mustBeYes,
  systemSizeField,
  yesNoQuestion,
} from '../shared/electrical-pv-parts';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { yesNoNaOptions } from '../shared/options';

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
          {
            key: 'certRef',
            type: 'text',
            label: 'Checklist reference',
            placeholder: 'e.g. PVC-2025-001',
            validation: { required: true },
          },
          {
            key: 'installationDate',
            type: 'date',
            label: 'Installation date',
            defaultValue: 'today',
            validation: { required: true },
          },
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
          yesNoQuestion('siteSurveyCompleted', 'Site survey completed and recorded'),
          yesNoQuestion('structuralAssessment', 'Roof structure assessed for the added load'),
          yesNoQuestion('shadingAnalysis', 'Shade assessment carried out (MCS shade factor)'),
          yesNoQuestion(
            'performanceEstimate',
            'MCS standard performance estimate given to the client',
          ),
          yesNoQuestion('dnoApplication', 'DNO approval or G98 connect-and-notify route confirmed'),
          yesNoQuestion('planningChecked', 'Permitted development or planning consent confirmed'),
          yesNoQuestion(
            'buildingRegsNotified',
            'Building Regulations notification arranged through the scheme',
          ),
          yesNoQuestion(
            'consumerCodeContract',
            'Consumer code contract and cancellation rights given',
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
          yesNoQuestion(
            'fixingsPerManufacturer',
            "Fixings spaced and installed to the manufacturer's instructions",
          ),
          yesNoQuestion('windLoadCalc', 'Wind and snow load calculation done (BS EN 1991)'),
          yesNoQuestion('weatherproofing', 'Roof weathertightness restored at every fixing'),
          yesNoQuestion('edgeZonesClearance', 'Array kept clear of the roof edge zones'),
          yesNoQuestion('moduleClampingZones', 'Modules clamped within their permitted zones'),
          yesNoQuestion('birdProtection', 'Bird mesh fitted', yesNoNaOptions),
          yesNoQuestion('arrayBonding', 'Array frame bonded where required', yesNoNaOptions),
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
          yesNoQuestion('dcCableType', 'Double-insulated, UV-stable solar DC cable used'),
          yesNoQuestion('dcConnectorsMatched', 'Mated DC connectors of the same make and type'),
          yesNoQuestion('dcIsolatorInstalled', 'DC isolator installed next to the inverter'),
          yesNoQuestion('cablesSupported', 'Cables supported and protected along their route'),
        ],
      },
      {
        kind: 'section',
        key: 'acSide',
        title: 'Inverter & AC Side',
        columns: 2,
        fields: [
          { key: 'inverterLocation', type: 'text', label: 'Inverter location' },
          yesNoQuestion('inverterVentilation', 'Inverter ventilation clearances kept'),
          yesNoQuestion('acIsolatorInstalled', 'Lockable AC isolator installed'),
          yesNoQuestion(
            'spdInstalled',
            'Surge protection installed where required',
            yesNoNaOptions,
          ),
          yesNoQuestion('labelsFitted', 'Dual supply and DC warning labels fitted'),
          yesNoQuestion('eicIssued', 'BS 7671 Electrical Installation Certificate issued'),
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
          yesNoQuestion('stringVocRecorded', 'String open-circuit voltages measured and recorded'),
          yesNoQuestion('irTestsPassed', 'DC insulation resistance tests passed'),
          yesNoQuestion('inverterCommissioned', 'Inverter commissioned to the G98/G99 settings'),
          yesNoQuestion('exportVerified', 'Generation and export verified on the inverter display'),
          yesNoQuestion('generationMeter', 'MID-approved generation meter installed'),
          yesNoQuestion('handoverPackProvided', 'Handover pack given to the client'),
          yesNoQuestion('dnoNotified', 'DNO notified of the connection'),
          yesNoQuestion('mcsRegistered', 'Installation registered on the MCS database'),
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
          { key: 'orgMembershipNo', type: 'text', label: 'MCS certification number' },
          { key: 'remarks', type: 'textarea', label: 'Remarks' },
          ...signatureWithDate({
            signatureKey: 'installerSignature',
            signatureLabel: 'Installer signature',
            dateKey: 'installerSignatureDate',
            required: true,
            dateDefaultsToToday: true,
          }),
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
      mustBeYes('Site survey completed', 'siteSurveyCompleted'),
      mustBeYes('Roof structure assessed', 'structuralAssessment'),
      mustBeYes('Shade assessment carried out', 'shadingAnalysis'),
      mustBeYes('Performance estimate given', 'performanceEstimate'),
      mustBeYes('DNO route confirmed', 'dnoApplication'),
      mustBeYes('Planning position confirmed', 'planningChecked'),
      mustBeYes('Building Regulations notification arranged', 'buildingRegsNotified'),
      mustBeYes('Consumer code contract given', 'consumerCodeContract'),
      mustBeYes("Fixings to the manufacturer's instructions", 'fixingsPerManufacturer'),
      mustBeYes('Wind and snow loads calculated', 'windLoadCalc'),
      mustBeYes('Roof weathertight', 'weatherproofing'),
      mustBeYes('Modules clamped within their zones', 'moduleClampingZones'),
      {
        label: 'Array bonded where required',
        field: 'arrayBonding',
        expect: { op: 'in', value: ['yes', 'na'] },
      },
      mustBeYes('Solar DC cable used', 'dcCableType'),
      mustBeYes('DC connectors matched', 'dcConnectorsMatched'),
      mustBeYes('DC isolator installed', 'dcIsolatorInstalled'),
      mustBeYes('AC isolator installed', 'acIsolatorInstalled'),
      mustBeYes('Inverter ventilated', 'inverterVentilation'),
      mustBeYes('Cables supported and protected', 'cablesSupported'),
      mustBeYes('Warning labels fitted', 'labelsFitted'),
      mustBeYes('EIC issued', 'eicIssued'),
      mustBeYes('String voltages recorded', 'stringVocRecorded'),
      mustBeYes('Insulation resistance tests passed', 'irTestsPassed'),
      mustBeYes('Inverter commissioned', 'inverterCommissioned'),
      mustBeYes('Export verified', 'exportVerified'),
      mustBeYes('Generation meter installed', 'generationMeter'),
      mustBeYes('Handover pack given', 'handoverPackProvided'),
      mustBeYes('DNO notified', 'dnoNotified'),
      mustBeYes('Registered with MCS', 'mcsRegistered'),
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
    signatures: [
      {
        label: 'Installer',
        signatureKey: 'installerSignature',
        nameKey: 'installerName',
        dateKey: 'installerSignatureDate',
        additionalInfo: [{ key: 'orgMembershipNo', label: 'MCS No.' }],
      },
    ],
  }),
};

export default schema;
