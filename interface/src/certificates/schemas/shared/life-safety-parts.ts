import type {
  ChecklistItem,
  Field,
  FieldOption,
  PdfLayout,
  PdfSignature,
  PdfValueField,
  SectionContent,
  Step,
} from '../../schema/types';
import { signatureWithDate } from './declaration';
import { pdfFromSteps } from './layout';
import { passFailOptions, securitySchemeOptions } from './life-safety-options';
import { passFailNaOptions } from './options';

// Blocks that fire alarm, emergency lighting and security certificates share: the
// reference and date every certificate opens with, the client and premises, and the
// contractor who signs. The keys are the ones the form engine pre-fills from the profile,
// the organisation and the chosen property.

export interface CertificateBlock {
  /** The date field that becomes the certificate's issue date. */
  readonly dateKey: string;
  readonly dateLabel: string;
  /** Further fields asked beside the reference and date. */
  readonly extraFields?: readonly Field[];
}

/** The certificate reference and its issue date, which starts as the day the form opens. */
export function certificateSection(block: CertificateBlock): SectionContent {
  return {
    kind: 'section',
    key: 'certificateDetails',
    title: 'Certificate Details',
    columns: 2,
    fields: [
      {
        key: 'certRef',
        type: 'text',
        label: 'Certificate reference',
        validation: { required: true },
      },
      {
        key: block.dateKey,
        type: 'date',
        label: block.dateLabel,
        defaultValue: 'today',
        validation: { required: true },
      },
      ...(block.extraFields ?? []),
    ],
  };
}

/** The client and the premises the certificate is for. */
export const clientFields: readonly Field[] = [
  { key: 'clientName', type: 'text', label: 'Client name', validation: { required: true } },
  { key: 'clientPhone', type: 'text', label: 'Client phone' },
  { key: 'clientEmail', type: 'text', label: 'Client email' },
  {
    key: 'propertyAddress',
    type: 'text',
    label: 'Property address',
    colSpan: 2,
    validation: { required: true },
  },
];

export interface ContractorBlock {
  /** A pre-filled name key: `engineerName`, `installerName`, `testerName` or `assessorName`. */
  readonly nameKey: string;
  readonly nameLabel: string;
  /** A pre-filled company key; `orgName` unless the trade names its own. */
  readonly companyKey?: string;
  /** The third-party certification schemes a contractor of this trade may belong to. */
  readonly schemes: readonly FieldOption[];
}

/** The person signing, their business and the certification scheme it belongs to. */
export function contractorFields(block: ContractorBlock): Field[] {
  return [
    {
      key: block.nameKey,
      type: 'text',
      label: block.nameLabel,
      validation: { required: true },
    },
    { key: block.companyKey ?? 'orgName', type: 'text', label: 'Company name' },
    { key: 'orgAddress', type: 'textarea', label: 'Company address' },
    { key: 'orgContact', type: 'text', label: 'Company phone' },
    { key: 'orgScheme', type: 'select', label: 'Certification scheme', options: block.schemes },
    { key: 'orgMembershipNo', type: 'text', label: 'Scheme membership number' },
  ];
}

/** The installing company of a security system, whose staff insurers expect to be screened. */
export const securityInstallerFields: readonly Field[] = [
  ...contractorFields({
    nameKey: 'installerName',
    nameLabel: 'Installing engineer',
    companyKey: 'installerCompany',
    schemes: securitySchemeOptions,
  }),
  {
    key: 'engineerVetted',
    type: 'checkbox',
    label: 'Engineers security screened to BS 7858',
    colSpan: 2,
  },
];

/**
 * The installer of smoke, heat and carbon monoxide alarms, who signs for the work on the day;
 * the registration number is that of their electrical or gas scheme, when they have one.
 */
export const alarmInstallerSection: SectionContent = {
  kind: 'section',
  key: 'installer',
  title: 'Installer',
  columns: 2,
  fields: [
    { key: 'installerName', type: 'text', label: 'Installer name', validation: { required: true } },
    { key: 'installerCompany', type: 'text', label: 'Company' },
    { key: 'orgAddress', type: 'textarea', label: 'Company address' },
    { key: 'orgContact', type: 'text', label: 'Company phone' },
    { key: 'registrationNumber', type: 'text', label: 'Registration number' },
    ...signatureWithDate({
      signatureKey: 'installerSignature',
      signatureLabel: 'Installer signature',
      dateKey: 'installerSignatureDate',
      required: true,
      dateDefaultsToToday: true,
    }),
  ],
};

export interface CertificatePdf {
  readonly title: string;
  readonly subtitle: string;
  readonly coverFields: readonly PdfValueField[];
  readonly signatures: readonly PdfSignature[];
  readonly expiryDateField?: string;
}

const disclaimer =
  'This certificate records the work and the results found on the date shown. It is valid only when signed by the competent person named, and it should be kept with the records of the premises.';

/** A certificate PDF printing every recorded field, headed by the certificate reference. */
export function certificatePdf(steps: readonly Step[], layout: CertificatePdf): PdfLayout {
  return pdfFromSteps(steps, {
    title: layout.title,
    subtitle: layout.subtitle,
    coverFields: layout.coverFields,
    disclaimer,
    certRefField: 'certRef',
    signatures: layout.signatures,
    ...(layout.expiryDateField === undefined ? {} : { expiryDateField: layout.expiryDateField }),
  });
}

/** A test result; N/A is offered where the thing tested may not be fitted. */
export function testResultField(key: string, label: string, naAllowed = false): Field {
  return { key, type: 'select', label, options: naAllowed ? passFailNaOptions : passFailOptions };
}

/** A check met when the test recorded in `field` passed. */
export function passedCheck(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'eq', value: 'pass' } };
}

/** A check met when the question in `field` was answered yes. */
export function yesCheck(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'eq', value: 'yes' } };
}

/** A check met when the checkbox in `field` is ticked. */
export function tickedCheck(label: string, field: string): ChecklistItem {
  return { label, field, expect: { op: 'eq', value: true } };
}
