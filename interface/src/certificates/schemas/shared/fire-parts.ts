import type { Field, FieldOption, FieldValidation } from '../../schema/types';
import type { Signer } from './declaration';
import { select } from './fields';

// Parts that the fire-safety certificates share: the premises block, the contractor's
// business block, who signs for the client and the BS 5839-1 vocabulary. Option values are
// stored on issued certificates, so they never change once published.

const required: FieldValidation = { required: true };

export const fireDisclaimer =
  'IMPORTANT: This certificate is produced by Dovrane from the information entered by the issuing contractor, who is responsible for its accuracy and for the work it describes. It does not replace the responsible person’s duties under the Regulatory Reform (Fire Safety) Order 2005.';

/** Premises name and the address the form engine fills from a chosen property. */
export const premisesFields: readonly Field[] = [
  {
    key: 'premisesName',
    type: 'text',
    label: 'Premises name',
    placeholder: 'e.g. Riverside House',
  },
  {
    key: 'propertyAddress',
    type: 'text',
    label: 'Premises address',
    colSpan: 2,
    validation: required,
  },
];

export type CompanyNameKey = 'orgName' | 'installerCompany';

/**
 * The contractor's business, with the third-party certification scheme it works under;
 * every key is one the form engine pre-fills from the user's profile and organisation.
 */
export function fireCompanyFields(
  nameKey: CompanyNameKey,
  schemeOptions: readonly FieldOption[],
): Field[] {
  return [
    { key: nameKey, type: 'text', label: 'Company name', validation: required },
    { key: 'orgAddress', type: 'text', label: 'Company address', colSpan: 2 },
    { key: 'orgContact', type: 'text', label: 'Company phone' },
    select('orgScheme', 'Third-party certification scheme', schemeOptions),
    { key: 'orgMembershipNo', type: 'text', label: 'Certificate / membership number' },
  ];
}

/** Whoever accepts the work on the client's behalf, named in `clientRepName` beside the signature. */
export const clientRepSigner: Signer = {
  role: 'Client',
  nameKey: 'clientRepName',
  signatureKey: 'clientSignature',
  signatureLabel: 'Client signature',
  dateKey: 'clientSignatureDate',
  dateLabel: 'Date',
};

/** The installer, their qualifications and the installing company with its scheme. */
export function fireInstallerFields(
  schemeOptions: readonly FieldOption[],
  qualificationsExample?: string,
): Field[] {
  return [
    { key: 'installerName', type: 'text', label: 'Installer name', validation: required },
    {
      key: 'installerQualifications',
      type: 'text',
      label: 'Qualifications',
      ...(qualificationsExample === undefined ? {} : { placeholder: qualificationsExample }),
    },
    ...fireCompanyFields('installerCompany', schemeOptions),
  ];
}

export const fireAlarmSchemeOptions: readonly FieldOption[] = [
  { value: 'BAFE SP203-1', label: 'BAFE SP203-1' },
  { value: 'LPCB LPS 1014', label: 'LPCB LPS 1014' },
  { value: 'NSI Gold', label: 'NSI Gold (fire)' },
  { value: 'SSAIB', label: 'SSAIB' },
  { value: 'FIA member', label: 'FIA member (no certification)' },
  { value: 'NICEIC', label: 'NICEIC' },
  { value: 'NAPIT', label: 'NAPIT' },
  { value: 'ELECSA', label: 'ELECSA' },
  { value: 'OFTEC', label: 'OFTEC' },
  { value: 'Other', label: 'Other' },
  { value: 'None', label: 'None' },
];

/** BS 5839-1 system categories: life protection (L), manual (M) and property protection (P). */
export const alarmCategoryOptions: readonly FieldOption[] = [
  { value: 'L1', label: 'L1 — throughout the premises' },
  { value: 'L2', label: 'L2 — escape routes and high-risk rooms' },
  { value: 'L3', label: 'L3 — escape routes and rooms opening onto them' },
  { value: 'L4', label: 'L4 — escape routes only' },
  { value: 'L5', label: 'L5 — engineered to a specific objective' },
  { value: 'M', label: 'M — manual call points only' },
  { value: 'P1', label: 'P1 — property, throughout' },
  { value: 'P2', label: 'P2 — property, defined areas' },
];

export const alarmSystemTypeOptions: readonly FieldOption[] = [
  { value: 'conventional', label: 'Conventional' },
  { value: 'addressable', label: 'Analogue addressable' },
  { value: 'two_wire', label: 'Two-wire conventional' },
  { value: 'wireless', label: 'Radio (wireless)' },
  { value: 'hybrid', label: 'Hybrid wired / radio' },
];

export const alarmDeviceTypeOptions: readonly FieldOption[] = [
  { value: 'optical_smoke', label: 'Optical smoke detector' },
  { value: 'multi_sensor', label: 'Multi-sensor detector' },
  { value: 'heat_a1r', label: 'Heat detector (A1R rate of rise)' },
  { value: 'heat_fixed', label: 'Heat detector (fixed temperature)' },
  { value: 'co_fire', label: 'CO fire detector' },
  { value: 'beam', label: 'Optical beam detector' },
  { value: 'aspirating', label: 'Aspirating smoke detection' },
  { value: 'call_point', label: 'Manual call point' },
  { value: 'sounder', label: 'Sounder' },
  { value: 'vad', label: 'Visual alarm device (VAD)' },
  { value: 'sounder_vad', label: 'Sounder / VAD combined' },
  { value: 'interface', label: 'Input / output interface' },
  { value: 'isolator', label: 'Short-circuit isolator' },
];

export const fireCableOptions: readonly FieldOption[] = [
  { value: 'standard', label: 'Standard fire resisting (PH30)' },
  { value: 'enhanced', label: 'Enhanced fire resisting (PH120)' },
  { value: 'micc', label: 'Mineral insulated (MICC)' },
  { value: 'radio', label: 'None (radio devices)' },
];

/** The control and indicating equipment, by the keys every alarm certificate uses. */
export const alarmPanelFields: readonly Field[] = [
  { key: 'panelMake', type: 'text', label: 'Control panel make', validation: required },
  { key: 'panelModel', type: 'text', label: 'Control panel model' },
  {
    key: 'panelLocation',
    type: 'text',
    label: 'Control panel location',
    placeholder: 'e.g. Main entrance lobby',
  },
];

export const alarmSystemTypeField: Field = select(
  'systemType',
  'System type',
  alarmSystemTypeOptions,
);

export function alarmCategoryField(key: string, label = 'System category (BS 5839-1)'): Field {
  return {
    key,
    type: 'select',
    label,
    options: alarmCategoryOptions,
    validation: required,
  };
}
