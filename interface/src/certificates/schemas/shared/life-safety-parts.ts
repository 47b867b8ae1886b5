import type {
  Field,
  FieldOption,
  PdfLayout,
  PdfSignature,
  PdfValueField,
  SectionContent,
  Step,
} from '../../schema/types';
import { requiredCertRefField } from './cert-ref';
import { issuerSigner, signatureWithDate, type Signer, signerOnPdf } from './declaration';
import { required, select, workDate } from './fields';
import { pdfFromSteps } from './layout';
import { clientContactFields } from './property';
import { securitySchemeOptions, securityWorkTypeOptions } from './life-safety-options';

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
      requiredCertRefField('Certificate reference'),
      workDate(block.dateKey, block.dateLabel),
      ...(block.extraFields ?? []),
    ],
  };
}

/** The reference, installation date and kind of work of a security system certificate. */
export const securityCertificateSection: SectionContent = certificateSection({
  dateKey: 'installationDate',
  dateLabel: 'Date of installation',
  extraFields: [select('workType', 'Work carried out', securityWorkTypeOptions, required)],
});

/** The client and the premises the certificate is for. */
export const clientFields: readonly Field[] = [
  ...clientContactFields(),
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
    select('orgScheme', 'Certification scheme', block.schemes),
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
    { key: 'installerRegistrationNumber', type: 'text', label: 'Registration number' },
    ...signatureWithDate({
      signatureKey: 'installerSignature',
      signatureLabel: 'Installer signature',
      dateKey: 'installerSignatureDate',
      required: true,
      dateDefaultsToToday: true,
    }),
  ],
};

/** The installer's signature box on the PDF, matching `alarmInstallerSection`. */
export const alarmInstallerSignature: PdfSignature = {
  label: 'Installer',
  signatureKey: 'installerSignature',
  nameKey: 'installerName',
  dateKey: 'installerSignatureDate',
  additionalInfo: [{ key: 'installerRegistrationNumber', label: 'Registration No.' }],
};

const schemeNumber = [{ key: 'orgMembershipNo', label: 'Scheme No.' }];

/** The contractor who signs for the work on the day, printed with their scheme number. */
export function contractorSigner(
  role: string,
  prefix: string,
  signatureLabel = `${role} signature`,
): Signer {
  return issuerSigner(role, prefix, {
    additionalInfo: schemeNumber,
    signatureLabel,
    dateLabel: 'Date',
  });
}

/** The client, who signs to accept the work whenever they receive the certificate. */
export const clientSigner: Signer = {
  role: 'Client',
  nameKey: 'clientName',
  signatureKey: 'clientSignature',
  signatureLabel: 'Client signature',
  dateKey: 'clientSignatureDate',
  dateLabel: 'Date',
};

/** The engineer's own section, signed on the day the work is done. */
export const engineerSignSection: SectionContent = {
  kind: 'section',
  key: 'engineerSign',
  title: 'Engineer',
  columns: 2,
  fields: signatureWithDate({
    signatureKey: 'engineerSignature',
    signatureLabel: 'Engineer signature',
    dateKey: 'engineerSignatureDate',
    required: true,
    dateDefaultsToToday: true,
  }),
};

/** How the person receiving the certificate for the premises is recorded. */
export interface Receipt {
  /** Their position is asked beside their name and printed under the signature. */
  readonly withPosition: boolean;
  readonly dateDefaultsToToday: boolean;
}

const receiver: Signer = {
  role: 'Received for the Premises',
  nameKey: 'receivedByName',
  signatureKey: 'receivedBySignature',
  signatureLabel: 'Signature',
  dateKey: 'receivedByDate',
  dateLabel: 'Date',
};

const positionField: Field = { key: 'receivedByPosition', type: 'text', label: 'Position' };

/** The person who receives the certificate for the premises, named where they sign. */
export function receivedBySection(receipt: Receipt): SectionContent {
  return {
    kind: 'section',
    key: 'receivedBy',
    title: 'Received for the Premises',
    columns: 2,
    fields: [
      { key: receiver.nameKey, type: 'text', label: 'Name' },
      ...(receipt.withPosition ? [positionField] : []),
      ...signatureWithDate({
        signatureKey: receiver.signatureKey,
        signatureLabel: 'Signature',
        dateKey: receiver.dateKey,
        ...(receipt.dateDefaultsToToday ? { dateDefaultsToToday: true } : {}),
      }),
    ],
  };
}

/** The receiving person's signature box, matching `receivedBySection`. */
export function receivedBySignature(receipt: Receipt): PdfSignature {
  return signerOnPdf(
    receipt.withPosition
      ? { ...receiver, additionalInfo: [{ key: positionField.key, label: positionField.label }] }
      : receiver,
  );
}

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
