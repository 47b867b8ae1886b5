import type { FormSchema, Step } from '../../schema/types';
import { certRefField } from '../shared/cert-ref';
import { passedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import {
  customerSigner,
  declarationNote,
  type Signer,
  signerFields,
  signerOnPdf,
} from '../shared/declaration';
import { radioGroup, required, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions, yesNoNaOptions, yesNoOptions } from '../shared/options';
import { backflowDeviceOptions, fluidCategoryOptions } from '../shared/water-parts';

const installer: Signer = {
  role: 'Approved Contractor',
  nameKey: 'installerName',
  nameLabel: 'Installer name',
  signatureKey: 'installerSignature',
  dateKey: 'installerSignatureDate',
  required: true,
  dateDefaultsToToday: true,
  additionalInfo: [{ key: 'orgMembershipNo', label: 'Membership no.' }],
};

const client = customerSigner('Client', true);

const steps: Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Premises & Contractor',
    content: [
      {
        kind: 'section',
        key: 'certificate',
        title: 'Certificate Details',
        columns: 2,
        fields: [
          certRefField(),
          workDate('installationDate', 'Date work completed'),
          {
            key: 'notificationRoute',
            type: 'select',
            label: 'Notification route',
            helpText:
              'Regulation 5 work needs prior consent unless done by an approved contractor, who certifies it instead',
            options: [
              { value: 'self_certified', label: 'Self-certified by approved contractor' },
              { value: 'prior_consent', label: 'Prior consent from the water undertaker' },
              { value: 'not_notifiable', label: 'Not notifiable work' },
            ],
            validation: { required: true },
          },
          {
            key: 'waterUndertaker',
            type: 'text',
            label: 'Water undertaker',
            placeholder: 'e.g. Severn Trent Water',
          },
          {
            key: 'consentReference',
            type: 'text',
            label: 'Consent reference',
            visibleWhen: { field: 'notificationRoute', op: 'eq', value: 'prior_consent' },
          },
        ],
      },
      {
        kind: 'section',
        key: 'premises',
        title: 'Premises & Client',
        columns: 2,
        fields: [
          {
            key: 'propertyAddress',
            type: 'text',
            label: 'Address of premises',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'propertyType',
            type: 'select',
            label: 'Type of premises',
            options: [
              { value: 'house', label: 'House' },
              { value: 'flat', label: 'Flat' },
              { value: 'commercial', label: 'Commercial' },
              { value: 'agricultural', label: 'Agricultural' },
              { value: 'other', label: 'Other' },
            ],
          },
          { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
          { key: 'clientPhone', type: 'text', label: 'Client phone' },
          { key: 'clientEmail', type: 'text', label: 'Client email' },
        ],
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Approved Contractor',
        columns: 2,
        fields: [
          {
            key: 'installerCompany',
            type: 'text',
            label: 'Business name',
            colSpan: 2,
            validation: { required: true },
          },
          { key: 'orgAddress', type: 'text', label: 'Business address', colSpan: 2 },
          { key: 'orgContact', type: 'text', label: 'Business phone' },
          {
            key: 'orgScheme',
            type: 'text',
            label: 'Approved contractor scheme',
            placeholder: 'e.g. WIAPS, APHC, CIPHE',
          },
          {
            key: 'orgMembershipNo',
            type: 'text',
            label: 'Scheme membership number',
            validation: { required: true },
          },
        ],
      },
    ],
  },
  {
    key: 'work',
    label: 'Work Details',
    title: 'Work Carried Out',
    content: [
      {
        kind: 'section',
        key: 'scope',
        title: 'Scope of Work',
        columns: 2,
        fields: [
          {
            key: 'workCategory',
            type: 'select',
            label: 'Category of work',
            options: [
              { value: 'new_installation', label: 'New installation' },
              { value: 'alteration', label: 'Alteration' },
              { value: 'extension', label: 'Extension' },
              { value: 'replacement', label: 'Replacement of fittings' },
              { value: 'repair', label: 'Repair' },
            ],
            validation: { required: true },
          },
          {
            key: 'locationOfWork',
            type: 'text',
            label: 'Location of work within the premises',
            placeholder: 'e.g. Kitchen and first-floor bathroom',
          },
          {
            key: 'workDescription',
            type: 'textarea',
            label: 'Description of work',
            colSpan: 2,
            validation: { required: true },
          },
          {
            key: 'fittingsInstalled',
            type: 'textarea',
            label: 'Water fittings and appliances installed',
            placeholder:
              'e.g. Combination boiler, 2 × WC suites, outside tap with double check valve',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'supply',
        title: 'Supply & Pipework',
        columns: 2,
        fields: [
          {
            key: 'supplyType',
            type: 'select',
            label: 'Source of supply',
            options: [
              { value: 'mains', label: 'Public mains' },
              { value: 'private', label: 'Private supply (well, borehole, spring)' },
              { value: 'both', label: 'Both' },
            ],
          },
          {
            key: 'staticPressure',
            type: 'number',
            label: 'Static pressure at the stop valve',
            suffix: 'bar',
            validation: { min: 0, max: 16 },
          },
          {
            key: 'flowRate',
            type: 'number',
            label: 'Flow rate at the stop valve',
            suffix: 'l/min',
            validation: { min: 0, max: 200 },
          },
          {
            key: 'pipeMaterial',
            type: 'select',
            label: 'Main pipe material',
            options: [
              { value: 'copper', label: 'Copper' },
              { value: 'pe_x', label: 'PE-X' },
              { value: 'pb', label: 'Polybutylene' },
              { value: 'mdpe', label: 'MDPE (underground)' },
              { value: 'pvc_u', label: 'PVC-U' },
              { value: 'stainless', label: 'Stainless steel' },
              { value: 'mixed', label: 'Mixed' },
            ],
          },
          {
            key: 'pipeSizes',
            type: 'text',
            label: 'Pipe sizes',
            placeholder: 'e.g. 25 mm MDPE, 22 mm and 15 mm copper',
          },
          {
            key: 'undergroundDepth',
            type: 'number',
            label: 'Depth of new underground pipe',
            suffix: 'mm',
            helpText: 'Between 750 and 1350 mm below finished ground; leave blank if none was laid',
            validation: { min: 0, max: 3000 },
          },
          {
            key: 'stopValveLocation',
            type: 'text',
            label: 'Location of internal stop valve',
            colSpan: 2,
          },
        ],
      },
      {
        kind: 'section',
        key: 'backflow',
        title: 'Backflow Protection',
        columns: 2,
        fields: [
          select(
            'highestFluidCategory',
            'Highest fluid category at any point of use',
            fluidCategoryOptions,
            required,
          ),
          select('backflowDevice', 'Backflow protection provided', backflowDeviceOptions, required),
          {
            key: 'backflowDeviceLocation',
            type: 'text',
            label: 'Location of backflow devices',
            colSpan: 2,
            visibleWhen: { field: 'backflowDevice', op: 'neq', value: 'none_required' },
          },
          select(
            'nonPotableSupplies',
            'Non-potable water (rain, grey or private) on the premises',
            yesNoOptions,
          ),
          select('nonPotableLabelled', 'Non-potable pipework marked and labelled', yesNoNaOptions, {
            visibleWhen: { field: 'nonPotableSupplies', op: 'eq', value: 'yes' },
          }),
        ],
      },
    ],
  },
  {
    key: 'compliance',
    label: 'Compliance',
    title: 'Compliance with the Water Fittings Regulations',
    content: [
      {
        kind: 'section',
        key: 'materials',
        title: 'Materials & Workmanship',
        columns: 2,
        fields: [
          yesNo(
            'fittingsApproved',
            'All fittings WRAS-approved or otherwise of appropriate quality (Regulation 4)',
          ),
          yesNo('workmanlike', 'Installed in a workmanlike manner (BS EN 806, BS 8558)'),
          yesNoNa('frostProtection', 'Pipes and fittings protected against freezing'),
          yesNo(
            'contaminationAvoided',
            'No contamination from materials (no lead solder, approved jointing compounds)',
          ),
          yesNo('accessibleForMaintenance', 'Fittings and valves accessible for maintenance'),
          yesNo(
            'crossConnectionAbsent',
            'No cross-connection between wholesome and non-wholesome water',
          ),
          yesNoNa(
            'wcFlushCompliant',
            'WC flushing cisterns 6 litres maximum, dual flush 4 litres or less on reduced',
          ),
        ],
      },
      {
        kind: 'section',
        key: 'testing',
        title: 'Testing, Flushing & Disinfection (BS EN 806-4)',
        columns: 2,
        fields: [
          {
            key: 'testMethod',
            type: 'select',
            label: 'Pressure test method',
            options: [
              { value: 'test_a', label: 'Test procedure A — rigid pipes' },
              { value: 'test_b', label: 'Test procedure B — plastic pipes ≤ 63 mm' },
              { value: 'test_c', label: 'Test procedure C — plastic pipes > 63 mm' },
            ],
          },
          {
            key: 'testPressure',
            type: 'number',
            label: 'Test pressure',
            suffix: 'bar',
            helpText: '1.5 × the maximum working pressure',
            validation: { min: 0, max: 25 },
          },
          {
            key: 'testDuration',
            type: 'number',
            label: 'Test duration',
            suffix: 'min',
            validation: { min: 0, max: 240 },
          },
          radioGroup('pressureTestResult', 'Pressure test result', passFailNaOptions, required),
          yesNo('flushed', 'System flushed with wholesome water'),
          {
            key: 'disinfected',
            type: 'radio-group',
            label: 'System disinfected (BS EN 806-4 / BS 8558)',
            helpText:
              'Needed for new installations and major extensions, not for minor alterations',
            options: yesNoNaOptions,
          },
          {
            key: 'complianceNotes',
            type: 'textarea',
            label: 'Notes and departures',
            colSpan: 2,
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
        title: 'Approved Contractor Declaration',
        fields: [
          declarationNote(
            'I certify that the work described above complies with the Water Supply (Water Fittings) Regulations 1999. A copy of this certificate must be kept by the occupier and sent to the water undertaker.',
          ),
          ...signerFields(installer),
        ],
      },
      {
        kind: 'section',
        key: 'clientAcknowledgement',
        title: 'Client Acknowledgement',
        fields: [
          {
            key: 'handoverInstructions',
            type: 'checkbox',
            label: 'Operating and maintenance instructions handed to the client',
          },
          ...signerFields(client),
        ],
      },
      {
        kind: 'section',
        key: 'notification',
        title: 'Copy to Water Undertaker',
        columns: 2,
        fields: [
          select('undertakerNotified', 'Copy sent to the water undertaker', yesNoNaOptions),
          {
            key: 'undertakerNotifiedDate',
            type: 'date',
            label: 'Date sent',
            visibleWhen: { field: 'undertakerNotified', op: 'eq', value: 'yes' },
          },
        ],
      },
    ],
  },
];

const title = 'Water Regulations Compliance Certificate';

const schema: FormSchema = {
  typeCode: 'WS-01',
  country: 'GB',
  title,
  version: 2,
  issueDateField: 'installationDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'Water Supply (Water Fittings) Regulations 1999',
    items: [
      { label: 'Date of completion recorded', field: 'installationDate' },
      { label: 'Address of premises recorded', field: 'propertyAddress' },
      { label: 'Approved contractor membership number', field: 'orgMembershipNo' },
      { label: 'Work described', field: 'workDescription' },
      yesCheck('Fittings of appropriate quality and standard (Regulation 4)', 'fittingsApproved'),
      yesCheck('Installed in a workmanlike manner', 'workmanlike'),
      yesOrNaCheck('Protected against freezing', 'frostProtection'),
      yesCheck('No cross-connection to non-wholesome water', 'crossConnectionAbsent'),
      { label: 'Backflow protection matched to fluid category', field: 'backflowDevice' },
      passedCheck('Pressure test passed', 'pressureTestResult'),
      yesCheck('System flushed', 'flushed'),
      { label: 'Signed by the approved contractor', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title,
    subtitle: 'Water Supply (Water Fittings) Regulations 1999 — Regulation 5',
    certRefField: 'certRef',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Date of Completion', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'installerCompany', label: 'Approved Contractor' },
    ],
    disclaimer:
      'Issued by an approved contractor under Regulation 5(3). Keep this certificate with the property records.',
    signatures: [signerOnPdf(installer), signerOnPdf(client)],
  }),
};

export default schema;
