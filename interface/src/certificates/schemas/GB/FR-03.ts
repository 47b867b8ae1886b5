import type { FormSchema, Section, Step } from '../../schema/types';
import { tickedCheck, yesCheck } from '../shared/checks';
import { signatureWithDate } from '../shared/declaration';
import { confirmation, required, select } from '../shared/fields';
import { blankItem } from '../shared/items';
import { reviewFromSteps } from '../shared/layout';
import {
  emergencyLightingSchemeOptions,
  emergencySystemFields,
  luminaireCategoryOptions,
  operatingModeOptions,
  ratedDurationOptions,
} from '../shared/life-safety-options';
import {
  certificatePdf,
  certificateSection,
  clientFields,
  contractorFields,
} from '../shared/life-safety-parts';
import {
  passFailNaOptions,
  passFailOptions,
  yesNoNaOptions,
  yesNoOptions,
} from '../shared/options';

const luminaireSections: readonly Section[] = [
  {
    key: 'luminaire',
    title: 'Luminaire',
    columns: 2,
    fields: [
      {
        key: 'location',
        type: 'text',
        label: 'Location',
        placeholder: 'e.g. Ground floor stair, final exit',
        validation: { required: true },
      },
      select('luminaireType', 'Purpose', luminaireCategoryOptions, required),
      select('mode', 'Mode', operatingModeOptions),
      select('duration', 'Duration', ratedDurationOptions),
      { key: 'manufacturer', type: 'text', label: 'Manufacturer' },
      { key: 'model', type: 'text', label: 'Model' },
      {
        key: 'lampType',
        type: 'select',
        label: 'Light source',
        options: [
          { value: 'led', label: 'LED' },
          { value: 'fluorescent', label: 'Fluorescent' },
          { value: 'other', label: 'Other' },
        ],
      },
    ],
  },
  {
    key: 'luminaireTests',
    title: 'Tests',
    columns: 2,
    fields: [
      select('functionalTest', 'Functional test', passFailOptions),
      select('durationTest', 'Full duration test', passFailNaOptions),
    ],
  },
];

