import type { Client } from '../../records/client';
import type { Organisation, UserProfile } from '../../records/account';
import type { Property } from '../../records/property';
import type { Field, FormData, FormSchema } from '../schema/types';
import { groupFields, isEmptyValue, repeatingGroups, topLevelFields } from './schema-fields';

// What the system already knows goes into the form only where the user has not written
// anything, so opening or re-opening a form never overwrites their work.

export type SourceMode = 'correction' | 'copy';

const CLEARED_ON_COPY: ReadonlySet<Field['type']> = new Set(['signature', 'date']);

function hasKey(data: FormData, key: string): boolean {
  return Object.hasOwn(data, key);
}

/**
 * Merges an earlier certificate's data into the form. A correction takes every value the
 * source has and gets a new reference; a copy takes the non-empty values and starts with no
 * reference, signatures or dates, since those belong to the earlier visit.
 */
export function mergeSource(
  schema: FormSchema,
  current: FormData,
  source: FormData,
  mode: SourceMode,
): FormData {
  const merged: FormData = { ...current };
  for (const key of Object.keys(current)) {
    if (!Object.hasOwn(source, key)) continue;
    const value = source[key];
    if (value === undefined || value === null) continue;
    if (mode === 'copy' && value === '') continue;
    merged[key] = value;
  }
  if (hasKey(merged, 'certRef')) merged.certRef = '';
  if (mode === 'correction') return merged;

  for (const field of topLevelFields(schema)) {
    if (CLEARED_ON_COPY.has(field.type) && hasKey(merged, field.key)) merged[field.key] = '';
  }
  for (const group of repeatingGroups(schema)) {
    const cleared = groupFields(group).filter((field) => CLEARED_ON_COPY.has(field.type));
    const items = merged[group.key];
    if (cleared.length === 0 || !Array.isArray(items)) continue;
    merged[group.key] = items.map((item: unknown) => {
      if (typeof item !== 'object' || item === null) return item;
      const copy = { ...(item as Record<string, unknown>) };
      for (const field of cleared) if (Object.hasOwn(copy, field.key)) copy[field.key] = '';
      return copy;
    });
  }
  return merged;
}

const NAME_KEYS = [
  'engineerName',
  'contractorName',
  'sweepName',
  'plumberName',
  'testerName',
  'installerName',
  'assessorName',
  'inspectorName',
  'technicianName',
  'issuerName',
  'scaffolderName',
];
const COMPANY_KEYS = [
  'orgName',
  'installerCompany',
  'contractorCompany',
  'sweepCompany',
  'engineerCompany',
  'issuerCompany',
];
const ADDRESS_KEYS = ['orgAddress', 'contractorAddress'];
const PHONE_KEYS = [
  'orgContact',
  'contractorContact',
  'sweepContact',
  'installerContact',
  'issuerContact',
];

function firstPresent(...values: (string | undefined)[]): string | undefined {
  return values.find((value) => value !== undefined && value !== '');
}

/**
 * The values the profile and organisation offer, by form key; later entries never override.
 * Each registration key carries only the registration it names: a form asking for a
 * registration the profile does not hold (HETAS, F-gas, a state licence …) uses its own key.
 */
function engineerValues(
  profile: UserProfile,
  organisation?: Organisation,
): [string[], string | undefined][] {
  const engineer = profile.engineerProfile ?? {};
  const scheme = engineer.competentPersonScheme;
  return [
    [NAME_KEYS, firstPresent(engineer.engineerName, profile.displayName)],
    [COMPANY_KEYS, firstPresent(engineer.companyName, profile.company, organisation?.name)],
    [ADDRESS_KEYS, firstPresent(engineer.companyAddress, organisation?.address)],
    [PHONE_KEYS, firstPresent(engineer.companyPhone, profile.phone, organisation?.phone)],
    [['gasSafeRegNumber', 'registrationNumber'], firstPresent(engineer.gasSafeRegNumber)],
    [
      ['engineerId', 'gasSafeIdNumber'],
      firstPresent(engineer.gasSafeIdNumber, engineer.engineerId),
    ],
    [['orgScheme'], scheme === 'None' ? undefined : firstPresent(scheme)],
    [['orgMembershipNo', 'membershipNo'], firstPresent(engineer.schemeMembershipNumber)],
    [['oftecRegNumber'], firstPresent(engineer.oftecRegNumber)],
  ];
}

