import type { Condition, FormSchema, Step } from '../../schema/types';
import { requiredCertRefField } from '../shared/cert-ref';
import { passedOrNaCheck, tickedCheck, yesCheck, yesOrNaCheck } from '../shared/checks';
import { issuerSigner, signatureWithDate, signerFields, signerOnPdf } from '../shared/declaration';
import { confirmation, select, workDate, yesNo, yesNoNa } from '../shared/fields';
import { pdfFromSteps, reviewFromSteps } from '../shared/layout';
import { passFailNaOptions } from '../shared/options';
import { clientContactFields } from '../shared/property';
import { installerFields, propertyAddressField } from '../shared/site-parts';

// Force limitation and safety edges apply only to power-operated shutters.
const powerOperated: Condition = {
  field: 'operation',
  op: 'notIn',
  value: ['manual_push', 'manual_gear'],
};

const installer = issuerSigner('Installing Engineer', 'installer', {
  additionalInfo: [{ key: 'dhfMembershipNo', label: 'DHF No.' }],
  signatureLabel: 'Engineer signature',
  dateLabel: 'Date',
});

const steps: readonly Step[] = [
  {
    key: 'projectClient',
    label: 'Project & Client',
    title: 'Property & Client',
    content: [
      {
        kind: 'section',
        key: 'project',
        columns: 2,
        fields: [
          requiredCertRefField('Certificate reference', 'e.g. RS-2025-042'),
          workDate('installationDate', 'Installation date'),
          propertyAddressField('Property address', { colSpan: 2 }),
          {
            key: 'shutterLocation',
            type: 'text',
            label: 'Opening',
            placeholder: 'e.g. Shop front, loading bay door 2',
            colSpan: 2,
            validation: { required: true },
          },
        ],
      },
      {
        kind: 'section',
        key: 'client',
        title: 'Client',
        columns: 3,
        fields: clientContactFields(),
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
          ...installerFields('Installing engineer'),
          {
            key: 'dhfMembershipNo',
            type: 'text',
            label: 'DHF membership number',
            helpText: 'Door & Hardware Federation',
          },
          {
            key: 'installerQualification',
            type: 'text',
            label: 'Engineer training',
            placeholder: 'e.g. DHF Diploma in Powered Door and Gate Safety',
          },
        ],
      },
    ],
  },
  {
    key: 'shutterDetails',
    label: 'Shutter',
    title: 'Shutter Details',
    content: [
      {
        kind: 'section',
        key: 'product',
        columns: 3,
        fields: [
          { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
          { key: 'model', type: 'text', label: 'Model' },
          {
            key: 'serialNumber',
            type: 'text',
            label: 'Serial number',
            validation: { required: true },
          },
          {
            key: 'shutterType',
            type: 'select',
            label: 'Curtain',
            options: [
              { value: 'steel_lath', label: 'Steel lath' },
              { value: 'aluminium_lath', label: 'Aluminium lath' },
              { value: 'perforated', label: 'Perforated / punched lath' },
              { value: 'grille', label: 'Grille' },
              { value: 'insulated', label: 'Insulated lath' },
              { value: 'fire', label: 'Fire shutter' },
              { value: 'high_speed', label: 'High-speed fabric' },
            ],
          },
          {
            key: 'operation',
            type: 'select',
            label: 'Operation',
            options: [
              { value: 'manual_push', label: 'Manual push-up' },
              { value: 'manual_gear', label: 'Manual gear / chain' },
              { value: 'electric_tubular', label: 'Electric tubular motor' },
              { value: 'electric_direct', label: 'Electric direct drive' },
              { value: 'electric_chain', label: 'Electric chain drive' },
            ],
            validation: { required: true },
          },
          { key: 'windClass', type: 'text', label: 'Wind load class (BS EN 12424)' },
          {
            key: 'widthMm',
            type: 'number',
            label: 'Opening width',
            suffix: 'mm',
            validation: { min: 0 },
          },
          {
            key: 'heightMm',
            type: 'number',
            label: 'Opening height',
            suffix: 'mm',
            validation: { min: 0 },
          },
          yesNo('fireRated', 'Fire-rated shutter'),
          {
            key: 'fireRating',
            type: 'text',
            label: 'Fire rating',
            placeholder: 'e.g. E240 to BS EN 1634-1',
            visibleWhen: { field: 'fireRated', op: 'eq', value: 'yes' },
          },
          {
            key: 'ceUkcaMarked',
            type: 'checkbox',
            label: 'UKCA/CE marked to BS EN 13241 with declaration of performance',
            colSpan: 2,
          },
        ],
      },
    ],
  },
  {
    key: 'installationChecks',
    label: 'Checks',
    title: 'Installation & Safety Checks',
    content: [
      {
        kind: 'section',
        key: 'mechanical',
        title: 'Mechanical',
        columns: 2,
        fields: [
          yesNo('fixingsSecure', 'Brackets and fixings secure in sound substrate'),
          yesNo('guidesPlumb', 'Guides plumb and curtain runs freely'),
          yesNoNa('barrelBalanced', 'Barrel springs tensioned and balanced'),
          yesNoNa('antiFallDevice', 'Anti-drop safety brake fitted'),
          yesNoNa('manualOverride', 'Manual override works'),
        ],
      },
      {
        kind: 'section',
        key: 'powered',
        title: 'Power Operation',
        columns: 2,
        fields: [
          yesNoNa('limitsSet', 'Open and close limits set'),
          yesNoNa('safetyEdgeFitted', 'Safety edge or photocells fitted and working'),
          select('forceTestResult', 'Closing force test (BS EN 12453)', passFailNaOptions),
          {
            key: 'forceTestReading',
            type: 'number',
            label: 'Highest dynamic force measured',
            suffix: 'N',
            helpText: 'Limits depend on the gap measured; see BS EN 12453',
            validation: { min: 0 },
            visibleWhen: powerOperated,
          },
          yesNoNa('electricalIsolation', 'Local isolator fitted; wiring certified'),
          yesNoNa('fireReleaseTested', 'Fire alarm release / fusible link drop tested', {
            visibleWhen: { field: 'fireRated', op: 'eq', value: 'yes' },
          }),
        ],
      },
    ],
  },
  {
    key: 'standardsCompliance',
    label: 'Standards',
    title: 'Standards & Handover',
    content: [
      {
        kind: 'section',
        key: 'standards',
        columns: 2,
        fields: [
          yesNo('compliesEn13241', 'Product conforms to BS EN 13241'),
          yesNoNa('compliesEn12453', 'Safe in use to BS EN 12453 (power operated)'),
          {
            key: 'riskAssessmentDone',
            type: 'checkbox',
            label: 'Site risk assessment completed',
          },
          {
            key: 'technicalFileRef',
            type: 'text',
            label: 'Declaration of conformity / technical file',
          },
          {
            key: 'userInstructionsGiven',
            type: 'checkbox',
            label: 'User instructions and logbook handed over; user shown safe operation',
            colSpan: 2,
          },
          {
            key: 'maintenanceInterval',
            type: 'select',
            label: 'Recommended service interval',
            options: [
              { value: '6', label: 'Every 6 months' },
              { value: '12', label: 'Every 12 months' },
            ],
          },
          { key: 'nextServiceDate', type: 'date', label: 'Next service due' },
        ],
      },
    ],
  },
  {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [
      {
        kind: 'section',
        key: 'signatures',
        columns: 2,
        fields: [
          confirmation(
            'installerDeclaration',
            'The shutter was installed, tested and handed over in accordance with the manufacturer’s instructions and the standards stated',
            { colSpan: 2 },
          ),
          ...signerFields(installer),
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Client signature',
            dateKey: 'clientSignatureDate',
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'SP-04',
  country: 'GB',
  title: 'Roller Shutter Installation Certificate',
  version: 1,
  issueDateField: 'installationDate',
  steps,
  complianceChecklist: {
    title: 'SP-04 Compliance Requirements',
    items: [
      { label: 'Property address recorded', field: 'propertyAddress' },
      { label: 'Client named', field: 'clientName' },
      { label: 'Installing engineer named', field: 'installerName' },
      { label: 'Serial number recorded', field: 'serialNumber' },
      tickedCheck('Product UKCA/CE marked', 'ceUkcaMarked'),
      yesCheck('Fixings secure', 'fixingsSecure'),
      yesCheck('Guides plumb', 'guidesPlumb'),
      yesOrNaCheck('Limits set where powered', 'limitsSet'),
      yesOrNaCheck('Safety edge working where powered', 'safetyEdgeFitted'),
      passedOrNaCheck('Force test passed where powered', 'forceTestResult'),
      yesOrNaCheck('Anti-drop device fitted where needed', 'antiFallDevice'),
      yesCheck('Conforms to BS EN 13241', 'compliesEn13241'),
      tickedCheck('User instructions handed over', 'userInstructionsGiven'),
      tickedCheck('Installer declaration confirmed', 'installerDeclaration'),
      { label: 'Engineer signed', field: 'installerSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: pdfFromSteps(steps, {
    title: 'Roller Shutter Installation Certificate',
    subtitle: 'BS EN 13241 Industrial, commercial and garage doors — BS EN 12453 Safety in use',
    certRefField: 'certRef',
    expiryDateField: 'nextServiceDate',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'installationDate', label: 'Installed', format: 'date' },
      { key: 'propertyAddress', label: 'Property' },
      { key: 'shutterLocation', label: 'Opening' },
      { key: 'clientName', label: 'Client' },
      { key: 'operation', label: 'Operation', format: 'enum' },
      { key: 'installerCompany', label: 'Installer' },
    ],
    signatures: [
      signerOnPdf(installer),
      {
        label: 'Client',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