const steps: readonly Step[] = [
  {
    key: 'meta',
    label: 'Certificate',
    title: 'Certificate, Premises & Contractor',
    content: [
      certificateSection({
        dateKey: 'testDate',
        dateLabel: 'Date of verification test',
        extraFields: [
          {
            key: 'workType',
            type: 'select',
            label: 'Work covered',
            options: [
              { value: 'new', label: 'New installation' },
              { value: 'extension', label: 'Extension to an existing system' },
              { value: 'alteration', label: 'Alteration to an existing system' },
            ],
            validation: { required: true },
          },
        ],
      }),
      {
        kind: 'section',
        key: 'premises',
        title: 'Client & Premises',
        columns: 2,
        fields: [
          ...clientFields,
          {
            key: 'premisesUse',
            type: 'select',
            label: 'Use of premises',
            options: [
              { value: 'office', label: 'Office' },
              { value: 'shop', label: 'Shop / retail' },
              { value: 'residential_common', label: 'Residential common parts' },
              { value: 'hotel', label: 'Hotel / hostel (sleeping risk)' },
              { value: 'healthcare', label: 'Healthcare' },
              { value: 'education', label: 'Education' },
              { value: 'assembly', label: 'Assembly / entertainment' },
              { value: 'industrial', label: 'Industrial / storage' },
              { value: 'other', label: 'Other' },
            ],
          },
        ],
      },
      {
        kind: 'section',
        key: 'contractor',
        title: 'Verifying Contractor',
        columns: 2,
        fields: contractorFields({
          nameKey: 'engineerName',
          nameLabel: 'Verifying engineer',
          schemes: emergencyLightingSchemeOptions,
        }),
      },
    ],
  },
  {
    key: 'system',
    label: 'System',
    title: 'Emergency Lighting System',
    content: [
      {
        kind: 'section',
        key: 'systemDetails',
        title: 'System',
        columns: 2,
        fields: [
          ...emergencySystemFields,
          {
            key: 'centralBatteryLocation',
            type: 'text',
            label: 'Central battery location',
            visibleWhen: { field: 'systemType', op: 'in', value: ['central_battery', 'mixed'] },
          },
          {
            key: 'luminaireCount',
            type: 'number',
            label: 'Number of emergency luminaires',
            validation: { min: 0 },
          },
          {
            key: 'exitSignCount',
            type: 'number',
            label: 'Number of exit signs',
            validation: { min: 0 },
          },
          {
            key: 'fireRiskAssessmentRef',
            type: 'text',
            label: 'Fire risk assessment the design is based on',
          },
          { key: 'designDrawingsRef', type: 'text', label: 'As-fitted drawing reference' },
        ],
      },
      {
        kind: 'section',
        key: 'systemProvisions',
        title: 'Provisions',
        fields: [
          { key: 'logbookProvided', type: 'checkbox', label: 'Log book provided on site' },
          {
            key: 'testFacilitiesProvided',
            type: 'checkbox',
            label: 'Test facilities provided (key switches or automatic test system)',
          },
        ],
      },
    ],
  },
  {
    key: 'luminaires',
    label: 'Luminaires',
    title: 'Schedule of Luminaires',
    content: [
      {
        kind: 'repeating',
        key: 'luminaires',
        itemLabel: 'Luminaire',
        titleTemplate: '{location}',
        minItems: 1,
        maxItems: 200,
        defaultItem: blankItem(luminaireSections, { durationTest: 'na' }),
        sections: luminaireSections,
      },
    ],
  },
  {
    key: 'testResults',
    label: 'Results',
    title: 'Verification Test Results',
    content: [
      {
        kind: 'section',
        key: 'functionalResults',
        title: 'Functional & Duration Tests',
        columns: 2,
        fields: [
          select(
            'functionalTestResult',
            'All luminaires lit on simulated supply failure',
            passFailOptions,
            required,
          ),
          select(
            'fullDurationTestDone',
            'Full rated duration test carried out',
            yesNoOptions,
            required,
          ),
          {
            key: 'durationAchieved',
            type: 'number',
            label: 'Duration achieved',
            suffix: 'min',
            validation: { min: 0 },
            visibleWhen: { field: 'fullDurationTestDone', op: 'eq', value: 'yes' },
          },
          select('rechargeVerified', 'Charge indicators restored after the test', yesNoOptions),
        ],
      },
      {
        kind: 'section',
        key: 'illuminance',
        title: 'Illuminance (BS EN 1838)',
        columns: 3,
        fields: [
          {
            key: 'minEscapeRouteIlluminance',
            type: 'number',
            label: 'Minimum on escape route centre line',
            suffix: 'lux',
            helpText: 'At least 1 lux',
            validation: { min: 0 },
          },
          {
            key: 'minOpenAreaIlluminance',
            type: 'number',
            label: 'Minimum in open areas',
            suffix: 'lux',
            helpText: 'At least 0.5 lux on the floor, excluding a 0.5 m border',
            validation: { min: 0 },
          },
          {
            key: 'highRiskIlluminance',
            type: 'number',
            label: 'High risk task areas',
            suffix: 'lux',
            helpText: '10% of normal lighting and at least 15 lux',
            validation: { min: 0 },
          },
          select('exitSignsLegible', 'Exit signs legible in emergency mode', yesNoNaOptions),
        ],
      },
      {
        kind: 'section',
        key: 'defects',
        title: 'Defects',
        fields: [
          { key: 'defectsFound', type: 'textarea', label: 'Defects found' },
          { key: 'remedialActions', type: 'textarea', label: 'Remedial action taken' },
        ],
      },
    ],
  },
  {
    key: 'declarations',
    label: 'Declarations',
    title: 'Design, Installation & Verification Declarations',
    content: [
      {
        kind: 'section',
        key: 'design',
        title: 'Design',
        columns: 2,
        fields: [
          { key: 'designerName', type: 'text', label: 'Designer name' },
          { key: 'designerCompany', type: 'text', label: 'Designer company' },
          ...signatureWithDate({
            signatureKey: 'designSignature',
            signatureLabel: 'Designer signature',
            dateKey: 'designDate',
          }),
        ],
      },
      {
        kind: 'section',
        key: 'installation',
        title: 'Installation',
        columns: 2,
        fields: [
          { key: 'installerName', type: 'text', label: 'Installer name' },
          { key: 'installerCompany', type: 'text', label: 'Installer company' },
          ...signatureWithDate({
            signatureKey: 'installationSignature',
            signatureLabel: 'Installer signature',
            dateKey: 'installationDate',
            dateLabel: 'Date installation completed',
          }),
        ],
      },
      {
        kind: 'section',
        key: 'verification',
        title: 'Verification',
        fields: [
          {
            key: 'deviations',
            type: 'textarea',
            label: 'Departures from BS 5266-1 agreed with the client',
          },
          confirmation(
            'compliesBS5266',
            'The system has been verified and, save for any departures above, complies with BS 5266-1 and BS EN 1838',
          ),
          {
            key: 'responsiblePersonInstructed',
            type: 'checkbox',
            label: 'Responsible person shown the monthly and annual tests',
          },
          {
            key: 'drawingsHandedOver',
            type: 'checkbox',
            label: 'As-fitted drawings handed over',
          },
          {
            key: 'nextTestDue',
            type: 'date',
            label: 'Next periodic inspection and test due',
          },
          ...signatureWithDate({
            signatureKey: 'verificationSignature',
            signatureLabel: 'Verifying engineer signature',
            dateKey: 'verificationDate',
            required: true,
            dateDefaultsToToday: true,
          }),
          ...signatureWithDate({
            signatureKey: 'clientSignature',
            signatureLabel: 'Client / responsible person signature',
            dateKey: 'clientSignatureDate',
          }),
        ],
      },
    ],
  },
];