/**
 * The value a field shows for a pre-filled value: text as it is; for a choice the option
 * naming it (older lists spell scheme values in lower case), or nothing when the list lacks
 * it, since a choice holding a value it cannot show looks empty yet prints.
 */
function fieldValue(field: Field, value: string): string | undefined {
  if (field.type === 'text' || field.type === 'textarea') return value;
  if (field.type !== 'select' && field.type !== 'radio-group') return undefined;
  const wanted = value.toLowerCase();
  return field.options?.find((option) => option.value.toLowerCase() === wanted)?.value;
}

/**
 * Fills the engineer's and company's details from the profile and organisation into the
 * form's empty text fields and choices; fields of other types (a date, a tick box) are never
 * written.
 */
export function applyEngineerPrefill(
  schema: FormSchema,
  data: FormData,
  profile: UserProfile,
  organisation?: Organisation,
): FormData {
  const fields = new Map(topLevelFields(schema).map((field) => [field.key, field]));
  const filled: FormData = { ...data };
  for (const [keys, value] of engineerValues(profile, organisation)) {
    if (value === undefined) continue;
    for (const key of keys) {
      const field = fields.get(key);
      if (field === undefined || !hasKey(filled, key) || !isEmptyValue(filled[key])) continue;
      const shown = fieldValue(field, value);
      if (shown !== undefined) filled[key] = shown;
    }
  }
  return filled;
}

function propertyValues(
  property: Pick<Property, 'address' | 'postcode' | 'ownerName'>,
): Record<string, string> {
  const owner = property.ownerName ?? '';
  return {
    propertyAddress: property.postcode
      ? `${property.address}, ${property.postcode}`
      : property.address,
    addressLine1: property.address,
    postcode: property.postcode,
    clientName: owner,
    landlordName: owner,
  };
}

/**
 * Fills the property's address and owner into the form's empty keys. `previous` is what the
 * last property pre-fill wrote: a key still holding that value came from the earlier
 * property and is replaced, while a key the user has since changed is kept.
 */
export function applyPropertyPrefill(
  data: FormData,
  property: Pick<Property, 'address' | 'postcode' | 'ownerName'>,
  previous?: Readonly<Record<string, string>>,
): { data: FormData; written: Record<string, string> } {
  const filled: FormData = { ...data };
  const written: Record<string, string> = {};
  for (const [key, value] of Object.entries(propertyValues(property))) {
    if (!hasKey(filled, key)) continue;
    const fromPrevious =
      previous !== undefined && Object.hasOwn(previous, key) && filled[key] === previous[key];
    // A key the earlier property filled but this one has nothing for is emptied, not left stale.
    if (fromPrevious || (isEmptyValue(filled[key]) && value !== '')) filled[key] = value;
    // Also a key that already held this property's value, so a later change replaces it too.
    if (value !== '' && filled[key] === value) written[key] = value;
  }
  return { data: filled, written };
}

/** Fills the job's client contact details into the form's empty keys. */
export function applyClientPrefill(
  data: FormData,
  client: Pick<Client, 'name' | 'email' | 'phone'>,
): FormData {
  const filled: FormData = { ...data };
  const values: [string, string | undefined][] = [
    ['clientEmail', client.email],
    ['clientPhone', client.phone],
    ['clientName', client.name],
  ];
  for (const [key, value] of values) {
    if (value && hasKey(filled, key) && isEmptyValue(filled[key])) filled[key] = value;
  }
  return filled;
}
