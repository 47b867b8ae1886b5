import type { Field, FieldOption, PdfSignature, PdfSignatureInfo } from '../../schema/types';
import { signatureWithDate } from './declaration';

// Parts shared by the water, building-performance and Irish certificates: the printed
// reference, the signer blocks and the option lists of the water trade.

/** The reference printed after "Ref: "; the form engine numbers it when it is left blank. */
export function certRefField(label = 'Certificate reference'): Field {
  return {
    key: 'certRef',
    type: 'text',
    label,
    helpText: 'Numbered automatically when left blank; change it only to match your own records',
  };
}

/** One person who signs a certificate: their name, signature and the date they signed. */
export interface Signer {
  /** Shown as the heading of the signature box on the PDF, e.g. "Installer". */
  readonly role: string;
  readonly nameKey: string;
  /** When absent the name is asked elsewhere in the form and only the signature is added. */
  readonly nameLabel?: string;
  readonly signatureKey: string;
  readonly dateKey: string;
  readonly required?: boolean;
  readonly dateDefaultsToToday?: boolean;
  /** Printed under the signature, e.g. a registration number asked elsewhere in the form. */
  readonly additionalInfo?: readonly PdfSignatureInfo[];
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
      signatureLabel: `${signer.role} signature`,
      dateKey: signer.dateKey,
      dateLabel: 'Date signed',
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

/** Fluid categories of the Water Supply (Water Fittings) Regulations 1999, Schedule 1. */
export const fluidCategoryOptions: readonly FieldOption[] = [
  { value: 'cat1', label: 'Category 1 — wholesome water from the supply' },
  { value: 'cat2', label: 'Category 2 — aesthetic change only (temperature, taste, odour)' },
  { value: 'cat3', label: 'Category 3 — slight health hazard (e.g. domestic wash basins)' },
  { value: 'cat4', label: 'Category 4 — significant hazard (e.g. toxic chemicals)' },
  { value: 'cat5', label: 'Category 5 — serious hazard (e.g. pathogens, grey or rain water)' },
];

/** Backflow prevention arrangements of BS EN 1717, by their family and type. */
export const backflowDeviceOptions: readonly FieldOption[] = [
  { value: 'none_required', label: 'None required (fluid category 1–2 only)' },
  { value: 'ec', label: 'EC — verifiable single check valve' },
  { value: 'ed', label: 'ED — non-verifiable double check valve' },
  { value: 'ca', label: 'CA — non-controllable different pressure zones' },
  { value: 'ba', label: 'BA — reduced pressure zone (RPZ) valve' },
  { value: 'aa', label: 'AA — unrestricted air gap' },
  { value: 'ab', label: 'AB — air gap with non-circular overflow' },
  { value: 'af', label: 'AF — air gap with circular overflow' },
  { value: 'dc', label: 'DC — pipe interrupter with permanent atmospheric vent' },
];
