import type {
  Field,
  PdfSignature,
  PdfSignatureInfo,
  SectionContent,
  Step,
} from '../../schema/types';

// How the people who sign a certificate appear in its form and on its PDF. A signer is
// described once and both are derived from it, so the printed box never names a key the
// form does not ask.

export interface SignatureBlock {
  readonly signatureKey: string;
  readonly signatureLabel: string;
  readonly dateKey: string;
  readonly dateLabel?: string;
  /** Both the signature and its date must be given. */
  readonly required?: boolean;
  /** The date starts as the day the form is opened. */
  readonly dateDefaultsToToday?: boolean;
  /**
   * The date is asked, and kept, only once the signature is given: an optional signer who
   * does not sign leaves no date under an empty box.
   */
  readonly dateOnlyWhenSigned?: boolean;
}

/** A signature pad followed by the date it was signed. */
export function signatureWithDate(block: SignatureBlock): Field[] {
  const validation = block.required ? { validation: { required: true } } : {};
  return [
    { key: block.signatureKey, type: 'signature', label: block.signatureLabel, ...validation },
    {
      key: block.dateKey,
      type: 'date',
      label: block.dateLabel ?? 'Date',
      ...validation,
      ...(block.dateDefaultsToToday ? { defaultValue: 'today' } : {}),
      ...(block.dateOnlyWhenSigned
        ? {
            visibleWhen: { field: block.signatureKey, op: 'truthy' as const },
            droppedWhenHidden: true,
          }
        : {}),
    },
  ];
}

/** One person who signs a certificate: their name, signature and the date they signed. */
export interface Signer {
  /** Shown as the heading of the signature box on the PDF, e.g. "Installer". */
  readonly role: string;
  readonly nameKey: string;
  /** When absent the name is asked elsewhere in the form and only the signature is added. */
  readonly nameLabel?: string;
  readonly signatureKey: string;
  /** Label of the signature pad; "{role} signature" when absent. */
  readonly signatureLabel?: string;
  readonly dateKey: string;
  /** Label of the date field; "Date signed" when absent. */
  readonly dateLabel?: string;
  readonly required?: boolean;
  readonly dateDefaultsToToday?: boolean;
  /** Printed under the signature, e.g. a registration number asked elsewhere in the form. */
  readonly additionalInfo?: readonly PdfSignatureInfo[];
}

/** What an issuer's signature carries beyond the defaults. */
export type IssuerOptions = Pick<Signer, 'signatureLabel' | 'dateLabel' | 'additionalInfo'>;

/**
 * The person who issues the certificate and signs it on the day, named elsewhere in the
 * form under `{prefix}Name` and signing under `{prefix}Signature` and `{prefix}SignatureDate`.
 */
export function issuerSigner(role: string, prefix: string, options: IssuerOptions = {}): Signer {
  return {
    role,
    nameKey: `${prefix}Name`,
    signatureKey: `${prefix}Signature`,
    dateKey: `${prefix}SignatureDate`,
    required: true,
    dateDefaultsToToday: true,
    ...options,
  };
}

/** The customer or responsible person who receives the certificate and signs for it. */
export function customerSigner(role = 'Customer', dateDefaultsToToday = false): Signer {
  return {
    role,
    nameKey: 'clientName',
    signatureKey: 'clientSignature',
    dateKey: 'clientSignatureDate',
    dateDefaultsToToday,
  };
}

/** The form fields of a signer: name (when asked here), signature pad and date. */
export function signerFields(signer: Signer): Field[] {
  const required = signer.required === true;
  const name: Field[] =
    signer.nameLabel === undefined
      ? []
      : [
          {
            key: signer.nameKey,
            type: 'text',
            label: signer.nameLabel,
            ...(required ? { validation: { required: true } } : {}),
          },
        ];
  return [
    ...name,
    ...signatureWithDate({
      signatureKey: signer.signatureKey,
      signatureLabel: signer.signatureLabel ?? `${signer.role} signature`,
      dateKey: signer.dateKey,
      dateLabel: signer.dateLabel ?? 'Date signed',
      required,
      dateDefaultsToToday: signer.dateDefaultsToToday === true,
    }),
  ];
}

/** The signature box of a signer on the PDF. */
export function signerOnPdf(signer: Signer): PdfSignature {
  return {
    label: signer.role,
    signatureKey: signer.signatureKey,
    nameKey: signer.nameKey,
    dateKey: signer.dateKey,
    ...(signer.additionalInfo === undefined ? {} : { additionalInfo: signer.additionalInfo }),
  };
}

export interface SignaturesLayout {
  /** What the signers certify, shown as a note above the first signature. */
  readonly statement?: string;
  readonly columns?: 2;
}

/** The section in which everyone who signs the certificate signs, in order. */
export function signaturesSection(
  signers: readonly Signer[],
  layout: SignaturesLayout = {},
): SectionContent {
  const note = layout.statement === undefined ? [] : [declarationNote(layout.statement)];
  return {
    kind: 'section',
    key: 'signatures',
    title: 'Signatures',
    ...(layout.columns === undefined ? {} : { columns: layout.columns }),
    fields: [...note, ...signers.flatMap(signerFields)],
  };
}

/** The closing step: the statement the signer confirms, then everyone's signatures. */
export function declarationStep(statement: readonly Field[], signers: readonly Signer[]): Step {
  return {
    key: 'declaration',
    label: 'Declaration',
    title: 'Declaration',
    content: [{ kind: 'section', key: 'statement', fields: statement }, signaturesSection(signers)],
  };
}

/** The statement the signer makes by signing, shown as a note above the signature. */
export function declarationNote(statement: string): Field {
  return { key: '_declaration', type: 'info', label: statement };
}