const schema: FormSchema = {
  typeCode: 'FR-03',
  country: 'GB',
  title: 'Emergency Lighting Certificate',
  version: 2,
  issueDateField: 'testDate',
  defaultValidityMonths: 12,
  steps,
  complianceChecklist: {
    title: 'BS 5266-1 Completion Requirements',
    items: [
      { label: 'Certificate reference provided', field: 'certRef' },
      { label: 'Premises address recorded', field: 'propertyAddress' },
      { label: 'Rated duration stated', field: 'ratedDuration' },
      { label: 'Luminaire schedule completed', field: 'luminaires' },
      { label: 'Simulated supply failure test result recorded', field: 'functionalTestResult' },
      yesCheck('Full rated duration test carried out', 'fullDurationTestDone'),
      {
        label: 'Escape route illuminance at least 1 lux',
        field: 'minEscapeRouteIlluminance',
        expect: { op: 'gte', value: 1 },
      },
      {
        label: 'Open area illuminance at least 0.5 lux',
        field: 'minOpenAreaIlluminance',
        expect: { op: 'gte', value: 0.5 },
      },
      tickedCheck('Log book provided on site', 'logbookProvided'),
      tickedCheck('Compliance with BS 5266-1 declared', 'compliesBS5266'),
      { label: 'Installer signed', field: 'installationSignature' },
      { label: 'Verifying engineer signed', field: 'verificationSignature' },
    ],
  },
  review: reviewFromSteps(steps),
  pdf: certificatePdf(steps, {
    title: 'Emergency Lighting Certificate',
    subtitle: 'BS 5266-1 · BS EN 1838 · BS EN 50172',
    expiryDateField: 'nextTestDue',
    coverFields: [
      { key: 'certRef', label: 'Certificate Ref' },
      { key: 'testDate', label: 'Verification Date', format: 'date' },
      { key: 'propertyAddress', label: 'Premises' },
      { key: 'clientName', label: 'Client' },
      { key: 'systemType', label: 'System', format: 'enum' },
      { key: 'ratedDuration', label: 'Rated Duration', format: 'enum' },
      { key: 'orgName', label: 'Contractor' },
    ],
    signatures: [
      {
        label: 'Designer',
        signatureKey: 'designSignature',
        nameKey: 'designerName',
        dateKey: 'designDate',
        additionalInfo: [{ key: 'designerCompany', label: 'Company' }],
      },
      {
        label: 'Installer',
        signatureKey: 'installationSignature',
        nameKey: 'installerName',
        dateKey: 'installationDate',
        additionalInfo: [{ key: 'installerCompany', label: 'Company' }],
      },
      {
        label: 'Verifying Engineer',
        signatureKey: 'verificationSignature',
        nameKey: 'engineerName',
        dateKey: 'verificationDate',
      },
      {
        label: 'Client / Responsible Person',
        signatureKey: 'clientSignature',
        nameKey: 'clientName',
        dateKey: 'clientSignatureDate',
      },
    ],
  }),
};

export default schema;
